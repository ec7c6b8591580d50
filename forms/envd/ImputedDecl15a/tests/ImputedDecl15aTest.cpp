// The 2015 module's tables: K1 by year, the kinds it offers and its conversions between the
// 2013 and 2015 forms with their edge cases, a record held by another program, and the XML
// file of format 5.05 against its golden files.
#include "forms/envd/ImputedDecl15a/tests/Fixture.h"
#include "forms/envd/common/D060File.h"
#include "forms/fns/common/tests/TaxFileFixture.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsFile.h"

namespace imputeddecl15a {
namespace {

using TList = std::vector<std::string>;

TEST(ImputedDecl15aTables, K1ByYear) {
  const THeadVarDecl globals(Declaration.K1);
  for (auto [year, k1] : {std::pair{"2012", "1.798"},
                          {"2013", "1.569"},
                          {"2014", "1.672"},
                          {"2015", "1.798"},
                          {"2016", "1.798"}})
    EXPECT_EQ(globals.K1OfYear(year), k1) << year;
}

class ImputedDecl15aChangeTest : public TDeclFixture {
protected:
  std::vector<std::string> Items(const std::string &Key) const {
    return FixtureCardItems(Doc + "Main.LXB", "Основные", Key);
  }
  // A 2013 declaration of two pages, the second without the days of its first month, with
  // Section 3, line 010 of Section 1 and the signer's file-name box.
  void Declaration13(const std::string &Reorg) {
    std::vector<std::pair<std::string, std::string>> items = {
        {"Ф_ПН", "ООО Агент"}, {"Ф_ПИНН", "7707083893"}, {"Ф_ПЮЛ", "1"},        {"П3_Пр", "1"},
        {"П3_ЕН", "1000"},     {"П3_10", "5"},           {"П1_010", "18210503"}};
    if (!Reorg.empty())
      items.push_back({"Ф_Рео", Reorg});
    for (int page = 0; page < 2; ++page) {
      items.insert(items.end(), {{"П2_010", page ? "08" : "01"},
                                 {"П2_015", "012345"},
                                 {"П2_030", page ? " 46000000 " : "45382000"},
                                 {"П2_040", "7500"},
                                 {"П2_080", "1.798"},
                                 {"П2_110", "6068"},
                                 {"П2_РР", "77"}});
      if (page == 0)
        items.push_back({"П2_050д", "30"});
    }
    MainWrite(items);
  }
};

// The module's own row of the host: its version and its document folder's print file.
TEST_F(ImputedDecl15aChangeTest, VersionAndPrintFile) {
  char version[16] = {};
  TestHost().VersionYYYYMMDD(version);
  EXPECT_STREQ(version, "20160325");
  EXPECT_EQ(TestHost().Globals().FilePrint, Doc + "ENVD.rtf");
}

TEST_F(ImputedDecl15aChangeTest, KindsOffered) {
  std::string list = "untouched";
  EXPECT_TRUE(TestHost().VeveChangePossible("ImputedDecl13a", ",", list));
  EXPECT_EQ(list, "ImputedDecl15a,ImputedDecl12a");
  EXPECT_TRUE(TestHost().VeveChangePossible("ImputedDecl15a", ",", list));
  EXPECT_EQ(list, "ImputedDecl13a");
  list = "untouched";
  EXPECT_FALSE(TestHost().VeveChangePossible("ImputedDecl16a", ",", list));
  EXPECT_EQ(list, "untouched");
}

// 2013 to 2015: the pages under the 2015 keys, trimmed, a blank where a page had no value; no
// OKUN, Section 3 or line 010; the reorganisation code as it was, which both lists hold (but a
// 4, which neither has); no notice.
TEST_F(ImputedDecl15aChangeTest, From2013) {
  struct TCase {
    std::string Reorg13, Reorg15;
  };
  for (const TCase &c : {TCase{"5", "5"}, TCase{"0", "0"}, TCase{"6", "6"}, TCase{"4", ""},
                         TCase{"7", ""}, TCase{"", ""}}) {
    Declaration13(c.Reorg13);
    EXPECT_TRUE(TestHost().VeveChange("ImputedDecl13a", "ImputedDecl15a")) << c.Reorg13;
    std::map<std::string, std::string> card = MainCard();
    EXPECT_EQ(card["Ф_Ре"], c.Reorg15) << c.Reorg13;
    EXPECT_EQ(card["Ф_Рео"], c.Reorg13) << c.Reorg13;
    EXPECT_EQ(card["Ф_Птип"], "1");
    EXPECT_EQ(card["Ф_ПЪ"], "1");
    EXPECT_EQ(card.count("Ф_ПЮЛ"), 0u);
    EXPECT_EQ(card[D060RecalcKey], "1");
    EXPECT_EQ(Items("П2_КВ"), (TList{"01", "08"}));
    EXPECT_EQ(Items("П2_ОКТМО"), (TList{"45382000", "46000000"}));
    EXPECT_EQ(Items("П2_Д1"), (TList{"30", " "}));
    EXPECT_EQ(Items("П2_ЕН"), (TList{"6068", "6068"}));
    EXPECT_EQ(Items("П2_РР"), (TList{"77", "77"}));
    EXPECT_EQ(Items("П2_Б1"), TList{});
    for (const char *gone : {"П2_010", "П2_015", "П2_110", "П3_Пр", "П3_ЕН", "П3_10", "П1_010"})
      EXPECT_EQ(Items(gone), TList{}) << gone;
    OsFileDelete(Doc + "Main.LXB");
  }
}

// 2015 to 2013 and back: the code 4 of the 2015 list has no 2013 one; the notices follow the
// written conversion; the OKUN codes, Section 3 and line 010 do not come back.
TEST_F(ImputedDecl15aChangeTest, To2013AndBack) {
  MainWrite({{"Ф_Ре", "4"},
             {"Ф_ПИНН", "500100732259"},
             {"Ф_Птип", "2"},
             {"Ф_ПЪ", "1"},
             {"П2_КВ", "01"},
             {"П2_ОКТМО", "45382000"},
             {"П2_Б1", "13485"},
             {"П2_ЕН", "6068"},
             {"П3_Пр", "2"},
             {"П3_У", "6068"}});
  TList notices;
  User().In("Внимание!").Then(Note(notices, mrOK));
  User().In("Внимание!").Then(Note(notices, mrOK));
  EXPECT_TRUE(TestHost().VeveChange("ImputedDecl15a", "ImputedDecl13a"));
  EXPECT_EQ(notices, (TList{"\rЗначения КБК и ОКУН не заполнены,\rтак как в декларации 2015 года "
                            "их нет.\r\rТребуется ручное заполнение!\r",
                            "\rДокумент требуется \"Сохранить\"!\rНе нажимайте \"Открыть\" "
                            "без\rпредварительного сохранения!\r"}));
  std::map<std::string, std::string> card = MainCard();
  EXPECT_EQ(card.count("Ф_Рео"), 0u);
  EXPECT_EQ(card["Ф_ПФЛ"], "1");
  EXPECT_EQ(card.count("Ф_ПЪ"), 0u);
  EXPECT_EQ(Items("П2_010"), TList{"01"});
  EXPECT_EQ(Items("П2_110"), TList{"6068"});
  for (const char *gone : {"П2_КВ", "П2_Б1", "П2_ЕН", "П3_Пр", "П3_У"})
    EXPECT_EQ(Items(gone), TList{}) << gone;

  EXPECT_TRUE(TestHost().VeveChange("ImputedDecl13a", "ImputedDecl15a"));
  EXPECT_EQ(Items("П2_КВ"), TList{"01"});
  EXPECT_EQ(Items("П2_ЕН"), TList{"6068"});
  for (const char *gone : {"П2_015", "П2_Б1", "П3_Пр", "П3_У", "П1_010"})
    EXPECT_EQ(Items(gone), TList{}) << gone;
}

// The signer's keys and the reorganised organisation's numbers between the 2013 and 2015 forms:
// the representative's kind by his organisation's name, the file-name mark by the file's INN,
// and back the 2013 tick by the file's KPP; the numbers under the other form's keys, the old
// ones kept. The 2015 to 2013 notices come with their buttons.
TEST_F(ImputedDecl15aChangeTest, SignerAndSuccessorBetween2013And2015) {
  using TItems = std::vector<std::pair<std::string, std::string>>;
  struct TCase {
    const char *From, *To;
    TItems Before;
    std::map<std::string, std::string> After;
  };
  const TList none;
  const TCase cases[] = {
      {"ImputedDecl13a",
       "ImputedDecl15a",
       {{"Ф_ПФЛ", "1"},
        {"Ф_ПЪ", "1"},
        {"Ф_Рео", "2"},
        {"Ф_РеоИНН", "7707083893"},
        {"Ф_РеоКПП", "770701001"}},
       {{"Ф_Птип", "2"},
        {"Ф_Ре", "2"},
        {"Ф_РеИНН", "7707083893"},
        {"Ф_РеКПП", "770701001"},
        {"Ф_Рео", "2"},
        {"Ф_РеоИНН", "7707083893"},
        {"Ф_РеоКПП", "770701001"}}},
      {"ImputedDecl15a",
       "ImputedDecl13a",
       {{"Ф_Птип", "1"},
        {"Ф_ПЪ", "1"},
        {"Ф_ПИНН", "7707083893"},
        {"Ф_ПКПП", "770701001"},
        {"Ф_Ре", "6"},
        {"Ф_РеИНН", "5005005001"}},
       {{"Ф_ПЮЛ", "1"},
        {"Ф_Рео", "6"},
        {"Ф_РеоИНН", "5005005001"},
        {"Ф_Ре", "6"},
        {"Ф_РеИНН", "5005005001"}}},
      {"ImputedDecl15a",
       "ImputedDecl13a",
       {{"Ф_Птип", "2"}, {"Ф_ПЪ", "1"}, {"Ф_Ре", "0"}},
       {{"Ф_Рео", "0"}, {"Ф_Ре", "0"}}},
  };
  for (const TCase &c : cases) {
    MainWrite(c.Before);
    TList boxes;
    const bool back = std::string(c.To) == "ImputedDecl13a";
    for (int n = 0; n < (back ? 2 : 0); ++n)
      User().In("Внимание!").Then([&boxes](QDialog *D) {
        std::string buttons;
        for (QPushButton *b : D->findChildren<QPushButton *>())
          if (b->isVisibleTo(D))
            buttons += QtToCp(b->text()) + "|";
        boxes.push_back(buttons);
        D->done(mrOK);
      });
    EXPECT_TRUE(TestHost().VeveChange(c.From, c.To)) << c.To;
    EXPECT_EQ(boxes, back ? (TList{"Продолжить|", "Да|"}) : none) << c.To;
    std::map<std::string, std::string> card = MainCard();
    for (const char *k : {"Ф_Птип", "Ф_ПЪ", "Ф_ПЮЛ", "Ф_ПФЛ", "Ф_Ре", "Ф_РеИНН", "Ф_РеКПП", "Ф_Рео",
                          "Ф_РеоИНН", "Ф_РеоКПП"})
      EXPECT_EQ(card.count(k) ? card[k] : "-", c.After.count(k) ? c.After.at(k) : "-")
          << c.To << " " << k;
    OsFileDelete(Doc + "Main.LXB");
  }
}

// The 2012 kind stores what the 2013 one does: the kind changes, the file is not touched, even
// when another program holds it. A held record fails the conversions, byte for byte untouched,
// and shows no notice; so does a pair the table does not list.
TEST_F(ImputedDecl15aChangeTest, KindOnlyHeldRecordAndUnlistedPair) {
  Declaration13("");
  const std::string before = FileBytes(Doc + "Main.LXB");
  {
    TOsFile holder;
    ASSERT_TRUE(holder.OpenReadWrite(Doc + "Main.LXB"));
    EXPECT_TRUE(TestHost().VeveChange("ImputedDecl13a", "ImputedDecl12a"));
    // The record layer's box, and no notice after it: the pair back to 2013 has two.
    for (const auto &[from, to] : {std::pair{"ImputedDecl13a", "ImputedDecl15a"},
                                   std::pair{"ImputedDecl15a", "ImputedDecl13a"}}) {
      User().Then([](QDialog *B) { B->done(mrAbort); });
      EXPECT_FALSE(TestHost().VeveChange(from, to)) << to;
      EXPECT_EQ(User().Pending(), 0u) << to;
    }
  }
  EXPECT_FALSE(TestHost().VeveChange("ImputedDecl15a", "ImputedDecl16a"));
  EXPECT_FALSE(TestHost().VeveChange("ImputedDecl12a", "ImputedDecl13a"));
  EXPECT_EQ(FileBytes(Doc + "Main.LXB"), before);
}

// ---- the 5.05 file ------------------------------------------------------------------------------

envd::TPage PageOf(const std::string &Code, const std::string &Oktmo, const std::string &Workers,
                   const std::string &DaysOf2 = "") {
  envd::TPage p =
      envd::PageMade(Declaration.Page, {Code, Oktmo, Workers, DaysOf2}, "2015", "2", "1.798");
  p[envd::pvAddress + 3] = "77";
  return p;
}

// An entrepreneur in the second quarter of 2015: two pages in one OKTMO, one in another with
// May worked in part, a district with its abbreviation, lines 020 and 030.
envd::TDeclValues Entrepreneur() {
  envd::TDeclValues v;
  fns::TTaxSenderValues &s = v.Sender;
  s.OfficeK = s.OfficeA = "7702";
  s.Type = "2";
  s.Name0 = "Иванов";
  s.Name1 = "Иван";
  s.Name2 = "Иванович";
  s.INN = "500100732259";
  s.OKVED = "47.11";
  s.Tel = "495-1234567";
  s.Signer = "1";
  v.Date = "20.07.2015";
  v.Period = "22";
  v.Year = "2015";
  v.Num = "0";
  v.Place = "320";
  envd::TPage a = PageOf("01", "45382000", "2");
  a[envd::pvAddress + 2] = "101000";
  a[envd::pvAddress + 7] = "Зеленоградский";
  a[envd::pvAddress + 8] = "ао";
  a[envd::pvAddress + 16] = "Тверская";
  a[envd::pvAddress + 17] = "ул";
  a[envd::pvAddress + 18] = "7а";
  envd::TPage b = PageOf("08", "46000000", "1", "20");
  b[envd::pvAddress + 10] = "Химки";
  b[envd::pvAddress + 11] = "г";
  const envd::TPage c = PageOf("01", "45382000", "1");
  v.Pages = {a, b, c};
  v.R3 = {.Feature = "1", .Person = true, .L020 = "3000", .L030 = "1200"};
  v.R3.L010 = NumStrSum3(a[envd::pvTax], b[envd::pvTax], c[envd::pvTax]);
  v.R3.L020On = v.R3.L030On = true;
  v.R3.Less030 = false;
  envd::Line040Compute(v.R3, v.R3.L040);
  std::vector<envd::TPageTax> taxes;
  for (const envd::TPage &p : v.Pages)
    taxes.push_back({p[envd::pvOktmo], p[envd::pvTax]});
  envd::Section1Split(taxes, v.R3.L010, v.R3.L040, v.Section1);
  return v;
}

// An organisation joined by another, signed by a representative whose numbers name the file;
// its name and the representative's hold "&", "<" and ">".
envd::TDeclValues Organisation() {
  envd::TDeclValues v;
  fns::TTaxSenderValues &s = v.Sender;
  s.OfficeK = "7707";
  s.Type = "1";
  s.NameUL = "ООО \"Ромашка & Сын\"";
  s.INN = "7707083893";
  s.KPP = "770735001";
  s.OKVED = "56.10";
  s.ReorgCode = "5";
  s.ReorgINN = "7702070139";
  s.ReorgKPP = "770201001";
  s.Signer = "2";
  s.SignerName0 = "Петров";
  s.SignerName1 = "Петр";
  s.SignerName2 = "Петрович";
  s.AgentDoc = "Доверенность № 5";
  s.AgentType = "1";
  s.AgentUL = "ООО <Агент>";
  s.AgentInName = true;
  s.AgentINN = "5005005001";
  s.AgentKPP = "500501001";
  v.Date = "15.04.2015";
  v.Period = "21";
  v.Year = "2015";
  v.Num = "1";
  v.Place = "215";
  v.Pages = {PageOf("11", "45382000", "3")};
  v.R3 = {.Feature = "1", .L010 = v.Pages[0][envd::pvTax], .L020 = "100000", .L020On = true};
  v.R3.Less030 = false;
  envd::Line040Compute(v.R3, v.R3.L040);
  v.Section1 = {{"45382000", v.R3.L040}};
  return v;
}

class ImputedDecl15aFileTest : public fns::TTaxFileFixture<THeadVarDecl, envd::TFormD060File> {
protected:
  ImputedDecl15aFileTest() : TTaxFileFixture("forms/envd/ImputedDecl15a/tests/data/", "20150720") {}
  std::string Written(const envd::TDeclValues &Values) {
    envd::TFormD060File w(
        nullptr, Declaration, [&] { return Values; }, fns::TaxFileGuid, Globals);
    w.FileBuild();
    w.SaveDialogInit();
    EXPECT_TRUE(w.FileSaveQuiet());
    return w.FileId + ".xml";
  }
};

TEST_F(ImputedDecl15aFileTest, GoldenFiles) {
  for (const envd::TDeclValues &v : {Entrepreneur(), Organisation()}) {
    const std::string name = Written(v);
    EXPECT_EQ(FileBytes(Doc + name), Golden(name)) << name;
    EXPECT_TRUE(XmlValid(Doc + name)) << name;
  }
}

// ImputedDecl15a: "СвПред" names the representative organisation whenever its name is given,
// whatever the representative's kind.
TEST_F(ImputedDecl15aFileTest, RepresentativeOrganisationOfAnyKind) {
  envd::TDeclValues v = Organisation();
  v.Sender.AgentType = "2";
  v.Sender.AgentINN = "500100732259";
  const std::string file = FileBytes(Doc + Written(v));
  EXPECT_NE(file.find("<СвПред НаимДок=\"Доверенность № 5\" НаимОрг=\"ООО &lt;Агент&gt;\"/>"),
            std::string::npos);
  v.Sender.AgentUL = "";
  EXPECT_NE(FileBytes(Doc + Written(v)).find("<СвПред НаимДок=\"Доверенность № 5\"/>"),
            std::string::npos);
}

// A short month is found by comparing the days as unsigned texts: a signed count of full
// months writes the days.
TEST_F(ImputedDecl15aFileTest, SignedDaysMakeAShortMonth) {
  envd::TDeclValues v = Organisation();
  envd::TPage &p = v.Pages[0];
  EXPECT_EQ(FileBytes(Doc + Written(v)).find("КолДнейМес"), std::string::npos);
  for (int m = 0; m < 3; ++m)
    p[size_t(envd::pvDays1 + m)] = "+" + p[size_t(envd::pvLen1 + m)];
  EXPECT_NE(FileBytes(Doc + Written(v)).find("КолДнейМес1=\"+" + p[envd::pvLen1] + "\""),
            std::string::npos);
}

// The 5.05 pages have no rate; the barcode program gets an empty "/N:".
TEST_F(ImputedDecl15aFileTest, NoRateAndBarcodeHandOff) {
  const envd::TDeclValues v = Entrepreneur();
  const std::string name = Written(v);
  EXPECT_EQ(FileBytes(Doc + name).find("Ставка"), std::string::npos);
  envd::TFormD060File w(
      nullptr, Declaration, [&] { return v; }, fns::TaxFileGuid, Globals);
  w.FileBuild();
  BarcodeHandOffCheck(w, Golden(name), "/N:\n");
}

} // namespace
} // namespace imputeddecl15a
