// The 2013 module's tables: its host row, K1 by year, its next periods, the kinds it offers, the
// changes between the 2012 and 2013 kinds that touch no value and the refusal back to 2010; the
// XML file of format 5.04 against its golden file and its odd cases.
#include "forms/envd/ImputedDecl13a/tests/Fixture.h"
#include "forms/envd/common/tests/Decl13Fixture.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsFile.h"

namespace imputeddecl13a {
namespace {

using TList = std::vector<std::string>;

TEST(ImputedDecl13aTables, HostRowAndK1ByYear) {
  const kit::THostEdition row = Edition(TestHost);
  EXPECT_EQ(row.Version, "20150206");
  EXPECT_EQ(row.LogPrefix, "ImputedDecl13a (20150206): ");
  EXPECT_EQ(row.Rules.VersionLine, kit::TVersionLine::None);
  EXPECT_EQ(row.PrintFile, "ENVD.rtf");
  const THeadVarDecl globals(Declaration.K1);
  for (auto [year, k1] :
       {std::pair{"2012", "1.672"}, {"2013", "1.569"}, {"2014", "1.672"}, {"2015", "1.672"}})
    EXPECT_EQ(globals.K1OfYear(year), k1) << year;
}

// A next period only in 2013 and 2014; the fourth quarter opens the next year only in 2013.
TEST(ImputedDecl13aTables, NextPeriods) {
  envd::NextPeriodsExpect(Declaration.NextPeriods, {{"21", 2013, "22", 2013},
                                                    {"23", 2014, "24", 2014},
                                                    {"24", 2013, "21", 2014},
                                                    {"24", 2014, "", 0},
                                                    {"21", 2012, "", 0},
                                                    {"22", 2015, "", 0},
                                                    {"56", 2013, "", 0}});
}

class ImputedDecl13aChangeTest : public TDeclFixture {};

TEST_F(ImputedDecl13aChangeTest, KindsOffered) {
  std::string list = "untouched";
  EXPECT_TRUE(TestHost().VeveChangePossible("ImputedDecl12a", ",", list));
  EXPECT_EQ(list, "ImputedDecl13a,ImputedDecl10a");
  EXPECT_TRUE(TestHost().VeveChangePossible("ImputedDecl13a", ",", list));
  EXPECT_EQ(list, "ImputedDecl12a");
  list = "untouched";
  EXPECT_FALSE(TestHost().VeveChangePossible("ImputedDecl10a", ",", list));
  EXPECT_EQ(list, "untouched");
}

// The 2012 and 2013 kinds store the same keys: both changes leave the record byte for byte, even
// held by another program; back to 2010 is refused with its box; unlisted pairs answer false.
TEST_F(ImputedDecl13aChangeTest, KindOnlyRefusalAndUnlistedPair) {
  MainWrite({{"Ф_Рео", "0"}, {"П1_010", "0"}, {"П2_010", "01"}, {"П2_015", "012345"}});
  const std::string before = FileBytes(Doc + "Main.LXB");
  TOsFile holder;
  ASSERT_TRUE(holder.OpenReadWrite(Doc + "Main.LXB"));
  EXPECT_TRUE(TestHost().VeveChange("ImputedDecl12a", "ImputedDecl13a"));
  EXPECT_TRUE(TestHost().VeveChange("ImputedDecl13a", "ImputedDecl12a"));
  TList refusal;
  User().In("Сообщение").Then(Note(refusal, mrCancel));
  EXPECT_FALSE(TestHost().VeveChange("ImputedDecl12a", "ImputedDecl10a"));
  EXPECT_EQ(refusal, TList{"\rОтключено.\r"});
  EXPECT_FALSE(TestHost().VeveChange("ImputedDecl13a", "ImputedDecl15a"));
  EXPECT_FALSE(TestHost().VeveChange("ImputedDecl10a", "ImputedDecl12a"));
  EXPECT_EQ(User().Pending(), 0u);
  holder.Close();
  EXPECT_EQ(FileBytes(Doc + "Main.LXB"), before);
}

// ---- the 5.04 file ------------------------------------------------------------------------------

class ImputedDecl13aFileTest : public envd::TDecl13FileFixture {
protected:
  ImputedDecl13aFileTest()
      : TDecl13FileFixture(Declaration, "forms/envd/ImputedDecl13a/tests/data/", "20130418") {}
};

// The budget code's digits, the two service codes of the household services page, none for
// the parking page, the liquidation without a successor, the pages found by their trimmed code.
TEST_F(ImputedDecl13aFileTest, GoldenFileAndBarcode) {
  GoldenAndBarcodeExpect(envd::Liquidation13("2013", "1.569", "45382000"),
                         "NO_ENVD_7707_7707_7707083893770701001_20130418_" +
                             std::string(fns::TaxFileGuid) + ".xml");
}

// Values as the editor shows them: empty lines of Section 3 stay empty, zeros are left out only
// where the format allows; no reorganisation closes "НПЮЛ" at once; a reorganisation with a
// successor names it.
TEST_F(ImputedDecl13aFileTest, ValuesAsShown) {
  envd::TDecl13Values v = envd::Liquidation13("2013", "1.569", "45382000");
  v.R3 = {"", "", "0", "", "0.00", ""};
  v.Head.Sender.ReorgCode = "";
  std::string text = Text(v);
  EXPECT_NE(text.find("<СумНалПУ НалБазаОбщ=\"\" СумНалИсчислОбщ=\"\" НалПУ=\"\"/>"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("КПП=\"770701001\"/>"), std::string::npos) << text;
  EXPECT_EQ(text.find("СвРеоргЮЛ"), std::string::npos);
  v.Head.Sender.ReorgCode = "5";
  v.Head.Sender.ReorgINN = "7702070139";
  v.Head.Sender.ReorgKPP = "770201001";
  text = Text(v);
  EXPECT_NE(text.find("<СвРеоргЮЛ ФормРеорг=\"5\" ИННЮЛ=\"7702070139\" КПП=\"770201001\"/>"),
            std::string::npos)
      << text;
}

} // namespace
} // namespace imputeddecl13a
