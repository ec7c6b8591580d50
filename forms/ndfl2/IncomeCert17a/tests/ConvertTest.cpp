// The kind changes of a certificate document through this module's table: People.LXB is
// converted as a whole or not at all.
#include "forms/ndfl2/IncomeCert17a/Edition.h"
#include "forms/ndfl2/IncomeCert17a/tests/DamagedRecord.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace incomecert17a {
namespace {

struct ConvertTest : ::testing::Test {
  TTempFolder Doc;
  std::string Main = Doc / "Main.LXB", People = Doc / "People.LXB";
  TScriptedPrompt User;
  TKindConverter Converter{KindTable(), [this] { return Main; }};
  std::vector<int32_t> Certificates(std::vector<TItems> Cards) {
    Cards.insert(Cards.begin(), TItems{{"К", "Код"}});
    return RecordsAppend(People, Cards);
  }
};

TEST_F(ConvertTest, KindsOffered) {
  std::string list = "untouched";
  EXPECT_TRUE(Converter.VeveChangePossible("IncomeCert15a", "\r", list));
  EXPECT_EQ(list, "IncomeCert17a\rIncomeCert13a");
  EXPECT_TRUE(Converter.VeveChangePossible("IncomeCert17a", "\r", list));
  EXPECT_EQ(list, "IncomeCert15a");
  list = "untouched";
  EXPECT_FALSE(Converter.VeveChangePossible("IncomeCert13a", "\r", list));
  EXPECT_EQ(list, "untouched");
}

TEST_F(ConvertTest, To2015SignsAndCorrectionNumbers) {
  Certificates({{{"К", "1"}, {"ФPr", "1"}, {"Nk", "01"}, {"0_НА", "100"}},
                {{"К", "2"}, {"ФPr", "3"}},
                {{"К", "3"}, {"ФPr", "4"}, {"ЖИНН", "X1"}},
                {{"К", "4"}, {"ФPr", "5"}}});
  User.Answer(mrOK);
  EXPECT_TRUE(Converter.VeveChange("IncomeCert17a", "IncomeCert15a"));
  EXPECT_EQ(RecordsDump(People),
            (std::vector<std::string>{"К=1 ФPr=1 Nk=00 0_НА=100", "К=2 ФPr=1 Nk=00",
                                      "К=3 ФPr=2 ЖИНН=X1 Nk=00", "К=4 Nk=00"}));
  ASSERT_EQ(User.Calls.size(), 1u);
  EXPECT_NE(User.Calls[0].Text.find("АДРЕСНЫЕ поля ПУСТЫ"), std::string::npos);
}

TEST_F(ConvertTest, From2015AskedOrRefused) {
  Certificates({{{"К", "1"}, {"Nk", "02"}, {"ЖИНН", "X1"}}});
  const std::string before = FileBytes(People);
  User.Answer(mrCancel); // Отменить
  EXPECT_FALSE(Converter.VeveChange("IncomeCert15a", "IncomeCert17a"));
  EXPECT_EQ(FileBytes(People), before);
  // Pairs the table does not hold change nothing.
  EXPECT_FALSE(Converter.VeveChange("IncomeCert17a", "IncomeCert13a"));
  EXPECT_FALSE(Converter.VeveChange("IncomeCert13a", "IncomeCert17a"));
  EXPECT_EQ(FileBytes(People), before);

  User.Answer(mrOK);
  EXPECT_TRUE(Converter.VeveChange("IncomeCert15a", "IncomeCert13a"));
  EXPECT_EQ(RecordsDump(People), std::vector<std::string>{"К=1"});
}

// A certificate file held by another program stays byte for byte as it was.
TEST_F(ConvertTest, HeldFileUntouched) {
  Certificates({{{"К", "1"}, {"ФPr", "3"}},
                {{"К", "2"}, {"ФPr", "4"}},
                {{"К", "3"}},
                {{"К", "4"}},
                {{"К", "5"}}});
  {
    TOsFile holder;
    ASSERT_TRUE(holder.OpenReadWrite(People));
    const std::string before = FileBytes(People);
    User.Answer(mrAbort);
    EXPECT_FALSE(Converter.VeveChange("IncomeCert17a", "IncomeCert15a"));
    EXPECT_EQ(HexOf(FileBytes(People)), HexOf(before));
  }
  // Held through its lock byte by another program.
  LockByteSet(People, char(255));
  const std::string before = FileBytes(People);
  User.Answer(mrAbort);
  EXPECT_FALSE(Converter.VeveChange("IncomeCert17a", "IncomeCert15a"));
  EXPECT_EQ(HexOf(FileBytes(People)), HexOf(before));
}

// A certificate that cannot be read cannot be carried over: the whole change is refused and
// the file stays as it was, its other certificates unconverted.
TEST_F(ConvertTest, ADamagedCertificateKeepsTheKindAndTheFile) {
  const std::vector<int32_t> at =
      Certificates({{{"К", "1"}, {"ФPr", "3"}},
                    {{"К", "2"}, {"ФPr", "4"}, {"ФАд", std::string(400, 'x')}},
                    {{"К", "3"}, {"ФPr", "5"}}});
  SlotChainBreak(People, at[2]);
  const std::string before = FileBytes(People);
  EXPECT_FALSE(Converter.VeveChange("IncomeCert17a", "IncomeCert15a"));
  EXPECT_EQ(HexOf(FileBytes(People)), HexOf(before));
  EXPECT_FALSE(OsFileExists(Doc / "~People.LXB")) << "the copy removed";
}

} // namespace
} // namespace incomecert17a
