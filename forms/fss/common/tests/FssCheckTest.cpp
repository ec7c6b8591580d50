// The check engine's rules as the editions hand them their comparison: the older forms'
// unsigned one against the 2017 forms' signed one, a tolerance of the edition's, the exact
// digits of a title field and the texts compared as they stand.
#include "forms/fss/common/FssCheck.h"

#include <gtest/gtest.h>

namespace fss {
namespace {

TEST(FssCheckRules, ComparisonOfTheEdition) {
  struct TCase {
    const char *Value, *Rel, *Expected;
    bool Signed, Unsigned;
  };
  for (const TCase &c : {TCase{"10", "=", "10.00", true, true}, TCase{"", "=", "0", true, true},
                         TCase{"-5", "<", "-3", true, false}, TCase{"-5", ">", "3", false, false},
                         TCase{"2.5", ">=", "2.50", true, true}}) {
    EXPECT_EQ(RatioHolds(c.Value, c.Rel, c.Expected), c.Signed) << c.Value << c.Rel << c.Expected;
    EXPECT_EQ(RatioHolds(c.Value, c.Rel, c.Expected, NumStrCompare), c.Unsigned)
        << c.Value << c.Rel << c.Expected;
  }
}

TEST(FssCheckRules, WithinTheEditionsTolerance) {
  struct TCase {
    const char *Value, *E, *Tolerance;
    bool Passed;
  };
  for (const TCase &c :
       {TCase{"101.00", "100.00", "1.00", true}, TCase{"101.01", "100.00", "1.00", false},
        TCase{"98.50", "100.00", "1.5", true}, TCase{"0", "0.4", "0.5", true}}) {
    TRatioCheck check;
    RatioWithin(check, c.Value, c.E, c.Tolerance);
    EXPECT_EQ(check.Passed, c.Passed) << c.Value << " " << c.E << " " << c.Tolerance;
    ASSERT_EQ(check.Values.size(), 2u);
    EXPECT_EQ(check.Values[0].Rel, ">=");
    EXPECT_EQ(check.Values[1].Rel, "<=");
  }
}

TEST(FssCheckRules, DigitsOfTheTrimmedText) {
  struct TCase {
    const char *Text;
    bool Passed;
    const char *Shown;
  };
  for (const TCase &c : {TCase{"0123456789", true, "ДА"}, TCase{" 0123456789 ", true, "ДА"},
                         TCase{"012345678", false, "НЕТ"}, TCase{"01234567a9", false, "НЕТ"},
                         TCase{"", false, "НЕ ЗАПОЛНЕН"}}) {
    TRatioCheck check;
    RatioDigits(check, c.Text, 10, "ДА", "НЕТ");
    EXPECT_EQ(check.Passed, c.Passed) << c.Text;
    EXPECT_EQ(check.Values.at(0).Expected, c.Shown) << c.Text;
  }
}

TEST(FssCheckRules, TextsAsTheyStand) {
  TRatioCheck check{.Rel = "="};
  RatioTextEquals(check, " 01 ", "01");
  EXPECT_TRUE(check.Passed);
  RatioTextEquals(check, "1", "01");
  EXPECT_FALSE(check.Passed);
}

} // namespace
} // namespace fss
