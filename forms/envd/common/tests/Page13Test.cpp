// The page computations of the 2012 and 2013 forms and their service codes by OKUN, as tables
// of cases.
#include "forms/envd/common/Page13.h"

#include <gtest/gtest.h>

namespace envd {
namespace {

// Base yield, K1, K2, the indicators, days and lengths of the three months.
struct TMonths {
  // Index 0 is the quarter's first month. The values are text because a page keeps text, so a case
  // can tell an empty length from "0".
  std::array<std::string, 3> Ind, Days, Len;
};
// Fills just the fields the tax base is computed from. The activity code, the place and the typed
// sums are left to the caller, as the check test does.
TPage PageOf(const std::string &Yield, const std::string &K1, const std::string &K2,
             const TMonths &M) {
  TPage p;
  p[pvBaseYield] = Yield;
  p[pvK1] = K1;
  p[pvK2] = K2;
  // Stepping from the first month's index with + m relies on the three indicator, day and length
  // fields standing next to each other in month order; reordering those constants would mix the
  // months up.
  for (size_t m = 0; m < 3; ++m) {
    p[pvInd1 + m] = M.Ind[m];
    p[pvDays1 + m] = M.Days[m];
    p[pvLen1 + m] = M.Len[m];
  }
  return p;
}

// Each month in kopecks, the sum then in whole roubles: 3 x 11767.50 = 35302.50 gives 35303,
// where whole roubles a month would give 35304; a month without length or days counts as
// nothing, one with days but no length in full.
TEST(Page13Compute, TaxBaseAndTax) {
  struct TCase {
    const char *Name;
    TPage Page;
    // The expected sums, as whole roubles in text.
    std::string Base, Tax;
  };
  const TMonths full = {{"1", "1", "1"}, {"31", "28", "31"}, {"31", "28", "31"}};
  for (const TCase &c : {
           TCase{"full months", PageOf("7500", "1.569", "1", full), "35303", "5295"},
           TCase{"days 15 of 30",
                 PageOf("7500", "1.569", "1",
                        {{"1", "1", "1"}, {"31", "15", "31"}, {"31", "30", "31"}}),
                 "29419", "4413"},
           TCase{"no length, no days",
                 PageOf("7500", "1.569", "1",
                        {{"1", "1", "1"}, {"0", "31", "31"}, {"0", "31", "31"}}),
                 "23535", "3530"},
           TCase{"days without length",
                 PageOf("7500", "1.569", "1",
                        {{"1", "1", "1"}, {"15", "31", "31"}, {"", "31", "31"}}),
                 "35303", "5295"},
           TCase{"K2 and indicators",
                 PageOf("1800", "1.4942", "0.5",
                        {{"40", "40", "45"}, {"31", "29", "31"}, {"31", "29", "31"}}),
                 "168098", "25215"},
       }) {
    // The second case traced: 7500 x 1.569 x 1 is 11767.50 for a full month, 15 days of 30 give
    // 5883.75, and the quarter's 29418.75 rounds to 29419. In the last case a unit yields 1800 x
    // 1.4942 x 0.5 = 1344.78, and 125 units over three months make 168097.50, so 168098.
    EXPECT_EQ(PageTaxBase13(c.Page), c.Base) << c.Name;
    // The tax is taken from the expected base, not from the result above, so an error in the base
    // does not show up here as well. It is 15 percent in whole roubles: 35303 gives 5295.45, so
    // 5295.
    EXPECT_EQ(PageTax13(c.Base), c.Tax) << c.Name;
  }
}

// The month buttons take the month's length in the page's year; the reorganisation codes and
// an unlisted code count as their quarter or the first; code 20 yields by the year set last.
TEST(Page13Compute, MonthLengthsQuartersAndCode20) {
  for (auto [year, february] : {std::pair{"2012", "29"}, {"2013", "28"}}) {
    TPage p;
    // Code "51" counts as the first quarter, so the page's second month is February, the one month
    // whose length tells 2012 from 2013. The call fills the days worked along with the lengths.
    PageDaysSet(p, year, QuarterOfPeriod("51"), false);
    EXPECT_EQ(p[pvLen2], february) << year;
    EXPECT_EQ(p[pvDays2], february) << year;
    EXPECT_EQ(p[pvLen1], "31") << year;
  }
  // "34" is the unlisted code that falls back to the first quarter; "56" is a reorganisation code
  // for the fourth.
  EXPECT_EQ(QuarterOfPeriod("34"), "1");
  EXPECT_EQ(QuarterOfPeriod("56"), "4");
  // The order of the rows matters: 2012 comes back after 2013 to show that the yield also returns
  // to 5000 and does not stick at the later value.
  for (auto [year, yield] :
       {std::pair{"2012", "5000"}, {"2013", "10000"}, {"2012", "5000"}, {"2014", "10000"}}) {
    // BaseYieldOf takes no year, so the one set here holds from call to call. Code that needs the
    // yield of code 20 has to set its year first; after this loop 2014 stays set.
    BaseYieldYearSet(year);
    EXPECT_EQ(BaseYieldOf("20"), yield) << year;
  }
}

TEST(Page13Okun, CodesLinesAndActivities) {
  using TList = std::vector<std::string>;
  // The list is split at commas, each code loses its outer blanks and empty pieces are dropped, so
  // a trailing comma adds no code.
  EXPECT_EQ(OkunCodes(" 012345 , 016000 ,"), (TList{"012345", "016000"}));
  EXPECT_EQ(OkunCodes("012345"), TList{"012345"});
  EXPECT_EQ(OkunCodes(" , ,"), TList{});
  EXPECT_EQ(OkunCodes(""), TList{});
  // Here only empty and blank lines go. What is kept stays as typed, with its leading blank or a
  // wrong length, which is left for the page check to report.
  EXPECT_EQ(OkunLinesKept({"012345", "", "   ", " 016000", "12345"}),
            (TList{"012345", " 016000", "12345"}));
  // Only activities 01 to 03 take service codes, and a blank before the code does not matter.
  for (auto [code, takes] : {std::pair{"01", true},
                             {"02", true},
                             {" 03", true},
                             {"04", false},
                             {"00", false},
                             {"", false}})
    EXPECT_EQ(OkunActivity(code), takes) << code;
}

// The page check's findings in order: the activity, the service codes, the code of the place,
// then lines 100 and 110 against their computation (35303 and 5295 for the full months).
TEST(Page13Check, FindingsInOrder) {
  using TFound = std::vector<TPageFinding>;
  const TMonths full = {{"1", "1", "1"}, {"31", "28", "31"}, {"31", "28", "31"}};
  const auto page = [&](const std::string &Code, const std::string &Place, const std::string &Base,
                        const std::string &Tax) {
    TPage p = PageOf("7500", "1.569", "1", full);
    p[pvCode] = Code;
    p[pvOktmo] = Place;
    p[pvBase] = Base;
    p[pvTax] = Tax;
    return p;
  };
  const std::string okun = "\"Коды оказываемых услуг по ОКУН\"";
  const TPageFinding no100 = {true,
                              "\rВ строке 100 сумма не соответствует расчетной:\r\r35304 <> "
                              "35303\r\rНажмите кнопку \"100\" для автоматического расчета.\r",
                              "ButtonR2s100k2"};
  struct TCase {
    const char *Name;
    TPage Page;
    std::vector<std::string> Okun;
    // True for the 2012 form, whose place code is called OKATO and is checked for being present
    // but not for its length.
    bool Okato;
    TFound Found;
  };
  for (const TCase &c : {
           // "35303.00" agrees with the computed "35303": the sums are compared by value, not as
           // text.
           TCase{"a sound page", page("01", "45382000", "35303.00", "5295"), {"012345"}, false, {}},
           TCase{"no activity, no place",
                 page("", "", "35303", "5295"),
                 {},
                 false,
                 {{false, "\rНе указан \"Код вида деятельности\"\r", "ComboBoxR2s010k3"},
                  {false, "\rНе указан \"Код ОКТМО\"\r", "ComboBoxR2s030k3"}}},
           TCase{"codes of another activity",
                 page("05", "45382000", "35303", "5295"),
                 {"012345"},
                 false,
                 {{false, "\rНЕ ДОЛЖНЫ указываться\r" + okun + "!\r", "MemoR2s015k3"}}},
           TCase{"no codes, a short place, line 100 and 110 off",
                 page("02", "4570100", "35304", "5295"),
                 {},
                 false,
                 {{true, "\rНе указаны " + okun + "\r", "MemoR2s015k3"},
                  {true, "\r\"Код ОКТМО\" должен состоять из 8 знаков,\rа указано: \"4570100\"!\r",
                   "ComboBoxR2s030k3"},
                  no100,
                  {true,
                   "\rВ строке 110 сумма не соответствует расчетной:\r\r5295 <> 5296\r\rНажмите "
                   "кнопку \"110\" для автоматического расчета.\r",
                   "ButtonR2s110k2"}}},
           TCase{"codes by their length only, each with its line",
                 page("03", "45382000", "35303", "5295"),
                 {"12345", "ABCDEF", "0123456"},
                 false,
                 {{true,
                   "\rВ показателе " + okun +
                       "\rкод \"12345\" в строке 1\rуказан некорректно!\r\rКод должен состоять из "
                       "6 цифр.\r",
                   "MemoR2s015k3"},
                  {true,
                   "\rВ показателе " + okun +
                       "\rкод \"0123456\" в строке 3\rуказан некорректно!\r\rКод должен состоять "
                       "из 6 цифр.\r",
                   "MemoR2s015k3"}}},
           TCase{"the 2012 form: OKATO of any length",
                 page("", "4570100", "35304", "5296"),
                 {},
                 true,
                 {{false, "\rНе указан \"Код вида деятельности\"\r", "ComboBoxR2s010k3"}, no100}},
           TCase{"the 2012 form: no OKATO",
                 page("04", "", "35303", "5295"),
                 {},
                 true,
                 {{false, "\rНе указан \"Код ОКАТО\"\r", "ComboBoxR2s030k3"}}},
       })
    EXPECT_EQ(PageFindings13(c.Page, c.Okun, c.Okato), c.Found) << c.Name;
}

} // namespace
} // namespace envd
