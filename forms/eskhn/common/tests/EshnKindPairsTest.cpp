// Every change of kind the 2013 to 2015 agricultural declaration modules offer, over a
// declaration of the source form with a value in every key the pair reads or writes and others
// beside them: what the pair does not change stays byte for byte, the year, period, date and
// correction number included.
#include "forms/common/Host.h"
#include "forms/common/tests/fixtures/KindPairChecks.h"
#include "forms/eskhn/AgriDecl13a/Edition.h"
#include "forms/eskhn/AgriDecl14a/Edition.h"
#include "forms/eskhn/AgriDecl15a/Edition.h"
#include "forms/eskhn/common/EshnKeys.h"
#include "forms/eskhn/common/EshnKinds.h"
#include "forms/fns/common/tests/TaxKindReopenFixture.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsFile.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QDialog>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace {

using TValues = TKindValues;

// What every form keeps, the place code as the 2014 and 2015 forms store it.
TValues Declaration(const char *Place) {
  return {{"Ф_ИНН", {"500100732259"}},
          {"Ф_ПН", {"Доверенность 7"}},
          {"Ф_ПИНН", {"7707083893"}},
          {"Ф_ПКПП", {"770701001"}},
          {"Д_Г", {"2014"}},
          {"Д_П", {"34"}},
          {"Д_Д", {"20150325"}},
          {"Д_Н", {"2"}},
          {"Д_М", {Place}},
          {"П1_001", {"первый"}},
          {"П1_002", {"второй"}},
          {"П1_003", {"третий"}},
          {"П1_010", {"18210503010011000110"}},
          {"П2_010", {"1500000"}},
          {"П2_040", {"900000"}},
          {eskhn::EshnSection3Presence, {"1"}},
          {"П3_010", {"45000"}}};
}
TValues Of2014() {
  TValues v = Declaration("214");
  v.insert({{"Ф_Птип", {"0"}}, {"Ф_ПЪ", {"1"}}});
  return v;
}
TValues Of2015() {
  TValues v = Of2014();
  v[eskhn::EshnRateKey] = {"4.0"};
  return v;
}
TValues Of2013() {
  TValues v = Declaration("1");
  v.insert({{"Ф_ПЮЛ", {"1"}}, {"Ф_ПФЛ", {"1"}}});
  return v;
}

TValues Flagged(TValues V) {
  V["~ПЕРЕРАСЧЕТ!"] = {"1"};
  return V;
}

// 2014 to 2013: the OKTMO and the advance move down one line, the budget code line emptied;
// the representative's kind as the 2013 form keeps it; the place as its list position.
TValues To2013(TValues V) {
  V["П1_003"] = V["П1_002"];
  V["П1_002"] = V["П1_001"];
  for (const char *k : {"П1_001", "Ф_Птип", "Ф_ПЪ", "Ф_ПФЛ", eskhn::EshnSection3Presence})
    V.erase(k);
  V["Ф_ПЮЛ"] = {"1"};
  V["Д_М"] = {"1"};
  return Flagged(V);
}
TValues To2014(TValues V) {
  V["П1_001"] = V["П1_002"];
  V["П1_002"] = V["П1_003"];
  for (const char *k : {"П1_003", "Ф_ПЮЛ", "Ф_ПФЛ", eskhn::EshnSection3Presence})
    V.erase(k);
  V["Ф_Птип"] = {"0"};
  V["Ф_ПЪ"] = {"1"};
  V["Д_М"] = {"214"};
  return Flagged(V);
}

struct TPairCase {
  const char *Module;
  std::function<TKindTable()> Table;
  const char *From, *To;
  std::function<TValues()> Source;
  std::function<TValues(TValues)> Expected; // empty: the kind alone, the file untouched
};

const TPairCase Pairs[] = {
    {"AgriDecl13a", eskhn::EshnKinds13, "AgriDecl13a", "AgriDecl09a", Of2013, {}},
    {"AgriDecl13a", eskhn::EshnKinds13, "AgriDecl09a", "AgriDecl13a", Of2013, {}},
    {"AgriDecl14a", eskhn::EshnKinds14, "AgriDecl14a", "AgriDecl13a", Of2014, To2013},
    {"AgriDecl14a", eskhn::EshnKinds14, "AgriDecl13a", "AgriDecl14a", Of2013, To2014},
    {"AgriDecl14a", eskhn::EshnKinds14, "AgriDecl13a", "AgriDecl09a", Of2013, {}},
    {"AgriDecl15a", eskhn::EshnKinds15, "AgriDecl15a", "AgriDecl14a", Of2015,
     [](TValues V) {
       V.erase(eskhn::EshnRateKey);
       return Flagged(V);
     }},
    {"AgriDecl15a", eskhn::EshnKinds15, "AgriDecl14a", "AgriDecl15a", Of2014,
     [](TValues V) {
       V[eskhn::EshnRateKey] = {"6.0"};
       return Flagged(V);
     }},
    {"AgriDecl15a", eskhn::EshnKinds15, "AgriDecl14a", "AgriDecl13a", Of2014, To2013},
};

TEST(EshnKindPairs, EveryPairKeepsWhatItDoesNotChange) {
  for (const TPairCase &c : Pairs) {
    SCOPED_TRACE(std::string(c.Module) + ": " + c.From + " -> " + c.To);
    ExpectKindPair(c.Table(), c.From, c.To, c.Source(), c.Expected);
  }
}

TEST(EshnKindPairs, TheTableHoldsEveryOfferedPair) {
  ExpectKindTablesCovered({{"AgriDecl13a", eskhn::EshnKinds13},
                           {"AgriDecl14a", eskhn::EshnKinds14},
                           {"AgriDecl15a", eskhn::EshnKinds15}},
                          Pairs);
}

class EshnKindReopenTest : public TTaxKindReopenFixture {};

// Each changed declaration opened in the window of its new kind through its host and saved with
// "Сохранить" (the check of made-up figures is not what this test looks at): every value the
// change left comes back; the mark is cleared, and where it was set, the lines that opening
// computes anew (Sections 2 and 3 from the incomes and the rate, Section 1's tax) are the
// editions' own tests. The 2013 window keeps the period by its position in its list ("0" the
// year), whatever code the card held.
TEST_F(EshnKindReopenTest, EveryPairSavedOnceInTheNewWindow) {
  const struct {
    kit::THost &(*Host)();
    const char *From, *To;
    std::function<TValues()> Source;
    kit::THost &(*Target)();
    TValues Rewritten = {};
  } cases[] = {
      {KindHostOf<agridecl14a::Edition>,
       "AgriDecl14a",
       "AgriDecl13a",
       Of2014,
       KindHostOf<agridecl13a::Edition>,
       {{"Д_П", {"0"}}}},
      {KindHostOf<agridecl14a::Edition>, "AgriDecl13a", "AgriDecl14a", Of2013,
       KindHostOf<agridecl14a::Edition>},
      {KindHostOf<agridecl15a::Edition>, "AgriDecl15a", "AgriDecl14a", Of2015,
       KindHostOf<agridecl14a::Edition>},
      {KindHostOf<agridecl15a::Edition>, "AgriDecl14a", "AgriDecl15a", Of2014,
       KindHostOf<agridecl15a::Edition>},
  };
  const std::string ref = CardAdd("Иванов", {"Иванов", "Иван", "Иванович"});
  CardFieldsSet(ref, {{"ИНН", "500100732259"}, {"ФНС", "5001"}});
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.From) + " -> " + c.To);
    const TReopened r = Reopen(c.Host(), c.From, c.To, c.Source(), c.Target(), ref, "Orgs07a.dll");
    TValues want = r.Converted;
    want.erase("~ПЕРЕРАСЧЕТ!");
    for (const auto &[key, items] : c.Rewritten)
      want[key] = items;
    ExpectKindValues(want, r.Saved, true);
    EXPECT_EQ(r.Saved.count("~ПЕРЕРАСЧЕТ!"), 0u);
  }
}

} // namespace
