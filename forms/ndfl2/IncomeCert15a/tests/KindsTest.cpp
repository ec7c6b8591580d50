// The kind changes of the 2015 module: 2013 to 2015 and back over every certificate, 2013 to
// 2011 as the kind alone; the 2017 kind is none of this module's.
#include "forms/ndfl2/IncomeCert15a/Edition.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace incomecert15a {
namespace {

struct KindsTest : ::testing::Test {
  TTempFolder Doc;
  std::string Main = Doc / "Main.LXB", People = Doc / "People.LXB";
  TScriptedPrompt User;
  TKindConverter Converter{KindTable(), [this] { return Main; }};
  // Puts the card К=Код ahead of the given ones and appends them all, so a test that wants a fresh
  // set must delete People first.
  void Certificates(std::vector<TItems> Cards) {
    Cards.insert(Cards.begin(), TItems{{"К", "Код"}});
    RecordsAppend(People, Cards);
  }
};

TEST_F(KindsTest, KindsOffered) {
  struct TCase {
    const char *Kind;
    bool Possible;
    const char *List;
  };
  const TCase cases[] = {{"IncomeCert13a", true, "IncomeCert15a|IncomeCert11a"},
                         {"IncomeCert15a", true, "IncomeCert13a"},
                         {"IncomeCert17a", false, "untouched"},
                         {"IncomeCert11a", false, "untouched"}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Kind);
    // The preset text shows that a refused kind leaves the caller's list as it was, rather than
    // emptying it.
    std::string list = "untouched";
    EXPECT_EQ(Converter.VeveChangePossible(c.Kind, "|", list), c.Possible);
    EXPECT_EQ(list, c.List);
  }
}

TEST_F(KindsTest, CertificatesConverted) {
  struct TCase {
    const char *From, *To;
    std::vector<std::string> After;
  };
  // Going to 2015, Nk becomes 00 whether the card held 07 or had no Nk; going back drops Nk. ЖИНН
  // is lost both ways.
  const TCase cases[] = {
      {"IncomeCert13a", "IncomeCert15a", {"К=1 ФФ=Иванов Nk=00", "К=2 Nk=00"}},
      {"IncomeCert15a", "IncomeCert13a", {"К=1 ФФ=Иванов", "К=2"}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.To);
    // Without this the second case would also find the first one's converted cards.
    OsFileDelete(People);
    Certificates({{{"К", "1"}, {"ФФ", "Иванов"}, {"Nk", "07"}, {"ЖИНН", "X1"}},
                  {{"К", "2"}, {"ЖИНН", "X2"}}});
    User.Calls.clear();
    User.Answer(mrOK);
    EXPECT_TRUE(Converter.VeveChange(c.From, c.To));
    EXPECT_EQ(RecordsDump(People), c.After);
    ASSERT_EQ(User.Calls.size(), 1u);
    EXPECT_EQ(User.Calls[0].Text, "\rНекоторые поля требуют проверки и уточнения!\r");
  }
}

// 2013 to 2011 changes the kind alone and reminds of the territory code.
TEST_F(KindsTest, To2011TheKindAlone) {
  Certificates({{{"К", "1"}, {"Nk", "07"}}});
  const std::string before = FileBytes(People);
  User.Answer(mrOK);
  EXPECT_TRUE(Converter.VeveChange("IncomeCert13a", "IncomeCert11a"));
  EXPECT_EQ(FileBytes(People), before);
  ASSERT_EQ(User.Calls.size(), 1u);
  EXPECT_EQ(User.Calls[0].Text, "\rНе забудьте определить код \"ОКАТО\"!\r");
  EXPECT_EQ(User.Calls[0].Button1, "Продолжить");
}

// Refused: pairs the table does not hold, and a file without certificates; nothing is asked
// and the file stays byte for byte.
TEST_F(KindsTest, RefusedChangesTouchNothing) {
  // A lone К=Код card counts as no certificates.
  RecordsAppend(People, {{{"К", "Код"}}});
  const std::string empty = FileBytes(People);
  EXPECT_FALSE(Converter.VeveChange("IncomeCert13a", "IncomeCert15a"));
  EXPECT_FALSE(Converter.VeveChange("IncomeCert15a", "IncomeCert13a"));
  EXPECT_EQ(FileBytes(People), empty);
  OsFileDelete(People);
  EXPECT_FALSE(Converter.VeveChange("IncomeCert13a", "IncomeCert15a"));
  // With a certificate present, the refusals below can come only from the pair of kinds.
  Certificates({{{"К", "1"}, {"Nk", "07"}}});
  const std::string before = FileBytes(People);
  for (const auto &[from, to] : {std::pair{"IncomeCert15a", "IncomeCert17a"},
                                 {"IncomeCert17a", "IncomeCert15a"},
                                 {"IncomeCert15a", "IncomeCert11a"}})
    EXPECT_FALSE(Converter.VeveChange(from, to)) << from << " " << to;
  EXPECT_EQ(FileBytes(People), before);
  // Calls is never cleared in this test, so this covers all six refusals.
  EXPECT_TRUE(User.Calls.empty()) << User.Seen();
}

} // namespace
} // namespace incomecert15a
