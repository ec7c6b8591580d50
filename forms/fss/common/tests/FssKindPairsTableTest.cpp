// Every change of kind the Form-4 modules offer, over a report with its title, its period and
// its correction number and values in the tables each conversion reads: the kind alone and the
// refusals leave the file byte for byte; a conversion leaves the period, the year and the
// correction number as they were, but where it drops the correction number itself.
#include "forms/common/tests/fixtures/KindPairChecks.h"
#include "forms/fss/FssCalc11a/Tables.h"
#include "forms/fss/FssCalc12a/Tables.h"
#include "forms/fss/FssCalc13a/Tables.h"
#include "forms/fss/FssCalc14a/Tables.h"
#include "forms/fss/FssCalc15a/Tables.h"
#include "forms/fss/FssCalc16a/Tables.h"
#include "forms/fss/FssCalc16b/Tables.h"
#include "forms/fss/FssCalc17a/Tables.h"
#include "forms/fss/FssCalc17b/Tables.h"

#include <gtest/gtest.h>

namespace {

// The title a report keeps whatever its form: the period and its month, the year, the
// correction number and the registration number.
const TKindValues Title = {
    {"ПЕР", {"06"}}, {"МЕЖ", {"1"}}, {"ГОД", {"2016"}}, {"НКР", {"2"}}, {"РЕГ", {"0101234567"}}};

// A report with values in the tables the conversions move or drop.
TKindValues Report() {
  TKindValues v = Title;
  for (const char *key : {"T1s2c3", "T3s1c3", "T3s5c3", "T3s8c3", "T6s1c3", "T6s2kB", "T6s3k3",
                          "T61s1c3", "R2T61ok", "T7s19c3", "T7s9c3", "T7s2B", "T2s1c1"})
    v[key] = {std::string(key) + "=1"};
  return v;
}

struct TPairCase {
  const char *Module;
  std::function<TKindTable()> Table;
  const char *From, *To;
  bool Converts;
  bool Changes = true;
  const char *Dropped = nullptr; // the title key the conversion drops
};

template <const TKindTable &(*Of)()> TKindTable Copy() { return Of(); }

const TPairCase Pairs[] = {
    {"FssCalc12a", Copy<fsscalc12a::KindChanges>, "FssCalc11a", "FssCalc12a", false},
    {"FssCalc12a", Copy<fsscalc12a::KindChanges>, "FssCalc12a", "FssCalc11a", false, false},
    {"FssCalc11a", Copy<fsscalc11a::KindChanges>, "FssCalc11a", "FssCalc12a", false},
    {"FssCalc11a", Copy<fsscalc11a::KindChanges>, "FssCalc12a", "FssCalc11a", false, false},
    {"FssCalc13a", Copy<fsscalc13a::KindChanges>, "FssCalc11a", "FssCalc12a", false},
    {"FssCalc13a", Copy<fsscalc13a::KindChanges>, "FssCalc12a", "FssCalc11a", false, false},
    {"FssCalc14a", Copy<fsscalc14a::KindChanges>, "FssCalc13a", "FssCalc14a", false},
    {"FssCalc14a", Copy<fsscalc14a::KindChanges>, "FssCalc13a", "FssCalc12a", false},
    {"FssCalc14a", Copy<fsscalc14a::KindChanges>, "FssCalc14a", "FssCalc13a", false},
    // The correction number goes into the 2015 form.
    {"FssCalc15a", Copy<fsscalc15a::KindChanges>, "FssCalc14a", "FssCalc15a", true, true, "НКР"},
    {"FssCalc15a", Copy<fsscalc15a::KindChanges>, "FssCalc15a", "FssCalc14a", true},
    {"FssCalc15a", Copy<fsscalc15a::KindChanges>, "FssCalc14a", "FssCalc13a", false},
    {"FssCalc16a", Copy<fsscalc16a::KindChanges>, "FssCalc15a", "FssCalc16a", true},
    {"FssCalc16a", Copy<fsscalc16a::KindChanges>, "FssCalc15a", "FssCalc14a", true},
    {"FssCalc16a", Copy<fsscalc16a::KindChanges>, "FssCalc16a", "FssCalc15a", true},
    {"FssCalc16b", Copy<fsscalc16b::KindChanges>, "FssCalc16a", "FssCalc16b", true},
    {"FssCalc16b", Copy<fsscalc16b::KindChanges>, "FssCalc16a", "FssCalc15a", true},
    {"FssCalc16b", Copy<fsscalc16b::KindChanges>, "FssCalc16b", "FssCalc16a", true},
    {"FssCalc17a", Copy<fsscalc17a::KindChanges>, "FssCalc16b", "FssCalc17a", true},
    {"FssCalc17a", Copy<fsscalc17a::KindChanges>, "FssCalc16b", "FssCalc16a", true},
    {"FssCalc17a", Copy<fsscalc17a::KindChanges>, "FssCalc17a", "FssCalc16b", true},
    {"FssCalc17b", Copy<fsscalc17b::KindChanges>, "FssCalc17a", "FssCalc17b", true},
    {"FssCalc17b", Copy<fsscalc17b::KindChanges>, "FssCalc17a", "FssCalc16b", true},
    {"FssCalc17b", Copy<fsscalc17b::KindChanges>, "FssCalc17b", "FssCalc17a", true},
};

TEST(FssKindPairsTable, EveryPairKeepsThePeriodAndWhatItDoesNotChange) {
  for (const TPairCase &c : Pairs) {
    SCOPED_TRACE(std::string(c.Module) + ": " + c.From + " -> " + c.To);
    if (!c.Converts) {
      ExpectKindPair(c.Table(), c.From, c.To, Report(), {}, c.Changes);
      continue;
    }
    // What a conversion does to the tables is its own module's test; the title stays.
    TKindValues kept = Title;
    if (c.Dropped)
      kept[c.Dropped] = {"(none)"};
    ExpectKindPair(
        c.Table(), c.From, c.To, Report(), [&kept](TKindValues) { return kept; }, true, true);
  }
}

TEST(FssKindPairsTable, TheTableHoldsEveryOfferedPair) {
  ExpectKindTablesCovered({{"FssCalc11a", Copy<fsscalc11a::KindChanges>},
                           {"FssCalc12a", Copy<fsscalc12a::KindChanges>},
                           {"FssCalc13a", Copy<fsscalc13a::KindChanges>},
                           {"FssCalc14a", Copy<fsscalc14a::KindChanges>},
                           {"FssCalc15a", Copy<fsscalc15a::KindChanges>},
                           {"FssCalc16a", Copy<fsscalc16a::KindChanges>},
                           {"FssCalc16b", Copy<fsscalc16b::KindChanges>},
                           {"FssCalc17a", Copy<fsscalc17a::KindChanges>},
                           {"FssCalc17b", Copy<fsscalc17b::KindChanges>}},
                          Pairs);
}

} // namespace
