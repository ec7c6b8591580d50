#include "forms/usn/common/UsnChangeOlder.h"

#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using TCard = std::map<std::string, std::string>;

struct TUsnChangeOlderTest : ::testing::Test {
  TTempFolder Doc;
  std::string Main = Doc / "Main.LXB";
  TScriptedPrompt User;
  TKindConverter Converter{usn::KindChanges0607(), [this] { return Main; }};
  // The dictionary, a record before the card, then the card "Основные".
  void MainMake(const TItems &Card) {
    TItems card{{"К", "Основные"}};
    card.insert(card.end(), Card.begin(), Card.end());
    RecordsAppend(Main, {{{"К", "Код"}}, {{"К", "Другие"}, {"Ф_ОГРНЮЛ", "9"}}, card});
  }
  TCard MainCard() const { return FixtureCardRead(Main, "Основные"); }
};

TEST_F(TUsnChangeOlderTest, EachFormOffersTheOther) {
  std::string list = "kept";
  EXPECT_TRUE(Converter.VeveChangePossible("SimpleDecl06a", ",", list));
  EXPECT_EQ(list, "SimpleDecl07a");
  EXPECT_TRUE(Converter.VeveChangePossible("SimpleDecl07a", ",", list));
  EXPECT_EQ(list, "SimpleDecl06a");
  list = "kept";
  for (const char *kind : {"SimpleDecl05b", "simpledecl06a", "SimpleDecl13a"})
    EXPECT_FALSE(Converter.VeveChangePossible(kind, ",", list)) << kind;
  EXPECT_EQ(list, "kept");
}

// 2006 to 2007: the organisation's number first, else the entrepreneur's; none removes a
// stale "Ф_ОГРН". Both old keys stay, the card before "Основные" is not touched.
TEST_F(TUsnChangeOlderTest, RegistrationNumberJoined) {
  struct TCase {
    const char *Name;
    TItems Card;
    const char *Ogrn; // "-" when the key is absent
  };
  const TCase cases[] = {
      {"both", {{"Ф_ОГРНЮЛ", "1027700132195"}, {"Ф_ОГРНИП", "304500116000157"}}, "1027700132195"},
      {"organisation", {{"Ф_ОГРНЮЛ", "1027700132195"}}, "1027700132195"},
      {"entrepreneur", {{"Ф_ОГРНИП", "304500116000157"}}, "304500116000157"},
      {"none, stale key", {{"Ф_ОГРН", "5"}}, "-"},
      {"none", {{"П1_10", "18210501012011000110"}}, "-"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    OsFileDelete(Main);
    MainMake(c.Card);
    TCard expected = MainCard();
    ASSERT_TRUE(Converter.VeveChange("SimpleDecl06a", "SimpleDecl07a"));
    if (std::string(c.Ogrn) == "-")
      expected.erase("Ф_ОГРН");
    else
      expected["Ф_ОГРН"] = c.Ogrn;
    EXPECT_EQ(MainCard(), expected);
    EXPECT_EQ(FixtureCardRead(Main, "Другие").count("Ф_ОГРН"), 0u);
  }
  EXPECT_TRUE(User.Calls.empty());
}

TEST_F(TUsnChangeOlderTest, BackTo2006KeepsTheCard) {
  MainMake({{"Ф_ОГРН", "1027700132195"}, {"Ф_ОГРНИП", "304500116000157"}, {"П2_70", "6"}});
  const TCard before = MainCard();
  ASSERT_TRUE(Converter.VeveChange("SimpleDecl07a", "SimpleDecl06a"));
  EXPECT_EQ(MainCard(), before);
  // Pairs the table does not hold open nothing.
  EXPECT_FALSE(Converter.VeveChange("SimpleDecl06a", "SimpleDecl06a"));
  EXPECT_FALSE(Converter.VeveChange("SimpleDecl05b", "SimpleDecl07a"));
}

// A held record answers false and leaves the file as it was; a folder without one gets it made
// empty, as opening the declaration makes it, and answers false.
TEST_F(TUsnChangeOlderTest, HeldOrMissingRecordAnswersFalse) {
  MainMake({{"Ф_ОГРНЮЛ", "1027700132195"}});
  {
    TOsFile holder;
    ASSERT_TRUE(holder.OpenReadWrite(Main));
    const std::string before = FileBytes(Main);
    User.Answer(mrAbort);
    EXPECT_FALSE(Converter.VeveChange("SimpleDecl06a", "SimpleDecl07a"));
    EXPECT_EQ(FileBytes(Main), before);
  }
  EXPECT_EQ(MainCard().count("Ф_ОГРН"), 0u);
  OsFileDelete(Main);
  EXPECT_FALSE(Converter.VeveChange("SimpleDecl06a", "SimpleDecl07a"));
  EXPECT_TRUE(OsFileExists(Main));
  EXPECT_EQ(MainCard(), TCard());
}

} // namespace
