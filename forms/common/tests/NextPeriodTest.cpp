/*
 * Checks the move of a calculation to its next reporting period in three stages. The step tables
 * are asked directly for the period after a given one, a carry table is applied to a record of a
 * real file and read back, and NextPeriodRun is driven over a small Qt window. The data is shared:
 * CalculationCarry serves both the file and the edition Rsv, and Stored fills the record as well
 * as the window, so changing one value shifts the expected results of several tests. In the window
 * tests an expected box is scripted before the run that raises it.
 */
#include "forms/common/NextPeriod.h"
#include "framework/storage/LxBase.h"
#include "framework/ui/LxText.h"
#include "framework/ui/tests/LxMsgTest.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

using Strings = std::vector<std::string>;
using TValues = std::map<std::string, std::string>;

// The quarters of a year up to a last year that turns into the next one.
const std::vector<TPeriodStep> Quarters2015 = {{"03", 0, 0, "06", 0},
                                               {"06", 0, 0, "09", 0},
                                               {"09", 0, 0, "12", 0},
                                               {"12", 2014, 2015, "03", 1}};
// The closing step ends a year before the others. Code 21 of 2018 still leads to 31, but 34 stops
// at 2017, so 34 of 2018 has no successor. A bound counts as inside the range, and zero leaves
// that side open.
const std::vector<TPeriodStep> Contributions2017 = {{"21", 0, 2018, "31", 0},
                                                    {"31", 0, 2018, "33", 0},
                                                    {"33", 0, 2018, "34", 0},
                                                    {"34", 0, 2017, "21", 1}};
// A list with an empty item first, and no upper year.
const std::vector<TPeriodStep> Form4 = {{"", 0, 0, "03", 0},
                                        {"03", 0, 0, "06", 0},
                                        {"06", 0, 0, "09", 0},
                                        {"09", 0, 0, "12", 0},
                                        {"12", 0, 2018, "03", 1}};
// Bounded below only: 21 of 2015 finds nothing, while 24 of 2019 gives 21 of 2020, because the
// last number, 1, is added to the year.
const std::vector<TPeriodStep> Imputed2018 = {{"21", 2016, 0, "22", 0},
                                              {"22", 2016, 0, "23", 0},
                                              {"23", 2016, 0, "24", 0},
                                              {"24", 2016, 0, "21", 1}};

// The rows stand on both sides of the year bounds, so 12 of 2015 gives 03 of 2016 and 12 of 2016
// gives nothing. Codes that a table lacks, 13 and 51, find nothing either.
TEST(NextPeriod, SuccessorTables) {
  struct {
    const std::vector<TPeriodStep> *Steps;
    std::string Code;
    int Year;
    std::string Next, NextYear; // empty NextYear: no successor
  } cases[] = {
      {&Quarters2015, "06", 2015, "09", "2015"},
      {&Quarters2015, "12", 2015, "03", "2016"},
      {&Quarters2015, "12", 2014, "03", "2015"},
      {&Quarters2015, "12", 2016, "", ""},
      {&Quarters2015, "09", 2016, "12", "2016"},
      {&Quarters2015, "13", 2015, "", ""},
      {&Contributions2017, "34", 2017, "21", "2018"},
      {&Contributions2017, "21", 2018, "31", "2018"},
      {&Contributions2017, "34", 2018, "", ""},
      {&Contributions2017, "33", 2019, "", ""},
      {&Contributions2017, "51", 2017, "", ""},
      {&Form4, "", 2017, "03", "2017"},
      {&Form4, "12", 2018, "03", "2019"},
      {&Form4, "12", 2019, "", ""},
      {&Imputed2018, "24", 2019, "21", "2020"},
      {&Imputed2018, "21", 2015, "", ""},
      {&Contributions2017, "34", 17, "21", "0018"}, // the year text has at least four digits
  };
  for (const auto &c : cases) {
    TPeriodPoint from{c.Code, "", std::to_string(c.Year), c.Year}, to;
    const bool found = PeriodNextFind(*c.Steps, from, to);
    EXPECT_EQ(found, !c.NextYear.empty()) << c.Code << " " << c.Year;
    if (found) {
      EXPECT_EQ(to.Code, c.Next) << c.Code << " " << c.Year;
      EXPECT_EQ(to.YearText, c.NextYear) << c.Code << " " << c.Year;
    }
  }
}

// Previous-period keys of a calculation: the totals carry within the year; at its turn the
// previous period resets and the year opens with the closing balance. The year-to-date
// amounts are then recomputed as previous period plus quarter, the counts keep theirs.
const TCarryTable CalculationCarry = {
    {TCarryWhen::InYear, "1_11B_*", TCarryAct::Copy, {"1_110_*"}, "", {"2a", "7"}},
    {TCarryWhen::InYear, "R2S*K3b", TCarryAct::Copy, {"R2S*K3"}, "", {"205", "215"}},
    {TCarryWhen::NewYear, "1_100_*", TCarryAct::Copy, {"1_150_*"}, "", {"2a", "7"}},
    {TCarryWhen::NewYear, "1_11B_*", TCarryAct::Set, {}, "0.00", {"2a", "7"}},
    {TCarryWhen::NewYear, "R2S*K3b", TCarryAct::Set, {}, "0.00", {"205", "215"}},
    {TCarryWhen::InYear, "R1P11*B", TCarryAct::Copy, {"R1P11*Y"}, "", {"SAll", "KAll"}},
    {TCarryWhen::NewYear, "R1P11*B", TCarryAct::ZeroOf, {"R1P11*Y"}, "", {"SAll", "KAll"}},
    {TCarryWhen::Always, "R1P11SAllY", TCarryAct::Add, {"R1P11SAllB", "R1P11SAllQ"}},
    {TCarryWhen::NewYear, "Note", TCarryAct::Set, {}, ""},
};

// Sources and targets hold different amounts, 1500.00 against 700.00 for 2a, so a copy shows.
// 1_100_7 and the B keys of R1P11 are absent and have to be created by the carry, R2S215K3 is
// empty to show what copying nothing does, and 1_111_2a is named by no carry row and must come
// through unchanged.
const TValues Stored = {
    {"1_110_2a", "1500.00"},  {"1_110_7", "300.50"},    {"1_11B_2a", "700.00"},
    {"1_11B_7", "100.00"},    {"1_150_2a", "-20.00"},   {"1_150_7", "15"},
    {"1_100_2a", "5.00"},     {"1_111_2a", "800.00"},   {"R2S205K3", "1000.00"},
    {"R2S205K3b", "400.00"},  {"R2S215K3", ""},         {"R2S215K3b", "9.00"},
    {"R1P11SAllY", "300.00"}, {"R1P11SAllQ", "300.00"}, {"R1P11KAllY", "7"},
    {"R1P11KAllQ", "2"},      {"Note", "оставить"},
};

// Runs a step on the data record (the second; the first is the system record) of a file
// opened anew.
void OnDataRecord(const std::string &name, const std::function<void(TLxBase &)> &step) {
  // The ASSERT macros return from this function only. If the file or its second record can't be
  // reached, the step is not run and the test is marked as failed, but the caller goes on.
  TLxBase base;
  base.FileNameSet(name);
  ASSERT_TRUE(base.BaseOpen());
  ASSERT_TRUE(base.RecordGo(2));
  step(base);
  EXPECT_TRUE(base.BaseClose());
}

// The values of the data record after a carry made on it and saved.
TValues CarriedInFile(const TTempFolder &dir, bool newYear) {
  const std::string name = dir / (newYear ? "New.LXB" : "Same.LXB");
  {
    TLxBase base;
    base.FileNameSet(name);
    EXPECT_TRUE(base.BaseCreate());
    EXPECT_TRUE(base.BaseOpen());
    base.ItemAdd("Система", "1");
    EXPECT_TRUE(base.Append());
    // Without this the system record's key could go into the data record as well and turn up as an
    // extra key in the comparison.
    base.ItemsClear();
    for (const auto &[key, value] : Stored)
      base.FieldSet(key, value);
    EXPECT_TRUE(base.Append());
    EXPECT_TRUE(base.BaseClose());
  }
  // Edit has to come before the carry and Update after it: CarryApply works on the open record
  // through CarryValuesOfRecord, and the reading below, through a base of its own, sees what
  // reached the file.
  OnDataRecord(name, [newYear](TLxBase &base) {
    ASSERT_TRUE(base.Edit());
    CarryApply(CalculationCarry, newYear, CarryValuesOfRecord(base));
    EXPECT_TRUE(base.Update());
  });
  TValues values;
  OnDataRecord(name, [&values](TLxBase &base) {
    ASSERT_TRUE(base.View());
    for (const auto &item : base.Items())
      values[item.Name] = item.Value;
  });
  return values;
}

// A record keeps no empty value: setting one removes the key.
TValues Filed(TValues values) {
  // Lets the expected maps state a blank as an empty string: R2S215K3, empty in Stored, is dropped
  // here because the file has no such key to read back. The parameter is a copy, so the caller's
  // map stays whole.
  std::erase_if(values, [](const auto &item) { return item.second.empty(); });
  return values;
}

TEST(NextPeriod, CarryAndResetKeysOfARecordFile) {
  TTempFolder dir;
  // Starting from Stored and changing just the keys that the carry touches makes the comparison
  // also prove that nothing else moved.
  TValues same = Stored;
  same["1_11B_2a"] = "1500.00";
  same["1_11B_7"] = "300.50";
  same["R2S205K3b"] = "1000.00";
  // R2S215K3 is empty, so the old 9.00 gives way to nothing and the key leaves the record.
  same["R2S215K3b"] = ""; // copied as it stands
  same["R1P11SAllB"] = "300.00";
  same["R1P11KAllB"] = "7";
  // The Copy row fills R1P11SAllB with the old total before the Add row sums it with R1P11SAllQ:
  // 300.00 + 300.00 = 600.00. With the Add row first, the previous period would be lacking from
  // the sum.
  same["R1P11SAllY"] = "600.00";
  EXPECT_EQ(CarriedInFile(dir, false), Filed(same));

  TValues turned = Stored;
  turned["1_100_2a"] = "-20.00";
  turned["1_100_7"] = "15";
  turned["1_11B_2a"] = "0.00";
  turned["1_11B_7"] = "0.00";
  turned["R2S205K3b"] = "0.00";
  turned["R2S215K3b"] = "0.00";
  turned["R1P11SAllB"] = "0.00"; // the zero of an amount keeps its decimals
  turned["R1P11KAllB"] = "0";    // and a count's has none
  // Equal to the stored total, yet recomputed: 0.00 of the previous period plus 300.00 of the
  // quarter.
  turned["R1P11SAllY"] = "300.00";
  turned["Note"] = "";
  EXPECT_EQ(CarriedInFile(dir, true), Filed(turned));
}

// A calculation window with its period, year, correction number and section 1 cells.
class TFormCalc : public QWidget {
public:
  explicit TFormCalc(const Strings &periods) {
    setObjectName(QStringLiteral("FormMain"));
    auto *lay = new QVBoxLayout(this);
    Period = new QComboBox(this);
    Period->setObjectName(QStringLiteral("ComboBoxPeriod"));
    for (const auto &p : periods)
      Period->addItem(CpToQt(p));
    lay->addWidget(Period);
    // What follows Edit in an object name is the carry key, and the cells are found by it. Stored
    // also holds 1_111_2a and R1P11KAllQ, which have no cell here, so Edit returns null for these
    // two.
    for (const char *name :
         {"EditYear",       "EditNumKorrect", "Edit1_110_2a",   "Edit1_110_7",    "Edit1_11B_2a",
          "Edit1_11B_7",    "Edit1_150_2a",   "Edit1_150_7",    "Edit1_100_2a",   "Edit1_100_7",
          "EditR2S205K3",   "EditR2S205K3b",  "EditR2S215K3",   "EditR2S215K3b",  "EditR1P11SAllY",
          "EditR1P11SAllB", "EditR1P11SAllQ", "EditR1P11KAllY", "EditR1P11KAllB", "EditNote"}) {
      auto *e = new QLineEdit(this);
      e->setObjectName(QString::fromLatin1(name));
      lay->addWidget(e);
    }
    Host = NextPeriodHostOf(Period, Edit("Year"));
    Host.Values = CarryValuesOfEdits(this, "Edit");
    // Copied out first, because the new Apply calls this copy; a call through Host.Apply would
    // call itself without end. The correction number goes back to 000 after the inner Apply.
    auto apply = Host.Apply;
    Host.Apply = [this, apply](const TPeriodMove &move) {
      apply(move);
      TextSet(Edit("NumKorrect"), "000");
    };
    Host.After = [this](const TPeriodMove &move) { Moves.push_back(move); };
  }
  QWidget *Edit(const std::string &key) { return findChild<QLineEdit *>(CpToQt("Edit" + key)); }
  // Gives the cells by carry key. substr(4) cuts off the Edit prefix and throws on a shorter name,
  // so each line edit in the window needs that prefix.
  TValues Values() {
    TValues v;
    for (auto *e : findChildren<QLineEdit *>())
      v[QtToCp(e->objectName()).substr(4)] = TextOf(e);
    v["Period"] = QtToCp(Period->currentText());
    return v;
  }
  // Loads Stored over the cells. A cell without a key there, such as 1_100_7, keeps what an
  // earlier run left in it.
  void Fill(const std::string &period, const std::string &year) {
    for (const auto &[key, value] : Stored)
      TextSet(Edit(key), value);
    TextSet(Edit("Year"), year);
    TextSet(Edit("NumKorrect"), "002");
    // findText answers -1 for a text that the list lacks, and index -1 leaves the box with no
    // period chosen.
    Period->setCurrentIndex(Period->findText(CpToQt(period)));
  }
  QComboBox *Period;
  TNextPeriodHost Host;
  std::vector<TPeriodMove> Moves;
};

class NextPeriodTest : public TLxMsgTest {};

const Strings Items = {"03", "06", "09", "12"};
// Has to stay below Quarters2015 and CalculationCarry, since objects at namespace scope in one
// file are initialised from top to bottom.
const TNextPeriodEdition Rsv{
    Quarters2015, CalculationCarry, TPeriodWording::Items, "Не указан текущий отчетный период!",
    "Сообщение",  "Вернуться",      NumRulesStandard};
const char *const Ask = "Внимание!";
const Strings SetOrCancel = {"Установить", "Отменить"};

TEST_F(NextPeriodTest, WithinTheYearTheTotalsBecomeThePreviousPeriod) {
  TFormCalc w(Items);
  w.Fill("06", "2015");
  // Inside a year the question names the bare codes; when the year turns it adds the year, as in
  // 12 - 2015 in the next test.
  BoxExpect(Ask,
            "\nУстановленный период: \"06\"\nСледующий возможный: \"09\"\n"
            "Установить следущий период?\n",
            SetOrCancel, "OK2Button");
  const TValues before = w.Values();
  EXPECT_TRUE(NextPeriodRun(Rsv, w.Host));
  TValues v = w.Values();
  EXPECT_EQ(v["Period"], "09");
  EXPECT_EQ(v["Year"], "2015");
  EXPECT_EQ(v["NumKorrect"], "000");
  EXPECT_EQ(v["1_11B_2a"], "1500.00");
  EXPECT_EQ(v["R2S205K3b"], "1000.00");
  EXPECT_EQ(v["1_100_2a"], before.at("1_100_2a"));
  EXPECT_EQ(v["R1P11SAllY"], "600.00");
  ASSERT_EQ(w.Moves.size(), 1u);
  EXPECT_FALSE(w.Moves[0].NewYear);
}

TEST_F(NextPeriodTest, AtTheYearsEndTheYearOpensWithTheClosingBalance) {
  TFormCalc w(Items);
  w.Fill("12", "2015");
  BoxExpect(Ask,
            "\nУстановленный период: \"12 - 2015\"\nСледующий возможный: \"03 - 2016\"\n"
            "Установить следущий период?\n",
            SetOrCancel, "OK2Button");
  EXPECT_TRUE(NextPeriodRun(Rsv, w.Host));
  TValues v = w.Values();
  EXPECT_EQ(v["Period"], "03");
  EXPECT_EQ(v["Year"], "2016");
  EXPECT_EQ(v["1_100_7"], "15");
  EXPECT_EQ(v["1_11B_2a"], "0.00");
  EXPECT_EQ(v["R2S215K3b"], "0.00");
  EXPECT_EQ(v["R1P11KAllB"], "0");
  EXPECT_EQ(v["Note"], "");
  ASSERT_EQ(w.Moves.size(), 1u);
  EXPECT_TRUE(w.Moves[0].NewYear);
}

// Three ways to stay put: 12 of 2016 lies past the upper year of the last step, the empty period
// matches no item of the box, and 03 of 2015 has a successor that the user declines.
TEST_F(NextPeriodTest, RefusalsAndCancelChangeNothing) {
  TFormCalc w(Items);
  struct {
    std::string Period, Year;
    const char *Caption, *Text;
    Strings Buttons;
    const char *Press;
  } cases[] = {
      {"12",
       "2016",
       "Сообщение",
       "\nНет следующего отчетного периода!\n",
       {"Вернуться"},
       "OKButton"},
      {"",
       "2015",
       "Сообщение",
       "\nНе указан текущий отчетный период!\n",
       {"Вернуться"},
       "OKButton"},
      {"03", "2015", Ask,
       "\nУстановленный период: \"03\"\nСледующий возможный: \"06\"\nУстановить следущий "
       "период?\n",
       SetOrCancel, "Cancel2Button"},
  };
  for (const auto &c : cases) {
    w.Fill(c.Period, c.Year);
    const TValues before = w.Values();
    BoxExpect(c.Caption, c.Text, c.Buttons, c.Press);
    EXPECT_FALSE(NextPeriodRun(Rsv, w.Host)) << c.Period;
    EXPECT_EQ(w.Values(), before) << c.Period;
  }
  EXPECT_TRUE(w.Moves.empty());
}

TEST_F(NextPeriodTest, NamedPeriodsAndTheFirstOneChosenWhenNone) {
  TFormCalc w({"21 - 1 квартал", "31 - полугодие", "33 - девять месяцев", "34 - год"});
  TNextPeriodEdition named{Contributions2017, {},   TPeriodWording::Named, "",
                           "Сообщение",       "OK", NumRulesStandard};
  // Nothing is chosen, so the run starts from the first item, 21, and offers 31. The spaces around
  // the year are gone from the question and afterwards from the cell.
  w.Fill("", " 2018 ");
  BoxExpect(Ask,
            "\nУстановленный период: (21) \"1 квартал-2018\"\n"
            "Следующий возможный: (31) \"полугодие-2018\"\nУстановить следующий период?\n",
            SetOrCancel, "OK2Button");
  EXPECT_TRUE(NextPeriodRun(named, w.Host));
  EXPECT_EQ(w.Values()["Period"], "31 - полугодие");
  EXPECT_EQ(w.Values()["Year"], "2018");
  w.Fill("34 - год", "2018");
  BoxExpect("Сообщение", "\nДля периода (34) \"год-2018\" нет следующего!\n", {"OK"}, "OKButton");
  EXPECT_FALSE(NextPeriodRun(named, w.Host));
}

TEST_F(NextPeriodTest, AutomaticRunAsksOnlyAtTheYearsEnd) {
  TFormCalc w({"", "03", "06", "09", "12"});
  const TNextPeriodEdition form4{
      Form4,       {},          TPeriodWording::Items, "Не указан текущий отчетный период!",
      "Сообщение", "Вернуться", NumRulesStandard};
  w.Fill("", "2017");
  // Selects the empty first item itself, which is a real starting point here: Form4 leads from it
  // to 03.
  w.Period->setCurrentIndex(0);
  // No box is scripted: with the last argument true, a step inside the year is taken unasked.
  EXPECT_TRUE(NextPeriodRun(form4, w.Host, true));
  EXPECT_EQ(w.Values()["Period"], "03");
  // The turn of the year is asked about even in an automatic run, and Cancel keeps period 12.
  w.Fill("12", "2017");
  BoxExpect(Ask,
            "\nУстановленный период: \"12 - 2017\"\nСледующий возможный: \"03 - 2018\"\n"
            "Установить следущий период?\n",
            SetOrCancel, "Cancel2Button");
  EXPECT_FALSE(NextPeriodRun(form4, w.Host, true));
  EXPECT_EQ(w.Values()["Period"], "12");
}

} // namespace
