// The certificates' XML file of format 5.02 built from a document opened through the host,
// saved under its prescribed name, checked by xmllint and equal to its golden file: a legal
// entity's resident with two rate sections in one "Документ" and a non-resident with one; the
// same under sign 2, whose agent withheld nothing; the sign from the parameters, not the card.
#include "forms/common/Stamps.h"
#include "forms/ndfl2/IncomeCert11a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/tests/CertFileSteps.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/TestKit.h"

namespace incomecert11a {
namespace {

using TCard = std::vector<std::pair<std::string, std::string>>;

const char *const Guid = "5B1E0D2A-7C3F-4E6A-9B8D-1F2E3D4C5B6A";

// The cards of the sectioned forms in 2011: markup in a surname, the notice of 2011, the
// non-resident with an address in Moscow besides his own.
std::vector<TCard> CardsOf2011() {
  std::vector<TCard> cards = ndfl2::SectionedCards();
  for (auto &[key, value] : cards[1])
    if (key == "ФФ")
      value = "Петров&<Ко>";
    else if (key == "0_СИд")
      value = "20110203";
  cards[2].insert(cards[2].end(), {{"РР", "77"}, {"РГН", "Москва"}, {"РГС", "г"}});
  return cards;
}

const std::vector<TCard> Cards = CardsOf2011();

class Xml502Test : public TDocumentFixture {
protected:
  Xml502Test() {
    CardFieldsSet(Ref, {{"ОКАТО", "45286555000"}});
    StampSourcesFix([] { return std::string(Guid); }, {});
  }
  ~Xml502Test() override { StampSourcesFix({}, {}); }
  // Opens the document with the report's Sign, builds the file and saves it where the save
  // dialog proposes: its full name. With Shown the final messages box is expected; no register
  // is offered after the save.
  std::string Saved(int Sign, bool Shown) {
    TDocValues values = NewValues();
    std::string saved;
    ndfl2::CertFileSaveSteps(User(), Sign, Shown, Findings, saved);
    EXPECT_TRUE(TestHost().Execute(values));
    EXPECT_EQ(User().Pending(), 0u);
    return saved;
  }
  void EqualsGolden(const std::string &Saved, const std::string &Folder) {
    EXPECT_EQ(Saved, Job + Name);
    ndfl2::ExpectXmlGolden(Saved, SourceFolder() + "/forms/ndfl2/IncomeCert11a/tests/data/" +
                                      Folder + "/" + Name);
  }
  static std::string XPath(const std::string &Saved, const std::string &Path) {
    return ndfl2::XmlXPath(Saved, Path);
  }
  // The findings of the last build, a line each.
  std::string Findings;
  const std::string Name =
      "NO_NDFL2_7701_7702_7707083893770701001_20120210_" + std::string(Guid) + ".xml";
};

TEST_F(Xml502Test, TwoSectionsAndOneUnderSignOne) {
  RecordsAppend(Job + "People.LXB", Cards);
  const std::string saved = Saved(1, false);
  EXPECT_EQ(Findings, "");
  EqualsGolden(saved, "sign1");
  EXPECT_EQ(XPath(saved, "string(//Документ[@НомСпр='1']/ПолучДох/ФИО/@Фамилия)"), "Петров&<Ко>");
  EXPECT_EQ(XPath(saved, "count(//Документ[@НомСпр='1']/СведДох)"), "2");
  EXPECT_EQ(XPath(saved, "string(//Документ[@НомСпр='1']/СведДох[1]/@Ставка)"), "13");
  EXPECT_EQ(XPath(saved, "string(//СвРекв/@ПризнакФ)"), "1");
  EXPECT_EQ(XPath(saved, "count(//Документ[@Признак='1'])"), "2");
}

// Under sign 2 the agent withheld and transferred nothing: the sections leave it out.
TEST_F(Xml502Test, SignTwoLeavesOutTheTaxWithheld) {
  RecordsAppend(Job + "People.LXB", ndfl2::UnwithheldCards(Cards));
  const std::string saved = Saved(2, true);
  EqualsGolden(saved, "sign2");
  EXPECT_EQ(XPath(saved, "count(//СГДНалПер[@НалУдерж or @НалПеречисл or @НалУдержЛиш])"), "0");
  EXPECT_EQ(XPath(saved, "count(//Документ[@Признак='2'])"), "2");
}

// A card without sections has none; a birth date that is no date moves into DD.MM.YYYY.
TEST_F(Xml502Test, NoSectionsAndABirthDateThatIsNoDate) {
  TCard card = Cards[2];
  std::erase_if(card, [](const auto &Item) { return Item.first.find('_') != std::string::npos; });
  for (auto &[key, value] : card)
    if (key == "СтавКол")
      value = "0";
    else if (key == "ФДр")
      value = "19800230";
  RecordsAppend(Job + "People.LXB", {Cards[0], card});
  const std::string saved = Saved(1, true);
  EXPECT_EQ(XPath(saved, "count(//Документ/СведДох)"), "0");
  EXPECT_EQ(XPath(saved, "count(//Документ/ПолучДох)"), "1");
  EXPECT_EQ(XPath(saved, "string(//ПолучДох/@ДатаРожд)"), "30.02.1980");
}

// A section without its sums and taxes gives their attributes empty, as the card holds them.
TEST_F(Xml502Test, SumsAndTaxesASectionLacksWrittenEmpty) {
  const TCard card = ndfl2::TotalsErased(Cards[2], "0_");
  RecordsAppend(Job + "People.LXB", {Cards[0], card});
  const std::string saved = Saved(1, true);
  EXPECT_EQ(XPath(saved, "count(//СГДНалПер/@*)"), "7");
  EXPECT_EQ(XPath(saved, "count(//СГДНалПер/@*[.=''])"), "7");
}

// The 5.02 file writes the lines' sums as the card holds them, without decimals added.
TEST_F(Xml502Test, LineSumsAsTheCardHoldsThem) {
  std::vector<TCard> cards = Cards;
  bool changed = false;
  for (auto &[key, value] : cards[1])
    if (key == "0_ДВУ" && value == "30000.00" && !changed)
      value = "30000", changed = true;
  ASSERT_TRUE(changed);
  RecordsAppend(Job + "People.LXB", cards);
  const std::string saved = Saved(1, false);
  EXPECT_EQ(XPath(saved, "count(//СвСумДох[@СумДоход='30000'])"), "1");
}

// The 2011 file command holds the certificate list while its window builds the file: the quick
// search closed, the refresh timer stopped and the list window disabled; each given back after.
TEST_F(Xml502Test, TheListHeldWhileTheFileIsBuilt) {
  RecordsAppend(Job + "People.LXB", Cards);
  TDocValues values = NewValues();
  ndfl2::ExpectListHeld(User(), "EditFNSK", false, [&] { return TestHost().Execute(values); });
}

} // namespace
} // namespace incomecert11a
