// Every change of kind the 2007 to 2018 declaration modules offer, over a declaration of the
// source form with a distinct value in every key it keeps: what the target form also keeps
// stays byte for byte, the year, period, date and correction number included; what the pair
// renames, drops or fills is done as the pair says, and nothing else changes.
#include "forms/common/tests/fixtures/KindPairChecks.h"
#include "forms/envd/ImputedDecl07a/Edition.h"
#include "forms/envd/ImputedDecl08a/Edition.h"
#include "forms/envd/ImputedDecl09a/Edition.h"
#include "forms/envd/ImputedDecl10a/Edition.h"
#include "forms/envd/ImputedDecl12a/Edition.h"
#include "forms/envd/ImputedDecl13a/Edition.h"
#include "forms/envd/ImputedDecl15a/Edition.h"
#include "forms/envd/ImputedDecl16a/Edition.h"
#include "forms/envd/ImputedDecl17a/Edition.h"
#include "forms/envd/ImputedDecl18a/Edition.h"
#include "forms/envd/common/tests/KindDeclarations.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsFile.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using namespace envdkinddecls;

// A declaration of the 2006 to 2010 forms: the sender, the document, Section 1, one page of
// Section 2 for each activity code given, keyed by page, Section 3 and two tax-calculation
// sheets.
TValues DeclarationOlder(const std::string &Year, const std::vector<std::string> &Codes) {
  TValues v = {{"Ф_ИНН", {"7707083893"}},
               {"Ф_КПП", {"770701001"}},
               {"Ф_ЮН", {"ПАО Ромашка"}},
               {"Ф_Л", {"1"}},
               {"Ф_ПФ", {"Сидорова"}},
               {"Д_Г", {Year}},
               {"Д_П", {"3"}},
               {"Д_Д", {Year + "0420"}},
               {"Д_Н", {"1"}},
               {"П1_020", {"18210502010021000110"}},
               {"П1_030", {"45382000"}},
               {"П1_040", {"6068"}},
               {"П2Ч", {std::to_string(Codes.size())}},
               {"П31Ч", {"2"}},
               {"П31_0_10", {"5000"}},
               {"П31_1_10", {"6000"}}};
  const char *const lines[] = {"30",  "40",  "501", "502", "503", "601", "602", "603",
                               "701", "702", "703", "80",  "90",  "100", "110", "200",
                               "201", "202", "203", "204", "205", "206", "207", "208"};
  for (size_t sheet = 0; sheet < Codes.size(); ++sheet) {
    const std::string page = "П2_" + std::to_string(sheet) + "_";
    v[page + "10"] = {Codes[sheet]};
    int n = 0;
    for (const char *line : lines)
      v[page + line] = {std::to_string(sheet + 1) + "-" + std::to_string(++n)};
  }
  for (const char *k : {"П3_10", "П3_20", "П3_30", "П3_40", "П3_50", "П3_60"})
    v[k] = {std::string(k) + "-0"};
  return v;
}

// Every page's K1 := K1; the activity codes as given (none: as they were); Section 3 dropped or
// kept; the editor recalculates.
std::function<TValues(TValues)> OlderChanged(std::string K1, std::vector<std::string> Codes = {},
                                             bool Section3Dropped = false) {
  return [=](TValues V) {
    const int sheets = std::stoi(V.at("П2Ч").front());
    for (int i = 0; i < sheets; ++i) {
      V["П2_" + std::to_string(i) + "_80"] = {K1};
      if (!Codes.empty())
        V["П2_" + std::to_string(i) + "_10"] = {Codes[size_t(i)]};
    }
    if (Section3Dropped)
      for (const char *k : {"П3_10", "П3_20", "П3_30", "П3_40", "П3_50", "П3_60"})
        V.erase(k);
    return Flagged(V);
  };
}

// Loaded and saved again: every value as it was, no recalculation.
TValues OlderUnchanged(TValues V) { return V; }

// The 2007 codes 6, 5 and 16 and one the list does not hold; the 2008 codes 20, 7, 3 and an
// empty one (a blank).
TValues Declaration07() { return DeclarationOlder("2007", {"06", "05", "16", "99"}); }
TValues Declaration08() { return DeclarationOlder("2008", {"20", "07", "03", " "}); }
TValues Declaration09() { return DeclarationOlder("2009", {"20", "07", "03"}); }

struct TPairCase {
  const char *Module;
  std::function<TKindTable()> Table;
  const char *From, *To;
  std::function<TValues()> Source;
  std::function<TValues(TValues)> Expected; // empty: the file is not touched
  bool Changes = true;
};

const TPairCase Pairs[] = {
    {"ImputedDecl07a", imputeddecl07a::KindChanges, "ImputedDecl06a", "ImputedDecl07a",
     [] {
       return DeclarationOlder("2006", {"06", "05"});
     },
     OlderChanged("1.096")},
    {"ImputedDecl07a", imputeddecl07a::KindChanges, "ImputedDecl07a", "ImputedDecl06a",
     Declaration07, OlderUnchanged},
    {"ImputedDecl08a", imputeddecl08a::KindChanges, "ImputedDecl07a", "ImputedDecl08a",
     Declaration07, OlderChanged("1.081", {"07", "05", "18", "01"})},
    {"ImputedDecl08a", imputeddecl08a::KindChanges, "ImputedDecl08a", "ImputedDecl07a",
     Declaration08, OlderChanged("1.096", {"16", "06", "03", "01"})},
    {"ImputedDecl08a", imputeddecl08a::KindChanges, "ImputedDecl07a", "ImputedDecl06a",
     Declaration07, OlderUnchanged},
    {"ImputedDecl09a", imputeddecl09a::KindChanges, "ImputedDecl08a", "ImputedDecl09a",
     Declaration08, OlderChanged("1.148", {}, true)},
    {"ImputedDecl09a", imputeddecl09a::KindChanges, "ImputedDecl09a", "ImputedDecl08a",
     Declaration09, OlderChanged("1.081", {}, true)},
    {"ImputedDecl09a", imputeddecl09a::KindChanges, "ImputedDecl08a", "ImputedDecl07a",
     Declaration08, OlderChanged("1.096", {"16", "06", "03", "01"})},
    {"ImputedDecl10a", imputeddecl10a::KindChanges, "ImputedDecl09a", "ImputedDecl08a",
     Declaration09, OlderChanged("1.081", {}, true)},
    {"ImputedDecl10a", imputeddecl10a::KindChanges, "ImputedDecl09a", "ImputedDecl10a",
     Declaration09, OlderChanged("1.295", {}, true)},
    {"ImputedDecl10a", imputeddecl10a::KindChanges, "ImputedDecl10a", "ImputedDecl09a",
     [] {
       return DeclarationOlder("2010", {"03", "07"});
     },
     OlderChanged("1.148", {}, true)},
    {"ImputedDecl12a", imputeddecl12a::KindChanges, "ImputedDecl10a", "ImputedDecl09a",
     Declaration10, To2009},
    {"ImputedDecl12a", imputeddecl12a::KindChanges, "ImputedDecl10a", "ImputedDecl12a",
     Declaration10, To2012},
    {"ImputedDecl12a",
     imputeddecl12a::KindChanges,
     "ImputedDecl12a",
     "ImputedDecl10a",
     Declaration13,
     {},
     false},
    {"ImputedDecl13a",
     imputeddecl13a::KindChanges,
     "ImputedDecl12a",
     "ImputedDecl13a",
     Declaration13,
     {}},
    {"ImputedDecl13a",
     imputeddecl13a::KindChanges,
     "ImputedDecl13a",
     "ImputedDecl12a",
     Declaration13,
     {}},
    {"ImputedDecl13a",
     imputeddecl13a::KindChanges,
     "ImputedDecl12a",
     "ImputedDecl10a",
     Declaration13,
     {},
     false},
    {"ImputedDecl15a",
     imputeddecl15a::KindChanges,
     "ImputedDecl13a",
     "ImputedDecl12a",
     Declaration13,
     {}},
    {"ImputedDecl15a", imputeddecl15a::KindChanges, "ImputedDecl13a", "ImputedDecl15a",
     Declaration13, To2015},
    {"ImputedDecl15a", imputeddecl15a::KindChanges, "ImputedDecl15a", "ImputedDecl13a",
     Declaration15, To2013},
    {"ImputedDecl16a", imputeddecl16a::KindChanges, "ImputedDecl15a", "ImputedDecl13a",
     Declaration15, To2013},
    // Each page gets the rate 15.0 unless it has one; a blank one is none.
    {"ImputedDecl16a", imputeddecl16a::KindChanges, "ImputedDecl15a", "ImputedDecl16a",
     [] {
       TValues v = Declaration15();
       v["П2_%"] = {"7.5"};
       return v;
     },
     [](TValues V) {
       V["П2_%"] = {"7.5", "15.0"};
       V["~ПЕРЕРАСЧЕТ!"] = {"1"};
       return V;
     }},
    {"ImputedDecl16a", imputeddecl16a::KindChanges, "ImputedDecl16a", "ImputedDecl15a",
     Declaration16,
     [](TValues V) {
       V.erase("П2_%");
       V["~ПЕРЕРАСЧЕТ!"] = {"1"};
       return V;
     }},
    {"ImputedDecl17a", imputeddecl17a::KindChanges, "ImputedDecl16a", "ImputedDecl15a",
     Declaration16,
     [](TValues V) {
       V.erase("П2_%");
       return Flagged(V);
     }},
    {"ImputedDecl17a", imputeddecl17a::KindChanges, "ImputedDecl16a", "ImputedDecl17a",
     Declaration16, Flagged},
    {"ImputedDecl17a", imputeddecl17a::KindChanges, "ImputedDecl17a", "ImputedDecl16a",
     Declaration17, Flagged},
    {"ImputedDecl18a", imputeddecl18a::KindChanges, "ImputedDecl17a", "ImputedDecl16a",
     Declaration17, Flagged},
    {"ImputedDecl18a", imputeddecl18a::KindChanges, "ImputedDecl17a", "ImputedDecl18a",
     Declaration17, KktFirstDropped},
    {"ImputedDecl18a", imputeddecl18a::KindChanges, "ImputedDecl18a", "ImputedDecl17a",
     Declaration17, KktFirstDropped},
};

TEST(EnvdKindPairs, EveryPairKeepsWhatItDoesNotChange) {
  for (const TPairCase &c : Pairs) {
    SCOPED_TRACE(std::string(c.Module) + ": " + c.From + " -> " + c.To);
    ExpectKindPair(c.Table(), c.From, c.To, c.Source(), c.Expected, c.Changes);
  }
}

// Every kind these modules offer, and every pair of their tables, is a row above.
TEST(EnvdKindPairs, TheTableHoldsEveryOfferedPair) {
  ExpectKindTablesCovered({{"ImputedDecl07a", imputeddecl07a::KindChanges},
                           {"ImputedDecl08a", imputeddecl08a::KindChanges},
                           {"ImputedDecl09a", imputeddecl09a::KindChanges},
                           {"ImputedDecl10a", imputeddecl10a::KindChanges},
                           {"ImputedDecl12a", imputeddecl12a::KindChanges},
                           {"ImputedDecl13a", imputeddecl13a::KindChanges},
                           {"ImputedDecl15a", imputeddecl15a::KindChanges},
                           {"ImputedDecl16a", imputeddecl16a::KindChanges},
                           {"ImputedDecl17a", imputeddecl17a::KindChanges},
                           {"ImputedDecl18a", imputeddecl18a::KindChanges}},
                          Pairs);
}

} // namespace
