// The declaration's XML file of formats 5.05 and 5.04: its name, its element tree byte for
// byte against golden files written from the format, xmllint on them, and the barcode
// hand-off.
#include "forms/usn/common/UsnXml.h"
#include "forms/common/Stamps.h"
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/fns/common/tests/TaxFileFixture.h"
#include "forms/usn/SimpleDecl14a/Edition.h"
#include "forms/usn/SimpleDecl15a/Edition.h"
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

namespace usn {
namespace {

const char *const Guid = fns::TaxFileGuid;

// The shipped editions' files.
const TUsnEdition &Edition505() { return simpledecl15a::Declaration(); }
const TUsnEdition &Edition504() { return simpledecl14a::Declaration(); }

// A legal entity with "&", "<" and a double quote in its name, signed by its head; object 1
// with Sections 1.1, 2.1.1 and 2.1.2 and two rows of Section 3; liquidation.
TUsnDecl Organisation() {
  TUsnDecl d;
  fns::TTaxSenderValues &s = d.Sender;
  s.OfficeK = "7701";
  s.OfficeA = "7701";
  s.Type = "1";
  s.NameUL = "ООО \"Рога & <Копыта>\"";
  s.INN = "7701234560";
  s.KPP = "770101001";
  s.OKVED = "47.11";
  s.Tel = "495-1234567";
  d.Tel = s.Tel;
  s.ReorgCode = "0";
  s.Signer = "1";
  s.SignerName0 = "Петров";
  s.SignerName1 = "Петр";
  s.SignerName2 = "";
  d.Date = "20.03.2016";
  d.Period = "34";
  d.Year = "2015";
  d.Num = "0";
  d.Place = "210";
  d.Lines = {{"R11ok", "1"},
             {"R21ok", "1"},
             {"R212ok", "1"},
             {"R3ok", "1"},
             {"R11s010k3", "45382000"},
             {"R11s020k3", "600"},
             {"R11s040k3", "300"},
             {"R11s070k3", ""},
             {"R11s080k3", "100"},
             {"R11s100k3", "900"},
             {"R21s102k3", "1"},
             {"R21s110k3", "10000"},
             {"R21s111k3", "20000"},
             {"R21s112k3", "30000"},
             {"R21s113k3", "45000"},
             {"R21s120k3", "6"},
             {"R21s121k3", "6.0"},
             {"R21s122k3", ""},
             {"R21s123k3", "6.0"},
             {"R21s130k3", "600"},
             {"R21s131k3", "1200"},
             {"R21s132k3", "1800"},
             {"R21s133k3", "2700"},
             {"R21s140k3", "300"},
             {"R21s141k3", "600"},
             {"R21s142k3", "900"},
             {"R21s143k3", "1350"},
             {"R212s110k3", "1000"},
             {"R212s111k3", ""},
             {"R212s112k3", ""},
             {"R212s113k3", "1000"},
             {"R212s130k3", "60"},
             {"R212s133k3", "60"},
             {"R212s150k3", "50"},
             {"R212s153k3", "50"},
             {"R212s160k3", "50"},
             {"R212s163k3", "50"}};
  d.R3 = {{"010", "20150110", "20151231", "1000", "800", "", "200"},
          {"020", "", "20160630", "500", "", "500", ""}};
  return d;
}

// An entrepreneur signed by his representative, a person, whose numbers name the file; object
// 2 with Sections 1.2 (the minimum tax) and 2.2.
TUsnDecl Entrepreneur() {
  TUsnDecl d;
  fns::TTaxSenderValues &s = d.Sender;
  s.OfficeK = "5001";
  s.OfficeA = "";
  s.Type = "2";
  s.Name0 = "Иванов";
  s.Name1 = "Иван";
  s.Name2 = "Иванович";
  s.INN = "500100732259";
  s.OKVED = "52.11";
  s.Tel = "495-7654321";
  d.Tel = s.Tel;
  s.Signer = "2";
  s.SignerName0 = "Сидоров";
  s.SignerName1 = "Семен";
  s.SignerName2 = "Семенович";
  s.AgentDoc = "Доверенность № 7";
  s.AgentType = "2";
  s.AgentInName = true;
  s.AgentINN = "772345678901";
  d.Date = "01.04.2016";
  d.Period = "34";
  d.Year = "2015";
  d.Num = "1";
  d.Place = "120";
  d.Lines = {{"R12ok", "1"},
             {"R22ok", "1"},
             {"R12s010k3", "46000000"},
             {"R12s030k3", "46000000"},
             {"R12s060k3", "46000000"},
             {"R12s090k3", "46700000"},
             {"R12s020k3", "150"},
             {"R12s050k3", "150"},
             {"R12s120k3", "1500"},
             {"R22s210k3", "10000"},
             {"R22s211k3", "20000"},
             {"R22s212k3", "30000"},
             {"R22s213k3", "150000"},
             {"R22s220k3", "9000"},
             {"R22s221k3", "21000"},
             {"R22s222k3", "30000"},
             {"R22s223k3", "149000"},
             {"R22s230k3", "0"},
             {"R22s240k3", "1000"},
             {"R22s251k3", "1000"},
             {"R22s243k3", "1000"},
             {"R22s260k3", "15.0"},
             {"R22s261k3", "15.0"},
             {"R22s262k3", "7.5"},
             {"R22s263k3", "15"},
             {"R22s270k3", "150"},
             {"R22s273k3", "150"},
             {"R22s280k3", "1500"}};
  return d;
}

class UsnXmlTest : public fns::TTaxFileFixture<THeadVar, TFormD060File> {
protected:
  UsnXmlTest()
      : TTaxFileFixture("forms/usn/common/tests/data/", "20160401", "USN.rtf", "Orgs08a.dll") {}
  ~UsnXmlTest() override {
    EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
    TScriptedUser::Get().Reset();
  }

  std::string Written(const TUsnDecl &Decl, const TUsnEdition &Edition) {
    TFormD060File w(nullptr, Edition, Decl, Guid, Globals);
    w.FileBuild();
    w.SaveDialogInit();
    EXPECT_TRUE(w.FileSaveQuiet());
    return w.FileId;
  }
};

TEST_F(UsnXmlTest, OrganisationOfObject1) {
  const TUsnEdition e = Edition505();
  const std::string id = Written(Organisation(), e);
  EXPECT_EQ(id, std::string("NO_USN_7701_7701_7701234560770101001_20160320_") + Guid);
  EXPECT_EQ(FileBytes(Doc + id + ".xml"), Golden("505/" + id + ".xml"));
  EXPECT_TRUE(XmlValid(Doc + id + ".xml"));
}

// The representative's INN names the file.
TEST_F(UsnXmlTest, EntrepreneurByHisRepresentative) {
  const TUsnEdition e = Edition505();
  const std::string id = Written(Entrepreneur(), e);
  EXPECT_EQ(id, std::string("NO_USN_0000_5001_772345678901_20160401_") + Guid);
  EXPECT_EQ(FileBytes(Doc + id + ".xml"), Golden("505/" + id + ".xml"));
  EXPECT_TRUE(XmlValid(Doc + id + ".xml"));
}

// A date that is no date gives today's date in the name while ДатаДок carries the field's
// text; a 5.04 telephone of blanks is written as it is.
TEST_F(UsnXmlTest, OddValuesWrittenAsTyped) {
  TUsnDecl person = Entrepreneur();
  person.Date = "31.13.2016";
  std::string id = Written(person, Edition505());
  EXPECT_EQ(id, std::string("NO_USN_0000_5001_772345678901_20160401_") + Guid);
  EXPECT_NE(FileBytes(Doc + id + ".xml").find("ДатаДок=\"31.13.2016\""), std::string::npos);
  EXPECT_TRUE(XmlValid(Doc + id + ".xml"));

  TUsnDecl org = Organisation();
  org.Tel = "  ";
  org.Sender.Tel = "";
  id = Written(org, Edition504());
  EXPECT_NE(FileBytes(Doc + id + ".xml").find("<СвНП ОКВЭД=\"47.11\" Тлф=\"  \">"),
            std::string::npos);
  EXPECT_TRUE(XmlValid(Doc + id + ".xml"));
}

// 5.04: the sections are siblings under the element of the tax; a declaration of 2014, the one
// year the form serves, its one rate of 6 % and no Section 2.1.2.
TEST_F(UsnXmlTest, Format504) {
  TUsnDecl d = Organisation();
  d.Date = "20.03.2015";
  d.Year = "2014";
  d.Lines["R21s120k3"] = "6";
  // Section 1.1 as Section 2.1 gives it: each period's tax less its reduction, less the
  // periods before.
  for (const auto &[line, value] :
       {std::pair{"020", "300"}, {"040", "300"}, {"070", "300"}, {"080", ""}, {"100", "450"}})
    d.Lines[std::string("R11s") + line + "k3"] = value;
  d.R3 = {{"010", "20140110", "20141231", "1000", "800", "", "200"},
          {"020", "", "20150630", "500", "", "500", ""}};
  const std::string id = Written(d, Edition504());
  EXPECT_EQ(id, std::string("NO_USN_7701_7701_7701234560770101001_20150320_") + Guid);
  EXPECT_EQ(FileBytes(Doc + id + ".xml"), Golden("504/" + id + ".xml"));
  EXPECT_TRUE(XmlValid(Doc + id + ".xml"));

  // Odd sections, Section 2.1 beside Section 1.2 without Section 1.1: still siblings.
  d.Lines["R11ok"] = "";
  d.Lines["R12ok"] = "1";
  d.Lines["R12s010k3"] = "45382000";
  const std::string odd = FileBytes(Doc + Written(d, Edition504()) + ".xml");
  const size_t closed = odd.find("      </СумНалПУ_СмНП>\r\n      <РасчНал1 ");
  EXPECT_NE(closed, std::string::npos);
  EXPECT_EQ(odd.find("<СумНалПУ_НП"), std::string::npos);
}

// A representative's INN that fails its check leaves the taxpayer's numbers in the name and
// says so once.
TEST_F(UsnXmlTest, RepresentativeNumbersThatFailTheirCheck) {
  TUsnDecl d = Entrepreneur();
  d.Sender.AgentINN = "77234567890";
  std::vector<std::string> boxes;
  TScriptedUser::Get().Then([&](QDialog *D) {
    boxes.push_back(LabelText(D, "Label1"));
    D->done(mrOK);
  });
  EXPECT_EQ(UsnFileIdOf(d, Guid).Id, std::string("NO_USN_0000_5001_500100732259_20160401_") + Guid);
  FileIdNoticeShow(UsnFileIdOf(d, Guid));
  EXPECT_EQ(boxes.size(), 1u);
}

// TolmTDP gets the templates folder, an empty name and the saved file; a file that cannot be
// written starts nothing.
TEST_F(UsnXmlTest, BarcodeHandOff) {
  const TUsnEdition e = Edition505();
  TFormD060File w(nullptr, e, Organisation(), Guid, Globals);
  w.FileBuild();
  BarcodeHandOffCheck(w, Golden("505/" + w.FileId + ".xml"), "/N:\n");
}

// A name that still holds a control character fails the file: nothing written, no success told.
TEST_F(UsnXmlTest, AControlCharacterInAValueFailsTheFile) {
  TUsnDecl d = Organisation();
  d.Sender.NameUL = "ООО \"Рога\x07\"";
  TFormD060File w(nullptr, Edition505(), d, Guid, Globals);
  w.FileBuild();
  EFFileControlCharRefusedExpect(w, "НаимОрг");
}

} // namespace
} // namespace usn
