/*
 * Runs the two wrappers against probe libraries that write a journal line for the calls they
 * receive, then compares that journal with the expected text. A test binds a wrapper with Bind,
 * calls it and reads JournalLines, so both the entry point reached and the arguments passed are
 * checked. The tests end with a wrapper that was never bound, whose calls must give false or zero
 * and leave the caller's strings alone. Wrappers in one test share the journal, so the order of
 * calls and clearings decides what a comparison sees.
 */
#include "framework/modules/DllDocs10a.h"
#include "framework/modules/DllKinds10a.h"
#include "framework/modules/tests/ModulesFixture.h"

#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

class LauncherWrappersTest : public TModulesFixture {
protected:
  // Candidates is cut down to the one probe before LoadQuiet, so no other library can be picked
  // up. Clearing comes after the load, which keeps lines written while loading out of the
  // comparisons. ASSERT_TRUE compiles only in a function returning void, hence no result.
  template <class W> void Bind(W &w, const std::string &probe = "CatalogueProbe") {
    w.Candidates = {Probe(probe)};
    ASSERT_TRUE(w.LoadQuiet());
    JournalClear();
  }
};

TEST_F(LauncherWrappersTest, DocsSettersReachTheirEntryPoints) {
  using TSetter = void (TDllDocs10a::*)(const std::string &);
  // Pairs a setter with the entry name expected in the journal; a row added here is covered by the
  // loop below.
  const std::pair<TSetter, const char *> setters[] = {
      {&TDllDocs10a::PathAppSet, "PathAppSet"},
      {&TDllDocs10a::PathSystemSet, "PathSystemSet"},
      {&TDllDocs10a::PathARusSet, "PathARusSet"},
      {&TDllDocs10a::PathSysDllSet, "PathSysDllSet"},
      {&TDllDocs10a::PathDataSet, "PathDataSet"},
      {&TDllDocs10a::FileMainLxBSet, "FileMainLxBSet"},
      {&TDllDocs10a::FileFirmLxBSet, "FileFirmLxBSet"},
      {&TDllDocs10a::FileVeveLxBSet, "FileVeveLxBSet"},
      {&TDllDocs10a::CardFirmSet, "CardFirmSet"},
      {&TDllDocs10a::CardVeveSet, "CardVeveSet"},
      {&TDllDocs10a::NameLeftSet, "NameLeftSet"},
      {&TDllDocs10a::NameMiddleSet, "NameMiddleSet"},
      {&TDllDocs10a::YearMiddleSet, "YearMiddleSet"},
      {&TDllDocs10a::PeriodMiddleSet, "PeriodMiddleSet"},
      {&TDllDocs10a::StatusMiddleSet, "StatusMiddleSet"},
      {&TDllDocs10a::PNameMiddleSet, "PNameMiddleSet"},
      {&TDllDocs10a::DateMiddleSet, "DateMiddleSet"},
      {&TDllDocs10a::YMDStartSet, "YMDStartSet"},
      {&TDllDocs10a::YMDFinishSet, "YMDFinishSet"},
      {&TDllDocs10a::PrintSet, "PrintSet"},
      {&TDllDocs10a::PathShablSet, "PathShablSet"},
  };
  TDllDocs10a docs;
  Bind(docs);
  std::vector<std::string> want;
  // The name is part of the value too, so a setter tied to a neighbour's entry point gives a line
  // that matches no expected one. PathAppSet must give "PathAppSet 42 значение PathAppSet".
  for (const auto &[setter, name] : setters) {
    (docs.*setter)(std::string("значение ") + name);
    want.push_back(std::string(name) + " 42 значение " + name);
  }
  EXPECT_EQ(JournalLines(), want);
  // Execute is called after the whole journal was compared, so its line is simply the last one and
  // want has no place for it.
  EXPECT_EQ(docs.Execute("ТОЛМ-Документы"), 5);
  EXPECT_EQ(JournalLines().back(), "Execute 42 ТОЛМ-Документы");

  // Without the module nothing is called.
  TDllDocs10a missing;
  // The lines left by docs must go first, or the check for an empty journal would fail on them.
  JournalClear();
  missing.PathDataSet("x");
  EXPECT_EQ(missing.Execute("x"), 0);
  EXPECT_TRUE(JournalLines().empty());
}

TEST_F(LauncherWrappersTest, KindsChooserNamesAndParameter) {
  TDllKinds10a kinds;
  Bind(kinds);
  // The reference is both input and answer: it goes in with blank parts and comes back as \01\7.
  // The refused call after it must leave that answer standing.
  std::string ref = "\\ \\";
  EXPECT_TRUE(kinds.ExecuteCard("ТОЛМ-Справочник видов документов", ref));
  EXPECT_EQ(ref, "\\01\\7");
  EXPECT_FALSE(kinds.ExecuteCard("нет", ref));
  EXPECT_EQ(ref, "\\01\\7");

  std::string group = "---=== Любая ===---", card = "---=== Любой из группы ===---";
  EXPECT_TRUE(kinds.FindNamesOfCard(ref, group, 1024, card));
  EXPECT_EQ(group, "Группа \\01\\7");
  EXPECT_EQ(card, "Вид \\01\\7");
  // Buffers carry the current names cut to MaxLen; on false the names stay.
  group = "1234567";
  card = "abc";
  // With 5 as the limit the module receives "12345", as the last journal line below shows, while
  // the caller's string keeps its seven characters because the call gave false.
  EXPECT_FALSE(kinds.FindNamesOfCard("\\01\\", group, 5, card));
  EXPECT_EQ(group, "1234567");
  EXPECT_EQ(card, "abc");

  std::string param = "old";
  // No result is checked here: an unchanged "old" is the sign that nothing was found. These two
  // calls add no journal line either, since ElementsAre below accepts exactly the four listed.
  kinds.FindDllFirmParamOfCard("\\01\\8", param);
  EXPECT_EQ(param, "old");
  kinds.FindDllFirmParamOfCard("\\01\\7", param);
  EXPECT_EQ(param, "Orgs08a.dll");
  EXPECT_THAT(JournalLines(),
              ElementsAre("ExecuteCard 42 ТОЛМ-Справочник видов документов \\ \\",
                          "ExecuteCard 42 нет \\01\\7",
                          "FindNamesOfCard 42 \\01\\7 ---=== Любая ===--- 1024 ---=== Любой из "
                          "группы ===--- 1024",
                          "FindNamesOfCard 42 \\01\\ 12345 5 abc 5"));

  TDllKinds10a missing;
  EXPECT_FALSE(missing.ExecuteCard("x", ref));
  EXPECT_FALSE(missing.FindNamesOfCard(ref, group, 1024, card));
  EXPECT_EQ(ref, "\\01\\7");
  EXPECT_EQ(group, "1234567");
}

TEST_F(LauncherWrappersTest, UpdateCardTakesTheNewestGeneration) {
  TKindCardValues values;
  // Key plus position makes the values differ from one another, so a swapped or dropped one
  // changes the joined text.
  for (int k = 0; k < KindCardValueCount; ++k)
    values[k] = KindCardKeys[k] + std::to_string(k);
  // Builds the journal's form of the first n values: the count, a colon, then the values with a
  // bar after each. For n = 16 it starts with "16:" and ends with value 15 and its bar.
  auto joined = [&](int n) {
    std::string s = std::to_string(n) + ":";
    for (int k = 0; k < n; ++k)
      s += values[k] + "|";
    return s;
  };
  // The probe decides which entry point is reached, and the shorter lists are prefixes of the same
  // array: 20, 19 or 16 values from the start. The order of KindCardKeys therefore matters to all
  // three.
  const struct {
    const char *Probe, *Entry;
    int Values;
  } cases[] = {
      {"CatalogueProbe", "UpdateCard131206", 20},
      {"CatalogueProbe110920", "UpdateCard110920", 19},
      {"CatalogueProbeOld", "UpdateCard", 16}, // Н and the fifteen up to НК
  };
  for (const auto &c : cases) {
    TDllKinds10a kinds;
    Bind(kinds, c.Probe);
    std::string code(2000, 'x'); // cut to 1023 before the call
    EXPECT_TRUE(kinds.UpdateCardAny("\\01\\", "7", values, code)) << c.Probe;
    EXPECT_EQ(code, "K7");
    code = "keep";
    EXPECT_FALSE(kinds.UpdateCardAny("fail", "8", values, code));
    EXPECT_EQ(code, "keep");
    const std::string head = std::string(c.Entry) + " ";
    // The closing pair is the length of the code passed and the room for it: 2000 characters
    // arrive as 1023/1023, "keep" as 4/1023.
    EXPECT_THAT(JournalLines(), ElementsAre(head + "\\01\\ 7 " + joined(c.Values) + " 1023/1023",
                                            head + "fail 8 " + joined(c.Values) + " 4/1023"));
  }
  TDllKinds10a missing;
  std::string code = "keep";
  EXPECT_FALSE(missing.UpdateCardAny("g", "1", values, code));
  EXPECT_EQ(code, "keep");
}

} // namespace
