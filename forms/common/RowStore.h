#pragma once
// The repeated-group store: a table of rows kept in a record as repeated items, one key per
// value, the n-th item of every key belonging to the n-th row. Every editor list of lines that
// a report record holds (section lists, tariff blocks, periods, categories) is one group
// table handed to this store; the store keeps one parallel list of texts per key, entry n of
// every list being row n, and, when bound to a master list, data row n of the list too.
// Keys are compared exactly, byte by byte: "R5_У" and "R5_у" are two keys.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class TLxBInfo;
class TLxMaster;
class TRowStore;

// One key of a group and the text that a row lacking its item reads.
struct TRowKey {
  std::string Key;
  std::string Default = {};
};

using TRowKeys = std::vector<TRowKey>;

// The keys of a block of rows by columns: Prefix + part + suffix for each part, the suffixes
// within each part, all with one default (e.g. "R2S" with "200", "201" and "K3", "K3b").
TRowKeys RowKeysOf(const std::string &Prefix, const std::vector<std::string> &Parts,
                   const std::vector<std::string> &Suffixes, const std::string &Default = {});

// What a column of the bound list holds for a row: the value of a key, or a text made from the
// row (a sum of values, a copy, a mark); neither gives an empty cell.
struct TRowCell {
  std::string Key = {};
  std::function<std::string(const TRowStore &Store, int Row)> Of = {};
};

// A group: its keys in storage order, the cells of the list's columns in column order (columns
// past the table get empty cells), and which rows the window shows.
struct TRowGroup {
  TRowKeys Keys;
  std::vector<TRowCell> Cells = {};
  // Rows read that the window does not show (a month outside the quarter) stay aside, untouched,
  // and are written again behind the shown rows: a save never loses them. Unset: every row.
  std::function<bool(const std::vector<std::string> &Row)> Shown = {};
  // Values read are cut of their blanks at both ends.
  bool Trim = true;
};

// A store of its own per row that the group store keeps aligned with its rows: every add,
// delete and move of a row happens to it in the same step.
class TRowSide {
public:
  virtual ~TRowSide() = default;
  virtual void RowsClear() = 0;
  virtual void RowAppend() = 0;
  virtual void RowErase(int Row) = 0;
  virtual void RowMove(int From, int To) = 0;
};

// A side store of one value per row, a new row taking Empty.
template <class T> class TRowSideList : public TRowSide {
public:
  explicit TRowSideList(T Empty = T()) : FEmpty(std::move(Empty)) {}
  std::vector<T> Items;
  T &operator[](int Row) { return Items[size_t(Row)]; }
  void RowsClear() override { Items.clear(); }
  void RowAppend() override { Items.push_back(FEmpty); }
  void RowErase(int Row) override { Items.erase(Items.begin() + Row); }
  void RowMove(int From, int To) override {
    T item = std::move(Items[size_t(From)]);
    Items.erase(Items.begin() + From);
    Items.insert(Items.begin() + To, std::move(item));
  }

private:
  T FEmpty;
};

class TRowStore {
public:
  using TRow = std::vector<std::string>;

  // The list's columns are its owner's (its OnFill); the store fills and keeps its rows.
  explicit TRowStore(TRowGroup Group, TLxMaster *Master = nullptr);
  TRowStore(const TRowStore &) = delete;
  TRowStore &operator=(const TRowStore &) = delete;

  const TRowGroup &Group() const { return FGroup; }
  TLxMaster *Master() const { return FMaster; }
  int Count() const { return FCount; }
  // The key's place in the group, -1 for a key it does not have.
  int KeyIndex(const std::string &Key) const;

  // The parallel list of a key: entry n is row n. Empty for a key the group does not have.
  const std::vector<std::string> &Values(const std::string &Key) const;
  // Empty for a row or key out of range.
  std::string Value(int Row, const std::string &Key) const;
  // The row's values in key order.
  TRow Row(int Row) const;
  // Sets one value; the row's list cells follow.
  void ValueSet(int Row, const std::string &Key, const std::string &Value);

  // A new last row from values in key order (missing ones empty, extra ones dropped), with its
  // list row; the list is sorted and the selection stays on its row. Answers the row.
  int Add(const TRow &Values);
  // New last rows at once (an import): the list is filled and sorted once, not per row.
  void Append(const std::vector<TRow> &Rows);
  // New values for a row and its list cells; totals recounted, list sorted.
  void Replace(int Row, const TRow &Values);
  // The row, its list line and its side entries go; later rows move down by one.
  void Delete(int Row);
  // The row takes place To; the rows between shift by one. The list is filled anew.
  void Move(int From, int To);
  // Every row the window shows, at once (an import's replacement); the rows kept aside stay.
  void RowsClear();
  // Every row, the rows kept aside too.
  void Clear();

  // The rows in the order the list shows them (store order without a list): the order of
  // writing.
  std::vector<int> Order() const;

  // Reads the group from the record's items; rows the window does not show go aside.
  void Load(TLxBInfo &Record);
  // Every item of the group's keys is removed, then each shown row appends its values in key
  // order (an empty value is stored as one blank), then the rows kept aside.
  void Save(TLxBInfo &Record) const;

  // The same group carried as one text per key in key order, each a list led by its
  // separator ("\tA\tB"); an empty text or its separator alone has no items, and a text that
  // runs out reads empty.
  void LoadTexts(const std::vector<std::string> &Texts);
  // One text per key; a group without rows gives empty texts.
  std::vector<std::string> SaveTexts(char Separator = '\t') const;

  // The rows read that the window does not show, in their order.
  const std::vector<TRow> &Aside() const { return FAside; }

  // Side stores follow every change of rows from now on; a side attached to a store that has
  // rows is given an entry for each of them.
  void SideAttach(TRowSide &Side);
  void SideDetach(TRowSide &Side);

  // The list's rows anew from the store, the selection kept on its row.
  void ListFill();

private:
  void RowsTake(std::vector<TRow> Rows);
  void RowAppend(TRow Values);
  // KeyIndex for items that come key after key: the key at Hint and its neighbours are tried
  // before the group is looked up; Hint moves to the key found.
  int KeyIndexNear(const std::string &Key, size_t &Hint) const;
  void ListRowAdd(int Row);
  void ListCellsSet(int Row);
  std::string CellOf(size_t Column, int Row) const;
  int ListColumns() const;

  TRowGroup FGroup;
  TLxMaster *FMaster;
  int FCount = 0;
  std::vector<std::vector<std::string>> FLists; // one per key
  std::vector<TRow> FAside;
  std::unordered_map<std::string, int> FKeyIndex;
  std::vector<TRowSide *> FSides;
};
