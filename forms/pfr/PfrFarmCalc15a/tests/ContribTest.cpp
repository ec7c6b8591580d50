// The month rule and the yearly constants of the 2015 form's calculators: the members' and the
// recalculations' sums for whole and part years, the lines the calculators report.
#include "forms/pfr/PfrFarmCalc15a/Razd3.h"
#include "forms/pfr/PfrFarmCalc15a/Tables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace pfrfarm;
using namespace pfrfarmcalc15a;

// The order of the funds is the order of Totals: pension first, medical second. Year must be one
// that MemberYears has, 2015 or 2016 in these cases, as the entry is used without a null test.
std::vector<TFarmFund> MemberFunds(int Year) {
  const TFarmYear *y = FarmYearOf(MemberYears(), Year);
  return {{"ПФР", y->Mrot, y->Pension, TFarmOrder::RateFirst},
          {"ФФОМС", y->Mrot, y->Medical, TFarmOrder::DaysFirst}};
}

bool Has(const std::vector<std::string> &Lines, const std::string &Line) {
  return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
}

// Totals must match exactly, while Lines names only some of the report's lines, each of which must
// be there in full.
struct TMemberCase {
  int Year;
  const char *Start, *End;
  const char *Pension, *Medical;
  std::vector<std::string> Lines;
};

TEST(PfrFarmCalc15aContrib, MemberPeriodsGiveTheSumsAndLinesOfTheCalculator) {
  // The March case traced: a month of 2015 is 18610.80 / 12 = 1550.90. The 17 days from the 15th
  // give 1550.90 * 17 / 31 = 850.4935, nine whole months give 13958.10, together 14808.5935,
  // written as 14808.59. Parts keep four decimals and only the total is rounded to two.
  const TMemberCase cases[] = {
      {2015,
       "20150101",
       "20151231",
       "18610.80",
       "3650.58",
       {"Полных месяцев=12 (01-12)", "ПФР=18610.8000", "ФФОМС=3650.5800"}},
      {2016, "20160101", "20161231", "19356.48", "3796.85", {"Полных месяцев=12 (01-12)"}},
      // The start month is written without its leading zero once its part is taken.
      {2015,
       "20150315",
       "20151231",
       "14808.59",
       "2904.76",
       {"Месяц=03 Дней=17/31", "ПФР=850.4935", "ФФОМС=166.8276", "Полных месяцев=9 (4-12)",
        "ПФР=13958.1000", "ФФОМС=2737.9350", "ИТОГО ПФР=14808.59", "ИТОГО ФФОМС=2904.76"}},
      {2015,
       "20150701",
       "20150720",
       "1000.58",
       "196.27",
       {"Месяц=07 Дней=20/31", "ПФР=1000.5806", "ФФОМС=196.2677"}},
  };
  for (const TMemberCase &c : cases) {
    SCOPED_TRACE(std::string(c.Start) + "-" + c.End);
    const TFarmContrib r = ContributionsOfPeriod(c.Start, c.End, MemberFunds(c.Year));
    EXPECT_EQ(r.Totals, (std::vector<std::string>{c.Pension, c.Medical}));
    for (const std::string &line : c.Lines)
      EXPECT_TRUE(Has(r.Lines, line)) << line;
  }
}

TEST(PfrFarmCalc15aContrib, TwoPartMonthsLeaveNoWholeMonths) {
  // Both ends fall inside a month: 15 to 31 March is 17 days of 31, 1 to 20 April is 20 of 30.
  // With no month between them there must be no third, empty span.
  const std::vector<TFarmSpan> spans = PeriodSpans("20150315", "20150420");
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].Days, 17);
  EXPECT_EQ(spans[0].MonthDays, 31);
  EXPECT_EQ(spans[1].Days, 20);
  EXPECT_EQ(spans[1].MonthDays, 30);
  EXPECT_FALSE(spans[0].Whole || spans[1].Whole);
}

struct TRecalcCase {
  int Year;
  const char *Born;
  std::vector<std::string> Totals;
};

TEST(PfrFarmCalc15aContrib, RecalculationsOfEarlierYearsByBirthYear) {
  // For 2012 and 2013 the birth year only moves money between the first two sums: 24984.00 +
  // 7495.20 = 32479.20, the whole of which goes to the first for someone born in 1960. The medical
  // sum is the same for both. From 2014 there are two sums.
  const TRecalcCase cases[] = {
      {2013, "1960", {"32479.20", "0.00", "3185.46"}},
      {2013, "1970", {"24984.00", "7495.20", "3185.46"}},
      {2012, "1960", {"14386.32", "0.00", "2821.93"}},
      {2012, "1970", {"11066.40", "3319.92", "2821.93"}},
      {2014, "1970", {"17328.48", "3399.05"}},
  };
  for (const TRecalcCase &c : cases) {
    SCOPED_TRACE(StrOfInt(c.Year) + " " + c.Born);
    const TFarmYear *y = FarmYearOf(RecalcYears(), c.Year);
    ASSERT_NE(y, nullptr);
    // The split is by birth year alone: 1966 and earlier take the old rates, 1967 and later the
    // young ones.
    const bool old = IntOfStr(c.Born) < 1967;
    const std::string pi = old ? y->Pension : y->PensionYoung;
    const std::string pn = old ? y->Funded : y->FundedYoung;
    std::vector<TFarmFund> funds;
    // Up to 2013 the funded part is a fund of its own and both pension parts carry the year's
    // factor; the medical part has none.
    if (c.Year <= 2013)
      funds = {{"a", y->Mrot, pi, TFarmOrder::RateFirst, y->PensionFactor},
               {"b", y->Mrot, pn, TFarmOrder::DaysFirst, y->PensionFactor},
               {"c", y->Mrot, y->Medical, TFarmOrder::DaysFirst}};
    else
      funds = {{"a", y->Mrot, pi, TFarmOrder::RateFirst},
               {"c", y->Mrot, y->Medical, TFarmOrder::DaysFirst}};
    const std::string year = StrOfInt(c.Year);
    EXPECT_EQ(ContributionsOfPeriod(year + "0101", year + "1231", funds).Totals, c.Totals);
  }
  // 2011 has an entry, so the lookup is not null, but its factor is zero. 2014 is found for
  // recalculations and not for members.
  EXPECT_EQ(FarmYearOf(RecalcYears(), 2011)->PensionFactor, 0);
  EXPECT_EQ(FarmYearOf(MemberYears(), 2014), nullptr);
}

} // namespace
