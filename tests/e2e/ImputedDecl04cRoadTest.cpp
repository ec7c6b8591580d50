// The road of the 2004 imputed income tax declaration: a fresh data folder, its starter kind on
// Orgs07a, an organisation, a new document from the register in ImputedDecl04c. The user fills
// the sender, Section 2.1's land values and activity and Section 2's indicators, whose tax runs
// on into Sections 3 and 1, and "Сохранить" writes the declaration. Opened again, every key is
// back and the kind is unchanged; the print reads back through LibreOffice, and the flat file
// 3.00003 is written under both names and printed through the real TolmTDP, whose PDF417 decodes
// to the short-named copy.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/envd/ImputedDecl04c/FormD043.h"
#include "framework/storage/LxRecode.h"
#include "testkit/Office.h"
#include "testkit/Pdf417Read.h"
#include "tests/e2e/RoadFixture.h"

#include <QTest>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;
using namespace imputeddecl04c;

// The register entry is opened under this name and DocCardField later looks it up by the same
// name, so both uses have to share one string.
const char *const DocName = "ЕНВД за 4 квартал 2004";

class ImputedDecl04cRoadTest : public TRoadTest {
protected:
  // Reads the saved file from disk on every call, so the checks see what the form wrote and not
  // what its lists still hold in memory.
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(DocFolderOf("ENVD04/") + "Main.LXB", "Основные");
  }
  // Enters a value in two steps, opening the row for editing and then storing the text. It is
  // static so that the captureless lambdas of the scripted steps can call it.
  static void Type(kit::TEFColLi_Rows &List, int Row, const std::string &Value) {
    List.ValueEditBegin(3, Row);
    List.RowSet(Row, Value);
  }
};

TEST_F(ImputedDecl04cRoadTest, FilledSavedAndReopened) {
  // An ASSERT inside a helper leaves that helper and not the test, so the wrapper is what stops
  // the road here when an early stage fails.
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("ImputedDecl04c"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In("FormD043").Then([](QDialog *D) {
      // The script picks the dialog by its name, and the unchecked cast relies on that name
      // belonging to TFormD043.
      auto &w = static_cast<TFormD043 &>(*D);
      // Both values are there before anything is typed, so they come from the chosen organisation.
      // Joining them with a space lets one comparison show both when it fails.
      EXPECT_EQ(w.ListF->Value(fns::f5Type) + " " + w.ListF->Value(fns::f5INN), "1 7707083893");
      EXPECT_EQ(w.List0->Value(fns::d7Quarter), "04");
      for (const auto &[row, value] :
           std::vector<std::pair<int, std::string>>{{fns::f5Office, "7707"},
                                                    {fns::f5KPP, "770701001"},
                                                    {fns::f5OGRN, "1027700132195"},
                                                    {fns::f5SenderSurname, "Иванов"}})
        Type(*w.ListF, row, value);
      Type(*w.List1, 0, "18210502000011000110");
      Type(*w.List1, 1, "45286560000");
      Type(*w.List21, s21Activity, "4");
      Type(*w.List21, s21Land, "1234");
      Type(*w.List21, s21LandMax, "0");
      for (int row : {s2Value1, s2Value2, s2Value3})
        Type(*w.List2, row, "20");
      Type(*w.List3, t4Contributions, "5000");
      // The card is read from the file after this click, so every entry must come before it.
      ClickButton(D, "BitBtnOK");
    });
  }));
  // The map is not const because operator[] needs that. A key absent from the file would read as
  // an empty string and fail its comparison.
  std::map<std::string, std::string> card = MainCard();
  // 1800 x 2.234 x 20 = 80424 a month; 15 % of 241272 is 36190.8.
  EXPECT_EQ(card["П2_20"] + " " + card["П2_80"] + " " + card["П2_1203"] + " " + card["П2_110"],
            "04 2.234 80424 241272");
  // The rounded tax of 36191 less the typed contributions of 5000 gives 31191, and the same sum
  // must reach both Section 3 and Section 1.
  EXPECT_EQ(card["П2_150"] + " " + card["П3_30"] + " " + card["П3_60"] + " " + card["П1_30"],
            "36191 5000 31191 31191");
  EXPECT_EQ(card["Ф_ИНН"] + card["Ф_КПП"] + " " + card["Д_п"], "7707083893770701001 04");
  // This field comes from the register's own card, so the period has to agree there as well as in
  // the declaration file.
  EXPECT_EQ(DocCardField(DocName, "ДП"), "3: 04");

  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In("FormD043").Then([&](QDialog *D) {
      auto &w = static_cast<TFormD043 &>(*D);
      EXPECT_EQ(w.List2->Value(s2Tax) + " " + w.List21->Value(s21K1), "36191 2.234");
      EXPECT_EQ(w.ListF->Value(fns::f5OGRN), "1027700132195");
      ClickButton(D, "BitBtnOK");
    });
  }));
  // The form was closed with OK and so saved again. Equal maps mean that loading and saving
  // without edits neither changes, adds nor drops a key.
  EXPECT_EQ(MainCard(), card);
  EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\ImputedDecl04c");

  BarcodeProgramLay();
  const TOpenerStandIn opener;
  // FileBarcodePrint fills this in while the script runs, so it is declared outside the lambdas
  // and outlives them.
  std::string fileName;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In("FormD043")
        .Then([&](QDialog *D) {
          ClickButton(D, "BitBtnPrint");
          ClickButton(D, "BitBtnFile");
          // Cancel closes the form once the print and the flat file have been produced, without
          // going through OK again.
          ClickButton(D, "BitBtnCancel");
        })
        .In("FormEFFile")
        .Then(FileBarcodePrint(fileName));
  }));
  {
    SCOPED_TRACE("stage: the print as LibreOffice reads it");
    const std::string rtf = DocFolderOf("ENVD04/") + "USN.rtf";
    // The opening may come after the script has ended, so the test waits up to 10 seconds while Qt
    // events keep running.
    EXPECT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(rtf); }, 10000));
    const std::vector<std::string> lines = OfficeLines(TOffice::Text(rtf));
    EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3),
              (std::vector<std::string>{"001", "002", "003", "004", "005", "006"}));
    EXPECT_EQ(TOffice::Sheets(rtf), 6);
    // An empty result means that no run is missing. The ten-digit INN fills twelve boxes with two
    // leading zeros, and 31191 leaves its sixth box with a dash.
    EXPECT_EQ(OfficeRunsMissing(
                  lines, {{"!5201!6011!"},
                          {"ИНН", "0", "0", "7", "7", "0", "7", "0", "8", "3", "8", "9", "3"},
                          {"Российской организации", "V"},
                          {"!5201!6035!"},
                          {"Сумма единого (минимального) налога, подлежащая уплате (руб.)", "030",
                           "3", "1", "1", "9", "1", "-"},
                          {"!5201!6042!"},
                          {"Значение корректирующего коэффициента К1", "080", "2.234"},
                          {"!5201!6059!"},
                          {"!5201!6066!"},
                          {"!5201!6073!"},
                          {"Сумма уплаченных страховых взносов на обязательное", "030", "5000"}}),
              "");
  }
  {
    SCOPED_TRACE("stage: the flat file under both names, printed through TolmTDP");
    const std::string folder = DocFolderOf("ENVD04/");
    const std::string shortName = StrAfterLastChar(fileName, '/');
    // The fixed part of the name is 25 characters long, so the six-digit number starts at index
    // 25. The full name repeats it padded to eight digits, as 123456 would become 00123456.
    EXPECT_EQ(shortName.substr(0, 25), "O7707083893_770701001_04_");
    const std::string full =
        "O7707083893_770701001_77077707_04_" + StrPadLeft(shortName.substr(25, 6), '0', 8) + ".txt";
    // The two copies are compared as raw bytes; recoding is done just for the text search below.
    EXPECT_EQ(FileBytes(folder + full), FileBytes(fileName));
    const std::string text = StrRecode(FileBytes(fileName), 1251, 866);
    // Pieces that span several lines also fix the order of those lines, and the last one ties the
    // final sum to the closing marks of the file.
    for (const char *part :
         {"ВерсПрог:ТОЛМ: ЕНВД ДЕКЛАРАЦИЯ (2004 КВ.4) (2008.09.03)\r\n",
          "ОГРН:1027700132195\r\n###\r\n", "ДокПредст:310\r\nОКЕИ:383\r\nКолПокФОтч:35\r\n",
          "П000010003000:31191\r\n", "П000020008003:2.234\r\n", "П000210003003:1234\r\n",
          "П000030006003:31191\r\n###\r\n@@@\r\n===\r\n"})
      EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    const std::string pdf = StrBeforeLastChar(fileName, '.') + ".pdf";
    // This wait is an ASSERT because the barcode reader below needs the finished PDF.
    ASSERT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(pdf); }, 20000));
    TTempFolder work;
    EXPECT_EQ(Pdf417Read(work, pdf).Joined(), FileBytes(fileName));
  }
}

} // namespace
