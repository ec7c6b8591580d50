// The road of the 2006 imputed income tax declaration: a fresh data folder, its starter kind on
// Orgs07a, an organisation, a new document from the register in ImputedDecl06a. The user fills
// the sender and Section 1, edits the first Section 2 sheet and adds a second one of another
// OKATO code (the tax-calculation sheets rebuilt), enters the contributions of Section 3 and
// "Сохранить" writes the declaration. Opened again, every key is back; the print reads back
// through LibreOffice; the flat file 3.00004 is written under both names and printed through the
// real TolmTDP, whose PDF417 decodes to the short-named copy. The register then turns the
// document into a 2007 one through ImputedDecl07a.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/envd/common/FormD060Of2008.h"
#include "forms/fns/common/SenderList06.h"
#include "framework/storage/LxRecode.h"
#include "testkit/Office.h"
#include "testkit/Pdf417Read.h"
#include "tests/e2e/RoadFixture.h"

#include <QTest>
#include <algorithm>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;
using namespace envd;

// The document keeps this name after its kind changes to the 2007 one, so the last stage still
// finds it in the register by the same string.
const char *const DocName = "ЕНВД за 1 квартал 2006";

class ImputedDecl06aRoadTest : public TRoadTest {
protected:
  // The folder stays the same too: the card is read from here both before and after the change of
  // kind.
  std::string MainFile() const { return DocFolderOf("ENVD06/") + "Main.LXB"; }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(MainFile(), "Основные");
  }
  // Static, so that captureless steps and the step built by Sheet can call it without a fixture
  // object.
  static void Type(kit::TEFColLi_Rows &List, int Row, const std::string &Value) {
    List.ValueEditBegin(3, Row);
    List.RowSet(Row, Value);
  }
  // Builds the step that fills one Section 2 window and closes it with OK. The rows are captured
  // by copy because the step runs later, when the braced list passed in is already gone.
  static TScriptedUser::TStep Sheet(const std::vector<std::pair<int, std::string>> &Rows) {
    return [Rows](QDialog *D) {
      auto &w = static_cast<TFormD060Sheet &>(*D);
      for (const auto &[row, value] : Rows)
        Type(*w.List, row, value);
      ClickButton(D, "BitBtnOK");
    };
  }
};

TEST_F(ImputedDecl06aRoadTest, FilledSavedReopenedFiledAndChangedTo2007) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("ImputedDecl06a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  // The script lists its windows in the order they open. The main form's step is still running
  // when its Edit and Add buttons bring up the two sheet windows, so those steps run inside it,
  // the first for Edit and the second for Add.
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In("FormD060")
        .Then([](QDialog *D) {
          auto &w = static_cast<TFormD060Of2008 &>(*D);
          // The type, INN and organisation name are already filled from the chosen organisation;
          // the rows typed below are the ones the user has to supply.
          EXPECT_EQ(w.ListF->Value(fns::f5Type) + " " + w.ListF->Value(fns::f5INN), "1 7707083893");
          EXPECT_EQ(w.ListF->Value(fns::f5OrgName), "ООО Ромашка");
          EXPECT_EQ(w.List0->Value(fns::d7Count), "32");
          for (const auto &[row, value] :
               std::vector<std::pair<int, std::string>>{{fns::f5Office, "7707"},
                                                        {fns::f5OfficeName, "ИФНС России № 7"},
                                                        {fns::f5KPP, "770701001"},
                                                        {fns::f5OGRN, "1027700132195"},
                                                        {fns::f5SenderSurname, "Иванов"},
                                                        {fns::f5SenderName, "Иван"},
                                                        {fns::f5SenderTel, "495-1234567"},
                                                        {fns::f5HeadSurname, "Петров"},
                                                        {fns::f5AccountantSurname, "Сидорова"}})
            Type(*w.ListF, row, value);
          Type(*w.List1, 0, "18210502000021000110");
          // The first sheet is selected before Edit is clicked, so the button has a line to work
          // on.
          w.Part2->LineSelect(0);
          ClickButton(D, "BitBtnPart2Edit");
          ClickButton(D, "BitBtnPart2Add");
          Type(*w.List3, t3Contributions, "1000");
          // Both sheet windows have closed by now, so the count already reflects the second sheet.
          // It was 32 when the form opened.
          EXPECT_EQ(w.List0->Value(fns::d7Count), "58");
          ClickButton(D, "BitBtnOK");
        })
        .In("FormD060Sheet")
        .Then(Sheet({{s8Activity, "01"},
                     {4, "77"},
                     {s8Okato, "45382000"},
                     {s8Value1, "2"},
                     {s8Value2, "2"},
                     {s8Value3, "2"}}))
        .In("FormD060Sheet")
        .Then(Sheet({{s8Activity, "07"},
                     {4, "50"},
                     {s8Okato, "46783000"},
                     {s8Value1, "10"},
                     {s8Value2, "10"},
                     {s8Value3, "10"}}));
  }));
  // Section 2 and the tax-calculation sheets must both number two, one calculation for each of the
  // two OKATO codes.
  std::map<std::string, std::string> card = MainCard();
  EXPECT_EQ(card["П2Ч"] + " " + card["П31Ч"], "2 2");
  // K1 1: 7500 x 2 = 15000 a month; 9000 x 10 = 90000.
  EXPECT_EQ(card["П2_0_100"] + " " + card["П2_1_100"], "45000 270000");
  // 15 % of 45000 + 270000 = 315000 is 47250, and the contributions of 1000 leave 46250 payable.
  EXPECT_EQ(card["П3_10"] + " " + card["П3_40"] + " " + card["П3_50"], "47250 1000 46250");
  // The codes were typed with eight digits and are stored with eleven, filled up with zeros on the
  // right.
  EXPECT_EQ(card["П1_0_20"] + " " + card["П1_1_20"], "45382000000 46783000000");
  EXPECT_EQ(card["Ф_Тел"] + " " + card["Ф_ФНС1"] + " " + card["Д_ФК"],
            "495-1234567 7707 19.12.2006");
  EXPECT_EQ(DocCardField(DocName, "ДП"), "3: 01");

  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In("FormD060").Then([&](QDialog *D) {
      auto &w = static_cast<TFormD060Of2008 &>(*D);
      EXPECT_EQ(w.Part2->Count(), 2);
      // Sheets are counted from zero, so this is the one added with the Add button, found again
      // after loading.
      EXPECT_EQ(w.Sheet2(1).Value(s8Okato), "46783000000");
      EXPECT_EQ(w.ListF->Value(fns::f5OGRN), "1027700132195");
      ClickButton(D, "BitBtnOK");
    });
  }));
  // The form was closed with OK, which saves again, so this compares two written files and not the
  // file with the form.
  std::map<std::string, std::string> again = MainCard();
  EXPECT_EQ(again, card);

  BarcodeProgramLay();
  const TOpenerStandIn opener;
  std::string fileName;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In("FormD060")
        .Then([&](QDialog *D) {
          // The print and the flat file are requested from one opened form. The file button brings
          // up FormEFFile, which the next step answers before Cancel is clicked.
          ClickButton(D, "BitBtnRtf");
          ClickButton(D, "BitBtnFile");
          ClickButton(D, "BitBtnCancel");
        })
        .In("FormEFFile")
        .Then(FileBarcodePrint(fileName));
  }));
  {
    SCOPED_TRACE("stage: the print as LibreOffice reads it");
    const std::string rtf = DocFolderOf("ENVD06/") + "USN.rtf";
    EXPECT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(rtf); }, 10000));
    EXPECT_EQ(TOffice::Sheets(rtf), 7);
    const std::vector<std::string> lines = OfficeLines(TOffice::Text(rtf));
    // Looks for the strings as neighbouring lines in the given order. A label and its value are
    // therefore found together, and a value printed elsewhere does not count.
    const auto has = [&lines](const std::vector<std::string> &Run) {
      return std::search(lines.begin(), lines.end(), Run.begin(), Run.end()) != lines.end();
    };
    for (const char *barcode :
         {"!5201!6011!", "!5201!6028!", "!5201!6035!", "!5201!6042!", "!5201!6059!"})
      EXPECT_TRUE(has({barcode})) << barcode;
    EXPECT_TRUE(has({"ИНН", "0", "0", "7", "7", "0", "7", "0", "8", "3", "8", "9", "3"}));
    // The page count printed on the form has to match the seven sheets LibreOffice counted above.
    EXPECT_TRUE(has({"Данная декларация составлена на", "0", "0", "7", "страницах"}));
    EXPECT_TRUE(has({"Район", "---"}));
  }
  {
    SCOPED_TRACE("stage: the flat file under both names, printed through TolmTDP");
    const std::string folder = DocFolderOf("ENVD06/");
    const std::string shortName = StrAfterLastChar(fileName, '/');
    // 26 characters are compared here, one more than the fixed part, so the number must also begin
    // with a zero. The number itself is still taken from index 25.
    EXPECT_EQ(shortName.substr(0, 26), "O7707083893_770701001_06_0");
    const std::string full =
        "O7707083893_770701001_77077707_06_" + StrPadLeft(shortName.substr(25, 6), '0', 8) + ".txt";
    EXPECT_EQ(FileBytes(folder + full), FileBytes(fileName));
    const std::string text = StrRecode(FileBytes(fileName), 1251, 866);
    // The typed budget code, phone and names are traced into the file. Name parts that were not
    // typed stay as empty places between commas, as in "Петров,,".
    for (const char *part :
         {"ВерсФорм:3.00\r\nИдПол:7707\r\n", "ДолжнОтпр:\r\nФИООтпр:Иванов,Иван,\r\n",
          "ВерсПрог:ТОЛМ: ЕНВД ДЕКЛАРАЦИЯ (2006) (2008.09.03)\r\n",
          "ОГРН:1027700132195\r\nТелНП:495-1234567\r\n###\r\nФИОРук:Петров,,\r\n"
          "ФИОБух:Сидорова,,\r\n",
          "П000010001000:18210502000021000110\r\n",
          "П000030005003:46250\r\n###\r\nП000310001000:45382000000\r\n"})
      EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    // The 2006 file must not carry this field at all, not even with an empty value.
    EXPECT_EQ(text.find("УпПред"), std::string::npos);
    const std::string pdf = StrBeforeLastChar(fileName, '.') + ".pdf";
    // The test stops here if the PDF never opens, as the decoding below reads it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(pdf); }, 20000));
    TTempFolder work;
    EXPECT_EQ(Pdf417Read(work, pdf).Joined(), FileBytes(fileName));
  }
  {
    SCOPED_TRACE("stage: to the 2007 kind through ImputedDecl07a");
    // The whole dialogue is scripted before the register button is clicked, because that click
    // opens the card and the boxes that follow.
    DocumentCard([](QDialog *c) {
      ClickButton(c, "BitBtnVeveChange");
      ClickButton(c, "BitBtnOK");
    });
    User().In("Внимание").Answer(mrYes);
    User().In("Сообщение").Answer(mrOK);
    ClickButton(Lord.get(), "BitBtnDoc");
    // True when every scripted step has been used; otherwise the message tells how many windows
    // never came up.
    EXPECT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\ImputedDecl07a");
    // The map is const and is read with at(), which throws for an absent key, so a lost key cannot
    // pass for an empty value.
    const std::map<std::string, std::string> changed = MainCard();
    // The change itself already writes the new K1 of 1.096 to both sheets. The sums wait for the
    // next opening, which the mark set to 1 records.
    EXPECT_EQ(changed.at("П2_0_80") + " " + changed.at("П2_1_80") + " " +
                  changed.at("~ПЕРЕРАСЧЕТ!"),
              "1.096 1.096 1");
  }
}

} // namespace
