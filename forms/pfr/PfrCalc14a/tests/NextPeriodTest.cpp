// The next period of the 2014 form over a window that is not shown: the periods it moves
// between, the previous-period columns of sections 1, 2.1, 3.2 and 5, and the years it refuses.
#include "forms/pfr/PfrCalc14a/NextPeriod.h"
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrCalc14a/Edition.h"
#include "forms/pfr/PfrCalc14a/FormMain.h"
#include "forms/pfr/PfrCalc14a/tests/Rows.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"

#include <QComboBox>
#include <QLineEdit>

namespace pfrcalc14a {
namespace {

// Checks NextPeriodRun by building a real TFormMain, filling it, queuing the user's answer to the
// expected dialog and then reading the window back. A table of cases goes through Run, which
// compares the year, the period and chosen cells after a move or a refusal. A separate test
// follows one move as far as the lists' cells and footer. The dialog answers must be queued before
// NextPeriodRun, because the dialogs open inside that call.
kit::THost &PeriodHost() {
  static kit::THost host(Edition(PeriodHost));
  return host;
}

struct TPeriodCase {
  const char *Title;
  std::string Year, Period;
  bool Moves;
  std::string YearAfter, PeriodAfter;
  // A case that leaves these two maps out checks only the year, the period and the Modified flag.
  std::map<std::string, std::string> Cells = {};
  std::map<std::string, std::string> Tariff = {};
};

class NextPeriodTest : public TKitFixture {
protected:
  NextPeriodTest() { LxMsgInstall(); }
  // Each case gets its own ini, values and window; the host and the queue of dialog answers are
  // shared between cases.
  void Run(const TPeriodCase &c) {
    SCOPED_TRACE(c.Title);
    TLxIni ini;
    TDocValues values = {"РСВ-1", "", c.Year, c.Period, "2", "20140415", "1"};
    TFormMain f(PeriodHost(), ini, values);
    f.CalcDefaultsSet();
    // Set after CalcDefaultsSet, so the move starts from the case's year and period whatever the
    // defaults filled in.
    TextSet(f.EditYear, c.Year);
    f.ComboBoxPeriod->setCurrentIndex(ComboCodeFind(f.ComboBoxPeriod, c.Period));
    TextSet(f.EditNumKorrect, "002");
    for (const auto &[key, value] : std::map<std::string, std::string>{{"1_110_2a", "10.00"},
                                                                       {"1_150_3", "3.5"},
                                                                       {"R33s331k3", "4"},
                                                                       {"R33s336k3", "12.50000"}})
      f.CellSet(key, value);
    // A stored row is positional: one value for each key of the group, in the order of Keys, so
    // the keys not under test take their defaults.
    TRowStore::TRow block;
    for (const TRowKey &k : f.List21->Store().Group().Keys)
      block.push_back(k.Key == "R2S213K3" ? "9.00" : k.Default);
    f.List21->Store().Add(block);
    if (c.Moves)
      User().In("Внимание!").Answer(mrOK);
    else
      User().In("Сообщение").Then([](QDialog *d) {
        EXPECT_NE(BoxText(d).find("Нет следующего отчетного периода!"), std::string::npos)
            << BoxText(d);
        d->done(mrOK);
      });
    EXPECT_EQ(NextPeriodRun(f), c.Moves);
    // Zero pending shows that the expected dialog did open and used up its answer.
    EXPECT_EQ(User().Pending(), 0u);
    // An answer left over from a failed case would otherwise be taken by the next one.
    User().Reset();
    EXPECT_EQ(TextOf(f.EditYear), c.YearAfter);
    EXPECT_EQ(f.PeriodCode(), c.PeriodAfter);
    EXPECT_FALSE(f.Modified);
    for (const auto &[key, value] : c.Cells)
      EXPECT_EQ(f.Cell(key), value) << key;
    for (const auto &[key, value] : c.Tariff)
      EXPECT_EQ(f.List21->Store().Value(0, key), value) << key;
  }
};

TEST_F(NextPeriodTest, Cases) {
  // Within 2014 the current figures land in the "b" keys: R33s331k3 "4" becomes R33s331k3b "4".
  // Into 2015 those keys read "0.00", while 1_150_3 "3.5" arrives as 1_100_3 "3.50". A refused
  // case expects its own year and period back.
  const TPeriodCase cases[] = {
      {"within 2014",
       "2014",
       "06",
       true,
       "2014",
       "09",
       {
           {"1_11B_2a", "10.00"},
           {"R33s331k3b", "4"},
           {"R33s336k3b", "12.50000"},
       },
       {{"R2S213K3b", "9.00"}}},
      {"into 2015",
       "2014",
       "12",
       true,
       "2015",
       "03",
       {{"1_100_3", "3.50"}, {"1_11B_2a", "0.00"}, {"R33s331k3b", "0.00"}},
       {{"R2S213K3b", "0.00"}}},
      {"within 2013", "2013", "09", true, "2013", "12"},
      // Within the year the year field keeps what was typed, a year of no number too.
      {"within the year 14 as typed", "14", "03", true, "14", "06"},
      {"within a year of no number", "", "09", true, "", "12"},
      {"none within 2015", "2015", "03", false, "2015", "03"},
      {"none from 2013 into 2014", "2013", "12", false, "2013", "12"},
  };
  for (const TPeriodCase &c : cases)
    Run(c);
}

// A move within 2014 shows the carried figures in the lists the user sees: each 2.1 block's
// "ПФР (предыдущий)" is its row 205 of the period, and the students' "Предыдущий" foot
// grows by their "ВСЕГО".
TEST_F(NextPeriodTest, WithinTheYearTheListsShowTheirPreviousPeriod) {
  TLxIni ini;
  TDocValues values = {"РСВ-1", "", "2014", "06", "2", "20140715", "1"};
  TFormMain f(PeriodHost(), ini, values);
  f.CalcDefaultsSet();
  TextSet(f.EditYear, "2014");
  f.ComboBoxPeriod->setCurrentIndex(ComboCodeFind(f.ComboBoxPeriod, "06"));
  RowAdd(*f.List21, {{"Kod", "01"}, {"R2S205K3", "100.00"}, {"R2S215K3", "20.00"}});
  // R5_У and R5_у are two different keys that differ only in letter case.
  RowAdd(*f.List5, {{"R5_Ф", "ИВАНОВ"}, {"R5_У", "1500.00"}, {"R5_у", "0.00"}});
  RowAdd(*f.List5, {{"R5_Ф", "ПЕТРОВ"}, {"R5_У", "250.00"}, {"R5_у", "100.00"}});
  TLxColLi &students = *f.List5->Master().ColLi, &blocks = *f.List21->Master().ColLi;
  EXPECT_EQ(students.TotalGet(9), "100.00");
  User().In("Внимание!").Answer(mrOK);
  EXPECT_TRUE(NextPeriodRun(f));
  EXPECT_EQ(User().Pending(), 0u);
  // The new foot is 1500.00 + 250.00 = 1750.00; the earlier 100.00 is not part of it.
  EXPECT_EQ(students.TotalGet(9), "1750.00");
  std::string pfr, oms;
  blocks.CellTextGet(2, blocks.RowOfLine(0), pfr, "");
  blocks.CellTextGet(8, blocks.RowOfLine(0), oms, "");
  EXPECT_EQ(pfr, "100.00");
  EXPECT_EQ(oms, "20.00");
}

} // namespace
} // namespace pfrcalc14a
