#include "framework/storage/LxBInfo.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// "A=1 B=2", with the cursor's item marked by '*'.
std::string Dump(const TLxBInfo &list) {
  std::string out;
  for (auto &item : list.Items()) {
    if (!out.empty())
      out += ' ';
    if (&item == list.ItemCurrent())
      out += '*';
    out += item.Name + "=" + item.Value;
  }
  return out;
}

void Fill(TLxBInfo &list, std::initializer_list<std::pair<const char *, const char *>> items) {
  for (auto &[n, v] : items)
    list.ItemAdd(n, v);
}

TEST(LxBInfo, MovingAndFinding) {
  TLxBInfo list;
  EXPECT_FALSE(list.ItemFirst());
  EXPECT_FALSE(list.ItemLast());
  EXPECT_FALSE(list.ItemNext());
  EXPECT_FALSE(list.ItemPrior());
  EXPECT_EQ(list.ItemNameGet(), "");

  Fill(list, {{"К", "0012"}, {"П", "5"}, {"Н", "Имя"}, {"П", "7"}});
  EXPECT_EQ(Dump(list), "К=0012 П=5 Н=Имя *П=7");
  EXPECT_FALSE(list.ItemNext());
  EXPECT_EQ(list.ItemValueGet(), "7");

  ASSERT_TRUE(list.ItemFind("П"));
  EXPECT_EQ(list.ItemValueGet(), "5");
  ASSERT_TRUE(list.ItemFindNext("П"));
  EXPECT_EQ(list.ItemValueGet(), "7");
  EXPECT_FALSE(list.ItemFindNext("П"));
  EXPECT_EQ(list.ItemValueGet(), "7"); // cursor unchanged
  EXPECT_FALSE(list.ItemFind("п"));    // names compare exactly
  EXPECT_EQ(list.ItemValueGet(), "7");

  ASSERT_TRUE(list.ItemFirst());
  EXPECT_FALSE(list.ItemPrior());
  EXPECT_EQ(list.ItemNameGet(), "К");
  ASSERT_TRUE(list.ItemLast());
  ASSERT_TRUE(list.ItemPrior());
  EXPECT_EQ(list.ItemValueGet(), "Имя");
  list.ItemValueSet("");
  EXPECT_EQ(list.ItemValueGet(), " ");
}

TEST(LxBInfo, FieldGetSetCountLimit) {
  TLxBInfo list;
  Fill(list, {{"A", "1"}, {"B", "2"}, {"A", "3"}, {"A", "4"}});
  EXPECT_EQ(list.FieldGet("A", "d"), "1");
  EXPECT_EQ(list.FieldGet("Z", "d"), "d");
  EXPECT_EQ(list.FieldCount("A"), 3);
  EXPECT_EQ(list.FieldCount("Z"), 0);

  list.FieldSet("Z", ""); // absent and empty: nothing, the cursor stays on the A found
  EXPECT_EQ(Dump(list), "*A=1 B=2 A=3 A=4");
  list.FieldSet("A", ""); // deletes only the first of three
  EXPECT_EQ(Dump(list), "*B=2 A=3 A=4");
  list.FieldSet("A", "x");
  list.FieldSet("C", "new");
  EXPECT_EQ(Dump(list), "B=2 A=x A=4 *C=new");

  Fill(list, {{"A", "5"}});
  EXPECT_TRUE(list.FieldUnique("A"));
  EXPECT_EQ(Dump(list), "*B=2 A=x C=new");
  EXPECT_TRUE(list.FieldLimit("B", 0));
  EXPECT_EQ(Dump(list), "*A=x C=new");
  EXPECT_TRUE(list.FieldLimit("C", 5));
  EXPECT_EQ(Dump(list), "*A=x C=new");
  list.FieldLimit("A", 0);
  EXPECT_FALSE(list.FieldLimit("C", 0));
  EXPECT_EQ(Dump(list), "");
}

TEST(LxBInfo, EmptyValueIsStoredAsBlank) {
  TLxBInfo list;
  list.ItemAdd("Н", "");
  EXPECT_EQ(list.FieldGet("Н", "d"), " ");
}

TEST(LxBInfo, DeleteMovesTheCursor) {
  struct Case {
    int at; // index of the deleted item, -1 for the last
    const char *after;
  } cases[] = {
      {0, "*B=2 C=3"}, // the first: the new first
      {1, "A=1 *C=3"}, // the middle: the one that followed
      {-1, "A=1 *B=2"} // the last: the new last
  };
  for (auto &c : cases) {
    TLxBInfo list;
    Fill(list, {{"A", "1"}, {"B", "2"}, {"C", "3"}});
    if (c.at < 0)
      list.ItemLast();
    else {
      list.ItemFirst();
      for (int i = 0; i < c.at; ++i)
        list.ItemNext();
    }
    list.ItemDelete();
    EXPECT_EQ(Dump(list), c.after) << c.at;
  }

  TLxBInfo only;
  only.ItemAdd("A", "1");
  only.ItemDelete();
  EXPECT_FALSE(only.ItemFirst());
  EXPECT_EQ(only.ItemNameGet(), "");
  only.ItemDelete(); // no cursor: nothing
  EXPECT_EQ(only.SpareCount(), 1u);
}

TEST(LxBInfo, ClearKeepsSpareNodesForReuse) {
  TLxBInfo list;
  Fill(list, {{"A", "1"}, {"B", "2"}});
  EXPECT_FALSE(list.ItemsClear());
  EXPECT_FALSE(list.ItemFirst());
  EXPECT_EQ(list.SpareCount(), 2u);
  list.ItemAdd("C", "3");
  EXPECT_EQ(list.SpareCount(), 1u);
  EXPECT_EQ(Dump(list), "*C=3");
  list.ItemsSpareFree();
  EXPECT_EQ(list.SpareCount(), 0u);
  EXPECT_EQ(Dump(list), "*C=3");
}

TEST(LxBInfo, Grouping) {
  struct Case {
    std::initializer_list<std::pair<const char *, const char *>> items;
    const char *grouped;
  } cases[] = {
      {{{"A", "1"}, {"B", "2"}, {"A", "3"}, {"C", "4"}, {"B", "5"}}, "*A=1 A=3 B=2 B=5 C=4"},
      {{{"A", "1"}, {"A", "2"}, {"B", "3"}, {"A", "4"}}, "*A=1 A=2 A=4 B=3"},
      {{{"A", "1"}, {"B", "2"}, {"B", "3"}, {"A", "4"}, {"B", "5"}}, "*A=1 A=4 B=2 B=3 B=5"},
      {{{"A", "1"}}, "*A=1"},
      {{}, ""},
  };
  for (auto &c : cases) {
    TLxBInfo list;
    Fill(list, c.items);
    list.ItemLast();
    list.ItemsGroup();
    EXPECT_EQ(Dump(list), c.grouped);
  }
}

TEST(LxBInfo, MoveAndCopyBetweenLists) {
  TLxBInfo a, b;
  Fill(a, {{"A", "1"}, {"B", "2"}});
  a.ItemFirst();
  Fill(b, {{"X", "9"}});
  b.ItemsClear(); // a spare node the move frees
  Fill(b, {{"Y", "8"}});

  a.ItemsMoveTo(b);
  EXPECT_FALSE(a.ItemFirst());
  EXPECT_EQ(Dump(b), "*A=1 B=2");
  EXPECT_EQ(b.SpareCount(), 0u);
  EXPECT_EQ(a.SpareCount(), 1u); // b's dropped item, for a's next record
  a.ItemAdd("N", "1");
  EXPECT_EQ(Dump(a), "*N=1");
  EXPECT_EQ(a.SpareCount(), 0u);
  a.ItemsClear();
  b.ItemAdd("C", "3"); // the moved list goes on working in its new owner
  EXPECT_EQ(Dump(b), "A=1 B=2 *C=3");

  a.ItemsMoveFrom(b);
  EXPECT_EQ(Dump(a), "A=1 B=2 *C=3");
  EXPECT_FALSE(b.ItemFirst());

  b.ItemAdd("Z", "0");
  b.ItemsCopyFrom(a);
  EXPECT_EQ(Dump(b), "*A=1 B=2 C=3");
  b.ItemFirst();
  b.ItemValueSet("changed");
  EXPECT_EQ(Dump(a), "A=1 B=2 *C=3"); // the source is untouched
}

TEST(LxBInfo, TableThroughTabs) {
  TLxBInfo list;
  // Columns Д and С; С has one value fewer, and Н is no column.
  Fill(list, {{"Н", "x"}, {"Д", "01"}, {"С", "10"}, {"Д", "02"}, {"С", "20"}, {"Д", "03"}});
  list.TabsDefine(std::string("Д\0\0С\0", 6));
  ASSERT_TRUE(list.TabFirst());
  ASSERT_TRUE(list.TabLast());
  EXPECT_FALSE(list.TabFind("Н"));

  list.ItemFirst();
  std::string rows;
  for (bool row = list.TabsLink(); row; row = list.TabsLinkNext())
    rows += list.TabFieldGet("Д", "-") + ":" + list.TabFieldGet("С", "-") + " ";
  EXPECT_EQ(rows, "01:10 02:20 03:- ");
  EXPECT_EQ(list.ItemNameGet(), "Н"); // the item cursor stays
  EXPECT_EQ(list.TabFieldGet("Н", "none"), "none");

  // Row 3 again: a write through the unlinked column appends an item of its name.
  list.TabsLink();
  list.TabsLinkNext();
  list.TabsLinkNext();
  list.TabFieldSet("С", "30");
  list.TabFieldSet("Д", "");
  list.TabFieldSet("Н", "ignored");
  EXPECT_EQ(Dump(list), "Н=x Д=01 С=10 Д=02 С=20 Д=  *С=30");

  // Row 2 deleted through its tabs.
  list.TabsLink();
  list.TabsLinkNext();
  list.TabItemsDelete();
  EXPECT_EQ(list.TabFieldGet("Д", "-"), "-");
  list.ItemFirst();
  EXPECT_EQ(Dump(list), "*Н=x Д=01 С=10 Д=  С=30");
  EXPECT_FALSE(list.TabsLinkNext());

  list.TabAdd("Н");
  list.TabValueSet("y");
  EXPECT_EQ(list.TabValueGet("-"), "y");
  EXPECT_FALSE(list.TabsClear());
  EXPECT_FALSE(list.TabFirst());
  EXPECT_EQ(list.TabValueGet("-"), "-");
}

TEST(LxBInfo, TabsNeverStandOnDeletedItems) {
  // A deleted item's node is reused by the next add; a tab left on it would read and write
  // an unrelated item.
  TLxBInfo list;
  Fill(list, {{"Д", "1"}, {"С", "2"}});
  list.TabsDefine(std::string("Д\0", 2));
  list.TabsLink();
  list.ItemFirst();
  list.ItemDelete();
  list.ItemAdd("X", "other");
  EXPECT_EQ(list.TabFieldGet("Д", "-"), "-");
  list.TabFieldSet("Д", "3");
  EXPECT_EQ(Dump(list), "С=2 X=other *Д=3");

  list.TabsLink();
  list.ItemsClear();
  list.ItemAdd("Y", "4");
  EXPECT_EQ(list.TabFieldGet("Д", "-"), "-");
}

// A group rewritten in one pass ends the list, its tabs and its cursor as the removal of each
// of its names and an add of each new item do, whether its items end the list or not.
TEST(LxBInfo, TailReplaceLeavesWhatLimitAndAddLeave) {
  using TItems = std::vector<std::pair<const char *, const char *>>;
  const auto owned = [](const std::string &name) { return name == "A" || name == "B"; };
  struct TCase {
    TItems Before, New;
  };
  const TCase cases[] = {
      {{{"Н", "x"}, {"A", "1"}, {"B", "2"}, {"A", "3"}, {"B", "4"}}, {{"A", "5"}, {"B", "6"}}},
      {{{"Н", "x"}, {"A", "1"}, {"B", "2"}}, {{"A", "1"}, {"B", "2"}}},
      {{{"Н", "x"}, {"A", "1"}}, {{"A", "7"}, {"B", ""}, {"A", "8"}}},
      {{{"A", "1"}, {"Н", "x"}, {"B", "2"}, {"К", "y"}, {"A", "3"}}, {{"A", "4"}, {"B", "5"}}},
      {{{"Н", "x"}, {"К", "y"}}, {{"A", "1"}}},
      {{{"Н", "x"}, {"A", "1"}, {"B", "2"}}, {}},
      {{{"A", "1"}, {"B", "2"}}, {}},
      {{}, {{"B", "1"}}},
  };
  for (const TCase &c : cases) {
    TLxBInfo expected, got;
    for (TLxBInfo *list : {&expected, &got}) {
      for (const auto &[n, v] : c.Before)
        list->ItemAdd(n, v);
      list->TabsDefine(std::string("Н\0A\0", 5));
      list->TabsLink();
    }
    expected.FieldLimit("A", 0);
    expected.FieldLimit("B", 0);
    for (const auto &[n, v] : c.New)
      expected.ItemAdd(n, v);
    got.ItemsTailReplace(owned, c.New.size(), [&](size_t i, std::string &name, std::string &value) {
      name = c.New[i].first;
      value = c.New[i].second;
    });
    SCOPED_TRACE(Dump(expected));
    EXPECT_EQ(Dump(got), Dump(expected));
    EXPECT_EQ(got.TabFieldGet("A", "-"), expected.TabFieldGet("A", "-"));
    EXPECT_EQ(got.TabFieldGet("Н", "-"), expected.TabFieldGet("Н", "-"));
  }
}

} // namespace
