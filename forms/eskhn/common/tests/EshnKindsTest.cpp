// The kind conversions of the three plug-ins over a real record file: the kinds offered, each
// rule's effect on the stored values, the pairs that only change the kind, and the refusals
// that leave the file byte for byte as it was.
#include "forms/eskhn/common/EshnKinds.h"

#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace eskhn {
namespace {

using TCard = std::map<std::string, std::string>;

// Doc is declared before Main because members initialise in order and Main's path is built from
// Doc. The file does not exist until MainMake writes it, and each test gets a fixture and folder
// of its own.
struct EshnKindsTest : ::testing::Test {
  TTempFolder Doc;
  std::string Main = Doc / "Main.LXB";

  // Builds a new converter for each call, so nothing is carried from one conversion to the next.
  // The path comes through a callback that captures the fixture, which outlives this temporary.
  bool Change(TKindTable Table, const std::string &From, const std::string &To) {
    return TKindConverter(std::move(Table), [this] { return Main; }).VeveChange(From, To);
  }
  // Appends two records: a heading whose "К" is "Код", then the card itself. "К" goes in ahead of
  // the caller's items; passing a Code other than "Основные" gives a file without the record that
  // the conversions look for.
  void MainMake(const TItems &Items, const char *Code = "Основные") {
    TItems card{{"К", Code}};
    card.insert(card.end(), Items.begin(), Items.end());
    RecordsAppend(Main, {{{"К", "Код"}}, card});
  }
  // Reads the card back with a base object of its own, so the tests see what is stored in the file
  // and not what the converter holds. EXPECT is used because the fatal ASSERT macros cannot stand
  // in a function that returns a value; a card that cannot be reached comes back as an empty map.
  TCard Card() {
    TLxBase base;
    base.FileNameSet(Main);
    TCard out;
    EXPECT_TRUE(base.BaseOpen());
    // Goes one past record 1, since MainMake puts the heading record before the card.
    if (base.RecordGo(1) && base.RecordNext() && base.View())
      for (const auto &item : base.Items())
        out[item.Name] = item.Value;
    EXPECT_TRUE(base.BaseClose());
    return out;
  }
  std::string Bytes() const { return FileBytes(Main); }
  // Answers prompts in place of a person: a test queues a reply with Answer and counts the prompts
  // shown in Calls.
  TScriptedPrompt User;
};

TEST_F(EshnKindsTest, KindsOffered) {
  struct TCase {
    TKindTable Table;
    const char *Kind;
    // Serves as two expectations: whether it has a value is the expected return, and the value is
    // the expected list. The order of kinds in the text counts.
    std::optional<std::string> List;
  };
  // The same kind gets a different offer from each table: AgriDecl13a is no source for EshnKinds15
  // but is one for the other two. The last row pins that kind names are matched with regard to
  // case.
  const TCase cases[] = {
      {EshnKinds15(), "AgriDecl14a", "AgriDecl15a|AgriDecl13a"},
      {EshnKinds15(), "AgriDecl15a", "AgriDecl14a"},
      {EshnKinds15(), "AgriDecl13a", std::nullopt},
      {EshnKinds14(), "AgriDecl13a", "AgriDecl14a|AgriDecl09a"},
      {EshnKinds14(), "AgriDecl14a", "AgriDecl13a"},
      {EshnKinds13(), "AgriDecl09a", "AgriDecl13a"},
      {EshnKinds13(), "AgriDecl13a", "AgriDecl09a"},
      {EshnKinds13(), "agridecl13a", std::nullopt},
  };
  for (const TCase &c : cases) {
    // A marker and not an empty text, so that a refusal which clears the list is told from one
    // which leaves it alone.
    std::string list = "untouched";
    EXPECT_EQ(
        TKindConverter(c.Table, [] { return std::string(); }).VeveChangePossible(c.Kind, "|", list),
        c.List.has_value())
        << c.Kind;
    EXPECT_EQ(list, c.List.value_or("untouched")) << c.Kind;
  }
}

// Each rule over one record; keys not named keep their values, "~ПЕРЕРАСЧЕТ!" is set.
TEST_F(EshnKindsTest, RulesChangeTheStoredValues) {
  // In the cases Д_М turns from a code into a zero-based position: 120, 214, 213 and 331 stand for
  // 0, 1, 2 and 3. Codes 215 and 216 and position 4 have no counterpart, so the key goes. Section
  // 1 moves by one line: going to 2013, П1_001 lands in П1_002 and П1_002 in П1_003, so 002 has to
  // be moved on before 001 overwrites it.
  struct TCase {
    const char *Name;
    TKindTable Table;
    const char *From, *To;
    TItems In;
    TCard Out; // an empty text: the key is gone
  };
  // clang-format off
  const std::vector<TCase> cases = {
      {"the rate line goes", EshnKinds15(), "AgriDecl15a", "AgriDecl14a",
       {{"П2_045", "10.0"}, {"П2_050", "7"}}, {{"П2_045", ""}, {"П2_050", "7"}}},
      {"the rate line comes", EshnKinds15(), "AgriDecl14a", "AgriDecl15a",
       {{"П2_050", "7"}}, {{"П2_045", "6.0"}, {"П2_050", "7"}}},
      {"2014 to 2013: Section 1 shifts, a representative organisation ticks Ф_ПЮЛ", EshnKinds14(),
       "AgriDecl14a", "AgriDecl13a",
       {{"П1_001", "45000000"}, {"П1_002", "300"}, {"П1_004", "5"}, {"Ф_Птип", "0"}, {"Ф_ПЪ", "1"},
        {"Ф_ПИНН", "7707083893"}, {"Ф_ПКПП", "770701001"}, {"Ф_ПФЛ", "1"}, {"Д_М", "214"},
        {"R3ok", "1"}, {"R3_Код", "010"}},
       {{"П1_001", ""}, {"П1_002", "45000000"}, {"П1_003", "300"}, {"П1_004", "5"}, {"Ф_Птип", ""},
        {"Ф_ПЪ", ""}, {"Ф_ПЮЛ", "1"}, {"Ф_ПФЛ", ""}, {"Д_М", "1"}, {"R3ok", ""}, {"R3_Код", "010"}}},
      {"2014 to 2013 by the 2015 module: a representative person ticks Ф_ПФЛ", EshnKinds15(),
       "AgriDecl14a", "AgriDecl13a",
       {{"Ф_ПИНН", "500100732259"}, {"Ф_ПЮЛ", "1"}, {"Д_М", "331"}},
       {{"Ф_ПЮЛ", ""}, {"Ф_ПФЛ", "1"}, {"Д_М", "3"}, {"П1_002", ""}, {"П1_003", ""}}},
      {"2014 to 2013 without Ф_ПИНН keeps the ticks; 215 is unknown to 2013", EshnKinds14(),
       "AgriDecl14a", "AgriDecl13a",
       {{"Ф_ПЮЛ", "1"}, {"Ф_ПФЛ", "1"}, {"Д_М", "215"}},
       {{"Ф_ПЮЛ", "1"}, {"Ф_ПФЛ", "1"}, {"Д_М", ""}}},
      {"2014 to 2013: 216 goes, 120 is the first position", EshnKinds14(), "AgriDecl14a", "AgriDecl13a",
       {{"Д_М", "216"}, {"П1_002", "9"}}, {{"Д_М", ""}, {"П1_003", "9"}}},
      {"2014 to 2013: 120 and 213", EshnKinds14(), "AgriDecl14a", "AgriDecl13a",
       {{"Д_М", "120"}}, {{"Д_М", "0"}}},
      {"2013 to 2014: Section 1 shifts back, the representative is an organisation", EshnKinds14(),
       "AgriDecl13a", "AgriDecl14a",
       {{"П1_001", "3"}, {"П1_002", "45000000"}, {"П1_003", "300"}, {"Ф_ПН", "ООО \"Агент\""},
        {"Ф_ПИНН", "7707083893"}, {"Ф_ПЮЛ", "1"}, {"Ф_ПФЛ", "1"}, {"Д_М", "2"}, {"R3ok", "1"}},
       {{"П1_001", "45000000"}, {"П1_002", "300"}, {"П1_003", ""}, {"Ф_Птип", "0"}, {"Ф_ПЪ", "1"},
        {"Ф_ПЮЛ", ""}, {"Ф_ПФЛ", ""}, {"Д_М", "213"}, {"R3ok", ""}}},
      {"2013 to 2014: no Д_М is 120, no representative a person, no Ф_ПИНН no tick", EshnKinds14(),
       "AgriDecl13a", "AgriDecl14a",
       {{"Ф_ПЪ", "1"}}, {{"Д_М", "120"}, {"Ф_Птип", "1"}, {"Ф_ПЪ", ""}}},
      {"2013 to 2014: positions 1 and 3, an unknown one goes", EshnKinds14(), "AgriDecl13a", "AgriDecl14a",
       {{"Д_М", "1"}}, {{"Д_М", "214"}}},
      {"2013 to 2014: a position beyond the list", EshnKinds14(), "AgriDecl13a", "AgriDecl14a",
       {{"Д_М", "4"}}, {{"Д_М", ""}}},
  };
  // clang-format on
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case starts without a file, as Card depends on the positions of the two records that
    // MainMake appends.
    OsFileDelete(Main);
    MainMake(c.In);
    // A refused conversion ends the whole test here, since comparing values that were never
    // converted would only add noise.
    ASSERT_TRUE(Change(c.Table, c.From, c.To));
    TCard card = Card();
    // Indexing the map yields an empty text for an absent key, which is how an empty value in Out
    // matches a key that is gone.
    for (const auto &[key, value] : c.Out)
      EXPECT_EQ(card[key], value) << key;
    EXPECT_EQ(card[D060RecalcKey], "1");
  }
}

// The older kind's pairs answer true without opening the record (even a held one); a record
// without "Основные", a held one and an unlisted pair answer false with the file untouched.
TEST_F(EshnKindsTest, KindOnlyAndRefusals) {
  MainMake({{"Д_М", "1"}});
  const std::string before = Bytes();
  {
    // The holder lives only in this block, so the refusals further down cannot be put down to a
    // held file.
    TOsFile holder;
    ASSERT_TRUE(holder.OpenReadWrite(Main));
    // These three pairs change nothing in the record, so they must succeed while the file is held.
    EXPECT_TRUE(Change(EshnKinds14(), "AgriDecl13a", "AgriDecl09a"));
    EXPECT_TRUE(Change(EshnKinds13(), "AgriDecl13a", "AgriDecl09a"));
    EXPECT_TRUE(Change(EshnKinds13(), "AgriDecl09a", "AgriDecl13a"));
    // The reply is queued before the call that needs it. This pair has rules to apply, so it must
    // open the record, meets the holder and asks; abort makes it give up.
    User.Answer(mrAbort);
    EXPECT_FALSE(Change(EshnKinds14(), "AgriDecl13a", "AgriDecl14a"));
    // Counts from the start of the test, so it also shows that the three pairs above asked
    // nothing.
    EXPECT_EQ(User.Calls.size(), 1u);
    EXPECT_EQ(Bytes(), before);
  }
  // EshnKinds15 reaches 2013 only from 2014, and EshnKinds13 does not know the 2014 kind at all; a
  // direct jump is refused and not put together from steps.
  EXPECT_FALSE(Change(EshnKinds15(), "AgriDecl15a", "AgriDecl13a"));
  EXPECT_FALSE(Change(EshnKinds13(), "AgriDecl14a", "AgriDecl13a"));
  EXPECT_EQ(Bytes(), before);

  // The new file holds only a card with another code. It carries П2_045, which this pair would
  // remove, so unchanged bytes prove that the rule was not applied to the wrong record.
  OsFileDelete(Main);
  MainMake({{"П2_045", "6.0"}}, "Другие");
  const std::string other = Bytes();
  EXPECT_FALSE(Change(EshnKinds15(), "AgriDecl15a", "AgriDecl14a"));
  EXPECT_EQ(Bytes(), other);
}

} // namespace
} // namespace eskhn
