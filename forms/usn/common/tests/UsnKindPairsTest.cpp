// Every change of kind the 2013 to 2015 declaration modules offer, over a declaration with a
// distinct value in every key of every line, Section 3, the object of taxation, the sender and
// the document (year, period, date, correction number): the kind alone leaves the file as it
// was; the conversions between 2014 and 2015 take away the 2015 lines the other form lacks and
// ask for the recalculation, and nothing else changes.
#include "forms/common/Host.h"
#include "forms/common/tests/fixtures/KindPairChecks.h"
#include "forms/fns/common/tests/TaxKindReopenFixture.h"
#include "forms/usn/SimpleDecl06a/Edition.h"
#include "forms/usn/SimpleDecl07a/Edition.h"
#include "forms/usn/SimpleDecl13a/Edition.h"
#include "forms/usn/SimpleDecl14a/Edition.h"
#include "forms/usn/SimpleDecl15a/Edition.h"
#include "forms/usn/common/UsnKeys.h"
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

// A declaration of the 2006 form: the document, the sender with the registration numbers given
// (and a 2007 key left from an earlier change), Section 1 and the lines of Section 2 the object
// has ("1" incomes, "2" incomes less expenses).
TValues Declaration06(const std::string &OgrnUl, const std::string &OgrnIp,
                      const std::string &Object = "2") {
  TValues v = {{"Д_Н", {"1"}},
               {"Д_Д", {"20070420"}},
               {"Д_В", {"3"}},
               {"Д_в", {"2"}},
               {"Д_П", {"0"}},
               {"Д_О", {Object}},
               {"Д_ФК", {"19.12.2006"}},
               {"Ф_ИНН", {"7707083893"}},
               {"Ф_КПП", {"770701001"}},
               {"Ф_ЮН", {"ПАО Ромашка"}},
               {"Ф_Тел", {"4951234567"}},
               {"Ф_ОГРН", {"1"}}};
  if (!OgrnUl.empty())
    v["Ф_ОГРНЮЛ"] = {OgrnUl};
  if (!OgrnIp.empty())
    v["Ф_ОГРНИП"] = {OgrnIp};
  int n = 0;
  for (const char *line : {"10", "20", "30", "40", "50", "60"})
    v[std::string("П1_") + line] = {"1" + std::to_string(++n)};
  const std::vector<const char *> lines =
      Object == "1" ? std::vector<const char *>{"10", "60", "80", "110", "120", "130", "140"}
                    : std::vector<const char *>{"10", "20",  "30",  "40",  "41",  "50", "60",
                                                "80", "100", "120", "130", "140", "150"};
  for (const char *line : lines)
    v[std::string("П2_") + line] = {std::to_string(++n) + "00"};
  return v;
}

// 2006 to 2007: the one registration number of the 2007 form, the organisation's first; both
// old keys stay.
TValues OgrnJoined(TValues V) {
  const auto value = [&V](const char *k) {
    return V.count(k) ? V.at(k) : std::vector<std::string>{};
  };
  const std::vector<std::string> ogrn =
      value("Ф_ОГРНЮЛ").empty() ? value("Ф_ОГРНИП") : value("Ф_ОГРНЮЛ");
  if (ogrn.empty())
    V.erase("Ф_ОГРН");
  else
    V["Ф_ОГРН"] = ogrn;
  return V;
}

TValues Unchanged(TValues V) { return V; }

struct TPairCase {
  const char *Module;
  std::function<TKindTable()> Table;
  const char *From, *To;
  bool Converts;
  std::function<TValues()> Source = Declaration;
  // The converted values, where they are not the 2015 lines' removal.
  std::function<TValues(TValues)> Expected = {};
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
    {"SimpleDecl07a", simpledecl07a::KindChanges, "SimpleDecl06a", "SimpleDecl07a", true,
     [] { return Declaration06("1027700132195", "304500116000157"); }, OgrnJoined},
    {"SimpleDecl07a", simpledecl07a::KindChanges, "SimpleDecl06a", "SimpleDecl07a", true,
     [] { return Declaration06("", "304500116000157"); }, OgrnJoined},
    {"SimpleDecl07a", simpledecl07a::KindChanges, "SimpleDecl06a", "SimpleDecl07a", true,
     [] { return Declaration06("", ""); }, OgrnJoined},
    {"SimpleDecl07a", simpledecl07a::KindChanges, "SimpleDecl07a", "SimpleDecl06a", true,
     [] { return OgrnJoined(Declaration06("1027700132195", "")); }, Unchanged},
};

TEST(UsnKindPairs, EveryPairKeepsWhatItDoesNotChange) {
  for (const TPairCase &c : Pairs) {
    SCOPED_TRACE(std::string(c.Module) + ": " + c.From + " -> " + c.To);
    ExpectKindPair(c.Table(), c.From, c.To, c.Source(),
                   c.Expected   ? c.Expected
                   : c.Converts ? Converted
                                : std::function<TValues(TValues)>());
  }
}

TEST(UsnKindPairs, TheTableHoldsEveryOfferedPair) {
  ExpectKindTablesCovered({{"SimpleDecl07a", simpledecl07a::KindChanges},
                           {"SimpleDecl13a", simpledecl13a::KindChanges},
                           {"SimpleDecl14a", simpledecl14a::KindChanges},
                           {"SimpleDecl15a", simpledecl15a::KindChanges}},
                          Pairs);
}

class UsnKindReopenTest : public TTaxKindReopenFixture {};

// The 2006 and 2007 declarations after the change, read into the window of the new kind and
// saved once: every value the change left comes back as it was.
TEST_F(UsnKindReopenTest, OlderPairsSavedOnceInTheNewWindow) {
  const struct {
    const char *From, *To;
    std::function<TValues()> Source;
    kit::THost &(*Host)();
    const usn::TFormD060Of2007Edition &Edition;
  } cases[] = {
      {"SimpleDecl06a", "SimpleDecl07a", [] { return Declaration06("1027700132195", ""); },
       KindHostOf<simpledecl07a::Edition>, simpledecl07a::Declaration},
      {"SimpleDecl06a", "SimpleDecl07a", [] { return Declaration06("", "304500116000157", "1"); },
       KindHostOf<simpledecl07a::Edition>, simpledecl07a::Declaration},
      {"SimpleDecl07a", "SimpleDecl06a",
       [] { return OgrnJoined(Declaration06("1027700132195", "")); },
       KindHostOf<simpledecl06a::Edition>, simpledecl06a::Declaration},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.From) + " -> " + c.To + ", object " + c.Source().at("Д_О").front());
    TTempFolder doc;
    const std::string main = doc / "Main.LXB";
    KindCardWrite(main, c.Source());
    TKindConverter converter{simpledecl07a::KindChanges(), [&main] { return main; }};
    ASSERT_TRUE(converter.VeveChange(c.From, c.To));
    const TValues want = KindCardRead(main);
    TLxBase card;
    KindCardFill(card, want);
    HostGlobalsSet(c.Host().Globals(), Job, "Orgs07a.dll");
    TDocValues values = {"УСН", "", "2006", "0", "3", "20070420", "1"};
    TD060Use use;
    usn::TFormD060Of2007 w(c.Host(), use, values, c.Edition);
    w.ListsLoad(card);
    w.ListsSave(card);
    const TValues saved = KindValuesOf(card);
    ExpectKindValues(want, saved, true);
  }
}

// The 2010 to 2015 declarations after each change the 2013 to 2015 modules make, opened in the
// window of the new kind through its host and saved with "Сохранить" (the check of made-up
// figures is not what this test looks at): every value comes back, the mark of the 2014/2015
// changes cleared; the 2013 window keeps the period by its position in its list ("0" the year).
TEST_F(UsnKindReopenTest, EveryPairSavedOnceInTheNewWindow) {
  const struct {
    kit::THost &(*Host)();
    const char *From, *To;
    kit::THost &(*Target)();
    TValues Rewritten = {};
  } cases[] = {
      {KindHostOf<simpledecl13a::Edition>,
       "SimpleDecl10a",
       "SimpleDecl13a",
       KindHostOf<simpledecl13a::Edition>,
       {{"Д_П", {"0"}}}},
      {KindHostOf<simpledecl14a::Edition>, "SimpleDecl13a", "SimpleDecl14a",
       KindHostOf<simpledecl14a::Edition>},
      {KindHostOf<simpledecl14a::Edition>,
       "SimpleDecl14a",
       "SimpleDecl13a",
       KindHostOf<simpledecl13a::Edition>,
       {{"Д_П", {"0"}}}},
      {KindHostOf<simpledecl15a::Edition>, "SimpleDecl14a", "SimpleDecl15a",
       KindHostOf<simpledecl15a::Edition>},
      {KindHostOf<simpledecl15a::Edition>, "SimpleDecl15a", "SimpleDecl14a",
       KindHostOf<simpledecl14a::Edition>},
  };
  const std::string ref = CardAdd("Иванов", {"Иванов", "Иван", "Иванович"});
  CardFieldsSet(ref, {{"ИНН", "500100732259"}, {"ФНС", "5001"}});
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.From) + " -> " + c.To);
    TValues source = Declaration();
    source["R21s102k3"] = {"2"}; // the payer's sign is a choice of two
    const TReopened r = Reopen(c.Host(), c.From, c.To, source, c.Target(), ref, "Orgs07a.dll");
    TValues want = r.Converted;
    want.erase("~ПЕРЕРАСЧЕТ!");
    for (const auto &[key, items] : c.Rewritten)
      want[key] = items;
    ExpectKindValues(want, r.Saved, true);
    EXPECT_EQ(r.Saved.count("~ПЕРЕРАСЧЕТ!"), 0u);
  }
}

// SimpleDecl13a, SimpleDecl14a and SimpleDecl15a: a declaration record that is there but
// cannot be read is reported and opens no window, so no new declaration is saved over it.
TEST_F(UsnKindReopenTest, UnreadableDeclarationOpensNoWindowInEveryEdition) {
  const std::pair<const char *, kit::THost &(*)()> editions[] = {
      {"SimpleDecl13a", KindHostOf<simpledecl13a::Edition>},
      {"SimpleDecl14a", KindHostOf<simpledecl14a::Edition>},
      {"SimpleDecl15a", KindHostOf<simpledecl15a::Edition>}};
  for (const auto &[name, host] : editions) {
    SCOPED_TRACE(name);
    const std::string file = Job + "Main.LXB";
    OsFileDelete(file);
    TD060Use use;
    use.FileNameSet(file);
    ASSERT_TRUE(use.BaseControl(true, true, true));
    const auto [bytes, main] = MainUnreadableAppend(file);
    HostGlobalsSet(host().Globals(), Job, "Orgs07a.dll");
    std::vector<std::string> boxes;
    TScriptedUser::Get().In("Внимание!").Then([&boxes](QDialog *D) {
      boxes.push_back(StrCharReplace(LabelText(D, "Label1"), '\n', '\r'));
      D->done(mrCancel);
    });
    TDocValues values = {"УСН", "", "2015", "34", "0", "20160320", "1"};
    EXPECT_FALSE(host().Execute(values));
    EXPECT_EQ(boxes, std::vector<std::string>{"\rОшибка чтения декларации:\r\"" + file +
                                              "\"!\r\rПовторите попытку после устранения "
                                              "причин.\r"});
    // The declaration's slots stay as they were (the dictionary is the edition's own).
    // (A dictionary the module rewrites may take new slots after them.)
    EXPECT_EQ(FileBytes(file).substr(main, bytes.size() - main), bytes.substr(main));
  }
}

} // namespace
