// The calculated lines of the 2014 and 2015 forms over the record's keys: each case gives the
// inputs, the button (or "Рассчитать все") and the lines it must leave.
#include "forms/eskhn/common/EshnLines.h"

#include <gtest/gtest.h>
#include <optional>

namespace eskhn {
namespace {

// The cases fill this by position, so the order of the members matters. Form stands last with a
// default, which lets the 2015 cases leave it out.
struct TLineCase {
  const char *Name;
  std::optional<TEshnRule> Rule; // none: "Рассчитать все"
  // Keys left out stand for lines not filled in; several cases rely on the rules counting those as
  // zero.
  TEshnValues In;
  // Only the lines named here are compared. A rule may write further ones: Base030 is also
  // expected to renew 050, 120 and 130 in the first case.
  TEshnValues Out;
  TEshnForms Form = ef2015;
};

// The tax is (030 - 040) * rate / 100: (50000 - 10000) * 6% = 2400, and an advance of 3000 leaves
// 0 in П1_004 and 600 in П1_005. The carry 130 is 010 - 040 + 120, so the full run gives 70000 -
// 50000 + 0 = 20000. That run keeps a typed 040, where Loss040 would put the smaller of base and
// losses. The 2013 form takes its advance from П1_003, not П1_002: 42000 against 50000 leaves 8000
// in П1_005.
TEST(EshnLinesTest, RulesComputeTheirLines) {
  using R = TEshnRule;
  // clang-format off
  const std::vector<TLineCase> cases = {
      {"expenses above income: no base, the loss of the period", R::Base030,
       {{"П2_010", "100000"}, {"П2_020", "120000"}, {"П2_045", "6.0"}},
       {{"П2_030", "0"}, {"П2_050", "0"}, {"П2.1_120", "20000"}, {"П2.1_130", "20000"}}},
      {"the tax less the advance to reduce", R::Tax050,
       {{"П2_030", "50000"}, {"П2_040", "10000"}, {"П2_045", "6.0"}, {"П1_002", "3000"}},
       {{"П2_050", "2400"}, {"П1_004", "0"}, {"П1_005", "600"}}},
      {"the tax above the advance to pay", R::Tax050,
       {{"П2_030", "50000"}, {"П2_045", "6.0"}, {"П1_002", "1000"}},
       {{"П2_050", "3000"}, {"П1_004", "2000"}, {"П1_005", "0"}}},
      {"1999.98 rounds to whole roubles", R::Tax050,
       {{"П2_030", "33333"}, {"П2_040", "0"}, {"П2_045", "6.0"}},
       {{"П2_050", "2000"}}},
      {"half a rouble rounds away from zero", R::Tax050,
       {{"П2_030", "25"}, {"П2_045", "6.0"}},
       {{"П2_050", "2"}}},
      {"the 2014 form taxes at 6 per cent whatever 045 holds", R::Tax050,
       {{"П2_030", "50000"}, {"П2_045", "10.0"}},
       {{"П2_050", "3000"}}, ef2014},
      {"2014: 61.5 rounds away from zero", R::Tax050,
       {{"П2_030", "1025"}, {"П2_040", "0"}}, {{"П2_050", "62"}}, ef2014},
      {"2014: 60.6 rounds up", R::Tax050, {{"П2_030", "1010"}}, {{"П2_050", "61"}}, ef2014},
      {"2014: a loss above the base leaves no tax", R::Tax050,
       {{"П2_030", "1000"}, {"П2_040", "1200"}}, {{"П2_050", "0"}}, ef2014},
      {"loss above the base: no tax", R::Tax050,
       {{"П2_030", "100"}, {"П2_040", "300"}, {"П2_045", "6.0"}},
       {{"П2_050", "0"}}},
      {"040 is the base when the losses are larger", R::Loss040,
       {{"П2_030", "5000"}, {"П2.1_010", "8000"}},
       {{"П2_040", "5000"}, {"П2.1_130", "3000"}}},
      {"040 is the losses when the base is larger", R::Loss040,
       {{"П2_030", "9000"}, {"П2.1_010", "8000"}},
       {{"П2_040", "8000"}, {"П2.1_130", "0"}}},
      {"130 is not bounded below", R::Carry130,
       {{"П2.1_010", "100"}, {"П2_040", "300"}, {"П2.1_120", "0"}},
       {{"П2.1_130", "-200"}}},
      {"010 sums the ten years carried in, not those carried out", R::Losses010,
       {{"П2.1_020", "1"}, {"П2.1_050", "2.5"}, {"П2.1_060", "10"}, {"П2.1_100", "100"},
        {"П2.1_110", "1000"}, {"П2.1_140", "99999"}},
       {{"П2.1_010", "1113.5"}, {"П2.1_130", "1113.5"}}},
      {"no losses write 0", R::Losses010, {}, {{"П2.1_010", "0"}, {"П2.1_130", "0"}}},
      {"120 is 0 when income equals expenses", R::Loss120,
       {{"П2_010", "500"}, {"П2_020", "500"}},
       {{"П2.1_120", "0"}}},
      {"all: base, losses, tax and the split; 040 as typed", std::nullopt,
       {{"П2_010", "300000"}, {"П2_020", "100000"}, {"П2_040", "50000"}, {"П2_045", "6.0"},
        {"П2.1_020", "30000"}, {"П2.1_030", "40000"}, {"П1_002", "4000"}},
       {{"П2_030", "200000"}, {"П2_040", "50000"}, {"П2_050", "9000"}, {"П1_004", "5000"},
        {"П1_005", "0"}, {"П2.1_010", "70000"}, {"П2.1_120", "0"}, {"П2.1_130", "20000"}}},
      {"2013: expenses above income", R::Base030,
       {{"П2_010", "1000000"}, {"П2_020", "1200000"}},
       {{"П2_030", "0"}, {"П2_050", "0"}, {"П2.1_120", "200000"}}, ef2013},
      {"2013: the advance of line 003 above the tax", R::Tax050,
       {{"П2_030", "1000000"}, {"П2_040", "300000"}, {"П1_003", "50000"}, {"П1_002", "45382000"}},
       {{"П2_050", "42000"}, {"П1_004", "0"}, {"П1_005", "8000"}}, ef2013},
      {"2013: 19999.98 rounds to 20000", R::Tax050, {{"П2_030", "333333"}}, {{"П2_050", "20000"}}, ef2013},
      {"2013: 050 leaves 130 alone", R::Tax050,
       {{"П2_030", "100"}, {"П2.1_010", "100"}, {"П2.1_130", "5"}}, {{"П2.1_130", "5"}}, ef2013},
      {"2013: no rows give 010 0", R::Losses010, {}, {{"П2.1_010", "0"}, {"П2.1_130", "0"}}, ef2013},
      {"2013: 130 is not bounded below", R::Carry130,
       {{"П2.1_010", "500000"}, {"П2_040", "700000"}, {"П2.1_120", "0"}},
       {{"П2.1_130", "-200000"}}, ef2013},
      {"2013: all on an empty declaration", std::nullopt, {},
       {{"П2_030", "0"}, {"П2_050", "0"}, {"П1_004", "0"}, {"П1_005", "0"}, {"П2.1_010", "0"},
        {"П2.1_120", "0"}, {"П2.1_130", "0"}}, ef2013},
  };
  // clang-format on
  for (const TLineCase &c : cases) {
    // The rules write into the values they read, so each case works on a copy and its inputs stay
    // as listed.
    TEshnValues v = c.In;
    if (c.Rule)
      EshnRun(*c.Rule, v, c.Form);
    else
      EshnRunAll(v, c.Form);
    // Values are compared as texts, so the format counts as well: "2000" would not match
    // "2000.00". An expected "0" requires the rule to write the line and not leave it blank. The
    // loop goes on after a mismatch, hence the case name and the key in the message.
    for (const auto &[key, value] : c.Out)
      EXPECT_EQ(v[key], value) << c.Name << ": " << key;
  }
}

} // namespace
} // namespace eskhn
