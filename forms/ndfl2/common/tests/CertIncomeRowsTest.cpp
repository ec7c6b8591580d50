// The income table of the printed certificate: its rows in order of month, income code and
// first deduction code, a line's further deduction pairs directly after it, and the halves
// never splitting a line's pairs.
#include "forms/ndfl2/common/CertRtf.h"

#include <gtest/gtest.h>

namespace ndfl2 {
namespace {

using TLines = std::vector<TSectionLine>;

TEST(CertIncomeRows, OrderPairsAndHalves) {
  struct TCase {
    const char *Name;
    TLines Lines;
    TLines Rows;
    size_t Split;
  };
  const TSectionLine m1{"1", "2000", "10", "", ""}, m3{"3", "2000", "30", "", ""};
  const TCase cases[] = {
      {"by month", {m3, m1}, {m1, m3}, 1},
      {"one line", {m1}, {m1}, 1},
      {"none, the month-13 line left out", {{"13", "", "", "311", "5000"}}, {}, 0},
      {"five lines: three on the left",
       {{"5", "2000", "5", "", ""}, {"4", "2000", "4", "", ""}, m3, {"2", "2000", "2", "", ""}, m1},
       {m1, {"2", "2000", "2", "", ""}, m3, {"4", "2000", "4", "", ""}, {"5", "2000", "5", "", ""}},
       3},
      {"the pairs of a line stay together on the left",
       {m1, {"2", "2000", "20", "403\\404", "100.00\\200.00"}, m3},
       {m1, {"2", "2000", "20", "403", "100.00"}, {"", "", "", "404", "200.00"}, m3},
       3},
      {"a code without its sum is not printed",
       {{"2", "2000", "20", "403\\404", "100.00"}},
       {{"2", "2000", "20", "403", "100.00"}},
       1},
      {"the income code orders within the month",
       {{"1", "2010", "1", "", ""}, {"1", "2000", "2", "", ""}},
       {{"1", "2000", "2", "", ""}, {"1", "2010", "1", "", ""}},
       1},
  };
  for (const TCase &c : cases) {
    const TCertIncomeRows r = CertIncomeRows(c.Lines);
    EXPECT_EQ(r.Rows, c.Rows) << c.Name;
    EXPECT_EQ(r.Split, c.Split) << c.Name;
  }
}

// The 2015 form orders a line's further pairs by code, then sum; its first pair stays first.
TEST(CertIncomeRows, FurtherPairsInOrderOfCodeAndSum) {
  const TLines lines = {{"2", "2000", "20", "404\\403\\401\\401", "1\\2\\9\\3"}};
  const TLines entered = {{"2", "2000", "20", "404", "1"},
                          {"", "", "", "403", "2"},
                          {"", "", "", "401", "9"},
                          {"", "", "", "401", "3"}};
  const TLines sorted = {{"2", "2000", "20", "404", "1"},
                         {"", "", "", "401", "3"},
                         {"", "", "", "401", "9"},
                         {"", "", "", "403", "2"}};
  EXPECT_EQ(CertIncomeRows(lines).Rows, entered);
  EXPECT_EQ(CertIncomeRows(lines, true).Rows, sorted);
  EXPECT_EQ(CertIncomeRows(lines, true).Split, 4u);
}

} // namespace
} // namespace ndfl2
