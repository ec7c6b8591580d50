// The certificates' XML file of format 5.03 built from a document opened through the host,
// saved under its prescribed name, checked by xmllint and equal to its golden file: a legal
// entity's resident with wages, a standard and a property deduction with its notice and
// dividends, and a non-resident living abroad; the same of sign 2, whose agent withheld
// nothing.
#include "forms/common/Stamps.h"
#include "forms/ndfl2/IncomeCert13a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/tests/CertFileSteps.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/TestKit.h"

#include <QPlainTextEdit>

namespace incomecert13a {
namespace {

using TCard = std::vector<std::pair<std::string, std::string>>;

const char *const Guid = "5B1E0D2A-7C3F-4E6A-9B8D-1F2E3D4C5B6A";

const std::vector<TCard> &Cards = ndfl2::SectionedCards();

class XmlFileTest : public TDocumentFixture {
protected:
  XmlFileTest() {
    StampSourcesFix([] { return std::string(Guid); }, {});
  }
  ~XmlFileTest() override { StampSourcesFix({}, {}); }
  // Opens the document with the report's Sign, builds the file and saves it where the save
  // dialog proposes: its full name. The findings of the build go to Findings; with Shown the
  // final messages box is expected.
  std::string Saved(int Sign, bool Shown, std::string &Findings) {
    TDocValues values = NewValues();
    std::string saved;
    ndfl2::CertFileSaveSteps(User(), Sign, Shown, Findings, saved);
    EXPECT_TRUE(TestHost().Execute(values));
    return saved;
  }
  // The golden file of the program's name in Folder of the test data.
  void EqualsGolden(const std::string &Saved, const std::string &Folder) {
    EXPECT_EQ(Saved, Job + Name);
    ndfl2::ExpectXmlGolden(Saved, SourceFolder() + "/forms/ndfl2/IncomeCert13a/tests/data/" +
                                      Folder + "/" + Name);
  }
  const std::string Name =
      "NO_NDFL2_7701_7702_7707083893770701001_20150210_" + std::string(Guid) + ".xml";
};

TEST_F(XmlFileTest, LegalEntitysCertificates) {
  RecordsAppend(Job + "People.LXB", Cards);
  std::string findings;
  const std::string saved = Saved(1, false, findings);
  EXPECT_EQ(findings, "");
  EqualsGolden(saved, "sign1");
  EXPECT_EQ(ndfl2::XmlXPath(saved, "string(//Документ[@НомСпр='1']/ПолучДох/ФИО/@Фамилия)"),
            "Петров&Ко");
}

// One hidden editor checks every certificate of a build: what the one before held (a
// residence abroad, a foreign citizenship, a second rate) never reaches the next one's check.
TEST_F(XmlFileTest, EachCertificateIsCheckedAsItsCardHoldsIt) {
  RecordsAppend(Job + "People.LXB", {Cards[0], Cards[2], Cards[1]});
  std::string findings;
  Saved(1, false, findings);
  EXPECT_EQ(findings, "");
}

// Under sign 2 the tax was not withheld: the sections hold it as not withheld, the file leaves
// out what was withheld and transferred; the check still compares the tax withheld.
TEST_F(XmlFileTest, SignTwoLeavesOutTheTaxWithheld) {
  RecordsAppend(Job + "People.LXB", ndfl2::UnwithheldCards(Cards));
  std::string findings;
  const std::string saved = Saved(2, true, findings);
  EXPECT_NE(findings.find("  - Сумма удержанного налога (0) отличается"), std::string::npos)
      << findings;
  EqualsGolden(saved, "sign2");
}

// Of the year's deductions 318 is a property one and brings its notice, 313 does not; a line
// holds its deduction whole; a certificate without sections has no "СведДох"; the address's
// parts are written trimmed, in capitals.
TEST_F(XmlFileTest, PropertyNoticesAndOneDeductionALine) {
  auto card = [](const char *Code, const char *Number, const TCard &Lines) {
    TCard c = {
        {"К", Code}, {"ФН", Number},      {"ФФ", "Орлов"}, {"ФИ", "Олег"}, {"ФО", "Олегович"},
        {"ФС", "1"}, {"ФДр", "19800115"}, {"ФГ", "643"},   {"ФМ", "21"},   {"ФМн", "45 01 123456"},
        {"РР", "50"}};
    c.insert(c.end(), Lines.begin(), Lines.end());
    return c;
  };
  const TCard section = {{"СтавКол", "1"},      {"0_НСк", "П"},        {"0_НС%", "13"},
                         {"0_СИн", "7"},        {"0_СИд", "20140110"}, {"0_СИфнс", "5047"},
                         {"0_ДВМ", "1"},        {"0_ДВК", "2000"},     {"0_ДВУ", "1000.00"},
                         {"0_ДВк", "104\\105"}, {"0_ДВу", "100.00"}};
  auto yearLine = [&section](const char *Code) {
    TCard c = section;
    c.insert(
        c.end(),
        {{"0_ДВМ", "13"}, {"0_ДВК", " "}, {"0_ДВУ", " "}, {"0_ДВк", Code}, {"0_ДВу", "500.00"}});
    return c;
  };
  // The address parts as the card keeps them, blanks around them included.
  const TCard padded = {{"РИ", " 141400 "}, {"РГН", "ХИМКИ "}, {"РГС", " г"}};
  RecordsAppend(Job + "People.LXB",
                {Cards[0], card("1", "1", yearLine("318")), card("2", "2", yearLine("313")),
                 card("3", "3", {}), card("4", "4", padded)});
  std::string findings;
  const std::string saved = Saved(1, true, findings);
  const std::pair<const char *, const char *> counts[] = {
      {"count(//Документ[@НомСпр='1']//УведИмущВыч[@ДатаУвед='10.01.2014'])", "1"},
      {"count(//Документ[@НомСпр='2']//ПредВычССИ[@КодВычет='313'])", "1"},
      {"count(//Документ[@НомСпр='2']//УведИмущВыч)", "0"},
      {"count(//Документ[@НомСпр='1']//СвСумВыч)", "1"},
      {"string(//Документ[@НомСпр='1']//СвСумВыч/@КодВычет)", "104\\105"},
      {"count(//Документ[@НомСпр='3']/СведДох)", "0"},
      {"count(//Документ[@НомСпр='3']/ПолучДох/АдрМЖРФ)", "1"},
      {"string(//Документ[@НомСпр='4']/ПолучДох/АдрМЖРФ/@Индекс)", "141400"},
      {"string(//Документ[@НомСпр='4']/ПолучДох/АдрМЖРФ/@Город)", "ХИМКИ Г"}};
  for (const auto &[path, value] : counts)
    EXPECT_EQ(ndfl2::XmlXPath(saved, path), value) << path;
}

// The 2013 file window holds the certificates' file while it is shown; held elsewhere, the
// file is not built and no window is shown, and the list read again as the command ends meets
// the same hold.
TEST_F(XmlFileTest, TheCertificatesFileHeldWhileTheWindowIsShown) {
  RecordsAppend(Job + "People.LXB", Cards);
  std::vector<std::string> seen;
  ndfl2::CertFileHeldSteps(User(), "EditFNSK", false, true, Job + "People.LXB", seen);
  TDocValues values = NewValues();
  EXPECT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(seen, (std::vector<std::string>{"box", "box", "window", "box", "held"}));
}

// The 2013 file command holds the certificate list while its window builds the file: the quick
// search closed, the refresh timer stopped and the list window disabled; each given back after.
TEST_F(XmlFileTest, TheListHeldWhileTheFileIsBuilt) {
  RecordsAppend(Job + "People.LXB", Cards);
  TDocValues values = NewValues();
  ndfl2::ExpectListHeld(User(), "EditFNSK", false, [&] { return TestHost().Execute(values); });
}

} // namespace
} // namespace incomecert13a
