// The declaration's XML file of formats 5.07 and 5.09: its name, its element tree byte for
// byte against golden files written from the format, xmllint on them, and the barcode
// hand-off.
#include "forms/envd/common/D060File.h"
#include "forms/common/Stamps.h"
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/envd/ImputedDecl17a/Edition.h"
#include "forms/envd/ImputedDecl18a/Edition.h"
#include "forms/fns/common/tests/TaxFileFixture.h"
#include "framework/output/HeadVar.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QPushButton>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace envd {
namespace {

const char *const Guid = fns::TaxFileGuid;

// The shipped editions of the 5.07 and 5.09 files.
const TD060Edition &Edition = imputeddecl17a::Declaration;
const TD060Edition &Edition18 = imputeddecl18a::Declaration;

TPage PageOf(const std::string &Code, const std::string &Oktmo, const std::string &Tax) {
  TPage p;
  p[pvCode] = Code;
  p[pvOktmo] = Oktmo;
  p[pvBaseYield] = "7500";
  p[pvK1] = "1.868";
  p[pvK2] = "1";
  for (int m = 0; m < 3; ++m) {
    p[size_t(pvInd1 + m)] = "1";
    p[size_t(pvDays1 + m)] = m == 1 ? "31" : "30";
    p[size_t(pvLen1 + m)] = m == 1 ? "31" : "30";
    p[size_t(pvBase1 + m)] = "14010";
  }
  p[pvBase] = "42030";
  p[pvRate] = "15.0";
  p[pvTax] = Tax;
  p[pvAddress + 3] = "77";
  return p;
}

// An entrepreneur in the second quarter of 2018: two pages in one OKTMO, one in another, one
// page with a month worked in part, a district with its abbreviation, a deduction.
TDeclValues Entrepreneur() {
  TDeclValues v;
  fns::TTaxSenderValues &s = v.Sender;
  s.OfficeK = "7702";
  s.OfficeA = "7702";
  s.Type = "2";
  s.Name0 = "Иванов";
  s.Name1 = "Иван";
  s.Name2 = "";
  s.INN = "500100732259";
  s.OKVED = "47.11";
  s.Tel = "495-7654321";
  s.Signer = "1";
  v.Date = "05.07.2018";
  v.Period = "22";
  v.Year = "2018";
  v.Num = "0";
  v.Place = "320";
  TPage a = PageOf("01", "45382000", "6305");
  a[pvAddress + 2] = "101000";
  a[pvAddress + 7] = "Зеленоградский";
  a[pvAddress + 8] = "ао";
  a[pvAddress + 16] = "Тверская";
  a[pvAddress + 17] = "ул";
  a[pvAddress + 18] = "7а";
  a[pvAddress + 20] = "12";
  TPage b = PageOf("02", "46000000", "6305");
  b[pvAddress + 10] = "Химки";
  b[pvAddress + 11] = "г";
  b[pvAddress + 19] = "2";
  b[pvDays2] = "20";
  b[pvBase2] = "9039";
  b[pvInd3] = "0";
  b[pvBase3] = "0";
  b[pvBase] = "23049";
  b[pvTax] = "3457";
  TPage c = PageOf("01", "45382000", "6305");
  v.Pages = {a, b, c};
  v.Section1 = {{"45382000", "10000"}, {"46000000", "2767"}};
  v.R3 = {.Feature = "1",
          .Person = true,
          .L010 = "16067",
          .L020 = "1000",
          .L030 = "500",
          .L040 = "12767",
          .KktTotal = "1800",
          .KktBefore = "0",
          .KktNow = "1800"};
  return v;
}

// An organisation in reorganisation in the first quarter of 2018, signed by a representative
// whose numbers name the file.
TDeclValues Organisation() {
  TDeclValues v;
  fns::TTaxSenderValues &s = v.Sender;
  s.OfficeK = "7702";
  s.OfficeA = "";
  s.Type = "1";
  s.NameUL = "ООО \"Ромашка & Сын\"";
  s.INN = "7701234560";
  s.KPP = "770135001";
  s.OKVED = "56.10";
  s.Tel = "495-1234567";
  s.ReorgCode = "1";
  s.ReorgINN = "7702123454";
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
  v.Date = "20.04.2018";
  v.Period = "21";
  v.Year = "2018";
  v.Num = "1";
  v.Place = "215";
  v.Pages = {PageOf("02", "45382000", "6305")};
  v.Section1 = {{"45382000", "3305"}};
  v.R3 = {.Feature = "1", .L010 = "6305", .L020 = "3000", .L030 = "", .L040 = "3305"};
  return v;
}

class D060FileTest : public fns::TTaxFileFixture<THeadVarDecl, TFormD060File> {
protected:
  D060FileTest() : TTaxFileFixture("forms/envd/common/tests/data/", "20180415") {}

  // The envd window takes its edition besides the values.
  std::string Written(const TDeclValues &Values, const TD060Edition &Of = Edition) {
    TFormD060File w(
        nullptr, Of, [&] { return Values; }, Guid, Globals);
    w.FileBuild();
    w.SaveDialogInit();
    EXPECT_TRUE(w.FileSaveQuiet());
    return w.FileId;
  }
};

// The 2018 form's declaration for the fourth quarter of 2018.
TDeclValues Of2018Form(TDeclValues V) {
  V.Section4 = true;
  V.Period = "24";
  V.Date = "15.01.2019";
  return V;
}

TEST_F(D060FileTest, Entrepreneur) {
  const std::string id = Written(Entrepreneur());
  EXPECT_EQ(id, std::string("NO_ENVD_7702_7702_500100732259_20180705_") + Guid);
  EXPECT_EQ(FileBytes(Doc + id + ".xml"), Golden("507/" + id + ".xml"));
  EXPECT_TRUE(XmlValid(Doc + id + ".xml"));
}

TEST_F(D060FileTest, OrganisationByItsRepresentative) {
  const std::string id = Written(Organisation());
  EXPECT_EQ(id, std::string("NO_ENVD_0000_7702_5005005001500501001_20180420_") + Guid);
  EXPECT_EQ(FileBytes(Doc + id + ".xml"), Golden("507/" + id + ".xml"));
  EXPECT_TRUE(XmlValid(Doc + id + ".xml"));
}

// The 2018 form: three registers, one of them not used in the period; the file takes all of
// them or only the used ones, and none when none is used.
TEST_F(D060FileTest, EntrepreneurWithRegisters509) {
  TDeclValues v = Of2018Form(Entrepreneur());
  // Each register's rest used up: line 040 is all the rows allow.
  v.R3.L040 = "14200";
  v.R3.L050 = "367";
  v.Section1 = {{"45382000", "288"}, {"46000000", "79"}};
  v.Kkt = {{"ККМ-1", "Москва", "001", "0001-0002-0003-0004", "20180110", "18000", "5000", "13000"},
           {"ККМ-2", "Москва", "002", "0002", "20180201", "10000", "10000", "0"},
           {" ККМ-3 ", "Химки", " 003 ", "0003 ", "20180301", "9000", "7800", "1200 "}};
  struct TCase {
    bool NonZeroOnly;
    const char *Folder;
  };
  for (const TCase &c : {TCase{false, "509/"}, TCase{true, "509-used-registers/"}}) {
    v.KktNonZeroOnly = c.NonZeroOnly;
    const std::string id = Written(v, Edition18);
    EXPECT_EQ(id, std::string("NO_ENVD_7702_7702_500100732259_20190115_") + Guid);
    EXPECT_EQ(FileBytes(Doc + id + ".xml"), Golden(c.Folder + id + ".xml")) << c.Folder;
    EXPECT_TRUE(XmlValid(Doc + id + ".xml")) << c.Folder;
  }
  for (TKktRow &r : v.Kkt)
    r.Now = "0";
  v.R3.KktTotal = "0";
  const TXmlData d = D060Data(Edition18, v, "id");
  EXPECT_EQ(d.Groups.count("Kkt"), 0u);
  EXPECT_EQ(d.Values.count("ККТ"), 0u);
}

TEST_F(D060FileTest, OrganisationWithRegisters509) {
  TDeclValues v = Of2018Form(Organisation());
  v.R3.L040 = "500";
  v.R3.L050 = "3305";
  v.R3.KktTotal = "500";
  v.Kkt = {{"ККМ-1", "Москва", "001", "0001", "20180110", "18000", "0", "500"}};
  const std::string id = Written(v, Edition18);
  EXPECT_EQ(FileBytes(Doc + id + ".xml"), Golden("509/" + id + ".xml"));
  EXPECT_TRUE(XmlValid(Doc + id + ".xml"));
}

// Values a check lets pass after "Оставить так" are written as they are: a Section 1 line
// without its sum, a register's date that is no date.
TEST_F(D060FileTest, OddValuesWrittenAsTheyAre) {
  TDeclValues org = Organisation();
  org.Section1.push_back({"45000000", ""});
  std::string xml = FileBytes(Doc + Written(org) + ".xml");
  EXPECT_NE(xml.find("<СумПУВД ОКТМО=\"45000000\" НалПУ=\"\""), std::string::npos) << xml;

  TDeclValues person = Of2018Form(Entrepreneur());
  person.R3.KktTotal = "300";
  person.Kkt = {{"ККМ-2", "Москва", "002", "0002", "20181301", "10000", "0", "300"}};
  xml = FileBytes(Doc + Written(person, Edition18) + ".xml");
  EXPECT_NE(xml.find("РегНомККТ=\"0002\" ДатаРегККТ=\"\""), std::string::npos) << xml;
}

// ImputedDecl17a and ImputedDecl18a: "СвПред" names the representative organisation whenever
// its field holds a name, whatever the representative's kind; an empty field leaves it out.
TEST_F(D060FileTest, RepresentativeOrganisationNamedWhateverItsKind) {
  for (const TD060Edition *of : {&Edition, &Edition18}) {
    TDeclValues v = of == &Edition ? Organisation() : Of2018Form(Organisation());
    v.Sender.AgentType = "2";
    EXPECT_NE(FileBytes(Doc + Written(v, *of) + ".xml")
                  .find("<СвПред НаимДок=\"Доверенность № 5\" НаимОрг=\"ООО &lt;Агент&gt;\"/>"),
              std::string::npos)
        << of->Format;
    v.Sender.AgentType = "1";
    v.Sender.AgentUL = "";
    EXPECT_NE(FileBytes(Doc + Written(v, *of) + ".xml")
                  .find("<СвПред НаимДок=\"Доверенность № 5\"/>"),
              std::string::npos)
        << of->Format;
  }
}

TEST_F(D060FileTest, NamesOfTheFile) {
  TDeclValues v = Organisation();
  v.Sender.AgentInName = false;
  v.Date = "31.02.2017";
  // The taxpayer's numbers, and today for a date that is none.
  EXPECT_EQ(D060FileIdOf(v, "{" + std::string(Guid) + "}").Id,
            std::string("NO_ENVD_0000_7702_7701234560770135001_20180415_") + Guid);
  v = Entrepreneur();
  v.Sender.INN = "50010073225";
  EXPECT_EQ(D060FileIdOf(v, Guid).Id,
            std::string("NO_ENVD_7702_7702_500100732250_20180705_") + Guid);
}

// "/S:", "/N:" with its empty pair of quotes and "/F:", in that order, for a written file only.
TEST_F(D060FileTest, BarcodeHandOff) {
  const TDeclValues values = Entrepreneur();
  TFormD060File w(
      nullptr, Edition, [&] { return values; }, Guid, Globals);
  w.FileBuild();
  BarcodeHandOffCheck(w, Golden("507/" + w.FileId + ".xml"), "/N:\n");
}

// A name that still holds a control character fails the file: nothing written, no success told.
TEST_F(D060FileTest, AControlCharacterInAValueFailsTheFile) {
  TDeclValues v = Entrepreneur();
  v.Sender.Name1 = "Ив\x01ан";
  TFormD060File w(
      nullptr, Edition, [&] { return v; }, Guid, Globals);
  w.FileBuild();
  EFFileControlCharRefusedExpect(w, "Имя");
}

} // namespace
} // namespace envd
