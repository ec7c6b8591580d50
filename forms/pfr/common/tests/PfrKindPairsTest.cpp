// Every change of kind the RSV-1 calculation modules of 2012 to 2015 and the RSV-2 module of 2015
// offer, over a report with a distinct value in every key its form stores: what the pair does
// not touch stays byte for byte, the year and period included.
#include "forms/common/tests/fixtures/KindPairChecks.h"
#include "forms/pfr/PfrCalc12a/KindChange.h"
#include "forms/pfr/PfrCalc13a/KindChange.h"
#include "forms/pfr/PfrCalc14a/KindChange.h"
#include "forms/pfr/PfrCalc15a/KindChange.h"
#include "forms/pfr/PfrFarmCalc15a/KindChange.h"
#include "forms/pfr/common/tests/PfrKindDocs.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsFile.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using namespace pfrkinddocs;

// Runs single conversions between report kinds and checks both the result and what stays
// unchanged. Each row names a module's table, the two kinds, a function that builds the source
// document and one that turns that document into the expected result. The first test walks the
// rows through the shared pair check, and the second holds the same rows against the modules'
// whole tables. A row that stops at Expected takes Report as its source.
struct TPairCase {
  const char *Module;
  std::function<TKindTable()> Table;
  const char *From, *To;
  std::function<TValues(TValues)> Expected; // empty: refused, the file untouched
  std::function<TValues()> Source = Report;
};

// The two rows from PfrFarmCalc12a both put the closing balance in R1s100k3, for different
// reasons: 1500.00 because the source year is 2014, and -200.00 of 2013 because it is negative.
const TPairCase Pairs[] = {
    {"PfrCalc15a", pfrcalc15a::KindTable, "PfrCalc14a", "PfrCalc13a", {}},
    {"PfrCalc15a", pfrcalc15a::KindTable, "PfrCalc14a", "PfrCalc15a",
     [](TValues V) { return Converted(std::move(V), true); }},
    {"PfrCalc15a", pfrcalc15a::KindTable, "PfrCalc15a", "PfrCalc14a",
     [](TValues V) { return Converted(std::move(V), false); }},
    {"PfrCalc14a", pfrcalc14a::KindTable, "PfrCalc13a", "PfrCalc12a", {}, Report2013},
    {"PfrCalc14a", pfrcalc14a::KindTable, "PfrCalc14a", "PfrCalc13a", {}},
    {"PfrCalc14a", pfrcalc14a::KindTable, "PfrCalc13a", "PfrCalc14a", To2014, Report2013},
    {"PfrCalc13a", pfrcalc13a::KindTable, "PfrCalc12a", "PfrCalc13a", To2013, Report2012},
    {"PfrCalc13a", pfrcalc13a::KindTable, "PfrCalc12a", "PfrCalc10a", {}, Report2012},
    {"PfrCalc13a", pfrcalc13a::KindTable, "PfrCalc13a", "PfrCalc12a", {}, Report2012},
    {"PfrCalc12a", pfrcalc12a::KindTable, "PfrCalc10a", "PfrCalc12a", From2010, Report2010},
    {"PfrCalc12a", pfrcalc12a::KindTable, "PfrCalc12a", "PfrCalc10a", {}, Report2012},
    {"PfrFarmCalc15a", pfrfarmcalc15a::KindChanges, "PfrFarmCalc12a", "PfrFarmCalc15a", FarmTo2015,
     [] { return Farm2012("2014", "1500.00"); }},
    {"PfrFarmCalc15a", pfrfarmcalc15a::KindChanges, "PfrFarmCalc12a", "PfrFarmCalc15a", FarmTo2015,
     [] { return Farm2012("2013", "-200.00"); }},
    {"PfrFarmCalc15a", pfrfarmcalc15a::KindChanges, "PfrFarmCalc15a", "PfrFarmCalc12a", FarmTo2012,
     Farm2015},
};

TEST(PfrKindPairs, EveryPairKeepsWhatItDoesNotChange) {
  for (const TPairCase &c : Pairs) {
    SCOPED_TRACE(std::string(c.Module) + ": " + c.From + " -> " + c.To);
    // Source() builds a new document for each row, so nothing carries over from one pair to the
    // next. An empty std::function converts to false, so the last argument marks the rows ending
    // in {} as refusals.
    ExpectKindPair(c.Table(), c.From, c.To, c.Source(), c.Expected, bool(c.Expected));
  }
}

TEST(PfrKindPairs, TheTableHoldsEveryOfferedPair) {
  // The names are spelled as in the Module field of Pairs. A module added to the rows needs its
  // table listed here too.
  ExpectKindTablesCovered({{"PfrCalc15a", pfrcalc15a::KindTable},
                           {"PfrCalc14a", pfrcalc14a::KindTable},
                           {"PfrCalc13a", pfrcalc13a::KindTable},
                           {"PfrCalc12a", pfrcalc12a::KindTable},
                           {"PfrFarmCalc15a", pfrfarmcalc15a::KindChanges}},
                          Pairs);
}

} // namespace
