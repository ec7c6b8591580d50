/*
 * Holds a table of strings by column, one list a key in FLists, and keeps in step with it the row
 * count, the attached sides and, when there is a master, its visible list, whose row numbers are
 * the store's. Loading splits off the rows that Shown refuses into FAside, where they are neither
 * numbered nor displayed. Saving writes the rows in the order of the list's lines and puts those
 * set aside after them.
 */
#include "forms/common/RowStore.h"

#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMaster.h"

#include <algorithm>

// The suffixes run fastest: prefix "A", parts "1" and "2", suffixes "x" and "y" give A1x, A1y,
// A2x, A2y.
TRowKeys RowKeysOf(const std::string &Prefix, const std::vector<std::string> &Parts,
                   const std::vector<std::string> &Suffixes, const std::string &Default) {
  TRowKeys keys;
  keys.reserve(Parts.size() * Suffixes.size());
  for (const std::string &part : Parts)
    for (const std::string &suffix : Suffixes)
      keys.push_back({Prefix + part + suffix, Default});
  return keys;
}

TRowStore::TRowStore(TRowGroup Group, TLxMaster *Master)
    : FGroup(std::move(Group)), FMaster(Master), FLists(FGroup.Keys.size()) {
  for (size_t i = 0; i < FGroup.Keys.size(); ++i)
    FKeyIndex.emplace(FGroup.Keys[i].Key, int(i));
}

int TRowStore::KeyIndex(const std::string &Key) const {
  auto it = FKeyIndex.find(Key);
  return it == FKeyIndex.end() ? -1 : it->second;
}

int TRowStore::KeyIndexNear(const std::string &Key, size_t &Hint) const {
  const size_t keys = FGroup.Keys.size();
  if (keys == 0)
    return -1;
  // Tries the last hit, the key after it and the key before it, round the ring, before asking the
  // map; this pays when keys come in group order. With 4 keys and Hint 3 it looks at 3, 0 and 2.
  for (size_t step : {size_t(0), size_t(1), keys - 1}) {
    const size_t k = (Hint + step) % keys;
    if (FGroup.Keys[k].Key == Key) {
      Hint = k;
      return int(k);
    }
  }
  const int k = KeyIndex(Key);
  if (k >= 0)
    Hint = size_t(k);
  return k;
}

const std::vector<std::string> &TRowStore::Values(const std::string &Key) const {
  // Static, so that the reference returned for an unknown key stays valid after the call.
  static const std::vector<std::string> None;
  const int k = KeyIndex(Key);
  return k < 0 ? None : FLists[size_t(k)];
}

std::string TRowStore::Value(int Row, const std::string &Key) const {
  const int k = KeyIndex(Key);
  return k < 0 || Row < 0 || Row >= FCount ? std::string() : FLists[size_t(k)][size_t(Row)];
}

TRowStore::TRow TRowStore::Row(int Row) const {
  TRow row;
  if (Row < 0 || Row >= FCount)
    return row;
  row.reserve(FLists.size());
  for (const auto &list : FLists)
    row.push_back(list[size_t(Row)]);
  return row;
}

void TRowStore::ValueSet(int Row, const std::string &Key, const std::string &Value) {
  const int k = KeyIndex(Key);
  if (k < 0 || Row < 0 || Row >= FCount)
    return;
  FLists[size_t(k)][size_t(Row)] = Value;
  // The whole line is written anew, because a computed cell may depend on the value just changed.
  ListCellsSet(Row);
}

void TRowStore::RowAppend(TRow Values) {
  // Every list grows by one, or the columns would no longer line up. Missing values become empty
  // strings, not the key's default, and surplus ones are dropped.
  for (size_t k = 0; k < FLists.size(); ++k)
    FLists[k].push_back(k < Values.size() ? std::move(Values[k]) : std::string());
  ++FCount;
  for (TRowSide *side : FSides)
    side->RowAppend();
}

int TRowStore::Add(const TRow &Values) {
  RowAppend(Values);
  const int row = FCount - 1;
  if (FMaster) {
    TLxColLi &list = *FMaster->ColLi;
    // Remembered as a row number, which stays true when sorting moves the lines.
    const int selected = list.RowSelected();
    list.UpdateBegin();
    ListRowAdd(row);
    list.Sort();
    list.UpdateEnd();
    list.RowSelect(selected);
  }
  return row;
}

void TRowStore::Append(const std::vector<TRow> &Rows) {
  for (const TRow &row : Rows)
    RowAppend(row);
  // The list is filled once, after all the rows are in, instead of being sorted for each of them.
  ListFill();
}

void TRowStore::Replace(int Row, const TRow &Values) {
  if (Row < 0 || Row >= FCount)
    return;
  for (size_t k = 0; k < FLists.size(); ++k)
    FLists[k][size_t(Row)] = k < Values.size() ? Values[k] : std::string();
  ListCellsSet(Row);
}

void TRowStore::Delete(int Row) {
  if (Row < 0 || Row >= FCount)
    return;
  for (auto &list : FLists)
    list.erase(list.begin() + Row);
  --FCount;
  for (TRowSide *side : FSides)
    side->RowErase(Row);
  if (!FMaster)
    return;
  TLxColLi &list = *FMaster->ColLi;
  // The list may be sorted differently from the store, so the line showing the row has to be
  // searched for.
  for (int line = 0; line < list.ListBox->Lines.Count(); ++line)
    if (list.RowOfLine(line) == Row) {
      list.UpdateBegin();
      list.LineDelete(line); // renumbers the later rows as the store did
      list.TotalsRecount();
      list.Sort();
      list.UpdateEnd();
      break;
    }
}

void TRowStore::Move(int From, int To) {
  if (From < 0 || From >= FCount || To < 0 || To >= FCount || From == To)
    return;
  // To is the final position, counted after the removal: moving 0 to 2 turns A B C D into B C A D.
  for (auto &list : FLists) {
    std::string value = std::move(list[size_t(From)]);
    list.erase(list.begin() + From);
    list.insert(list.begin() + To, std::move(value));
  }
  for (TRowSide *side : FSides)
    side->RowMove(From, To);
  if (!FMaster)
    return;
  // The list's rows are numbered in store order: the moved row is numbered anew, so the list
  // is filled anew, the selection following the row it was on.
  TLxColLi &list = *FMaster->ColLi;
  int selected = list.RowSelected();
  // Rows between the two places shift by one. Moving 0 to 2 takes a selection on 1 to 0 and on 2
  // to 1; moving 2 to 0 takes 0 to 1 and 1 to 2. With nothing selected (-1) no branch applies.
  if (selected == From)
    selected = To;
  else if (From < selected && selected <= To)
    --selected;
  else if (To <= selected && selected < From)
    ++selected;
  ListFill();
  list.RowSelect(selected);
}

// The rows set aside survive this; Clear drops them as well.
void TRowStore::RowsClear() {
  for (auto &list : FLists)
    list.clear();
  FCount = 0;
  for (TRowSide *side : FSides)
    side->RowsClear();
  if (FMaster)
    FMaster->ColLi->Clear();
}

void TRowStore::Clear() {
  RowsClear();
  FAside.clear();
}

std::vector<int> TRowStore::Order() const {
  std::vector<int> order;
  order.reserve(size_t(FCount));
  if (!FMaster) {
    for (int row = 0; row < FCount; ++row)
      order.push_back(row);
    return order;
  }
  TLxColLi &list = *FMaster->ColLi;
  // Going by lines makes a save follow the order shown on screen. Lines that stand for no stored
  // row are skipped.
  for (int line = 0; line < list.ListBox->Lines.Count(); ++line) {
    const int row = list.RowOfLine(line);
    if (row >= 0 && row < FCount)
      order.push_back(row);
  }
  return order;
}

void TRowStore::RowsTake(std::vector<TRow> Rows) {
  Clear();
  for (auto &list : FLists)
    list.reserve(Rows.size());
  for (TRow &row : Rows) {
    if (FGroup.Shown && !FGroup.Shown(row))
      FAside.push_back(std::move(row));
    else
      RowAppend(std::move(row));
  }
  if (FMaster)
    ListFill();
}

void TRowStore::Load(TLxBInfo &Record) {
  // One walk over the items: the n-th item of a key is the value of row n. With no rows to
  // keep aside the values go straight into the lists, whose memory serves load after load.
  const bool direct = !FGroup.Shown;
  std::vector<std::vector<std::string>> read;
  if (direct)
    Clear();
  else
    read.resize(FLists.size());
  std::vector<std::vector<std::string>> &lists = direct ? FLists : read;
  size_t count = 0, hint = 0;
  for (const TLxBInfoList &item : Record.Items()) {
    const int k = KeyIndexNear(item.Name, hint);
    if (k < 0)
      continue;
    std::vector<std::string> &list = lists[size_t(k)];
    list.emplace_back(FGroup.Trim ? StrTrimView(item.Value) : std::string_view(item.Value));
    count = std::max(count, list.size());
  }
  // Keys with fewer items than the longest are filled up: with three items of one key and one of
  // another, rows 1 and 2 of the latter take its default. An item stored empty stays empty.
  for (size_t k = 0; k < lists.size(); ++k)
    lists[k].resize(count, FGroup.Keys[k].Default);
  if (direct) {
    FCount = int(count);
    // Clear has emptied the sides, so they get one row each time here, before ListFill asks for
    // the cells.
    for (TRowSide *side : FSides)
      for (size_t r = 0; r < count; ++r)
        side->RowAppend();
    if (FMaster)
      ListFill();
    return;
  }
  std::vector<TRow> rows(count, TRow(FLists.size()));
  for (size_t k = 0; k < read.size(); ++k)
    for (size_t r = 0; r < count; ++r)
      rows[r][k] = std::move(read[k][r]);
  RowsTake(std::move(rows));
}

void TRowStore::Save(TLxBInfo &Record) const {
  const std::vector<int> order = Order();
  const size_t keys = FLists.size();
  size_t hint = 0;
  // The new items go row by row with the keys in group order: with 3 keys, item 7 is key 1 of row
  // 2. Row numbers from order.size() on are taken from FAside, so hidden rows are not lost by a
  // save.
  Record.ItemsTailReplace(
      [&](const std::string &Name) { return KeyIndexNear(Name, hint) >= 0; },
      keys * (order.size() + FAside.size()),
      [&](size_t I, std::string &Name, std::string &Value) {
        const size_t row = I / keys, k = I % keys;
        Name = FGroup.Keys[k].Key;
        Value = row < order.size() ? FLists[k][size_t(order[row])] : FAside[row - order.size()][k];
      });
}

void TRowStore::LoadTexts(const std::vector<std::string> &Texts) {
  std::vector<std::vector<std::string>> read(FLists.size());
  size_t count = 0;
  for (size_t k = 0; k < read.size() && k < Texts.size(); ++k) {
    const std::string &text = Texts[k];
    if (text.empty())
      continue;
    // Items follow while text is left: the separator alone has none, and one that ends the
    // text starts none (an empty last item reads empty as the texts that ran out do).
    const char sep = text[0];
    // ";a;;b" gives "a", "" and "b", while ";a;" gives only "a". When no separator follows, min
    // turns npos into the end of the text, and from then passes it and ends the loop.
    for (size_t from = 1; from < text.size();) {
      const size_t end = std::min(text.find(sep, from), text.size());
      const std::string item = text.substr(from, end - from);
      read[k].push_back(FGroup.Trim ? StrTrim(item) : item);
      from = end + 1;
    }
    count = std::max(count, read[k].size());
  }
  std::vector<TRow> rows(count, TRow(FLists.size()));
  // Rows past the last item of a text take the key's default.
  for (size_t k = 0; k < read.size(); ++k)
    for (size_t r = 0; r < count; ++r)
      rows[r][k] = r < read[k].size() ? std::move(read[k][r]) : FGroup.Keys[k].Default;
  RowsTake(std::move(rows));
}

std::vector<std::string> TRowStore::SaveTexts(char Separator) const {
  std::vector<std::string> texts(FLists.size());
  // The separator goes before each value, so "a" and "b" give ";a;b" and LoadTexts learns the
  // separator from the first character. It should be one that no value contains.
  auto append = [&](size_t k, const std::string &value) {
    texts[k] += Separator;
    texts[k] += value;
  };
  for (int row : Order())
    for (size_t k = 0; k < FLists.size(); ++k)
      append(k, FLists[k][size_t(row)]);
  for (const TRow &row : FAside)
    for (size_t k = 0; k < FLists.size(); ++k)
      append(k, row[k]);
  return texts;
}

void TRowStore::SideAttach(TRowSide &Side) {
  // A side attached twice would be told of each change twice and get out of step.
  if (std::find(FSides.begin(), FSides.end(), &Side) != FSides.end())
    return;
  // The side starts with one fresh row for each stored row, so that its numbering matches. The
  // store keeps only a pointer: a side must be detached before it is destroyed if the store is
  // still in use.
  Side.RowsClear();
  for (int row = 0; row < FCount; ++row)
    Side.RowAppend();
  FSides.push_back(&Side);
}

void TRowStore::SideDetach(TRowSide &Side) {
  FSides.erase(std::remove(FSides.begin(), FSides.end(), &Side), FSides.end());
}

// Needs a master; the callers check for one first. Columns itself is the head of the chain and is
// not counted.
int TRowStore::ListColumns() const {
  int n = 0;
  for (TLxColLiItem *c = FMaster->ColLi->Columns.Next; c; c = c->Next)
    ++n;
  return n;
}

// A key takes precedence over a computing function; a column with neither, or beyond the described
// cells, is blank.
std::string TRowStore::CellOf(size_t Column, int Row) const {
  if (Column >= FGroup.Cells.size())
    return {};
  const TRowCell &cell = FGroup.Cells[Column];
  if (!cell.Key.empty())
    return Value(Row, cell.Key);
  return cell.Of ? cell.Of(*this, Row) : std::string();
}

void TRowStore::ListRowAdd(int Row) {
  TLxColLi &list = *FMaster->ColLi;
  const int columns = ListColumns();
  for (int col = 0; col < columns; ++col)
    list.CellAdd(col, CellOf(size_t(col), Row));
  list.RowAdd();
}

void TRowStore::ListCellsSet(int Row) {
  if (!FMaster)
    return;
  TLxColLi &list = *FMaster->ColLi;
  const int columns = ListColumns();
  list.UpdateBegin();
  for (int col = 0; col < columns; ++col)
    list.CellSet(col, Row, CellOf(size_t(col), Row));
  list.TotalsRecount();
  list.Sort();
  list.UpdateEnd();
}

void TRowStore::ListFill() {
  if (!FMaster)
    return;
  TLxColLi &list = *FMaster->ColLi;
  const int selected = list.RowSelected();
  list.UpdateBegin();
  list.Clear();
  for (int row = 0; row < FCount; ++row)
    ListRowAdd(row);
  list.Sort();
  list.UpdateEnd();
  // A selection past the end is dropped: row 5 selected with 3 rows left gives -1.
  list.RowSelect(selected < FCount ? selected : -1);
}
