// The certificates' XML file of format 5.02 built from a document opened through the host,
// saved under its prescribed name, checked by xmllint and equal to its golden file: a legal
// entity's resident with two rate sections in one "Документ" and a non-resident with one; the
// same under sign 2, whose agent withheld nothing; the sign from the parameters, not the card.
#include "forms/common/Stamps.h"
#include "forms/ndfl2/IncomeCert11a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/CertFile.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/tests/SectionedCards.h"
#include "framework/output/EFFile.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/ui/UiText.h"
#include "testkit/TestKit.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>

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
    User()
        .In("FormI050Job")
        .Then([Sign](QDialog *w) {
          static_cast<QLineEdit *>(ChildNamed(w, "EditFNSK"))->setText(CpToQt("7702"));
          static_cast<QComboBox *>(ChildNamed(w, "ComboBoxPriznak"))->setCurrentIndex(Sign - 1);
          ClickButton(w, "BitBtnOK");
        })
        .In("FormP050")
        .Then([](QDialog *w) {
          ClickButton(w, "BitBtnFile");
          ClickButton(w, "BitBtnCancel");
        })
        .In("FormP050File")
        .Then([this](QDialog *d) {
          auto *w = static_cast<TFormEFFile *>(d);
          ASSERT_TRUE(EFFileBuiltWait(w));
          EXPECT_EQ(w->BuildState(), TFormEFFile::TBuild::Done);
          for (const std::string &line : static_cast<ndfl2::TFormCertFile *>(d)->Messages)
            Findings += line + "\n";
          ClickButton(d, "BitBtnSave");
          ClickButton(d, "BitBtnCancel");
        });
    if (Shown)
      User().In("Итоговые сообщения").Answer(mrOK);
    User()
        .In("SaveDialog1")
        .Then([&saved](QDialog *d) {
          auto *dialog = static_cast<QFileDialog *>(d);
          saved = QtToCp(dialog->directory().absolutePath()) + "/" +
                  QtToCp(dialog->selectedFiles().value(0).section(QLatin1Char('/'), -1));
          d->accept();
        })
        .In("Сообщение")
        .Answer(mrOK);
    EXPECT_TRUE(TestHost().Execute(values));
    EXPECT_EQ(User().Pending(), 0u);
    return saved;
  }
  void EqualsGolden(const std::string &Saved, const std::string &Folder) {
    EXPECT_EQ(Saved, Job + Name);
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", Saved}, out), 0) << out;
    EXPECT_EQ(
        FileBytes(Saved),
        FileBytes(SourceFolder() + "/forms/ndfl2/IncomeCert11a/tests/data/" + Folder + "/" + Name));
  }
  static std::string XPath(const std::string &Saved, const std::string &Path) {
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--xpath", Path, Saved}, out), 0) << Path;
    return QtToCp(QString::fromStdString(out).trimmed());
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
  std::vector<TCard> cards = Cards;
  for (TCard &card : cards) {
    std::string computed;
    for (auto &[key, value] : card)
      if (key.ends_with("_НИ"))
        computed = value;
      else if (key.ends_with("_НУ") || key.ends_with("_НП"))
        value = "0";
      else if (key.ends_with("_НД+"))
        value = computed;
  }
  RecordsAppend(Job + "People.LXB", cards);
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

} // namespace
} // namespace incomecert11a
