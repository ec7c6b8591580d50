// Every change of kind the 2014 and 2015 calculation modules offer, over a report with a distinct
// value in every key of section 2.1 (two tariffs), section 3 and the title: what the pair does not
// touch stays byte for byte, the year and period included.
#include "forms/common/tests/fixtures/KindPairChecks.h"
#include "forms/pfr/PfrCalc14a/KindChange.h"
#include "forms/pfr/PfrCalc15a/KindChange.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsFile.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using TValues = TKindValues;

const char *const Columns[] = {"K3", "K3b", "K4", "K5", "K6"};

std::vector<std::string> Section21Rows() {
  std::vector<std::string> rows;
  for (int r = 200; r <= 216; ++r)
    if (r != 209)
      rows.push_back(std::to_string(r));
  return rows;
}

std::vector<std::string> Section3Names() {
  std::vector<std::string> names = {"R32ok"};
  for (const char *c : {"k3", "k4", "k5", "k6"})
    for (const char *r : {"321", "322", "323"})
      names.push_back(std::string("R32s") + r + c);
  names.push_back("R33ok");
  for (int r = 331; r <= 336; ++r)
    for (const char *c : {"k3", "k3b", "k4", "k5", "k6"})
      names.push_back("R33s" + std::to_string(r) + c);
  for (const char *n : {"R35ok", "R35_Н", "R35_Э", "R35_У"})
    names.push_back(n);
  return names;
}

// Two tariffs with every row of section 2.1, section 3 of the 2014 form, and the title.
TValues Report() {
  TValues v = {{"NumKorrect", {"2"}},
               {"Year", {"2015"}},
               {"Period", {"06"}},
               {"Pach", {"00017"}},
               {"RegNum", {"087-101-012345"}},
               {"R34ok", {"1"}},
               {"1_100_3", {"1500.00"}},
               {"Kod", {"01", "03"}}};
  int n = 0;
  for (const std::string &row : Section21Rows())
    for (const char *c : Columns) {
      ++n;
      v["R2S" + row + c] = {" " + std::to_string(n) + ".00", std::to_string(n) + ".50 "};
    }
  n = 0;
  for (const std::string &name : Section3Names())
    v[name] = {std::to_string(++n)};
  return v;
}

std::string Trimmed(const std::string &S) {
  const size_t b = S.find_first_not_of(' '), e = S.find_last_not_of(' ');
  return b == std::string::npos ? "" : S.substr(b, e - b + 1);
}

// Both ways: the correction number "0" and section 3 gone; row 213 emptied (one blank), and
// row 216 takes row 207 trimmed (to 2015) or is emptied (to 2014).
TValues Converted(TValues V, bool To2015) {
  V["NumKorrect"] = {"0"};
  for (const char *c : Columns) {
    V[std::string("R2S213") + c] = {" ", " "};
    std::vector<std::string> moved = {" ", " "};
    if (To2015)
      for (size_t t = 0; t < 2; ++t)
        moved[t] = Trimmed(V[std::string("R2S207") + c][t]);
    V[std::string("R2S216") + c] = moved;
  }
  for (const std::string &name : Section3Names())
    V.erase(name);
  return V;
}

// A 2013 report: the title, section 1 with its balance row 150, sections 2.1 to 2.5, 3.1 and 4.
TValues Report2013() {
  TValues v = Report();
  v.insert({{"Year", {"2013"}},       {"Period", {"06"}},        {"Firm", {"ПАО Ромашка"}},
            {"INN", {"7707083893"}},  {"1_150_3", {"-1500.00"}}, {"1_150_4", {"1.00"}},
            {"1_150_5", {"2.00"}},    {"1_150_6", {"3.00"}},     {"1_150_7", {"4.00"}},
            {"1_100_2a", {"9.00"}},   {"1_110_2a", {"5.00"}},    {"1_110_3", {"6.00"}},
            {"1_11B_5", {"7.00"}},    {"1_121_4", {"8.00"}},     {"1_130_3", {"10.00"}},
            {"1_145_7", {"11.00"}},   {"1_160_3", {"12.00"}},    {"R22S220K3", {"13.00"}},
            {"R23S235K6", {"14.00"}}, {"R24Osn", {"1"}},         {"R24Rez", {"2"}},
            {"R24S240K3", {"15.00"}}, {"R25s251k3", {"16.00"}},  {"R31ok", {"1"}},
            {"R31_Ф", {"ОРЛОВ"}},     {"R31_у", {"17.00"}},      {"R4ok", {"1"}},
            {"R4_ОМС", {"18.00"}}});
  v["Year"] = {"2013"};
  v["Period"] = {"06"};
  return v;
}

// 2013 to 2014: the first quarter of 2014, correction "0", no pack; section 1 anew from row
// 150's balance with "Х" in its closed cells; sections 2.1 to 2.4 (tariff codes with their
// rows), 3.1 and 4 gone; the title, section 2.5 and section 3 kept.
TValues To2014(TValues V) {
  V["NumKorrect"] = {"0"};
  V["Period"] = {"03"};
  V["Year"] = {"2014"};
  V.erase("Pach");
  const TValues source = V;
  for (const char *row : {"00", "10", "1B", "11", "12", "13", "14", "20", "21", "30", "40", "4B",
                          "41", "42", "43", "44", "45", "50"})
    for (const char *c : {"2a", "3", "4", "5", "6", "7"})
      V.erase(std::string("1_1") + row + "_" + c);
  V["1_100_2a"] = source.at("1_150_3");
  for (const char *c : {"4", "5", "6", "7"})
    V[std::string("1_100_") + c] = source.at(std::string("1_150_") + c);
  for (const char *row : {"110", "11B", "111", "112", "113", "114"})
    for (const char *c : {"3", "4"})
      V[std::string("1_") + row + "_" + c] = {"Х"};
  for (const char *c : {"4", "5", "6", "7"})
    V[std::string("1_121_") + c] = {"Х"};
  std::erase_if(V, [](const auto &I) {
    const std::string &k = I.first;
    return k == "Kod" || k.starts_with("R2S") || k.starts_with("R22S") || k.starts_with("R23S") ||
           k.starts_with("R24") || k.starts_with("R31") || k.starts_with("R4");
  });
  return V;
}

struct TPairCase {
  const char *Module;
  std::function<TKindTable()> Table;
  const char *From, *To;
  std::function<TValues(TValues)> Expected; // empty: refused, the file untouched
  std::function<TValues()> Source = Report;
};

const TPairCase Pairs[] = {
    {"PfrCalc15a", pfrcalc15a::KindTable, "PfrCalc14a", "PfrCalc13a", {}},
    {"PfrCalc15a", pfrcalc15a::KindTable, "PfrCalc14a", "PfrCalc15a",
     [](TValues V) { return Converted(std::move(V), true); }},
    {"PfrCalc15a", pfrcalc15a::KindTable, "PfrCalc15a", "PfrCalc14a",
     [](TValues V) { return Converted(std::move(V), false); }},
    {"PfrCalc14a", pfrcalc14a::KindTable, "PfrCalc13a", "PfrCalc12a", {}, Report2013},
    {"PfrCalc14a", pfrcalc14a::KindTable, "PfrCalc14a", "PfrCalc13a", {}},
    {"PfrCalc14a", pfrcalc14a::KindTable, "PfrCalc13a", "PfrCalc14a", To2014, Report2013},
};

TEST(PfrKindPairs, EveryPairKeepsWhatItDoesNotChange) {
  for (const TPairCase &c : Pairs) {
    SCOPED_TRACE(std::string(c.Module) + ": " + c.From + " -> " + c.To);
    ExpectKindPair(c.Table(), c.From, c.To, c.Source(), c.Expected, bool(c.Expected));
  }
}

TEST(PfrKindPairs, TheTableHoldsEveryOfferedPair) {
  ExpectKindTablesCovered(
      {{"PfrCalc15a", pfrcalc15a::KindTable}, {"PfrCalc14a", pfrcalc14a::KindTable}}, Pairs);
}

} // namespace
