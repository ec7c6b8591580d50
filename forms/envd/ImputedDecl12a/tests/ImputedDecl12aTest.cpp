// The 2012 module's tables: its host row, K1 by year, its next periods, the kinds it offers and
// its conversions of the 2010 form (to 2009 and to 2012), the refusal back to 2010 and a record
// held by another program; the XML file of format 5.03 with OKATO codes against its golden file
// and the representative's numbers in its name.
#include "forms/envd/ImputedDecl12a/tests/Fixture.h"
#include "forms/envd/common/tests/Decl13Fixture.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsFile.h"

#include <cstdlib>
#include <sstream>

namespace imputeddecl12a {
namespace {

using TList = std::vector<std::string>;

TEST(ImputedDecl12aTables, HostRowAndK1ByYear) {
  const kit::THostEdition row = Edition(TestHost);
  EXPECT_EQ(row.Version, "20140111");
  EXPECT_EQ(row.LogPrefix, "ImputedDecl12a (20140111): ");
  EXPECT_EQ(row.Rules.VersionLine, kit::TVersionLine::None);
  EXPECT_EQ(row.PrintFile, "ENVD.rtf");
  const THeadVarDecl globals(Declaration.K1);
  for (auto [year, k1] : {std::pair{"2011", "1.672"},
                          {"2012", "1.4942"},
                          {"2013", "1.569"},
                          {"2014", "1.672"},
                          {"", "1.672"}})
    EXPECT_EQ(globals.K1OfYear(year), k1) << year;
}

// From 2012 on the quarters follow each other and the fourth opens the next year; before 2012,
// and for the reorganisation codes, there is none.
TEST(ImputedDecl12aTables, NextPeriods) {
  envd::NextPeriodsExpect(Declaration.NextPeriods, {{"21", 2012, "22", 2012},
                                                    {"23", 2012, "24", 2012},
                                                    {"24", 2013, "21", 2014},
                                                    {"24", 2015, "21", 2016},
                                                    {"24", 2011, "", 0},
                                                    {"21", 2011, "", 0},
                                                    {"51", 2013, "", 0}});
}

class ImputedDecl12aChangeTest : public TDeclFixture {
protected:
  TList Items(const std::string &Key) const {
    return FixtureCardItems(Doc + "Main.LXB", "Основные", Key);
  }
  // A 2010 declaration of Sheets pages (none: no "П2Ч"), page i's street stored as Street[i],
  // with Section 3 of the 2010 form.
  void Declaration10(const std::string &Sheets, const TList &Streets) {
    std::vector<std::pair<std::string, std::string>> items = {
        {"Ф_Л", "2"}, {"Ф_ИНН", "500100732259"}, {"П3_10", "35303"}, {"П3_60", "5295"}};
    if (!Sheets.empty())
      items.push_back({"П2Ч", Sheets});
    for (size_t i = 0; i < Streets.size(); ++i) {
      const std::string p = "П2_" + std::to_string(i) + "_";
      items.insert(items.end(), {{p + "10", i ? "04" : "01"},
                                 {p + "30", "45382000"},
                                 {p + "40", "7500"},
                                 {p + "501", "31"},
                                 {p + "503", "1"},
                                 {p + "603", "2"},
                                 {p + "703", "3"},
                                 {p + "80", "1.295"},
                                 {p + "90", " 1 "},
                                 {p + "100", "35303"},
                                 {p + "110", "5295"},
                                 {p + "202", "77"},
                                 {p + "203", "Зеленоград г"},
                                 {p + "206", Streets[i]},
                                 {p + "207", "5"}});
    }
    MainWrite(items);
  }
};

TEST_F(ImputedDecl12aChangeTest, KindsOffered) {
  std::string list = "untouched";
  EXPECT_TRUE(TestHost().VeveChangePossible("ImputedDecl10a", ",", list));
  EXPECT_EQ(list, "ImputedDecl12a,ImputedDecl09a");
  EXPECT_TRUE(TestHost().VeveChangePossible("ImputedDecl12a", ";", list));
  EXPECT_EQ(list, "ImputedDecl10a");
  list = "untouched";
  EXPECT_FALSE(TestHost().VeveChangePossible("ImputedDecl13a", ",", list));
  EXPECT_EQ(list, "untouched");
}

// 2010 to 2009: every page of "П2Ч" (one without it) gets K1 of 2009, Section 3 goes; no notice.
TEST_F(ImputedDecl12aChangeTest, To2009) {
  for (auto [sheets, pages] : {std::pair{"2", 2}, {"", 1}}) {
    Declaration10(sheets, TList(2, "Ленина ул"));
    EXPECT_TRUE(TestHost().VeveChange("ImputedDecl10a", "ImputedDecl09a")) << sheets;
    EXPECT_EQ(User().Pending(), 0u);
    std::map<std::string, std::string> card = MainCard();
    EXPECT_EQ(card["П2_0_80"], "1.148") << sheets;
    EXPECT_EQ(card["П2_1_80"], pages == 2 ? "1.148" : "1.295") << sheets;
    EXPECT_EQ(card.count("П3_10") + card.count("П3_60"), 0u);
    EXPECT_EQ(card[D060RecalcKey], "1");
    OsFileDelete(Doc + "Main.LXB");
  }
}

// 2010 to 2012: one item of each 2012 page key per page, old values untrimmed, K1 of 2012, the
// street split at its last blank; no old page key, page count or Section 3; the notice after
// the written record.
TEST_F(ImputedDecl12aChangeTest, To2012) {
  Declaration10("3", {"Ленина ул", "Красная Пресня ул", "Арбат"});
  TList notices;
  User().In("Внимание!").Then(Note(notices, mrOK));
  EXPECT_TRUE(TestHost().VeveChange("ImputedDecl10a", "ImputedDecl12a"));
  EXPECT_EQ(notices, TList{"\rДокумент требуется \"Сохранить\"!\rНе нажимайте \"Открыть\" "
                           "без\rпредварительного сохранения!\r"});
  EXPECT_EQ(Items("П2_РУН"), (TList{"Ленина", "Красная Пресня", "Арбат"}));
  EXPECT_EQ(Items("П2_РУС"), (TList{"ул", "ул", " "}));
  EXPECT_EQ(Items("П2_РЙН"), TList(3, "Зеленоград"));
  EXPECT_EQ(Items("П2_РГН"), TList(3, " "));
  EXPECT_EQ(Items("П2_010"), (TList{"01", "04", "04"}));
  EXPECT_EQ(Items("П2_015"), TList(3, " "));
  EXPECT_EQ(Items("П2_050"), TList(3, "1"));
  EXPECT_EQ(Items("П2_070"), TList(3, "3"));
  EXPECT_EQ(Items("П2_080"), TList(3, "1.4942"));
  EXPECT_EQ(Items("П2_090"), TList(3, " 1 "));
  EXPECT_EQ(Items("П2_РР"), TList(3, "77"));
  EXPECT_EQ(Items("П2_РД"), TList(3, "5"));
  EXPECT_EQ(Items("П2_050д"), TList{});
  std::map<std::string, std::string> card = MainCard();
  EXPECT_EQ(card["Ф_Тип"], "2");
  EXPECT_EQ(card[D060RecalcKey], "1");
  for (const char *gone :
       {"Ф_Л", "П2Ч", "П3_10", "П3_60", "П2_0_10", "П2_0_501", "П2_2_206", "П2_1_80", "П2_2_110"})
    EXPECT_EQ(card.count(gone), 0u) << gone;
}

// Without "П2Ч" the 2010 declaration is one page; a taxpayer without a type keeps none.
TEST_F(ImputedDecl12aChangeTest, To2012OnePage) {
  Declaration10("", {"Ленина ул", "Арбат"});
  TList notices;
  User().In("Внимание!").Then(Note(notices, mrOK));
  EXPECT_TRUE(TestHost().VeveChange("ImputedDecl10a", "ImputedDecl12a"));
  EXPECT_EQ(Items("П2_РУН"), TList{"Ленина"});
  EXPECT_EQ(Items("П2_110"), TList{"5295"});
  // The second page was never counted: its keys stay as they were.
  EXPECT_EQ(MainCard()["П2_1_206"], "Арбат");
}

// Back to 2010 is refused with its box; the record is not opened, so even a held one is
// untouched. A held record fails both conversions byte for byte and shows no notice; a pair the
// table does not list answers false.
TEST_F(ImputedDecl12aChangeTest, RefusalHeldRecordAndUnlistedPair) {
  Declaration10("1", {"Ленина ул"});
  const std::string before = FileBytes(Doc + "Main.LXB");
  {
    TOsFile holder;
    ASSERT_TRUE(holder.OpenReadWrite(Doc + "Main.LXB"));
    TList refusal;
    User().In("Сообщение").Then(Note(refusal, mrCancel));
    EXPECT_FALSE(TestHost().VeveChange("ImputedDecl12a", "ImputedDecl10a"));
    EXPECT_EQ(refusal, TList{"\rОтключено.\r"});
    for (const char *to : {"ImputedDecl09a", "ImputedDecl12a"}) {
      User().Then([](QDialog *B) { B->done(mrAbort); });
      EXPECT_FALSE(TestHost().VeveChange("ImputedDecl10a", to)) << to;
      EXPECT_EQ(User().Pending(), 0u) << to;
    }
  }
  EXPECT_FALSE(TestHost().VeveChange("ImputedDecl12a", "ImputedDecl13a"));
  EXPECT_FALSE(TestHost().VeveChange("ImputedDecl09a", "ImputedDecl10a"));
  EXPECT_EQ(FileBytes(Doc + "Main.LXB"), before);
}

// ---- the 5.03 file ------------------------------------------------------------------------------

// The 2012 liquidation signed by a representative organisation whose numbers name the file.
envd::TDecl13Values ByRepresentative() {
  envd::TDecl13Values v = envd::Liquidation13("2012", "1.4942", "45286596000");
  fns::TTaxSenderValues &s = v.Head.Sender;
  s.Signer = "2";
  s.AgentDoc = "Доверенность № 5";
  s.AgentUL = "ООО <Агент>";
  v.Head.FileUL = true;
  v.Head.FileINN = "5005005001";
  v.Head.FileKPP = "500501001";
  return v;
}

class ImputedDecl12aFileTest : public envd::TDecl13FileFixture {
protected:
  ImputedDecl12aFileTest()
      : TDecl13FileFixture(Declaration, "forms/envd/ImputedDecl12a/tests/data/", "20120418") {}
};

// OKATO in place of OKTMO; the representative's numbers name the file.
TEST_F(ImputedDecl12aFileTest, GoldenFileAndBarcode) {
  const envd::TDecl13Values v = ByRepresentative();
  EXPECT_EQ(Text(v).find("ОКТМО"), std::string::npos);
  GoldenAndBarcodeExpect(v, "NO_ENVD_7707_7707_5005005001500501001_20120418_" +
                                std::string(fns::TaxFileGuid) + ".xml");
}

// The legal entity's tick is looked at first: its numbers failing their check leave the
// taxpayer's, even with the person's tick too; its KPP may hold letters and begin with "00".
TEST_F(ImputedDecl12aFileTest, RepresentativeInName) {
  struct TCase {
    bool FileUL, FileFL;
    std::string Inn, Kpp, Part;
  };
  for (const TCase &c : {TCase{true, true, "5005005002", "500501001", "7707083893770701001"},
                         TCase{true, false, "5005005001", "5005AB001", "50050050015005AB001"},
                         TCase{true, false, "5005005001", "005001001", "5005005001005001001"},
                         TCase{true, false, "5005005001", "50050100", "7707083893770701001"},
                         TCase{false, true, "500100732259", "", "500100732259"},
                         TCase{false, true, "500100732258", "", "7707083893770701001"},
                         TCase{false, false, "5005005001", "500501001", "7707083893770701001"}}) {
    envd::TDecl13Values v = ByRepresentative();
    v.Head.FileUL = c.FileUL;
    v.Head.FileFL = c.FileFL;
    v.Head.FileINN = c.Inn;
    v.Head.FileKPP = c.Kpp;
    const std::string id = envd::D060FileId13Of(v, fns::TaxFileGuid).Id;
    EXPECT_NE(id.find("_" + c.Part + "_"), std::string::npos)
        << c.Inn << "/" << c.Kpp << ": " << id;
  }
}

} // namespace
} // namespace imputeddecl12a

namespace imputeddecl12a {
namespace {

class ImputedDecl12aHostOrderTest : public TDeclFixture {};

// At the end of Execute the organisations module gets its own parameter line back before the
// address directory is let go; a module that refused its activation is let go without it.
TEST_F(ImputedDecl12aHostOrderTest, OrgsParamBackBeforeAddressDirectoryRetreat) {
  const std::string journal = Tmp / "journal.txt";
  TProbeJournal env(journal);
  // The probe stands in for both modules and journals what reaches each; it keeps no
  // parameter line of its own, so the line given back is empty.
  const std::string probe = FileBytes(TestModuleFolder() + "CatalogueProbe.so");
  FileBytesWrite(App + "Dll/Orgs08a.so", probe);
  FileBytesWrite(SysDll + "AddrDir08a.so", probe);
  HostOf().Globals().DllFirmParam = "Вид 7";
  TDocValues values = NewValues("");
  User().In("FormD060").Then([](QDialog *D) {
    static_cast<fns::TTaxDeclEdit *>(D)->Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  // Organisations first, then the address directory: each activated; then the line back,
  // the address directory let go, the organisations module let go.
  EXPECT_EQ(env.Calls(), (std::vector<std::string>{"ParamSet 42 Вид 7", "Alarm 42", "Alarm 42",
                                                   "ParamSet 42 ", "Retreat 42", "Retreat 42"}));
  ::setenv("PROBE_NO_ALARM", "1", 1);
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(env.Calls(), (std::vector<std::string>{"ParamSet 42 Вид 7", "Alarm 42"}));
}

} // namespace
} // namespace imputeddecl12a
