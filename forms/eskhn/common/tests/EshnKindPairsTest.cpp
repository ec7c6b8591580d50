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
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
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

// The kinds each shipped module offers, asked of its host as the register asks; a kind it does
// not change leaves the caller's list as it was.
TEST_F(EshnKindReopenTest, EachModuleOffersItsOwnKinds) {
  const struct {
    kit::THost &(*Host)();
    const char *Kind;
    const char *List; // nullptr: none offered
  } cases[] = {
      {KindHostOf<agridecl15a::Edition>, "AgriDecl14a", "AgriDecl15a;AgriDecl13a"},
      {KindHostOf<agridecl15a::Edition>, "AgriDecl15a", "AgriDecl14a"},
      {KindHostOf<agridecl15a::Edition>, "AgriDecl13a", nullptr},
      {KindHostOf<agridecl14a::Edition>, "AgriDecl13a", "AgriDecl14a;AgriDecl09a"},
      {KindHostOf<agridecl14a::Edition>, "AgriDecl14a", "AgriDecl13a"},
      {KindHostOf<agridecl14a::Edition>, "AgriDecl15a", nullptr},
      {KindHostOf<agridecl13a::Edition>, "AgriDecl09a", "AgriDecl13a"},
      {KindHostOf<agridecl13a::Edition>, "AgriDecl13a", "AgriDecl09a"},
      {KindHostOf<agridecl13a::Edition>, "AgriDecl14a", nullptr},
  };
  for (const auto &c : cases) {
    std::string list = "as given";
    EXPECT_EQ(c.Host().VeveChangePossible(c.Kind, ";", list), c.List != nullptr) << c.Kind;
    EXPECT_EQ(list, c.List ? c.List : "as given") << c.Kind;
  }
}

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

// A change that converts values, asked of a document folder without its record file, makes
// the file, empty, as opening the document would, and fails: there is no declaration to change.
// The pairs that change the kind alone open nothing and make nothing.
TEST_F(EshnKindReopenTest, ChangeWithoutARecordFileMakesItEmptyAndFails) {
  const struct {
    kit::THost &(*Host)();
    const char *From, *To;
    bool KindOnly;
  } cases[] = {
      {KindHostOf<agridecl15a::Edition>, "AgriDecl15a", "AgriDecl14a", false},
      {KindHostOf<agridecl15a::Edition>, "AgriDecl14a", "AgriDecl15a", false},
      {KindHostOf<agridecl15a::Edition>, "AgriDecl14a", "AgriDecl13a", false},
      {KindHostOf<agridecl14a::Edition>, "AgriDecl14a", "AgriDecl13a", false},
      {KindHostOf<agridecl14a::Edition>, "AgriDecl13a", "AgriDecl14a", false},
      {KindHostOf<agridecl14a::Edition>, "AgriDecl13a", "AgriDecl09a", true},
      {KindHostOf<agridecl13a::Edition>, "AgriDecl13a", "AgriDecl09a", true},
      {KindHostOf<agridecl13a::Edition>, "AgriDecl09a", "AgriDecl13a", true},
  };
  const std::string main = Job + "Main.LXB";
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.From) + " -> " + c.To);
    OsFileDelete(main);
    HostGlobalsSet(c.Host().Globals(), Job, "Orgs08a.dll");
    EXPECT_EQ(c.Host().VeveChange(c.From, c.To), c.KindOnly);
    ASSERT_EQ(OsFileExists(main), !c.KindOnly);
    if (c.KindOnly)
      continue;
    TD060Use use(eskhn::EshnDictionary());
    use.FileNameSet(main);
    EXPECT_EQ(use.MainLoadState(), TD060Use::TLoad::Missing);
  }
}

// AgriDecl13a, AgriDecl14a and AgriDecl15a: a declaration record that is there but cannot be
// read is reported and opens no window, so no new declaration is saved over it; its records
// stay byte for byte.
TEST_F(EshnKindReopenTest, UnreadableDeclarationOpensNoWindowInEveryEdition) {
  const struct {
    const char *Name;
    kit::THost &(*Host)();
    const TD060Dictionary &(*Dictionary)();
  } editions[] = {{"AgriDecl13a", KindHostOf<agridecl13a::Edition>, eskhn::EshnDictionary13},
                  {"AgriDecl14a", KindHostOf<agridecl14a::Edition>, eskhn::EshnDictionary},
                  {"AgriDecl15a", KindHostOf<agridecl15a::Edition>, eskhn::EshnDictionary}};
  const std::string file = Job + "Main.LXB";
  for (const auto &e : editions) {
    SCOPED_TRACE(e.Name);
    OsFileDelete(file);
    TD060Use use(e.Dictionary());
    use.FileNameSet(file);
    ASSERT_TRUE(use.BaseControl(true, true, true));
    const std::string bytes = MainUnreadableAppend(file).first;
    HostGlobalsSet(e.Host().Globals(), Job, "Orgs08a.dll");
    std::vector<std::string> boxes;
    User().In("Внимание!").Then([&boxes](QDialog *D) {
      boxes.push_back(StrCharReplace(LabelText(D, "Label1"), '\n', '\r'));
      D->done(mrCancel);
    });
    TDocValues values = {"ЕСХН", "", "2015", "34", "0", "20160320", "1"};
    EXPECT_FALSE(e.Host().Execute(values));
    EXPECT_EQ(User().Pending(), 0u);
    User().Reset();
    EXPECT_EQ(boxes, std::vector<std::string>{"\rОшибка чтения декларации:\r\"" + file +
                                              "\"!\r\rПовторите попытку после устранения "
                                              "причин.\r"});
    // Every slot as it was (the header's access stamp aside).
    EXPECT_EQ(FileBytes(file).substr(48), bytes.substr(48));
  }
}

} // namespace
