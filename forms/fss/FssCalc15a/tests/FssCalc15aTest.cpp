// The 2015 edition of Form-4 where it differs from the 2016 form: table 6 by column in the
// window and the card, the budget tick not stored, its host row and the kind change it serves.
#include "forms/common/Host.h"
#include "forms/common/HostEdition.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fss/FssCalc15a/Edition.h"
#include "forms/fss/FssCalc15a/Tables.h"
#include "forms/fss/FssCalc15a/tests/FssCalc15aFixture.h"
#include "forms/fss/common/Fss2016Edition.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>

#include <filesystem>
#include <gtest/gtest.h>

namespace fsscalc15a {
namespace {

// Table 6 holds the year's, the previous period's, the quarter's and each month's base,
// disabled and exempt sums by column, and the rates in row 1; nothing else of the window
// changes.
TEST(FssCalc15aCells, TableSixByColumnInRecordOrder) {
  std::vector<std::string> table6;
  for (const fss::TCellKey &c : Cells())
    if (c.Key.starts_with("T6s"))
      table6.push_back(c.Key);
  EXPECT_EQ(table6, (std::vector<std::string>{"T6s1c3",  "T6s1c4", "T6s1c5",  "T6s1c6",  "T6s1c7",
                                              "T6s1c8",  "T6s1c9", "T6s1c10", "T6s1Bc3", "T6s1Bc4",
                                              "T6s1Bc5", "T6s2c3", "T6s2c4",  "T6s2c5",  "T6s3c3",
                                              "T6s3c4",  "T6s3c5", "T6s4c3",  "T6s4c4",  "T6s4c5",
                                              "T6s5c3",  "T6s5c4", "T6s5c5"}));
  const struct {
    const char *Key;
    fss::TCellKind Kind;
  } kinds[] = {{"T6s1c3", fss::TCellKind::Amount},  {"T6s1c6", fss::TCellKind::Decimal},
               {"T6s1c7", fss::TCellKind::Integer}, {"T6s1c8", fss::TCellKind::Date},
               {"T6s1c9", fss::TCellKind::Integer}, {"T6s1c10", fss::TCellKind::Decimal},
               {"T6s1Bc5", fss::TCellKind::Amount}, {"T6s5c4", fss::TCellKind::Amount},
               {"T5s6c3", fss::TCellKind::Integer}, {"T5s6c5", fss::TCellKind::Amount},
               {"T5s6c17", fss::TCellKind::Amount}, {"T5s6c12", fss::TCellKind::Dash},
               {"T5s6c20", fss::TCellKind::Dash}};
  for (const auto &k : kinds)
    EXPECT_EQ(fss::CellKindOf(Cells(), k.Key), k.Kind) << k.Key;
  // The other tables keep the 2016 form's keys in the same order; table 5 has its row 6 (the
  // funeral benefit) besides.
  fss::TCellTable others, family;
  for (const fss::TCellKey &c : Cells())
    if (!c.Key.starts_with("T6s") && !c.Key.starts_with("T5s6c"))
      others.push_back(c);
  for (const fss::TCellKey &c : fss::f2016::WindowCells())
    if (!c.Key.starts_with("T6s"))
      family.push_back(c);
  ASSERT_EQ(others.size(), family.size());
  for (size_t i = 0; i < others.size(); ++i)
    EXPECT_EQ(others[i].Key, family[i].Key) << i;
  // No row button reads or fills a table 6 cell of the 2016 layout.
  for (const fss::TRowCalc &c : RowCalcs()) {
    EXPECT_FALSE(c.Target.starts_with("T6s")) << c.Button;
    EXPECT_NE(c.IfTicked, "CheckBoxBefOK") << c.Button;
  }
}

// The window shows table 6 by column; the budget tick is there, disabled and not stored.
TEST_F(FssCalc15aWindow, TableSixCellsAndTheBudgetTick) {
  fss::TFssReport &r = *Form;
  for (const char *name : {"EditR2T6s1c3", "EditR2T6s1c10", "EditR2T6s1Bc5", "EditR2T6s5c5"})
    EXPECT_NE(r.findChild<QLineEdit *>(QString::fromLatin1(name)), nullptr) << name;
  for (const char *name : {"EditR2T6s1k3", "EditR2T6s9k3", "EditR2T6s1kB"})
    EXPECT_EQ(r.findChild<QLineEdit *>(QString::fromLatin1(name)), nullptr) << name;
  QWidget *budget = r.Control("CheckBoxR2T6Budjet");
  ASSERT_NE(budget, nullptr);
  EXPECT_FALSE(budget->isEnabled());
  EXPECT_EQ(r.Control("CheckBoxR2T61ok"), nullptr);
  EXPECT_EQ(r.Razdel61, nullptr);
}

// Saved and loaded again: table 6 by column with its rates and date, section I and table 7
// under the 2016 keys, the relief tick; a budget key of another form stays as the card holds it.
TEST_F(FssCalc15aWindow, CardKeepsTableSixByColumn) {
  fss::TFssReport &r = *Form;
  const std::vector<std::pair<const char *, const char *>> cells = {
      {"T1s1c3", "100.00"},    {"T6s1c3", "30000.00"},   {"T6s1c6", "0.2"},
      {"T6s1c7", "10"},        {"T6s1c8", "01.02.2015"}, {"T6s1c10", "0.18"},
      {"T6s1Bc3", "20000.00"}, {"T6s5c5", "15.00"},      {"T7s2c1Sym1", "20.00"}};
  for (const auto &[key, value] : cells)
    r.CellPut(key, value);
  static_cast<QCheckBox *>(r.Control("CheckBoxR2T6Inv"))->setChecked(true);
  TLxBase card;
  card.FieldSet("T6Budjet", "1");
  r.SaveFields(card);
  for (const auto &[key, value] : cells)
    EXPECT_EQ(card.FieldGet(key, ""), value) << key;
  EXPECT_EQ(card.FieldGet("T6Inv", ""), "1");
  EXPECT_EQ(card.FieldGet("T6s1k3", "(absent)"), "(absent)");
  EXPECT_EQ(card.FieldGet("T6Budjet", ""), "1");
  fss::TFssReport again(TestHost(), ReportEdition(), static_cast<TLxIni &>(*Record), Values);
  again.LoadFields(card);
  for (const auto &[key, value] : cells)
    EXPECT_EQ(again.Cell(key), value) << key;
  EXPECT_TRUE(static_cast<QCheckBox *>(again.Control("CheckBoxR2T6Inv"))->isChecked());
}

// The next quarter carries tables 1, 3 and 7, table 6's row 1 into its previous-period columns
// and the patents' totals; the window is not marked changed; "12" has no next period.
TEST_F(FssCalc15aWindow, NextPeriodCarriesTableSixRowOne) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ГОД", "2015");
  r.TitleSet("ПЕР", "03");
  r.TitleSet("НКР", "002");
  const std::vector<std::pair<const char *, const char *>> cells = {
      {"T1s2c3", "20.00"}, {"T3s8c3", "30.00"},  {"T6s1c3", "600.00"}, {"T6s1c4", "40.00"},
      {"T6s1c5", "50.00"}, {"T6s3c3", "200.00"}, {"T7s16c3", "70.00"}};
  for (const auto &[key, value] : cells)
    r.CellPut(key, value);
  r.RowList("R1T45")->Store.Add({"77001", "", "", "", "", "500.00", "100.00"});
  std::string question;
  User().In("Внимание!").Then([&question](QDialog *b) {
    question = BoxText(b);
    b->done(mrOK);
  });
  ReportEdition().NextPeriod(r, false);
  EXPECT_EQ(question, "\rУстановленный период: \"03\"\rСледующий возможный: \"06\"\rУстановить "
                      "следущий период?\r");
  EXPECT_EQ(r.PeriodCode(), "06");
  EXPECT_EQ(r.Title("НКР"), "0");
  EXPECT_EQ(r.Title("ГОД"), "2015");
  const std::vector<std::pair<const char *, const char *>> carried = {
      {"T1s2B", "20.00"},   {"T1s2c1d1", "20.00"}, {"T3s8B", "30.00"},  {"T6s1Bc3", "600.00"},
      {"T6s1Bc4", "40.00"}, {"T6s1Bc5", "50.00"},  {"T7s16B", "70.00"}, {"T7s16c1d1", "70.00"},
      {"T6s3c3", "200.00"}, {"T6s1c3", "600.00"}};
  for (const auto &[key, value] : carried)
    EXPECT_EQ(r.Cell(key), value) << key;
  EXPECT_EQ(r.RowList("R1T45")->Store.Value(0, "П45_у"), "500.00");
  EXPECT_FALSE(r.Modified);
  r.TitleSet("ПЕР", "12");
  std::string last;
  User().In("Сообщение").Then([&last](QDialog *b) {
    last = BoxText(b);
    b->done(mrOK);
  });
  ReportEdition().NextPeriod(r, false);
  EXPECT_EQ(last, "\rНет следующего отчетного периода!\r");
  EXPECT_EQ(r.PeriodCode(), "12");
}

class FssCalc15aChange : public FssCalc15aWindow {
protected:
  std::string File() const { return Job + "Main.LXB"; }
  // A Main.LXB whose card "Основные" holds the items in order (a key repeats for list rows).
  void MainWrite(const TFixtureItems &Items) {
    std::filesystem::remove(OsNativePath(File()));
    ASSERT_TRUE(FundsInitMake(File(), Items));
  }
  // The change, its notice kept.
  bool Change(const std::string &From, const std::string &To, std::string &Notice) {
    User().In("Сообщение").Then([&Notice](QDialog *b) {
      Notice = BoxText(b);
      b->done(mrOK);
    });
    return TestHost().VeveChange(From, To);
  }
};

// This module takes a 2014 document into the 2015 or the 2013 kind and a 2015 one back into
// the 2014 kind; the register's answer for the 2015 kind stays this module's.
TEST_F(FssCalc15aChange, ListsOfThe2014And2015Kinds) {
  std::string list;
  EXPECT_TRUE(TestHost().VeveChangePossible("FssCalc14a", "|", list));
  EXPECT_EQ(list, "FssCalc15a|FssCalc13a");
  EXPECT_TRUE(TestHost().VeveChangePossible("FssCalc15a", "\r", list));
  EXPECT_EQ(list, "FssCalc14a");
  list = "as was";
  for (const char *other : {"fsscalc14a", "FssCalc13a", "FssCalc16a"})
    EXPECT_FALSE(TestHost().VeveChangePossible(other, "\r", list)) << other;
  EXPECT_EQ(list, "as was");
  MainWrite({{"T6s1c3", "10.00"}});
  const std::string before = FileBytes(File());
  EXPECT_FALSE(TestHost().VeveChange("FssCalc15a", "FssCalc16a"));
  EXPECT_EQ(FileBytes(File()), before);
  std::string version(9, '\0');
  TestHost().VersionYYYYMMDD(version.data());
  EXPECT_EQ(std::string(version.c_str()), "20160329");
}

// A 2014 document into the 2015 form: the rows of tables 2, 3, 5 and 7 at their 2015 places,
// the correction number, the 2014 foreign workers and tables 4 and 4.1 gone; back into the
// 2014 form, the moved values stand where they stood. The patents, the switches and the
// other tables stay as the card holds them.
TEST_F(FssCalc15aChange, From2014To2015AndBack) {
  const TFixtureItems old2014 = {
      {"НКР", "002"},        {"T2s3c1", "3"},         {"T2s3c4", "30.00"},    {"T2s4c3", "4"},
      {"T2s5c3", "5"},       {"T2s6c4", "60.00"},     {"T2s9c5", "90.00"},    {"T2s10c3", "10"},
      {"T2s11c3", "11"},     {"T2s12c4", "120.00"},   {"T3s5c3", "50.00"},    {"T3s6c3", "60.00"},
      {"T3s8B", "80.00"},    {"T5s7c3", "7"},         {"T5s7c20", "20"},      {"T7s10c3", "100.00"},
      {"T7s11c3", "110.00"}, {"T7s11c1m1", "январь"}, {"T7s12c1d1", "12.00"}, {"T7s12B", "1.00"},
      {"T7s15c3", "150.00"}, {"T7s16c3", "160.00"},   {"T4s1c3", "1"},        {"T41s6c6", "6"},
      {"П3_1_Ф", "ИВАНОВ"},  {"П3_1_Ф", "ПЕТРОВ"},    {"П45_н", "7700123"},   {"R1T45ok", "1"},
      {"T6s1c3", "600.00"},  {"T1s1c3", "1.00"}};
  MainWrite(old2014);
  std::string notice;
  ASSERT_TRUE(Change("FssCalc14a", "FssCalc15a", notice));
  EXPECT_EQ(notice, "\rДанные преобразованы успешно,\rно некоторых сведений может "
                    "недоставать\r(например \"Таблица 3 строка 8\" и др., так как\rих нет в "
                    "документе предыдущего вида)\r\rПроверьте правильность заполнения "
                    "документа!\r");
  auto card = FixtureCardRead(File(), "Основные");
  const std::vector<std::pair<std::string, std::string>> now = {
      {"T2s5c1", "3"},        {"T2s5c4", "30.00"},   {"T2s6c3", "4"},       {"T2s7c3", "5"},
      {"T2s8c4", "60.00"},    {"T2s11c5", "90.00"},  {"T2s12c3", "10"},     {"T2s14c3", "11"},
      {"T2s15c4", "120.00"},  {"T3s5c3", "60.00"},   {"T3s7B", "80.00"},    {"T5s9c3", "7"},
      {"T5s9c20", "20"},      {"T7s12c3", "100.00"}, {"T7s15c3", "110.00"}, {"T7s15c1m1", "январь"},
      {"T7s16c1d1", "12.00"}, {"T7s16B", "1.00"},    {"T7s19c3", "150.00"}, {"T7s20c3", "160.00"},
      {"П45_н", "7700123"},   {"R1T45ok", "1"},      {"T6s1c3", "600.00"},  {"T1s1c3", "1.00"}};
  for (const auto &[key, value] : now)
    EXPECT_EQ(card[key], value) << key;
  for (const char *gone : {"НКР", "T2s3c1", "T2s4c3", "T2s12c4", "T3s8B", "T5s7c3", "T7s10c3",
                           "T7s11c1m1", "T7s12c1d1", "T4s1c3", "T41s6c6", "П3_1_Ф"})
    EXPECT_EQ(card.count(gone), 0u) << gone;
  ASSERT_TRUE(Change("FssCalc15a", "FssCalc14a", notice));
  card = FixtureCardRead(File(), "Основные");
  for (const auto &[key, value] : old2014) {
    // Gone on the way: the correction number, the 2014 lists and tables 4 and 4.1, and table
    // 3 row 5, which list A writes over with row 6.
    const std::string key_ = key;
    if (key_ == "НКР" || key_ == "T4s1c3" || key_ == "T41s6c6" || key_ == "П3_1_Ф" ||
        key_ == "T3s5c3")
      continue;
    EXPECT_EQ(card[key], value) << key;
  }
}

// A 2014 document into the 2013 form: the card as it stands, the unconverted notice.
TEST_F(FssCalc15aChange, From2014To2013KindOnly) {
  MainWrite({{"T2s3c1", "3"}, {"НКР", "001"}});
  const std::string before = FileBytes(File());
  std::string notice;
  ASSERT_TRUE(Change("FssCalc14a", "FssCalc13a", notice));
  EXPECT_EQ(notice, "\rДанные не были преобразованы,\rно \"Вид документа\" изменен.\r\r"
                    "Проверьте правильность заполнения документа!\r");
  EXPECT_EQ(FileBytes(File()), before);
}

} // namespace
} // namespace fsscalc15a
