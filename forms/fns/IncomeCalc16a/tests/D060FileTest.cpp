// The 6-NDFL XML file of the calculation's values: the file name's rules, the element tree
// byte for byte against golden files written from the format, xmllint on them, and the
// barcode hand-off to TolmTDP, which gets "/S:" and "/F:" only and nothing for a file that
// could not be written.
#include "forms/fns/IncomeCalc16a/D060File.h"
#include "forms/common/Stamps.h"
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/fns/common/tests/TaxFileFixture.h"
#include "framework/output/HeadVar.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace incomecalc16a {
namespace {

const char *const Guid = fns::TaxFileGuid;

// An organisation signed by a representative organisation whose numbers name the file.
TCalcValues Organisation() {
  TCalcValues v;
  fns::TTaxSenderValues &s = v.Sender;
  s.OfficeK = "7702";
  s.OfficeA = "";
  s.Type = "1";
  s.NameUL = "ООО \"Ромашка & Сын\" <Юг>";
  s.INN = "7701234560";
  s.KPP = "770101001";
  s.OKTMO = "45382000";
  s.Tel = " 495-1234567 ";
  s.Signer = "2";
  s.SignerName0 = "Петров";
  s.SignerName1 = "Петр";
  s.SignerName2 = "Петрович";
  s.AgentDoc = "Доверенность № 5";
  s.AgentType = "1";
  s.AgentUL = "ООО \"Агент\"";
  s.AgentInName = true;
  s.AgentINN = "5005005001";
  s.AgentKPP = "500501001";
  v.Date = "20.07.2016";
  v.Period = "31";
  v.Year = "2016";
  v.Correction = "0";
  v.Place = "212";
  v.L060 = "5";
  v.L070 = "280";
  v.L080 = "";
  v.L090 = "0";
  v.Section1 = {{"13", "1000.00", "0.00", "0.00", "130", "0", "0"},
                {"30", "500.00", "", "0.00", "150", "0", "0"}};
  v.Section2 = {{"20160131", "20160131", "20160201", "1000.00", "130", "комментарий"},
                {"20160229", "20160229", "20160301", "500.00", "150", ""}};
  return v;
}

// A natural person signing himself, Section 2 empty.
TCalcValues Person() {
  TCalcValues v;
  fns::TTaxSenderValues &s = v.Sender;
  s.OfficeK = "5003";
  s.OfficeA = "5004";
  s.Type = "2";
  s.Name0 = "Иванов";
  s.Name1 = "Иван";
  s.Name2 = " ";
  s.INN = "500100732259";
  s.OKTMO = "46000000";
  s.Tel = "495-7654321";
  s.Signer = "1";
  s.AgentInName = true; // no representative signs: the taxpayer's number names the file
  s.AgentINN = "500100732259";
  v.Date = "15.04.2017";
  v.Period = "21";
  v.Year = "2017";
  v.Correction = "1";
  v.Place = "120";
  v.L060 = "0";
  v.L070 = "0";
  v.L080 = "0";
  v.L090 = "0";
  v.Section1 = {{"13", "0.00", "0.00", "0.00", "0", "0", "0"}};
  return v;
}

class D060FileTest : public fns::TTaxFileFixture<THeadVarIncome, TFormD060File> {
protected:
  D060FileTest() : TTaxFileFixture("forms/fns/IncomeCalc16a/tests/data/") {}
};

TEST_F(D060FileTest, OrganisationByItsRepresentative) {
  const std::string id = Written(Organisation());
  EXPECT_EQ(id, std::string("NO_NDFL6_0000_7702_5005005001500501001_20160720_") + Guid);
  EXPECT_EQ(FileBytes(Doc + id + ".xml"), Golden(id + ".xml"));
  EXPECT_TRUE(XmlValid(Doc + id + ".xml"));
}

TEST_F(D060FileTest, PersonSigningHimself) {
  const std::string id = Written(Person());
  EXPECT_EQ(id, std::string("NO_NDFL6_5004_5003_500100732259_20170415_") + Guid);
  EXPECT_EQ(FileBytes(Doc + id + ".xml"), Golden(id + ".xml"));
  EXPECT_TRUE(XmlValid(Doc + id + ".xml"));
}

// Values no check refuses are written as they are: an INN of eleven digits filled to twelve in
// the name, an empty document date giving today's date to the name, Section 2 dates left empty
// or zero written as zero dates and an empty sum as zero.
TEST_F(D060FileTest, OddValuesWrittenAsTheyAre) {
  TCalcValues person = Person();
  person.Sender.INN = "50010073225";
  person.Date = "";
  std::string id = Written(person);
  EXPECT_EQ(id, std::string("NO_NDFL6_5004_5003_500100732250_20170415_") + Guid);
  std::string xml = FileBytes(Doc + id + ".xml");
  EXPECT_NE(xml.find("ДатаДок=\"\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("<НПФЛ ИННФЛ=\"50010073225\">"), std::string::npos) << xml;

  TCalcValues org = Organisation();
  org.Section2 = {{"20160229", "", "", "500.00", "", ""},
                  {"20160331", "00000000", "20160401", "0.00", "0", ""}};
  xml = FileBytes(Doc + Written(org) + ".xml");
  EXPECT_NE(xml.find("<СумДата ДатаФактДох=\"29.02.2016\" ДатаУдержНал=\"00.00.0000\" "
                     "СрокПрчслНал=\"00.00.0000\" ФактДоход=\"500.00\" УдержНал=\"0\"/>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<СумДата ДатаФактДох=\"31.03.2016\" ДатаУдержНал=\"00.00.0000\" "
                     "СрокПрчслНал=\"01.04.2016\""),
            std::string::npos)
      << xml;
}

TEST_F(D060FileTest, FileNameOfTheTaxpayerWhenTheRepresentativeFailsItsCheck) {
  TCalcValues v = Organisation();
  v.Sender.AgentINN = "5005005002";
  EXPECT_EQ(D060FileIdOf(v, Guid).Id,
            std::string("NO_NDFL6_0000_7702_7701234560770101001_20160720_") + Guid);
  v = Organisation();
  v.Sender.AgentInName = false;
  EXPECT_EQ(D060FileIdOf(v, Guid).Id,
            std::string("NO_NDFL6_0000_7702_7701234560770101001_20160720_") + Guid);
  // A representative person names the file by his twelve digits.
  v = Organisation();
  v.Sender.AgentType = "2";
  v.Sender.AgentINN = "500100732259";
  EXPECT_EQ(D060FileIdOf(v, Guid).Id,
            std::string("NO_NDFL6_0000_7702_500100732259_20160720_") + Guid);
}

TEST_F(D060FileTest, BarcodeStartsTolmTdpOnlyForAWrittenFile) {
  const TCalcValues values = Organisation();
  TFormD060File w(
      nullptr, [&] { return values; }, Guid, Globals);
  w.FileBuild();
  BarcodeHandOffCheck(w, Golden(w.FileId + ".xml"));
}

} // namespace
} // namespace incomecalc16a
