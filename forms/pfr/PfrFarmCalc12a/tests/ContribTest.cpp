// The 2012 form's calculators: a member's three sums for whole and part years of 2012 to 2015,
// the lines the calculator reports, the years it refuses, row 145 and the personal-record
// page's comparison of accrued and paid sums.
#include "forms/pfr/PfrFarmCalc12a/Tables.h"
#include "forms/pfr/common/farm/FarmCheck.h"
#include "forms/pfr/common/farm/FarmGrid.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace pfrfarm;
using namespace pfrfarmcalc12a;

bool Has(const std::vector<std::string> &Lines, const std::string &Line) {
  return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
}

struct TMemberCase {
  int Year;
  const char *Born, *Start, *End;
  std::vector<std::string> Totals;
  std::vector<std::string> Lines;
};

TEST(PfrFarmCalc12aContrib, MemberPeriodsGiveTheThreeSumsAndTheCalculatorsLines) {
  const TMemberCase cases[] = {
      // Born after 1966: 20 and 6 per cent; March a part month of 17 of 31 days.
      {2012,
       "1970",
       "20120315",
       "20121231",
       {"8805.52", "2641.66", "2245.41"},
       {"МРОТ=4611", "Год рождения=1970", "Ставка ПФР(страхов.)=20%", "Ставка ПФР(накопит.)=6%",
        "Ставка ФФОМС=5.1%", "Период: 15.03.2012-31.12.2012", "Месяц=03 Дней=17/31",
        "ПФР(страхов.)=505.7226", "ПФР(накопит.)=151.7168", "ФФОМС=128.9593",
        "Полных месяцев=9 (4-12)", "ПФР(страхов.)=8299.8000", "ПФР(накопит.)=2489.9400",
        "ФФОМС=2116.4490", "ИТОГО ПФР(страхов.)=8805.52", "ИТОГО ПФР(накопит.)=2641.66",
        "ИТОГО ФФОМС=2245.41"}},
      // 2013 doubles the pension parts and not the medical one; born before 1967: 26 and 0.
      {2013,
       "1960",
       "20130101",
       "20131231",
       {"32479.20", "0.00", "3185.46"},
       {"Ставка ПФР(страхов.)=26%", "Ставка ПФР(накопит.)=0%", "Полных месяцев=12 (01-12)"}},
      // A whole single month is one part month of 31/31 days.
      {2014,
       "1970",
       "20140501",
       "20140531",
       {"1444.04", "0.00", "283.25"},
       {"Ставка ПФР(страхов.)=26%", "Месяц=05 Дней=31/31"}},
      // An empty birth year counts as born before 1967.
      {2015, "", "20150101", "20151231", {"18610.80", "0.00", "3650.58"}, {"Год рождения="}},
  };
  for (const TMemberCase &c : cases) {
    SCOPED_TRACE(std::string(c.Start) + "-" + c.End);
    const TFarmContrib r = MemberContrib(c.Year, c.Born, c.Start, c.End);
    EXPECT_EQ(r.Totals, c.Totals);
    for (const std::string &line : c.Lines)
      EXPECT_TRUE(Has(r.Lines, line)) << line;
  }
  const TFarmContrib whole = MemberContrib(2012, "1970", "20120101", "20121231");
  EXPECT_FALSE(std::any_of(whole.Lines.begin(), whole.Lines.end(),
                           [](const std::string &l) { return l.starts_with("Месяц="); }));
  EXPECT_EQ(whole.Lines.front(), "МРОТ=4611");
}

TEST(PfrFarmCalc12aContrib, YearsOutsideTheFormAreNotCalculated) {
  for (int year : {2011, 2016})
    EXPECT_TRUE(MemberContrib(year, "1970", "20160101", "20161231").Totals.empty()) << year;
}

TEST(PfrFarmCalc12aContrib, Row145IsTheSmallerOfDebtAndPaymentsWhenThereWasADebt) {
  const struct {
    const char *Row100, *Row140, *Row145;
  } cases[] = {{"-500.00", "300.00", ""},
               {"0.00", "300.00", ""},
               {"1000.00", "300.00", "300.00"},
               {"1000.00", "1500.00", "1000.00"},
               {"1000.00", "1000.00", "1000.00"}};
  for (const auto &c : cases)
    EXPECT_EQ(Row145Of(c.Row100, c.Row140), c.Row145) << c.Row100 << " " << c.Row140;
}

TEST(PfrFarmCalc12aContrib, AccruedAbovePaidComparesTheTextsPaddedWithZeros) {
  EXPECT_TRUE(FarmAccruedAbovePaid("120.00", "100.00"));
  EXPECT_FALSE(FarmAccruedAbovePaid("100.00", "120.00"));
  EXPECT_FALSE(FarmAccruedAbovePaid("0.00", "0.00"));
  // Padded to the longer length: "0099.00" is below "1000.00".
  EXPECT_FALSE(FarmAccruedAbovePaid("99.00", "1000.00"));
  EXPECT_TRUE(FarmAccruedAbovePaid("1000.00", "99.00"));
}

} // namespace
