#pragma once
// The amounts of the 2013 declaration whose file the golden file holds: the file test writes
// them, the window test types them.
#include <string>
#include <utility>
#include <vector>

namespace eskhn {

inline const std::vector<std::pair<std::string, std::string>> &GoldenAmounts13() {
  static const std::vector<std::pair<std::string, std::string>> amounts = {
      {"П1_003", "4000"},    {"П1_004", "5000"},    {"П1_005", "0"},       {"П2_010", "300000"},
      {"П2_020", "100000"},  {"П2_030", "200000"},  {"П2_040", "50000"},   {"П2_050", "9000"},
      {"П2.1_010", "70000"}, {"П2.1_020Г", "2011"}, {"П2.1_020", "30000"}, {"П2.1_030Г", "2012"},
      {"П2.1_030", "40000"}, {"П2.1_120", "0"},     {"П2.1_130", "20000"}, {"П2.1_140Г", "2012"},
      {"П2.1_140", "20000"}};
  return amounts;
}

} // namespace eskhn
