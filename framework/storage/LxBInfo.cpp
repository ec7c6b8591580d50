/*
 * Keeps a record as a linked list of name and value items with a cursor, and reads repeated fields
 * as table rows through tabs. Cursor and tabs hold list iterators, which stay valid while nodes
 * are spliced between lists, so each operation that takes items out also has to move the cursor
 * and unlink the tabs on them. The cursor stands at the end position only while the list is empty.
 * Removed nodes go to a spare list, from which appends draw before allocating. For a table, define
 * the tabs, link them for the first row, then step with TabsLinkNext until it gives false.
 */
#include "framework/storage/LxBInfo.h"

#include <iterator>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {
// The record format cannot hold an empty value.
const std::string &Stored(const std::string &value) {
  // Static because a reference is returned; a local string would be gone by then. A value set as
  // empty therefore reads back as one blank.
  static const std::string blank = " ";
  return value.empty() ? blank : value;
}
} // namespace

bool TLxBInfo::ItemFirst() {
  FCursor = FItems.begin();
  return FCursor != FItems.end();
}

bool TLxBInfo::ItemLast() {
  if (FItems.empty())
    return false;
  FCursor = std::prev(FItems.end());
  return true;
}

bool TLxBInfo::ItemNext() {
  // Stops on the last item instead of stepping to the end position, which is kept to mean that
  // there is no item.
  if (FCursor == FItems.end() || std::next(FCursor) == FItems.end())
    return false;
  ++FCursor;
  return true;
}

bool TLxBInfo::ItemPrior() {
  if (FCursor == FItems.end() || FCursor == FItems.begin())
    return false;
  --FCursor;
  return true;
}

TLxBInfo::TItems::iterator TLxBInfo::FindFrom(TItems::iterator from, const std::string &name) {
  for (; from != FItems.end(); ++from)
    if (from->Name == name)
      break;
  return from;
}

bool TLxBInfo::ItemFind(const std::string &name) {
  auto it = FindFrom(FItems.begin(), name);
  if (it == FItems.end())
    return false;
  FCursor = it;
  return true;
}

bool TLxBInfo::ItemFindNext(const std::string &name) {
  if (FCursor == FItems.end())
    return false;
  // The search starts behind the cursor, so the current item is not found again; after a miss the
  // cursor still stands on the last match.
  auto it = FindFrom(std::next(FCursor), name);
  if (it == FItems.end())
    return false;
  FCursor = it;
  return true;
}

std::string TLxBInfo::ItemNameGet() const {
  return FCursor == FItems.end() ? std::string() : FCursor->Name;
}

std::string TLxBInfo::ItemValueGet() const {
  return FCursor == FItems.end() ? std::string() : FCursor->Value;
}

// An empty value is stored as a blank here and the item stays, whereas FieldSet deletes it.
void TLxBInfo::ItemValueSet(const std::string &value) {
  if (FCursor != FItems.end())
    FCursor->Value = Stored(value);
}

// A field that is found also becomes the current item, so a caller walking the items loses its
// place.
std::string TLxBInfo::FieldGet(const std::string &name, const std::string &deflt) {
  return ItemFind(name) ? FCursor->Value : deflt;
}

void TLxBInfo::FieldSet(const std::string &name, const std::string &value) {
  if (ItemFind(name)) {
    if (value.empty())
      ItemDelete();
    else
      FCursor->Value = value;
  } else if (!value.empty()) {
    ItemAdd(name, value);
  }
}

int TLxBInfo::FieldCount(const std::string &name) const {
  int n = 0;
  for (auto &item : FItems)
    if (item.Name == name)
      ++n;
  return n;
}

bool TLxBInfo::FieldLimit(const std::string &name, int n) {
  int kept = 0;
  for (auto it = FItems.begin(); it != FItems.end();) {
    auto next = std::next(it);
    // The count rises only on items of this name: with n = 1, the items A, B, A give 0 >= 1 and
    // then 1 >= 1, so the second A goes. With n = 0 every A goes.
    if (it->Name == name && kept++ >= n)
      Erase(it);
    it = next;
  }
  return ItemFirst();
}

// A reused node still holds its former name and value, so the caller must set both.
void TLxBInfo::ItemTake() {
  if (FSpare.empty())
    FSpare.emplace_back();
  FItems.splice(FItems.end(), FSpare, FSpare.begin());
  FCursor = std::prev(FItems.end());
}

void TLxBInfo::ItemAdd(const std::string &name, const std::string &value) {
  ItemTake();
  FCursor->Name = name;
  FCursor->Value = Stored(value);
}

void TLxBInfo::ItemsTailReplace(
    const std::function<bool(const std::string &Name)> &Owned, size_t Count,
    const std::function<void(size_t I, std::string &Name, std::string &Value)> &Next) {
  // Finds the run of owned items that ends the list. With x owned, A x B x x has a tail of two:
  // the x behind A is erased, and for a Count of 3 two items are written over and one is appended.
  auto tail = FItems.end();
  while (tail != FItems.begin() && Owned(std::prev(tail)->Name))
    --tail;
  // A tab on an owned item is let go whether the item goes or is written over.
  for (auto &tab : FTabs)
    if (tab.Linked && Owned(tab.Item->Name))
      tab.Linked = false;
  for (auto it = FItems.begin(); it != tail;) {
    const auto next = std::next(it);
    if (Owned(it->Name))
      Erase(it);
    it = next;
  }
  size_t i = 0;
  auto it = tail;
  for (; i < Count && it != FItems.end(); ++i, ++it) {
    // Next receives the old texts of the node, here and for reused spare nodes below, so it must
    // assign both and not append to them.
    Next(i, it->Name, it->Value);
    if (it->Value.empty())
      it->Value = Stored(it->Value);
  }
  while (it != FItems.end())
    Erase(it++);
  for (; i < Count; ++i) {
    ItemTake();
    Next(i, FCursor->Name, FCursor->Value);
    if (FCursor->Value.empty())
      FCursor->Value = Stored(FCursor->Value);
  }
  // With nothing added the cursor ends on the first item, as after FieldLimit; otherwise on the
  // last, as after ItemAdd.
  if (Count == 0 || FItems.empty())
    FCursor = FItems.begin();
  else
    FCursor = std::prev(FItems.end());
}

void TLxBInfo::Erase(TItems::iterator it) {
  // An iterator to a spliced node stays valid, so a tab left linked would go on reading the spare
  // node's old text.
  for (auto &tab : FTabs)
    if (tab.Linked && tab.Item == it)
      tab.Linked = false;
  // The cursor prefers the item behind the erased one, then the one before it, and must move
  // before the splice, while the neighbours can still be reached.
  if (it == FCursor) {
    if (std::next(it) != FItems.end())
      FCursor = std::next(it);
    else if (it != FItems.begin())
      FCursor = std::prev(it);
    else
      FCursor = FItems.end();
  }
  FSpare.splice(FSpare.end(), FItems, it);
}

void TLxBInfo::ItemDelete() {
  if (FCursor != FItems.end())
    Erase(FCursor);
}

void TLxBInfo::TabsUnlink() {
  for (auto &tab : FTabs)
    tab.Linked = false;
}

bool TLxBInfo::ItemsClear() {
  TabsUnlink();
  FSpare.splice(FSpare.end(), FItems);
  FCursor = FItems.end();
  return false;
}

void TLxBInfo::ItemsSpareFree() { FSpare.clear(); }

void TLxBInfo::ItemsGroup() {
  // Each name's items follow its first one in their order, the names in the order they first
  // come: gathered in one pass, as a card of thousands of rows has thousands of names.
  std::unordered_map<std::string_view, size_t> groupOf;
  // Holds iterators and the map holds views of the names; neither is disturbed when nodes are
  // relinked. A, B, A, C becomes A, A, B, C.
  std::vector<std::vector<TItems::iterator>> groups;
  for (auto it = FItems.begin(); it != FItems.end(); ++it) {
    const auto [at, added] = groupOf.try_emplace(it->Name, groups.size());
    if (added)
      groups.emplace_back();
    groups[at->second].push_back(it);
  }
  // As many groups as items means that no name repeats, so the order is already right.
  if (groups.size() < FItems.size()) {
    TItems grouped;
    for (const auto &group : groups)
      for (const auto it : group)
        grouped.splice(grouped.end(), FItems, it);
    FItems.splice(FItems.end(), grouped);
  }
  FCursor = FItems.begin();
}

void TLxBInfo::ItemsMoveTo(TLxBInfo &other) {
  if (&other == this)
    return;
  // The other's items become this list's spare nodes rather than freed ones: a list that
  // hands its record on and reads the next (a cache filled from one work record) takes them
  // again instead of allocating anew.
  other.TabsUnlink();
  other.ItemsSpareFree();
  FSpare.splice(FSpare.end(), other.FItems);
  TabsUnlink();
  // An end position belongs to its own list and cannot be handed over, so an absent cursor is
  // noted before the splice and set anew in the other list.
  bool hasCursor = FCursor != FItems.end();
  other.FItems.splice(other.FItems.end(), FItems);
  // Iterators stay valid across a splice; the cursor now stands in the other list.
  other.FCursor = hasCursor ? FCursor : other.FItems.end();
  FCursor = FItems.end();
}

void TLxBInfo::ItemsCopyFrom(const TLxBInfo &other) {
  if (&other == this)
    return;
  // The old nodes become spares, which the ItemAdd calls below take up again. Tabs are not copied,
  // and this list's own stay defined but unlinked.
  ItemsClear();
  for (auto &item : other.FItems)
    ItemAdd(item.Name, item.Value);
  ItemFirst();
}

void TLxBInfo::TabsDefine(const std::string &names) {
  TabsClear();
  size_t from = 0;
  while (from < names.size()) {
    // The last name needs no closing NUL, and two NULs in a row give an empty name, which is
    // skipped.
    size_t end = names.find('\0', from);
    if (end == std::string::npos)
      end = names.size();
    if (end > from)
      TabAdd(names.substr(from, end - from));
    from = end + 1;
  }
}

void TLxBInfo::TabAdd(const std::string &name) {
  FTabs.push_back({name, false, FItems.end()});
  FTab = std::prev(FTabs.end());
}

bool TLxBInfo::TabsClear() {
  FTabs.clear();
  FTab = FTabs.end();
  return false;
}

bool TLxBInfo::TabFirst() {
  FTab = FTabs.begin();
  return FTab != FTabs.end();
}

bool TLxBInfo::TabLast() {
  if (FTabs.empty())
    return false;
  FTab = std::prev(FTabs.end());
  return true;
}

bool TLxBInfo::TabFind(const std::string &name) {
  for (auto it = FTabs.begin(); it != FTabs.end(); ++it)
    if (it->Name == name) {
      FTab = it;
      return true;
    }
  return false;
}

// Items A=1, B=2, A=3 with tabs A and B link to 1 and 2; TabsLinkNext then gives A=3 with B
// unlinked, and the call after that returns false.
bool TLxBInfo::TabsLink() {
  bool any = false;
  for (auto &tab : FTabs) {
    tab.Item = FindFrom(FItems.begin(), tab.Name);
    tab.Linked = tab.Item != FItems.end();
    any |= tab.Linked;
  }
  return any;
}

bool TLxBInfo::TabsLinkNext() {
  bool any = false;
  for (auto &tab : FTabs) {
    // A column that has run out stays unlinked until TabsLink starts over. Rows are formed by
    // counting items of a name, so a column missing from an earlier row shifts its later values
    // up.
    if (!tab.Linked)
      continue;
    tab.Item = FindFrom(std::next(tab.Item), tab.Name);
    tab.Linked = tab.Item != FItems.end();
    any |= tab.Linked;
  }
  return any;
}

std::string TLxBInfo::TabValueGet(const std::string &deflt) const {
  if (FTab == FTabs.end() || !FTab->Linked)
    return deflt;
  return FTab->Item->Value;
}

void TLxBInfo::TabValueSet(const std::string &value) {
  if (FTab == FTabs.end())
    return;
  if (FTab->Linked) {
    FTab->Item->Value = Stored(value);
  } else {
    // Appends the missing column's item at the end of the record, which also moves the item
    // cursor; the tab then takes its place from that cursor.
    ItemAdd(FTab->Name, value);
    FTab->Item = FCursor;
    FTab->Linked = true;
  }
}

std::string TLxBInfo::TabFieldGet(const std::string &name, const std::string &deflt) {
  return TabFind(name) ? TabValueGet(deflt) : deflt;
}

void TLxBInfo::TabFieldSet(const std::string &name, const std::string &value) {
  if (TabFind(name))
    TabValueSet(value);
}

void TLxBInfo::TabItemsDelete() {
  for (auto &tab : FTabs)
    if (tab.Linked)
      Erase(tab.Item); // unlinks every tab on that item, this one included
}
