// The row buttons of sections 1 to 3 and the accruals from the sections 2, over a window that
// is not shown: a table of cells before and after each button.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrCalc15a/Calc.h"
#include "forms/pfr/PfrCalc15a/Edition.h"
#include "forms/pfr/PfrCalc15a/FormMain.h"
#include "forms/pfr/PfrCalc15a/tests/CalcRows.h"
#include "forms/pfr/common/tests/EarlyWindowChecks.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"

#include <QCheckBox>
#include <QLineEdit>

#include <map>

namespace pfrcalc15a {
namespace {

// One host serves all the tests here, built on the first call. The edition is given the function
// and not the host, since the host does not exist yet at that point; calling the function during
// construction would enter the unfinished static again.
kit::THost &ButtonsHost() {
  static kit::THost host(Edition(ButtonsHost));
  return host;
}

using TCells = std::map<std::string, std::string>;
using TRows = std::vector<TCells>;

// Cells are set before the button and Expected is compared after it. A cell missing from Expected
// is not checked, so one that has to stay unchanged must be listed there. The last members have
// defaults, and a case that needs rows also has to spell out the year and the ticks before them.
struct TButtonCase {
  const char *Title;
  const char *Button;
  TCells Cells;
  TCells Expected;
  std::string Year = "2015";
  std::vector<std::string> Ticks = {};
  TRows Rows4 = {}, Rows21 = {}, Rows24 = {};
};

// Each map becomes one row of the list, in the order given.
void RowsAdd(TSectionList &List, const TRows &Rows) {
  for (const TCells &cells : Rows)
    RowAdd(List, cells);
}

class CalcButtonsTest : public TKitFixture {
protected:
  // Every case gets a fresh window, so nothing carries over from one to the next. The settings and
  // values are declared before the form and therefore outlive it.
  void Run(const TButtonCase &c) {
    SCOPED_TRACE(c.Title);
    TLxIni ini;
    TDocValues values = {"РСВ-1", "", c.Year, "03", "0", "20150415", "1"};
    TFormMain form(ButtonsHost(), ini, values);
    // The defaults go in first, so that the year, ticks and cells of the case are what the button
    // finds.
    form.CalcDefaultsSet();
    TextSet(form.EditYear, c.Year);
    // Ticks leave out the common prefix: R4ok stands for CheckBoxR4ok.
    for (const std::string &t : c.Ticks)
      form.Box("CheckBox" + t)->setChecked(true);
    for (const auto &[key, value] : c.Cells)
      form.CellSet(key, value);
    RowsAdd(*form.List4, c.Rows4);
    RowsAdd(*form.List21, c.Rows21);
    RowsAdd(*form.List24, c.Rows24);
    // This name is not a row button but selects the accruals from the sections 2. Any other name
    // goes to RowButtonRun, which has to return true for it.
    if (std::string(c.Button) == "Разделы 2")
      Razdel1FromRazdel2(form);
    else
      EXPECT_TRUE(RowButtonRun(form, c.Button));
    // The comparison is of texts, so 3.50 and 3.5 would differ.
    for (const auto &[key, value] : c.Expected)
      EXPECT_EQ(form.Cell(key), value) << key;
  }
};

// Row 130 adds rows 100, 110 and 120, with Х counting as nothing: 1.00 + 2.5 gives 3.50. Row 150
// is 130 less 140 and may fall below zero: 100.00 - 250.50 gives -150.50. Without its tick section
// 4 adds nothing to row 120, and the old 9.99 becomes 0.00, while row 121 takes 4.00 + 3
// regardless. With the tick, the 10.00 of code 2 joins 5.00 in column 6, and the 1.00 of code 1
// goes to column 5.
TEST_F(CalcButtonsTest, Section1Rows) {
  const TButtonCase cases[] = {
      {"130 takes Х as 0",
       "ButtonR1s130k2",
       {{"1_100_3", "1.00"}, {"1_120_3", "2.5"}, {"1_100_7", "4"}},
       {{"1_130_3", "3.50"}, {"1_130_7", "4.00"}, {"1_130_2a", "0.00"}, {"1_110_3", "Х"}}},
      {"150 below zero",
       "ButtonR1s150k2",
       {{"1_130_2a", "100.00"}, {"1_140_2a", "250.50"}},
       {{"1_150_2a", "-150.50"}, {"1_150_7", "0.00"}}},
      {"114 in its four columns",
       "ButtonR1s114k2",
       {{"1_111_2a", "1"}, {"1_112_2a", "2"}, {"1_113_2a", "3.5"}, {"1_113_7", "0.01"}},
       {{"1_114_2a", "6.50"}, {"1_114_7", "0.01"}, {"1_114_3", "Х"}, {"1_114_4", "Х"}}},
      {"144 with an empty month",
       "ButtonR1s144k2",
       {{"1_141_4", "1.5"}, {"1_142_4", "2"}},
       {{"1_144_4", "3.50"}}},
      {"110 from the previous period and 114",
       "ButtonR1s110k2",
       {{"1_11B_5", "10.10"}, {"1_114_5", "0.90"}},
       {{"1_110_5", "11.00"}, {"1_110_3", "Х"}}},
      {"120 without section 4",
       "ButtonR1s120k2",
       {{"1_120_2a", "9.99"}},
       {{"1_120_2a", "0.00"}, {"1_120_7", "0.00"}},
       "2015",
       {},
       {{{"R4_ПФ", "5.00"}}}},
      {"120 with a \"ч.2.1\" amount of code 2",
       "ButtonR1s120k2",
       {},
       {{"1_120_2a", "5.00"}, {"1_120_5", "1.00"}, {"1_120_6", "15.00"}, {"1_120_7", "0.30"}},
       "2015",
       {"R4ok"},
       {{{"R4_Код", "2"}, {"R4_ПФ", "5.00"}, {"R4_ПФч2", "5.00"}, {"R4_ПФч21", "10.00"}},
        {{"R4_Код", "1"}, {"R4_ПФч21", "1.00"}, {"R4_ОМС", "0.30"}}}},
      {"121 whether or not section 4 is present",
       "ButtonR1s121k2",
       {},
       {{"1_121_2a", "7.00"}, {"1_121_3", "2.50"}},
       "2015",
       {},
       {{{"R4_ПФп", "4.00"}, {"R4_ПФс568000", "2.50"}}, {{"R4_ПФп", "3"}}}},
  };
  for (const TButtonCase &c : cases)
    Run(c);
}

// Row 224 takes 9 percent of row 223 in 2015, 6 in 2014 and 4 in 2013; 0.05 at 9 percent is
// 0.0045, shown as 0.00. The button marked < adds its own cell and the three months: 1.5 + 2 +
// 0.25 + 1 = 4.75. Shares are counted from whole roubles, so 1234.56 of 10000 becomes 1235 and
// 12.35000. With a zero income, rows 343 and 375 give 100 if their part is filled and 0 if not,
// while row 363 stays empty.
TEST_F(CalcButtonsTest, Sections2And3Rows) {
  const TButtonCase cases[] = {
      {"223",
       "ButtonR22s223k2",
       {{"R22s220k4", "1000.00"}, {"R22s221k4", "200.50"}},
       {{"R22s223k4", "799.50"}}},
      {"224 in 2015", "ButtonR22s224k2", {{"R22s223k3", "1000.00"}}, {{"R22s224k3", "90.00"}}},
      {"224 in 2014",
       "ButtonR22s224k2",
       {{"R22s223k3", "1000.00"}},
       {{"R22s224k3", "60.00"}},
       "2014"},
      {"224 in 2013",
       "ButtonR22s224k2",
       {{"R22s223k3", "1000.00"}},
       {{"R22s224k3", "40.00"}},
       "2013"},
      {"224 rounds a small base away",
       "ButtonR22s224k2",
       {{"R22s223k5", "0.05"}},
       {{"R22s224k5", "0.00"}}},
      {"234 in 2015", "ButtonR23s234k2", {{"R23s233k6", "1000.00"}}, {{"R23s234k6", "60.00"}}},
      {"< of row 224",
       "ButtonR22s224k3b",
       {{"R22s224k3b", "1.5"}, {"R22s224k4", "2"}, {"R22s224k5", "0.25"}, {"R22s224k6", "1"}},
       {{"R22s224k3", "4.75"}}},
      {"343 with an empty income",
       "ButtonR34s343k2",
       {{"R34s342k3", "5"}, {"R34s344k4", "7x"}},
       {{"R34s343k3", "100.00000"}, {"R34s343k4", "0.00000"}, {"R34s344k4", "7"}}},
      {"343 of an income under half a rouble: its whole roubles are a zero income",
       "ButtonR34s343k2",
       {{"R34s341k3", "0.4"}, {"R34s342k3", "5"}, {"R34s341k4", "-0.4"}},
       {{"R34s341k3", "0"},
        {"R34s343k3", "100.00000"},
        {"R34s341k4", "0"},
        {"R34s343k4", "0.00000"}}},
      {"363 of an income under half a rouble",
       "ButtonR36s363k2",
       {{"R36s361k3", "-0.4"}, {"R36s362k3", "5"}},
       {{"R36s361k3", "0"}, {"R36s363k3", ""}}},
      {"375 of an income under half a rouble",
       "ButtonR37s375c2",
       {{"R37s371c3", "0.4"}, {"R37s372c3", "5"}},
       {{"R37s371c3", "0"}, {"R37s375c3", "100.00000"}}},
      {"343 share",
       "ButtonR34s343k2",
       {{"R34s341k3", "1000"}, {"R34s342k3", "333"}},
       {{"R34s343k3", "33.30000"}}},
      {"363 with no income",
       "ButtonR36s363k2",
       {{"R36s362k3", "5"}, {"R36s363k3", "1"}},
       {{"R36s363k3", ""}, {"R36s362k3", "5"}}},
      {"375 in whole roubles",
       "ButtonR37s375c2",
       {{"R37s371c3", "10000"}, {"R37s372c3", "1234.56"}},
       {{"R37s372c3", "1235"}, {"R37s375c3", "12.35000"}, {"R37s375c4", "0.00000"}}},
  };
  for (const TButtonCase &c : cases)
    Run(c);
}

// Column 2a of row 110 gathers both tariff blocks: 10.00 + 5.00 + 15.00 = 30.00. Column 5 gets
// 1.00 from section 2.2 and 1.00 + 2.00 from the 2.4 block, 4.00 together. Section 2.3 is filled
// but not ticked, so its 8.00 stays out and column 6 shows 0.00. The X in the first case is Latin,
// whereas Section1Rows expects the Cyrillic letter, and the two do not compare equal.
TEST_F(CalcButtonsTest, AccrualsFromTheSections2) {
  const TButtonCase cases[] = {
      {"nothing to take; the cells of 2010 to 2013 get a Latin X",
       "Разделы 2",
       {{"1_110_2a", "5.00"}},
       {{"1_110_2a", "0.00"},
        {"1_113_5", "0.00"},
        {"1_114_7", "0.00"},
        {"1_110_3", "X"},
        {"1_111_4", "X"},
        {"1_113_3", "X"}}},
      {"tariffs, a 2.4 block and section 2.2",
       "Разделы 2",
       {{"R22s224k3", "1.00"}, {"R23s234k3", "8.00"}},
       {{"1_110_2a", "30.00"},
        {"1_110_7", "0.50"},
        {"1_111_7", "3.00"},
        {"1_114_7", "3.00"},
        {"1_110_5", "4.00"},
        {"1_110_6", "0.00"},
        {"1_11B_5", "0.50"}},
       "2015",
       {"R22ok"},
       {},
       {{{"R2S205K3", "10.00"}, {"R2S206K3", "5.00"}, {"R2S215K4", "3.00"}},
        {{"Kod", "52"}, {"R2S205K3", "15.00"}, {"R2S215K3", "0.50"}}},
       {{{"R24Osn", "1"}, {"R24S244K3", "1.00"}, {"R24S250K3", "2.00"}, {"R24S268K3b", "0.5"}}}},
  };
  for (const TButtonCase &c : cases)
    Run(c);
}

// The 2015 filling date and the register date of row 345, when the calendar lacks them, are told
// with their names and cleared as they are left.
TEST_F(CalcButtonsTest, AnImpossibleDateOf2015IsRefusedAsItIsLeft) {
  LxMsgInstall();
  TLxIni ini;
  TDocValues values = {"РСВ-1", "", "2015", "03", "0", "20150415", "1"};
  TFormMain form(ButtonsHost(), ini, values);
  form.CalcDefaultsSet();
  // Each pair joins a control's name with the name under which the message tells of its date.
  pfr::test::ImpossibleDatesRefused(
      form, {
                {"EditDate", "Дата"},
                {"EditR34s345k3", "Дата записи в реестре аккредитованных организаций"},
            });
}

// The 2015 window colours none of the cells its buttons fill.
TEST_F(CalcButtonsTest, TheComputedCellsOf2015KeepTheirColour) {
  TLxIni ini;
  TDocValues values = {"РСВ-1", "", "2015", "03", "0", "20150415", "1"};
  TFormMain form(ButtonsHost(), ini, values);
  form.CalcDefaultsSet();
  // The first list, of cells expected to change colour, is empty; the second names computed cells
  // that have to keep theirs.
  pfr::test::ComputedCellsColoured(
      form, {}, {"Edit1_114_2a", "Edit1_130_2a", "Edit1_150_7", "EditR22s223k3"});
}

} // namespace
} // namespace pfrcalc15a
