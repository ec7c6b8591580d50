// Every change of kind the 2013 to 2015 declaration modules offer, over a declaration with a
// distinct value in every key of every line, Section 3, the object of taxation, the sender and
// the document (year, period, date, correction number): the kind alone leaves the file as it
// was; the conversions between 2014 and 2015 take away the 2015 lines the other form lacks and
// ask for the recalculation, and nothing else changes.
#include "forms/common/tests/fixtures/KindPairChecks.h"
#include "forms/usn/SimpleDecl13a/Edition.h"
#include "forms/usn/SimpleDecl14a/Edition.h"
#include "forms/usn/SimpleDecl15a/Edition.h"
#include "forms/usn/common/UsnKeys.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsFile.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace {

using TValues = TKindValues;

TValues Declaration() {
  TValues v = {
      {"Ф_ИНН", {"500100732259"}}, {"Ф_ФНСк", {"5001"}}, {"Д_Г", {"2014"}},         {"Д_П", {"34"}},
      {"Д_Д", {"20150325"}},       {"Д_Н", {"1"}},       {usn::UsnObjectKey, {"1"}}};
  int n = 0;
  for (const usn::TUsnRow &row : usn::UsnRows())
    for (const std::string &key : row.Keys)
      v[key] = {std::to_string(++n)};
  for (const std::string &key : usn::UsnSection3Keys)
    v[key].push_back("с" + std::to_string(++n));
  // The 2015 lines the 2014 form lacks, whatever the form of the source.
  for (const char *key : {"R21s120k3", "R212ok", "R212s110k1", "R212t0k3", "R212s160k3"})
    v[key] = {"в" + std::to_string(++n)};
  return v;
}

// Lines 120 to 123 of 2.1.1 and Section 2.1.2, but the trade fee paid per quarter.
TValues Converted(TValues V) {
  for (const std::string &key : usn::UsnChangeRemovedKeys())
    V.erase(key);
  for (const char *key : {"R21s120k3", "R21s123k3", "R212ok", "R212s110k1", "R212t0k3"})
    EXPECT_EQ(V.count(key), 0u) << key;
  V["~ПЕРЕРАСЧЕТ!"] = {"1"};
  return V;
}

struct TPairCase {
  const char *Module;
  std::function<TKindTable()> Table;
  const char *From, *To;
  bool Converts;
};

const TPairCase Pairs[] = {
    {"SimpleDecl13a", simpledecl13a::KindChanges, "SimpleDecl10a", "SimpleDecl09a", false},
    {"SimpleDecl13a", simpledecl13a::KindChanges, "SimpleDecl10a", "SimpleDecl13a", false},
    {"SimpleDecl13a", simpledecl13a::KindChanges, "SimpleDecl13a", "SimpleDecl10a", false},
    {"SimpleDecl14a", simpledecl14a::KindChanges, "SimpleDecl13a", "SimpleDecl10a", false},
    {"SimpleDecl14a", simpledecl14a::KindChanges, "SimpleDecl13a", "SimpleDecl14a", false},
    {"SimpleDecl14a", simpledecl14a::KindChanges, "SimpleDecl14a", "SimpleDecl13a", false},
    {"SimpleDecl15a", simpledecl15a::KindChanges, "SimpleDecl14a", "SimpleDecl13a", false},
    {"SimpleDecl15a", simpledecl15a::KindChanges, "SimpleDecl14a", "SimpleDecl15a", true},
    {"SimpleDecl15a", simpledecl15a::KindChanges, "SimpleDecl15a", "SimpleDecl14a", true},
};

TEST(UsnKindPairs, EveryPairKeepsWhatItDoesNotChange) {
  for (const TPairCase &c : Pairs) {
    SCOPED_TRACE(std::string(c.Module) + ": " + c.From + " -> " + c.To);
    ExpectKindPair(c.Table(), c.From, c.To, Declaration(),
                   c.Converts ? Converted : std::function<TValues(TValues)>());
  }
}

TEST(UsnKindPairs, TheTableHoldsEveryOfferedPair) {
  ExpectKindTablesCovered({{"SimpleDecl13a", simpledecl13a::KindChanges},
                           {"SimpleDecl14a", simpledecl14a::KindChanges},
                           {"SimpleDecl15a", simpledecl15a::KindChanges}},
                          Pairs);
}

} // namespace
