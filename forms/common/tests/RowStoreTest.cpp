#include "forms/common/RowStore.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxMaster.h"
#include "testkit/TestKit.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

// A list of persons: surname and name stored, a note kept only in the store; "Ф1" and "ф1" are
// two keys.
TRowGroup PersonsGroup() {
  return {.Keys = {{"Ф1"}, {"ф1"}, {"П_Прим", "нет"}}, .Cells = {{}, {.Key = "Ф1"}, {.Key = "ф1"}}};
}

// The master's columns: the picture column, surname (sorted at the start), name, the filler.
void PersonsColumns(TLxMaster *, TLxColLi *List) {
  List->ColumnsSet({
      {.Width = 16, .Storage = TLxStorage::Hooked, .CellImage = 2},
      {.WidthKind = TLxWidthKind::Weight,
       .Width = 50,
       .SortMode = TLxSortMode::AscendingOrOff,
       .SortOrder = TLxSortOrder::Ascending,
       .HeaderText = "Фамилия",
       .TotalMode = TLxTotalMode::Rows,
       .Storage = TLxStorage::Shown},
      {.WidthKind = TLxWidthKind::Weight,
       .Width = 50,
       .HeaderText = "Имя",
       .Storage = TLxStorage::Shown},
      {.Width = 10},
  });
}

class RowStoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    Panel.setObjectName(QStringLiteral("PanelR5"));
    Master = std::make_unique<TLxMaster>(&Panel);
    Master->OnFill = PersonsColumns;
    Master->Fill();
  }

  // Column texts in the order of the lines.
  Strings Shown(int col) {
    Strings out;
    TLxColLi &list = *Master->ColLi;
    for (int line = 0; line < list.ListBox->Lines.Count(); ++line) {
      std::string v;
      list.CellGet(col, list.RowOfLine(line), "?", v);
      out.push_back(v);
    }
    return out;
  }
  // Every line shows the values its row has in the store.
  void ExpectListMatchesStore(const TRowStore &store) {
    TLxColLi &list = *Master->ColLi;
    ASSERT_EQ(list.ListBox->Lines.Count(), store.Count());
    for (int line = 0; line < store.Count(); ++line) {
      const int row = list.RowOfLine(line);
      std::string surname, name;
      list.CellGet(1, row, "?", surname);
      list.CellGet(2, row, "?", name);
      EXPECT_EQ(surname, store.Value(row, "Ф1")) << "row " << row;
      EXPECT_EQ(name, store.Value(row, "ф1")) << "row " << row;
    }
  }

  TTempFolder Temp;
  QWidget Panel;
  std::unique_ptr<TLxMaster> Master;
};

TEST_F(RowStoreTest, RoundTripThroughARecordFile) {
  const std::string file = Temp / "Main.LXB";
  RecordsAppend(file, {{{"К", "Код"}},
                       {{"Н", "Основные"},
                        {"Ф1", " Яковлев "},
                        {"ф1", "Яков"},
                        {"Ф1", "Андреев"},
                        {"ф1", " "},
                        {"П_Прим", "совместитель"},
                        {"Ф1", "Борисов"},
                        {"ф1x", "не наш ключ"}}});
  TRowStore store(PersonsGroup(), Master.get());
  {
    TLxBase base;
    base.FileNameSet(file);
    ASSERT_TRUE(base.BaseOpen());
    ASSERT_TRUE(base.RecordGo(2) && base.Edit());
    store.Load(base);
    // As many rows as the longest key has items; values trimmed; a missing item reads its
    // key's default.
    EXPECT_EQ(store.Values("Ф1"), (Strings{"Яковлев", "Андреев", "Борисов"}));
    EXPECT_EQ(store.Values("ф1"), (Strings{"Яков", "", ""}));
    EXPECT_EQ(store.Values("П_Прим"), (Strings{"совместитель", "нет", "нет"}));
    EXPECT_TRUE(store.Values("Ф1x").empty());
    EXPECT_EQ(Shown(1), (Strings{"Андреев", "Борисов", "Яковлев"})) << "sorted by surname";
    EXPECT_EQ(Shown(2), (Strings{"", "", "Яков"}));

    store.Add({"Васильев", "Василий", ""});
    store.ValueSet(0, "ф1", "Яков Петрович");
    store.Save(base);
    ASSERT_TRUE(base.Update());
    ASSERT_TRUE(base.BaseClose());
  }
  // The other items stay; the group's rows follow in the shown order, an empty value as one
  // blank.
  EXPECT_EQ(RecordsDump(file), (Strings{"Н=Основные ф1x=не наш ключ "
                                        "Ф1=Андреев ф1=  П_Прим=нет "
                                        "Ф1=Борисов ф1=  П_Прим=нет "
                                        "Ф1=Васильев ф1=Василий П_Прим=  "
                                        "Ф1=Яковлев ф1=Яков Петрович П_Прим=совместитель"}));

  TRowStore again(PersonsGroup());
  TLxBase base;
  base.FileNameSet(file);
  ASSERT_TRUE(base.BaseOpen());
  ASSERT_TRUE(base.RecordGo(2) && base.View());
  again.Load(base);
  EXPECT_TRUE(base.BaseClose());
  EXPECT_EQ(again.Values("Ф1"), (Strings{"Андреев", "Борисов", "Васильев", "Яковлев"}));
  EXPECT_EQ(again.Values("ф1"), (Strings{"", "", "Василий", "Яков Петрович"}));
  EXPECT_EQ(again.Values("П_Прим"), (Strings{"нет", "нет", "", "совместитель"}));

  // Writing no rows removes every item of the group.
  TLxBInfo record;
  record.ItemAdd("Ф1", "Старый");
  record.ItemAdd("Н", "Основные");
  TRowStore(PersonsGroup()).Save(record);
  EXPECT_EQ(RecordText(record), "Н=Основные");
}

// A load replaces the rows: loaded twice, the store, its list and its side stores hold the
// record's rows once, a new side entry for each.
TEST_F(RowStoreTest, LoadReplacesRowsAndGivesEachSideAnEntry) {
  TRowStore store(PersonsGroup(), Master.get());
  TRowSideList<int> codes(-1);
  store.SideAttach(codes);
  store.Add({"Старый", "Ст", ""});
  codes[0] = 7;
  TLxBInfo record;
  record.ItemAdd("Н", "Основные");
  record.ItemAdd("Ф1", "Яковлев");
  record.ItemAdd("ф1", "Яков");
  record.ItemAdd("Ф1", "Андреев");
  for (int pass = 0; pass < 2; ++pass) {
    store.Load(record);
    EXPECT_EQ(store.Values("Ф1"), (Strings{"Яковлев", "Андреев"}));
    EXPECT_EQ(store.Values("ф1"), (Strings{"Яков", ""}));
    EXPECT_EQ(store.Values("П_Прим"), (Strings{"нет", "нет"}));
    EXPECT_EQ(codes.Items, (std::vector<int>{-1, -1}));
    ExpectListMatchesStore(store);
  }
  // Saved back unchanged, the record reads as it did, the blank of the empty name added.
  store.Save(record);
  EXPECT_EQ(RecordText(record), "Н=Основные Ф1=Андреев ф1=  П_Прим=нет "
                                "Ф1=Яковлев ф1=Яков П_Прим=нет");
}

// Monthly lines of one person: the month, the category, the payments; the window shows the
// previous period (month 0) and the months of the quarter ending in June.
TRowGroup MonthsGroup() {
  return {.Keys = {{"R3_Q_Month"}, {"R3_Q_Ctgr"}, {"R3_Q_Sum"}}, .Shown = [](const Strings &row) {
            const std::string &m = row[0];
            return m == "0" || m == "4" || m == "5" || m == "6";
          }};
}

TEST_F(RowStoreTest, RowsTheWindowFiltersOutSurviveASave) {
  TRowStore store(MonthsGroup());
  store.LoadTexts({"\t0\t1\t5\t9", "\tНР\tНР\tНР\tХО", "\t100.00\t10.00\t20.00\t"});
  EXPECT_EQ(store.Values("R3_Q_Month"), (Strings{"0", "5"}));
  ASSERT_EQ(store.Aside().size(), 2u);
  EXPECT_EQ(store.Aside()[1], (Strings{"9", "ХО", ""}));
  // The user edits what the window shows and adds a month; the others are written behind.
  store.ValueSet(1, "R3_Q_Sum", "25.00");
  store.Add({"6", "НР", "30.00"});
  const Strings texts = store.SaveTexts();
  EXPECT_EQ(texts, (Strings{"\t0\t5\t6\t1\t9", "\tНР\tНР\tНР\tНР\tХО",
                            "\t100.00\t25.00\t30.00\t10.00\t"}));
  // The next load and save keep them again.
  TRowStore next(MonthsGroup());
  next.LoadTexts(texts);
  EXPECT_EQ(next.Count(), 3);
  EXPECT_EQ(next.SaveTexts(), texts);

  // The same through the record's repeated items.
  TLxBInfo record;
  for (const char *m : {"1", "4", "12"})
    record.ItemAdd("R3_Q_Month", m);
  TRowStore inRecord(MonthsGroup());
  inRecord.Load(record);
  EXPECT_EQ(inRecord.Count(), 1);
  inRecord.Delete(0);
  inRecord.Save(record);
  EXPECT_EQ(RecordText(record), "R3_Q_Month=1 R3_Q_Ctgr=  R3_Q_Sum=  "
                                "R3_Q_Month=12 R3_Q_Ctgr=  R3_Q_Sum= ");

  // An import's replacement of the shown rows leaves the others; a clear takes them too.
  next.RowsClear();
  next.Add({"4", "НР", "7.00"});
  EXPECT_EQ(next.SaveTexts(), (Strings{"\t4\t1\t9", "\tНР\tНР\tХО", "\t7.00\t10.00\t"}));
  next.Clear();
  EXPECT_EQ(next.SaveTexts(), (Strings{"", "", ""}));

  // Texts without items and a group without rows.
  TRowStore empty(MonthsGroup());
  empty.LoadTexts({"", "", ""});
  EXPECT_EQ(empty.Count(), 0);
  EXPECT_EQ(empty.SaveTexts(), (Strings{"", "", ""}));
}

TEST_F(RowStoreTest, ParallelStoresStayAlignedAfterDeleteAndMove) {
  TRowStore store(PersonsGroup(), Master.get());
  TRowSideList<int> codes(-1); // a store of the window's own beside the group
  store.SideAttach(codes);
  const Strings surnames = {"Яковлев", "Андреев", "Борисов", "Голубев"};
  for (size_t i = 0; i < surnames.size(); ++i) {
    const int row = store.Add({surnames[i], "Имя " + std::to_string(i), "прим " + surnames[i]});
    codes[row] = int(i);
  }
  ExpectListMatchesStore(store);
  EXPECT_EQ(Shown(1), (Strings{"Андреев", "Борисов", "Голубев", "Яковлев"}));

  // Deleting row 1 (Андреев) moves every later row down by one in the store, the list and the
  // side store alike.
  store.Delete(1);
  ExpectListMatchesStore(store);
  EXPECT_EQ(store.Values("Ф1"), (Strings{"Яковлев", "Борисов", "Голубев"}));
  EXPECT_EQ(store.Values("П_Прим"), (Strings{"прим Яковлев", "прим Борисов", "прим Голубев"}));
  EXPECT_EQ(codes.Items, (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(Master->ColLi->HeaderDown->Texts[1], "3") << "the row count follows";

  // Moving the first row to the end; the selection stays on the person it was on.
  Master->ColLi->RowSelect(0);
  store.Move(0, 2);
  ExpectListMatchesStore(store);
  EXPECT_EQ(store.Values("Ф1"), (Strings{"Борисов", "Голубев", "Яковлев"}));
  EXPECT_EQ(store.Values("ф1"), (Strings{"Имя 2", "Имя 3", "Имя 0"}));
  EXPECT_EQ(codes.Items, (std::vector<int>{2, 3, 0}));
  EXPECT_EQ(Master->ColLi->RowSelected(), 2);
  store.Move(2, 0);
  EXPECT_EQ(codes.Items, (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(store.Values("Ф1"), (Strings{"Яковлев", "Борисов", "Голубев"}));

  // Out of range does nothing.
  store.Delete(3);
  store.Move(0, 3);
  store.Delete(-1);
  EXPECT_EQ(store.Count(), 3);
  EXPECT_EQ(codes.Items.size(), 3u);

  // A save writes in the shown order; a side attached later gets an entry per row.
  TLxBInfo record;
  store.Save(record);
  EXPECT_EQ(RecordText(record), "Ф1=Борисов ф1=Имя 2 П_Прим=прим Борисов "
                                "Ф1=Голубев ф1=Имя 3 П_Прим=прим Голубев "
                                "Ф1=Яковлев ф1=Имя 0 П_Прим=прим Яковлев");
  TRowSideList<std::string> late("?");
  store.SideAttach(late);
  EXPECT_EQ(late.Items, (Strings{"?", "?", "?"}));
  store.Clear();
  EXPECT_TRUE(codes.Items.empty());
  EXPECT_EQ(Master->ColLi->ListBox->Lines.Count(), 0);
}

TEST(RowKeys, BlocksOfRowsByColumns) {
  const TRowKeys keys = RowKeysOf("R2S", {"200", "201"}, {"K3", "K3b"}, "0.00");
  Strings names;
  for (const TRowKey &k : keys) {
    names.push_back(k.Key);
    EXPECT_EQ(k.Default, "0.00");
  }
  EXPECT_EQ(names, (Strings{"R2S200K3", "R2S200K3b", "R2S201K3", "R2S201K3b"}));
}

} // namespace
