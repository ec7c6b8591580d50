// The computations of the declaration: a page's lines, Section 3's line 040 and deduction,
// and the split of Section 1, each as a table of cases.
#include "forms/envd/common/Page.h"
#include "forms/envd/common/Section1.h"
#include "forms/envd/common/Section3.h"

#include <gtest/gtest.h>

namespace envd {
namespace {

// Yield, K1, month lengths and bases stay empty for PageCompute to fill. Omitted Days mean empty
// day fields, which the computation replaces with the full month.
TPage PageOf(const std::string &Code, const std::string &K2, const std::array<std::string, 3> &Ind,
             const std::array<std::string, 3> &Days = {}) {
  TPage p;
  p[pvCode] = Code;
  p[pvK2] = K2;
  // The months' entries lie next to each other in TPage, so pvInd1 + 2 is the third month's
  // indicator.
  for (int m = 0; m < 3; ++m) {
    p[size_t(pvInd1 + m)] = Ind[size_t(m)];
    p[size_t(pvDays1 + m)] = Days[size_t(m)];
  }
  p[pvRate] = "15.0";
  return p;
}

TEST(PageCompute, Cases) {
  // Page, Year, Quarter and Edition go in; the remaining texts are what the page must hold
  // afterwards.
  struct TCase {
    const char *Name;
    TPage Page;
    std::string Year, Quarter;
    TPageEdition Edition;
    std::array<std::string, 3> Lengths, Days, Bases;
    std::string Base, Tax;
  };
  // In the partial case April gives 13485 * 10 / 30 = 4495. May has no days and gets all 31,
  // June's 45 is cut to 30, so both give 13485; 15 % of the sum 31465 is 4719.75, written as 4720.
  // In the leap year case an indicator of "0" and an empty one both give a base of 0.
  const TCase cases[] = {
      // 7500 x 1.798 x 1 x 3 x 31 / 31 each month; 18204.75 written without decimals.
      {"first quarter in full",
       PageOf("01", "1", {"3", "3", "3"}),
       "2017",
       "1",
       {},
       {"31", "28", "31"},
       {"31", "28", "31"},
       {"40455", "40455", "40455"},
       "121365",
       "18205"},
      // Days already entered stay: 10 of 30 days in April.
      {"partial month kept",
       PageOf("01", "1", {"1", "1", "1"}, {"10", "", "45"}),
       "2017",
       "2",
       {},
       {"30", "31", "30"},
       {"10", "31", "30"},
       {"4495", "13485", "13485"},
       "31465",
       "4720"},
      // The earlier build taxes at 15 % whatever line 105 holds.
      {"fixed rate",
       [] {
         TPage p = PageOf("03", "0.5", {"2", "2", "2"});
         // This rate must not count: 15 % of 67248 is 10087.2, hence the expected 10087, while 7.5
         // % would give about 5044.
         p[pvRate] = "7.5";
         return p;
       }(),
       "2018",
       "4",
       {.RateLine = false},
       {"31", "30", "31"},
       {"31", "30", "31"},
       {"22416", "22416", "22416"},
       "67248",
       "10087"},
      {"leap February",
       PageOf("22", "1", {"1", "0", ""}),
       "2016",
       "1",
       {},
       {"31", "29", "31"},
       {"31", "29", "31"},
       {"8091", "0", "0"},
       "8091",
       "1214"},
  };
  for (const TCase &c : cases) {
    // PageCompute changes the page in place, so it gets a copy.
    TPage p = c.Page;
    // K1 is passed in by the caller: 1.798 for the cases of 2016 and 2017, 1.868 for the one of
    // 2018.
    const std::string k1 = c.Year == "2017" || c.Year == "2016" ? "1.798" : "1.868";
    PageCompute(c.Edition, p, c.Year, c.Quarter, k1);
    EXPECT_EQ(p[pvBaseYield], BaseYieldOf(c.Page[pvCode])) << c.Name;
    EXPECT_EQ(p[pvK1], k1) << c.Name;
    for (int m = 0; m < 3; ++m) {
      EXPECT_EQ(p[size_t(pvLen1 + m)], c.Lengths[size_t(m)]) << c.Name << " month " << m;
      EXPECT_EQ(p[size_t(pvDays1 + m)], c.Days[size_t(m)]) << c.Name << " month " << m;
      EXPECT_EQ(p[size_t(pvBase1 + m)], c.Bases[size_t(m)]) << c.Name << " month " << m;
    }
    EXPECT_EQ(p[pvBase], c.Base) << c.Name;
    EXPECT_EQ(p[pvTax], c.Tax) << c.Name;
  }
}

TEST(PageCompute, MonthHelpers) {
  // 7500 * 1.798 = 13485, and 10 of 30 days leave a third of it.
  EXPECT_EQ(MonthlyTaxBase("7500", "1.798", "1", "1", "10", "30"), "4495");
  // No days in month and no days of activity: the divisor is 1 and the multiplier 0.
  EXPECT_EQ(MonthDaysOrDefault("0", "0"), "1");
  // A month length other than zero is returned unchanged, even with no days entered.
  EXPECT_EQ(MonthDaysOrDefault("12", ""), "12");
  EXPECT_EQ(MonthlyTaxBase("7500", "1.798", "1", "1", "0", "0"), "0");
  // Two codes are tried for each quarter; the unlisted "33" and an empty code fall back to the
  // first.
  for (auto [code, quarter] : {std::pair{"21", "1"},
                               {"51", "1"},
                               {"22", "2"},
                               {"54", "2"},
                               {"23", "3"},
                               {"55", "3"},
                               {"24", "4"},
                               {"56", "4"},
                               {"33", "1"},
                               {"", "1"}})
    EXPECT_EQ(QuarterOfPeriod(code), quarter) << code;
  EXPECT_EQ(RateShown("15"), "15.0");
  EXPECT_EQ(RateShown(""), "0.0");
  // The year is shared state that later BaseYieldOf calls read: code "20" gives 5000 under 2012
  // and 10000 under 2017. Setting 2017 last leaves that year in force for the checks below and for
  // tests run afterwards in the same process.
  BaseYieldYearSet("2012");
  EXPECT_EQ(BaseYieldOf("20"), "5000");
  BaseYieldYearSet("2017");
  EXPECT_EQ(BaseYieldOf("20"), "10000");
  EXPECT_EQ(BaseYieldOf("04"), "50");
  // A code without a yield gives an empty text, not "0".
  EXPECT_EQ(BaseYieldOf("23"), "");
  EXPECT_EQ(BaseYieldOf(""), "");
}

// Parts are addressed by position, a name followed by its abbreviation: 4 and 5, 7 and 8, 16 and
// 17. The region code in part 3 does not appear in the result, and empty parts such as 19 leave no
// extra comma.
TEST(PageCompute, ListAddress) {
  TAddressParts parts;
  parts[1] = "РОССИЯ";
  parts[2] = "101000";
  parts[3] = "77";
  parts[4] = "МОСКВА";
  parts[5] = "Г";
  parts[7] = "ЗЕЛЕНОГРАДСКИЙ";
  parts[8] = "АО";
  parts[16] = "ТВЕРСКАЯ";
  parts[17] = "УЛ";
  parts[18] = "7А";
  parts[20] = "12";
  // The flag changes only the house letter here: true gives "7а", false keeps "7А". The names are
  // recased either way.
  EXPECT_EQ(PageListAddress(parts, true),
            "Россия, 101000, Москва г, Зеленоградский ао, Тверская ул, д. 7а, кв. 12");
  EXPECT_EQ(PageListAddress(parts, false),
            "Россия, 101000, Москва г, Зеленоградский ао, Тверская ул, д. 7А, кв. 12");
  EXPECT_EQ(PageListAddress(TAddressParts{}, true), "");
}

TEST(Section3Compute, Line040AndDeduction) {
  struct TCase {
    const char *Name;
    TSection3 S;
    std::string ListTotal; // empty: the "ККТ" button is not pressed
    std::string KktNow, L040;
  };
  const TCase cases[] = {
      // Half of 010 wins over 3000.
      {"feature 1 half", {.Feature = "1", .L010 = "10000", .L020 = "7000"}, "", "", "5000"},
      {"feature 1 with deduction",
       {.Feature = "1", .Person = true, .L010 = "10000", .L020 = "7000", .KktNow = "3000"},
       "",
       "3000",
       "2000"},
      {"feature 2 below zero",
       {.Feature = "2", .Person = true, .L010 = "5000", .L030 = "6000"},
       "",
       "",
       "0"},
      {"feature 2",
       {.Feature = "2", .Person = true, .L010 = "5000", .L030 = "1000"},
       "",
       "",
       "4000"},
      // Nothing left of the total: nothing is used now.
      {"used up",
       {.Feature = "1", .Person = true, .L010 = "10000", .KktBefore = "20000"},
       "18000",
       "0",
       "10000"},
      {"deduction up to the tax",
       {.Feature = "1", .Person = true, .L010 = "10000", .KktBefore = "0"},
       "18000",
       "10000",
       "0"},
      {"deduction up to what is left",
       {.Feature = "2", .Person = true, .L010 = "30000", .L030 = "5000", .KktBefore = "10000"},
       "18000",
       "8000",
       "17000"},
      {"no feature", {.Feature = "", .L010 = "10000", .L040 = "77"}, "", "", "77"},
  };
  for (const TCase &c : cases) {
    TSection3 s = c.S;
    FeatureRule(s);
    if (!c.ListTotal.empty()) {
      // The deduction used now is the smaller of the tax and the unused rest of the total. With
      // 18000 in total and 10000 used before, 8000 is left, so 30000 - 5000 - 8000 = 17000. When
      // 20000 was used before, the result is 0, not a negative sum.
      KktCompute(s, c.ListTotal);
      EXPECT_EQ(s.KktTotal, c.ListTotal) << c.Name;
    }
    EXPECT_EQ(s.KktNow, c.KktNow) << c.Name;
    std::string l040 = s.L040;
    // Without a feature the function returns false and leaves l040 alone, so the last case keeps
    // its 77.
    EXPECT_EQ(Line040Compute(s, l040), !c.S.Feature.empty()) << c.Name;
    EXPECT_EQ(l040, c.L040) << c.Name;
  }
}

TEST(Section3Compute, FeatureOpensLines) {
  for (auto [feature, person, l020, l030] : {std::tuple{"1", false, true, false},
                                             {"1", true, true, true},
                                             {"2", false, false, true},
                                             {"", true, false, false}}) {
    TSection3 s{.Feature = feature, .Person = person};
    FeatureRule(s);
    EXPECT_EQ(s.L020On, l020) << feature << person;
    EXPECT_EQ(s.L030On, l030) << feature << person;
  }
}

TEST(Section1Split, Cases) {
  struct TCase {
    const char *Name;
    std::vector<TPageTax> Pages;
    std::string L010, L040;
    TSplit Result;
    std::vector<TSection1Line> Lines;
  };
  // Old content makes the outcome visible: Done and Empty replace it, NoDivisor leaves it
  // untouched.
  const std::vector<TSection1Line> before = {{"kept", "1"}};
  const TCase cases[] = {
      {"proportional",
       {{"45000000", "600"}, {"46000000", "1000"}, {"45000000", "400"}},
       "2000",
       "1000",
       TSplit::Done,
       {{"45000000", "500"}, {"46000000", "500"}}},
      // Texts that differ in any character are different codes.
      {"codes compare exactly",
       {{"45000000", "500"}, {"45000000 ", "500"}},
       "1000",
       "1000",
       TSplit::Done,
       {{"45000000", "500"}, {"45000000 ", "500"}}},
      {"no pages", {}, "1000", "1000", TSplit::Done, {}},
      // Without line 010 the divisor is 1: a zero line 040 or zero taxes give 0 for each code.
      {"zero 010 with tax", {{"45000000", "600"}}, "0", "0", TSplit::Empty, {{"45000000", "0"}}},
      {"zero 010 with 040", {{"45000000", "0"}}, "", "10", TSplit::Empty, {{"45000000", "0"}}},
      // Line 040 times a tax would be no sum at all.
      {"zero 010 with tax and 040", {{"45000000", "600"}}, "", "10", TSplit::NoDivisor, before},
      {"all zero",
       {{"45000000", "0"}, {"46000000", ""}},
       "0",
       "0",
       TSplit::Empty,
       {{"45000000", "0"}, {"46000000", "0"}}},
  };
  for (const TCase &c : cases) {
    // Starts from the old line in each case, so "no pages" also proves that the list is cleared.
    std::vector<TSection1Line> lines = before;
    EXPECT_EQ(Section1Split(c.Pages, c.L010, c.L040, lines), c.Result) << c.Name;
    EXPECT_EQ(lines, c.Lines) << c.Name;
  }
}

} // namespace
} // namespace envd
