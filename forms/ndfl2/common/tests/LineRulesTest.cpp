#include "forms/ndfl2/common/LineRules.h"

#include <gtest/gtest.h>

namespace {

using ndfl2::TSectionLine;

// Income 2000 fits the resident rate "П" and deduction classes "С"; deduction 126 is a
// standard one of "П", 311 a property one.
class TBooks : public ndfl2::TCodeBooks {
public:
  std::string IncomeTax(const std::string &Code) const override {
    // Code 1010 gets an empty answer here, which is what the rule 3 case relies on.
    return Code == "2000" ? "ПН" : "";
  }
  std::string IncomeReduction(const std::string &Code) const override {
    return Code == "2000" ? "С" : "";
  }
  std::string DeductionTax(const std::string &Code) const override {
    return Code == "126" || Code == "311" ? "П" : "";
  }
  std::string DeductionReduction(const std::string &Code) const override {
    return Code == "126" ? "С" : Code == "311" ? "И" : "";
  }
};

TEST(Ndfl2LineRules, CodesAndSumsNormalised) {
  // Short codes are padded on the left, long ones keep their last digits: 123456 at width 4 gives
  // 3456.
  const std::pair<const char *, const char *> codes[] = {
      {"7", "0007"}, {" 2000 ", "2000"}, {"0", ""}, {"abc", ""}, {"123456", "3456"}};
  for (const auto &[typed, code] : codes)
    EXPECT_EQ(ndfl2::CodeNormalize(typed, 4), code) << typed;
  EXPECT_EQ(ndfl2::CodeNormalize("7", 3), "007");
  const std::pair<const char *, const char *> sums[] = {
      {"0", ""}, {"0.0", ""}, {"", ""}, {"12.5", "12.50"}, {"-3", "-3.00"}};
  for (const auto &[typed, sum] : sums)
    EXPECT_EQ(ndfl2::SumNormalize(typed), sum) << typed;
}

// The first rule a line fails, as the editor stops at it; 0 when it passes.
TEST(Ndfl2LineRules, FirstRuleFailed) {
  struct TCase {
    TSectionLine Line;
    int Rule;
  };
  // Rows differ from a passing line by little, so the rule named is the first to fail. The last
  // two fix the limit of rule 12: a deduction of 1000.00 fails against 999.99, where comparing as
  // text would let it pass, and equals 1000.00 without failing.
  const TCase cases[] = {
      {{"3", "2000", "1000", "126", "400"}, 0},
      {{"3", "", "", "126", "400"}, 1},
      {{"13", "", "", "", "400"}, 2},
      {{"13", "", "", "126", "1400"}, 0},
      {{"3", "1010", "1000", "", ""}, 3},
      {{"3", "2000", "1000", "999", "10"}, 4},
      {{"3", "2000", "1000", "311", "10"}, 5},
      {{"3", "2000", "0", "", ""}, 6},
      {{"3", "2000", "-5", "", ""}, 7},
      {{"13", "", "5", "126", "5"}, 8},
      {{"3", "2000", "10", "126", "0.00"}, 9},
      {{"3", "2000", "10", "126", "-1"}, 10},
      {{"3", "2000", "10", "", "4"}, 11},
      {{"3", "2000", "999.99", "126", "1000.00"}, 12},
      {{"3", "2000", "1000.00", "126", "1000.00"}, 0},
  };
  const TBooks books;
  for (const TCase &c : cases) {
    // Normalising edits the line in place, so a copy keeps the typed values for the failure
    // message.
    TSectionLine line = c.Line;
    ndfl2::LineNormalize(line);
    const auto findings = ndfl2::LineFindings(line, "П", books);
    EXPECT_EQ(findings.empty() ? 0 : findings.front().Rule, c.Rule)
        << c.Line.Month << "/" << c.Line.IncomeCode << "/" << c.Line.IncomeSum << "/"
        << c.Line.DeductionCode << "/" << c.Line.DeductionSum;
  }
  // The rules that ask may be kept: a negative income asks, a missing sum refuses.
  TSectionLine negative{"3", "2000", "-5", "", ""};
  ndfl2::LineNormalize(negative);
  // Stops the test here, since front() on an empty list is undefined.
  ASSERT_FALSE(ndfl2::LineFindings(negative, "П", books).empty());
  EXPECT_TRUE(ndfl2::LineFindings(negative, "П", books).front().Ask);
}

} // namespace
