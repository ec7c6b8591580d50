// The 2015 edition of Form-4 where it differs from the 2016 form: table 6 by column in the
// window and the card, the budget tick not stored, its host row and the kind change it serves.
#include "forms/common/Host.h"
#include "forms/common/HostEdition.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/fss/FssCalc15a/Edition.h"
#include "forms/fss/FssCalc15a/Tables.h"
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

#include <gtest/gtest.h>

namespace fsscalc15a {
namespace {

kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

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
               {"T6s1Bc5", fss::TCellKind::Amount}, {"T6s5c4", fss::TCellKind::Amount}};
  for (const auto &k : kinds)
    EXPECT_EQ(fss::CellKindOf(Cells(), k.Key), k.Kind) << k.Key;
  // The other tables keep the 2016 form's keys in the same order.
  fss::TCellTable others, family;
  for (const fss::TCellKey &c : Cells())
    if (!c.Key.starts_with("T6s"))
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

class FssCalc15aWindow : public TKitFixture {
protected:
  FssCalc15aWindow() : Record(TestHost().Edition().RecordMake()) {
    HostGlobalsSet(TestHost().Globals(), Job, "Orgs08a.dll");
    UiAppEnsure();
    LxMsgInstall();
    Record->FileNameSet(Job + "Main.LXB");
    Form = std::make_unique<fss::TFssReport>(TestHost(), ReportEdition(),
                                             static_cast<TLxIni &>(*Record), Values);
  }
  TDocValues Values = {"4-ФСС", "", "2015", "03 / ", "0", "20150415", "1"};
  std::unique_ptr<TLxBUse> Record;
  std::unique_ptr<fss::TFssReport> Form;
};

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

// This module changes a 2015 document into the 2014 kind; the 2016 form's module serves the
// change into the 2016 kind.
TEST_F(FssCalc15aWindow, ListsTheChangeIntoThe2014Kind) {
  std::string list;
  EXPECT_TRUE(TestHost().VeveChangePossible("FssCalc15a", "\r", list));
  EXPECT_EQ(list, "FssCalc14a");
  EXPECT_FALSE(TestHost().VeveChangePossible("FssCalc16a", "\r", list));
}

} // namespace
} // namespace fsscalc15a
