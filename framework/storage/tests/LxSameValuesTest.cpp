// The pairs of equal values through the rows by value: the same pairs, in the same order, as a
// walk over every pair of rows, and a walk that stops where its caller stops it.
#include "framework/storage/LxSameValues.h"

#include <gtest/gtest.h>

namespace {

using TPairs = std::vector<std::pair<size_t, size_t>>;

TPairs EveryPairWalk(const std::vector<std::string> &Values) {
  TPairs pairs;
  for (size_t i = 0; i < Values.size(); ++i)
    for (size_t j = i + 1; j < Values.size(); ++j)
      if (Values[i] == Values[j])
        pairs.push_back({i, j});
  return pairs;
}

TPairs Walked(const std::vector<std::string> &Values, size_t StopAfter = SIZE_MAX) {
  TPairs pairs;
  const bool whole = SameValuePairsWalk(Values, [&](size_t I, size_t J) {
    pairs.push_back({I, J});
    return pairs.size() < StopAfter;
  });
  EXPECT_EQ(whole, pairs.size() < StopAfter);
  return pairs;
}

TEST(LxSameValues, PairsComeAsAWalkOverEveryPairFindsThem) {
  const struct {
    std::vector<std::string> Values;
    TPairs Pairs;
  } cases[] = {
      {{}, {}},
      {{"1", "2", "3"}, {}},
      {{"", ""}, {{0, 1}}},
      {{"A", "B", "A", "", "A", "", "B"}, {{0, 2}, {0, 4}, {1, 6}, {2, 4}, {3, 5}}},
      {{"x", "x", "x", "x"}, {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}},
      // Values differing only in a blank or in case are different values.
      {{"a", "A", "a ", " a", "a"}, {{0, 4}}},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(Walked(c.Values), c.Pairs);
    EXPECT_EQ(Walked(c.Values), EveryPairWalk(c.Values));
  }
}

TEST(LxSameValues, AStoppedWalkEndsAtThePairItStoppedAt) {
  const std::vector<std::string> values = {"A", "B", "A", "B", "A"};
  EXPECT_EQ(Walked(values, 1), (TPairs{{0, 2}}));
  EXPECT_EQ(Walked(values, 3), (TPairs{{0, 2}, {0, 4}, {1, 3}}));
}

TEST(LxSameValues, LaterRowsOfAValue) {
  TLxSameValues rows;
  for (const auto &[value, row] :
       std::vector<std::pair<std::string, size_t>>{{"A", 0}, {"B", 1}, {"A", 3}, {"A", 7}})
    rows.Add(value, row);
  const auto later = [&rows](const std::string &Value, size_t Row) {
    const auto s = rows.Later(Value, Row);
    return std::vector<size_t>(s.begin(), s.end());
  };
  EXPECT_EQ(later("A", 0), (std::vector<size_t>{3, 7}));
  EXPECT_EQ(later("A", 3), (std::vector<size_t>{7}));
  EXPECT_EQ(later("A", 5), (std::vector<size_t>{7})) << "a row between two of the value";
  EXPECT_TRUE(later("A", 7).empty());
  EXPECT_TRUE(later("C", 0).empty());
  std::vector<size_t> to = {1};
  rows.Append("A", 0, to);
  EXPECT_EQ(to, (std::vector<size_t>{1, 3, 7}));
}

} // namespace
