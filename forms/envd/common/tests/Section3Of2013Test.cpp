// Sections 3 and 1 of the 2012 and 2013 forms as tables of cases: the half-of-the-tax cap, the
// entrepreneur's full reduction from 2013 and Section 1 spread by the pages' tax bases.
#include "forms/envd/common/Section3Of2013.h"
#include "forms/envd/common/Section1.h"

#include <gtest/gtest.h>

namespace envd {
namespace {

// Line 050 is capped at 020 less its rounded half (101 allows 50), the "100%" button at 020
// (taken as typed); line 060 follows the "050" button and is never below 0.
TEST(Section3Of2013, Lines050And060) {
  struct TCase {
    std::string L020, L030, L040, L050, L060, Full;
  };
  for (const TCase &c :
       {TCase{"101", "50", "30", "50", "51", "80"}, TCase{"100", "20", "10", "30", "70", "30"},
        TCase{"100", "60", "", "50", "50", "60"}, TCase{"1000", "700", "500", "500", "500", "1000"},
        TCase{"", "10", "", "0", "0", ""}}) {
    TSection3Of2013 s{.L020 = c.L020, .L030 = c.L030, .L040 = c.L040};
    const std::string name = c.L020 + "/" + c.L030 + "/" + c.L040;
    EXPECT_EQ(Line050Full(s), c.Full) << name;
    s.L050 = Line050Of2013(s);
    EXPECT_EQ(s.L050, c.L050) << name;
    EXPECT_EQ(Line060Of2013(s), c.L060) << name;
  }
  EXPECT_EQ(Line060Of2013({.L020 = "100", .L050 = "150"}), "0");
  EXPECT_EQ(Line060Of2013({.L020 = "1000", .L050 = "1000"}), "0");
}

TEST(Section3Of2013, FullReductionAndWholeSection) {
  for (auto [type, year, allowed] : {std::tuple{"2", "2013", true},
                                     {"2", "2014", true},
                                     {"2", "2012", false},
                                     {"1", "2013", false},
                                     {"", "2013", false}})
    EXPECT_EQ(FullReductionAllowed(type, year), allowed) << type << "/" << year;
  TSection3Of2013 s{.L030 = "6000", .L040 = "1500"};
  Section3Compute2013(s, "94140", "14121");
  EXPECT_EQ(s.L010, "94140");
  EXPECT_EQ(s.L020, "14121");
  // Half of 14121 rounds to 7061, so 7500 is cut to 14121 - 7061.
  EXPECT_EQ(s.L050, "7060");
  EXPECT_EQ(s.L060, "7061");
}

// Line 060 spread over the codes by their share of the tax base; a zero base total leaves
// Section 1 as it was.
TEST(Section3Of2013, Section1ByTaxBase) {
  std::vector<TSection1Line> lines;
  ASSERT_EQ(Section1Split({{"45382000", "1000"}, {"46000000", "500"}, {"45382000", "500"}}, "2000",
                          "300", lines),
            TSplit::Done);
  EXPECT_EQ(lines, (std::vector<TSection1Line>{{"45382000", "225"}, {"46000000", "75"}}));
  lines = {{"45382000", "7"}};
  EXPECT_EQ(Section1Split({{"45382000", "1000"}}, "", "300", lines), TSplit::NoDivisor);
  EXPECT_EQ(lines, (std::vector<TSection1Line>{{"45382000", "7"}}));
}

} // namespace
} // namespace envd
