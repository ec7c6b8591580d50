#pragma once
// A record's content in memory: an ordered list of (name, value) items with a cursor, and the
// tabs through which a table stored as repeated fields is read row by row. The record file
// (TLxBase) is built on it; the operations keep their record-file names.
#include <cstddef>
#include <functional>
#include <list>
#include <string>

// One item: a field name and its text value.
struct TLxBInfoList {
  std::string Name;
  std::string Value;
};

// One tab: a column name and the item of that name it stands on, if any.
struct TLxBTabList {
  std::string Name;
  bool Linked = false;
  std::list<TLxBInfoList>::iterator Item;
};

class TLxBInfo {
public:
  using TItems = std::list<TLxBInfoList>;

  TLxBInfo() = default;
  virtual ~TLxBInfo() = default;
  TLxBInfo(const TLxBInfo &) = delete;
  TLxBInfo &operator=(const TLxBInfo &) = delete;

  // Moving the cursor; false (cursor unchanged) when there is nowhere to go.
  bool ItemFirst();
  bool ItemLast();
  bool ItemNext();
  bool ItemPrior();
  bool ItemFind(const std::string &name);
  bool ItemFindNext(const std::string &name);

  // The item under the cursor; empty texts when there is none.
  std::string ItemNameGet() const;
  std::string ItemValueGet() const;
  void ItemValueSet(const std::string &value);

  std::string FieldGet(const std::string &name, const std::string &deflt);
  // The first item of the name gets the value; an empty value deletes it; a missing name
  // with a value is appended.
  void FieldSet(const std::string &name, const std::string &value);
  int FieldCount(const std::string &name) const;
  // Keeps the first n items of the name; cursor to the first item; true when not empty.
  bool FieldLimit(const std::string &name, int n);
  bool FieldUnique(const std::string &name) { return FieldLimit(name, 1); }

  // Appends at the end (an empty value becomes one blank); the cursor moves to it.
  void ItemAdd(const std::string &name, const std::string &value);
  // Every item of a name Owned tells goes and Count new items end the list, Next setting the
  // name and value of each in turn: the list, its tabs and cursor end as FieldLimit(name, 0)
  // of each such name and then ItemAdd of each new item leave them. The owned items that
  // already end the list are written over where they stand, so a record of thousands of rows
  // saved again moves none of its nodes.
  void ItemsTailReplace(const std::function<bool(const std::string &Name)> &Owned, size_t Count,
                        const std::function<void(size_t I, std::string &Name,
                                                 std::string &Value)> &Next);
  void ItemDelete();
  // Every item to the spare nodes; always false.
  bool ItemsClear();
  void ItemsSpareFree();
  // Items of each name together behind its first one, orders kept; cursor to the first.
  void ItemsGroup();

  // The other's items are dropped (kept as this list's spare nodes), it takes this list and
  // cursor; this list is left empty.
  void ItemsMoveTo(TLxBInfo &other);
  void ItemsMoveFrom(TLxBInfo &other) { other.ItemsMoveTo(*this); }
  void ItemsCopyFrom(const TLxBInfo &other);

  // Tabs. Names is a run of names each followed by NUL; empty names are skipped.
  void TabsDefine(const std::string &names);
  void TabAdd(const std::string &name);
  bool TabsClear();
  bool TabFirst();
  bool TabLast();
  bool TabFind(const std::string &name);
  // Every tab to the first item of its name; true when at least one found one.
  bool TabsLink();
  // Every linked tab to the next item of its name; true when at least one found one.
  bool TabsLinkNext();
  std::string TabValueGet(const std::string &deflt) const;
  void TabValueSet(const std::string &value);
  std::string TabFieldGet(const std::string &name, const std::string &deflt);
  void TabFieldSet(const std::string &name, const std::string &value);
  void TabItemsDelete();

  // Read access for the record writer and for callers that walk the items themselves.
  const TItems &Items() const { return FItems; }
  // The item under the cursor, or none.
  const TLxBInfoList *ItemCurrent() const { return FCursor == FItems.end() ? nullptr : &*FCursor; }
  size_t SpareCount() const { return FSpare.size(); }

private:
  TItems::iterator FindFrom(TItems::iterator from, const std::string &name);
  // A spare node (or a new one) at the end of the list, under the cursor.
  void ItemTake();
  // Takes the item out of the list: cursor as ItemDelete says, tabs on it unlinked.
  void Erase(TItems::iterator it);
  void TabsUnlink();

  TItems FItems;
  TItems FSpare;
  TItems::iterator FCursor = FItems.end();
  std::list<TLxBTabList> FTabs;
  std::list<TLxBTabList>::iterator FTab = FTabs.end();
};
