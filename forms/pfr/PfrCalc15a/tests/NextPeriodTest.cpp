// The next period over a window that is not shown: within the year, at the turn of the year,
// past the last year, and the messages about the packs kept.
#include "forms/pfr/PfrCalc15a/NextPeriod.h"
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrCalc15a/Edition.h"
#include "forms/pfr/PfrCalc15a/FormMain.h"
#include "forms/pfr/PfrCalc15a/tests/CalcRows.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"

#include <QComboBox>
#include <QLineEdit>

namespace pfrcalc15a {
namespace {

// Runs NextPeriodRun over a freshly filled form for each row of a case table and checks the boxes
// it shows, the year and period it moves to, and the cells it carries over. Run seeds the same
// figures for each case, so the cases differ only in year, period and pack counts. Answers to the
// boxes are queued before the call, since a modal box holds it up until it is answered.
kit::THost &PeriodHost() {
  static kit::THost host(Edition(PeriodHost));
  return host;
}

struct TPeriodCase {
  const char *Title;
  std::string Year, Period;
  // Only the line counts matter: they become what each register's Lines callback returns.
  int Initial = 0, Legacy = 0, Corrective = 0;            // packs in the registers
  std::vector<std::pair<std::string, std::string>> Boxes; // caption, part of the text
  std::string YearAfter, PeriodAfter;
  std::map<std::string, std::string> Cells;       // after
  // A case that leaves this out has no tariff cells checked.
  std::map<std::string, std::string> Tariff = {}; // the 2.1 block after
};

class NextPeriodTest : public TKitFixture {
protected:
  NextPeriodTest() { LxMsgInstall(); }
  void Run(const TPeriodCase &c) {
    SCOPED_TRACE(c.Title);
    TLxIni ini;
    TDocValues values = {"РСВ-1", "", c.Year, c.Period, "2", "20160415", "1"};
    TFormMain f(PeriodHost(), ini, values);
    f.CalcDefaultsSet();
    // Set after the defaults, so the case with an empty year really starts with an empty edit.
    TextSet(f.EditYear, c.Year);
    f.ComboBoxPeriod->setCurrentIndex(ComboCodeFind(f.ComboBoxPeriod, c.Period));
    // Starts from correction 002, so that both a reset to 000 and a number left alone can be seen.
    TextSet(f.EditNumKorrect, "002");
    f.ComboBoxKorrTip->setCurrentIndex(2);
    // The opening figures differ from the running ones, so a carry shows: 1_11B_2a starts at 4.00
    // and must become the 10.00 of 1_110_2a, and 1_100_7 starts at 1.00 against 3.5 in 1_150_7.
    for (const auto &[key, value] : std::map<std::string, std::string>{{"1_110_2a", "10.00"},
                                                                       {"1_11B_2a", "4.00"},
                                                                       {"1_140_3", "7.00"},
                                                                       {"1_150_7", "3.5"},
                                                                       {"1_100_7", "1.00"},
                                                                       {"R22s225k3", "2"}})
      f.CellSet(key, value);
    RowAdd(*f.List21, {{"R2S205K3", "22.00"}, {"R2S207K3", "3"}});
    // Lines is captured by value because the callback outlives this call.
    const auto reg = [](const char *Name, int Lines) {
      return TPackRegister{.Name = Name, .Lines = [Lines] { return Lines; }};
    };
    f.Registers = {reg("Ihod", c.Initial), reg("Kard", c.Legacy), reg("Krkt", c.Corrective)};
    for (const auto &[caption, part] : c.Boxes)
      User().In(caption).Then([part](QDialog *d) {
        EXPECT_NE(BoxText(d).find(part), std::string::npos) << BoxText(d);
        d->done(mrOK);
      });
    NextPeriodRun(f);
    // An answer still pending means an expected box never came up. The reset below keeps it from
    // answering a box of the next case.
    EXPECT_EQ(User().Pending(), 0u);
    User().Reset();
    EXPECT_EQ(TextOf(f.EditYear), c.YearAfter);
    EXPECT_EQ(f.PeriodCode(), c.PeriodAfter);
    for (const auto &[key, value] : c.Cells)
      EXPECT_EQ(f.Cell(key), value) << key;
    for (const auto &[key, value] : c.Tariff)
      EXPECT_EQ(f.List21->Store().Value(0, key), value) << key;
  }
};

TEST_F(NextPeriodTest, Cases) {
  // From 06 to 09 of 2015 the running 10.00 becomes the opening figure and 1_100_7 stays 1.00.
  // From 12 of 2015 to 03 of 2016 the opening figures drop to 0.00 and 1_100_7 takes 3.50. After
  // 12 of 2016 nothing moves, so 4.00 and 002 remain.
  const TPeriodCase cases[] = {
      {"within the year",
       "2015",
       "06",
       0,
       0,
       0,
       {{"Внимание!", "Следующий возможный: \"09\""}},
       "2015",
       "09",
       {{"1_11B_2a", "10.00"},
        {"1_14B_3", "7.00"},
        {"1_100_7", "1.00"},
        {"R22s225k3b", "2"},
        {"NumKorrect", "000"}},
       {{"R2S205K3b", "22.00"}, {"R2S207K3b", "3"}}},
      {"a new year, with packs in both 2.5.2 registers",
       "2015",
       "12",
       1,
       1,
       1,
       {{"Внимание!", "Следующий возможный: \"03 - 2016\""},
        {"Внимание!", "В разделе 2.5.1 сохранены старые пачки!"},
        {"Внимание!", "\"Корректирующие\" / \"Отменяющие\""}},
       "2016",
       "03",
       {{"1_100_7", "3.50"}, {"1_11B_2a", "0.00"}, {"1_14B_3", "0.00"}, {"R22s225k3b", "0.00"}},
       {{"R2S205K3b", "0.00"}, {"R2S207K3b", "0.00"}}},
      {"within a year of no number, the year field kept as typed",
       "",
       "03",
       0,
       0,
       0,
       {{"Внимание!", "Следующий возможный: \"06\""}},
       "",
       "06",
       {{"1_11B_2a", "10.00"}, {"NumKorrect", "000"}}},
      {"no period after the last year",
       "2016",
       "12",
       0,
       0,
       0,
       {{"Сообщение", "Нет следующего отчетного периода!"}},
       "2016",
       "12",
       {{"1_11B_2a", "4.00"}, {"NumKorrect", "002"}}},
  };
  for (const TPeriodCase &c : cases)
    Run(c);
}

} // namespace
} // namespace pfrcalc15a
