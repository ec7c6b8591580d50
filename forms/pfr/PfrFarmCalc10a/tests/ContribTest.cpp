// The 2010 form's tariffs and its month rule: the years it knows, the split by the year of
// birth, the part months and whole months of a period in four funds.
#include "forms/pfr/PfrFarmCalc10a/Tables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pfrfarmcalc10a {
namespace {

// The year of birth moves the split: in 2010 a payer born in 1967 has 14 insurance and 6 funded,
// one born in 1966 has 20 and 0. A rate of "0" belongs to a calculated year, whereas 2009 and 2014
// give empty strings in all five fields.
TEST(PfrFarm10aContribTest, TariffsOfYearByYearAndBirth) {
  struct TCase {
    int Year;
    const char *Born;
    TTariffs Want;
  };
  const TCase cases[] = {
      {2010, "1970", {"4330", "14", "6", "1.1", "2"}},
      {2010, "1966", {"4330", "20", "0", "1.1", "2"}},
      {2010, "1967", {"4330", "14", "6", "1.1", "2"}},
      {2011, "1960", {"4330", "26", "0", "3.1", "2"}},
      {2012, "1980", {"4611", "20", "6", "5.1", "0"}},
      {2013, "1980", {"5205", "20", "6", "5.1", "0"}},
      {2009, "1980", {}},
      {2014, "1980", {}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Year);
    const TTariffs t = TariffsOfYear(c.Year, c.Born);
    EXPECT_EQ(t.Mrot, c.Want.Mrot);
    EXPECT_EQ(t.Insurance, c.Want.Insurance);
    EXPECT_EQ(t.Funded, c.Want.Funded);
    EXPECT_EQ(t.Federal, c.Want.Federal);
    EXPECT_EQ(t.Territorial, c.Want.Territorial);
  }
}

// Compares whole lines, so the spacing and the four decimals of an expected line count too.
bool Has(const pfrfarm::TFarmContrib &C, const std::string &Line) {
  return std::find(C.Lines.begin(), C.Lines.end(), Line) != C.Lines.end();
}

TEST(PfrFarm10aContribTest, MonthRuleOfTheExample) {
  // Insurance for a month is 4330 * 14 / 100 = 606.20. March has 17 of 31 days, 332.4323; November
  // 20 of 30, 404.1333; the seven months between, 4243.40. They add up to 4979.9656, hence
  // 4979.97; rounding each part to two decimals first would give 4979.96.
  const pfrfarm::TFarmContrib c = MemberContrib(2010, "1970", "20100315", "20101120");
  EXPECT_TRUE(Has(c, "Месяц=03 Дней=17/31"));
  EXPECT_TRUE(Has(c, "ПФР(страхов.)=332.4323"));
  EXPECT_TRUE(Has(c, "Месяц=11 Дней=20/30"));
  EXPECT_TRUE(Has(c, "ПФР(страхов.)=404.1333"));
  EXPECT_TRUE(Has(c, "Полных месяцев=7 (4-10)"));
  EXPECT_TRUE(Has(c, "ПФР(страхов.)=4243.4000"));
  EXPECT_TRUE(Has(c, "Ставка ТФОМС=2%"));
  ASSERT_EQ(c.Totals.size(), 4u);
  EXPECT_EQ(c.Totals[0], "4979.97");
}

TEST(PfrFarm10aContribTest, WholeYearsAndOddPeriods) {
  struct TCase {
    int Year;
    const char *Born, *Start, *End;
    std::vector<std::string> Totals;
  };
  // The first row takes twelve months: 4330 * 14 / 100 * 12 = 7274.40. For a birth in 1966 the
  // rate is 20, which gives 10392.00 and leaves nothing for the funded part.
  const TCase cases[] = {
      {2010, "1970", "20100101", "20101231", {"7274.40", "3117.60", "571.56", "1039.20"}},
      {2010, "1966", "20100101", "20101231", {"10392.00", "0.00", "571.56", "1039.20"}},
      {2012, "1970", "20120101", "20121231", {"11066.40", "3319.92", "2821.93", "0.00"}},
      // 11 days of 28: 4330 * 20 / 100 * 11 / 28.
      {2011, "1970", "20110210", "20110220", {"340.21", "102.06", "52.73", "34.02"}},
      // Two part months, 27/31 and 4/30, and no whole month between.
      {2010, "1970", "20100305", "20100404", {"608.81", "260.92", "47.83", "86.97"}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Start);
    EXPECT_EQ(MemberContrib(c.Year, c.Born, c.Start, c.End).Totals, c.Totals);
  }
  const pfrfarm::TFarmContrib parts = MemberContrib(2010, "1970", "20100305", "20100404");
  EXPECT_FALSE(std::any_of(parts.Lines.begin(), parts.Lines.end(),
                           [](const std::string &L) { return L.starts_with("Полных"); }));
  EXPECT_TRUE(MemberContrib(2014, "1970", "20140101", "20141231").Totals.empty());
}

TEST(PfrFarm10aContribTest, ReversedDatesGiveNegativeSums) {
  // The start falls after the end within one month. The dates are neither swapped nor refused, and
  // the test fixes the sign but not the amount.
  const pfrfarm::TFarmContrib c = MemberContrib(2010, "1970", "20100320", "20100310");
  ASSERT_EQ(c.Totals.size(), 4u);
  EXPECT_EQ(c.Totals[0].front(), '-');
}

} // namespace
} // namespace pfrfarmcalc10a
