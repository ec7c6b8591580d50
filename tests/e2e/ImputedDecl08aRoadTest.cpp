// The road of the 2007 and 2008 imputed income tax declarations: a fresh data folder, the 2007
// starter kind on Orgs07a, an organisation, a new document from the register in ImputedDecl07a.
// The user fills the sender and Section 1, edits the first Section 2 sheet and adds a second
// one of another OKATO code through the sheet windows (the tax-calculation sheets rebuilt, one
// an OKATO code), enters the contributions of Section 3, and "Сохранить" writes the
// declaration. Opened again, every key is back; its flat file 3.00005 is written under both names
// and printed through the real TolmTDP, whose PDF417 decodes to the short-named copy. The kind
// changes to the 2008 form through the register (the renumbered activity's review box shown),
// opens there recalculated with K1 of 2008, a sheet's K2 comes from the calculator, whose sheet
// LibreOffice reads back, the 2008 check passes with "Оставить так" and the upper-cased 2008
// file is written; then it changes to the 2009 kind.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/envd/common/CalcK2.h"
#include "forms/envd/common/FormD060Of2008.h"
#include "forms/fns/common/TaxFlatFile.h"
#include "framework/storage/LxRecode.h"
#include "testkit/Office.h"
#include "testkit/Pdf417Read.h"
#include "tests/e2e/RoadFixture.h"

#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;
using namespace envd;
using TList = std::vector<std::string>;

// The name stays the same through both changes of kind, so it still says 2007 when the document is
// a 2008 or a 2009 one.
const char *const DocName = "ЕНВД за 1 квартал 2007";

class ImputedDecl08aRoadTest : public TRoadTest {
protected:
  // The document also stays in its first folder, which is why the 2008 files are looked for under
  // ENVD07 too.
  std::string MainFile() const { return DocFolderOf("ENVD07/") + "Main.LXB"; }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(MainFile(), "Основные");
  }
  // Static, so that captureless steps can use it as well as the step built by Sheet.
  static void Type(kit::TEFColLi_Rows &List, int Row, const std::string &Value) {
    List.ValueEditBegin(3, Row);
    List.RowSet(Row, Value);
  }
  // Returns a step that fills the given rows of a sheet window and presses OK. The rows are copied
  // into it because it runs after the caller's braced list has ended.
  static TScriptedUser::TStep Sheet(const std::vector<std::pair<int, std::string>> &Rows) {
    return [Rows](QDialog *D) {
      auto &w = static_cast<TFormD060Sheet &>(*D);
      for (const auto &[row, value] : Rows)
        Type(*w.List, row, value);
      ClickButton(D, "BitBtnOK");
    };
  }
  // The register's card: the kind changed to the next one, its question answered, the boxes
  // that follow collected.
  // The flat file's two names in the document folder, equal; its text in cp1251.
  std::string FlatFile(const std::string &Full, const std::string &Short) const {
    // The copies are compared before any recoding, byte for byte. EXPECT lets the text still be
    // returned when they differ, so the caller's searches run too.
    const std::string folder = DocFolderOf("ENVD07/");
    EXPECT_EQ(FileBytes(folder + Full), FileBytes(folder + Short));
    return StrRecode(FileBytes(folder + Full), 1251, 866);
  }
  // Scripts the card and the confirming question, then one step for each expected caption in the
  // order given, and starts it all with the register button. The texts come back in the order the
  // boxes were shown.
  TList KindChanged(const std::vector<const char *> &Captions) {
    DocumentCard([](QDialog *c) {
      ClickButton(c, "BitBtnVeveChange");
      ClickButton(c, "BitBtnOK");
    });
    User().In("Внимание").Answer(mrYes);
    TList boxes;
    for (const char *caption : Captions)
      User().In(caption).Then([&boxes](QDialog *b) {
        boxes.push_back(BoxText(b));
        // The box has to be closed from the step itself; until then the flow that showed it does
        // not go on.
        b->done(mrOK);
      });
    ClickButton(Lord.get(), "BitBtnDoc");
    EXPECT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
    return boxes;
  }
};

TEST_F(ImputedDecl08aRoadTest, FilledSavedReopenedAndChangedTo2008Then2009) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("ImputedDecl07a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In("FormD060")
        .Then([](QDialog *D) {
          auto &w = static_cast<TFormD060Of2008 &>(*D);
          // The sender's rows are addressed with the f7 constants here, while the 2006 road uses
          // f5 ones for the same fields. The two sets are not to be mixed.
          EXPECT_EQ(w.ListF->Value(fns::f7Type) + " " + w.ListF->Value(fns::f7INN), "1 7707083893");
          EXPECT_EQ(w.ListF->Value(fns::f7OrgName), "ООО Ромашка");
          EXPECT_EQ(w.List0->Value(fns::d7Count), "32");
          for (const auto &[row, value] :
               std::vector<std::pair<int, std::string>>{{fns::f7Office, "7707"},
                                                        {fns::f7KPP, "770701001"},
                                                        {fns::f7OKVED, "52.11"},
                                                        {fns::f7SenderSurname, "Иванов"},
                                                        {fns::f7SenderName, "Иван"}})
            Type(*w.ListF, row, value);
          Type(*w.List1, 0, "18210502000021000110");
          w.Part2->LineSelect(0);
          // Edit and Add open a sheet window each, and the two sheet steps at the end of the
          // script answer them in that order before the contributions are typed.
          ClickButton(D, "BitBtnPart2Edit");
          ClickButton(D, "BitBtnPart2Add");
          Type(*w.List3, t3Contributions, "1000");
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
  std::map<std::string, std::string> card = MainCard();
  // Two sheets with two different OKATO codes give two tax-calculation sheets.
  EXPECT_EQ(card["П2Ч"] + " " + card["П31Ч"], "2 2");
  // 7500 x 1.096 x 2 = 16440 a month; 9000 x 1.096 x 10 = 98640.
  EXPECT_EQ(card["П2_0_100"] + " " + card["П2_1_100"], "49320 295920");
  // 15 % of 49320 + 295920 = 345240 is 51786, and the contributions of 1000 leave 50786.
  EXPECT_EQ(card["П3_10"] + " " + card["П3_40"] + " " + card["П3_50"], "51786 1000 50786");
  EXPECT_EQ(card["П1_0_20"] + " " + card["П1_1_20"], "45382000000 46783000000");
  // The payable sum is shared out by tax base. The first sheet holds 49320 of 345240, exactly one
  // seventh, so 50786 / 7 = 7255.14 gives 7255 and the other code gets 43531; together they make
  // 50786 again.
  EXPECT_EQ(card["П1_0_30"] + " " + card["П1_1_30"], "7255 43531");
  EXPECT_EQ(card["Ф_ИНН"] + card["Ф_КПП"], "7707083893770701001");
  EXPECT_EQ(DocCardField(DocName, "ДП"), "3: 01");

  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In("FormD060").Then([&](QDialog *D) {
      auto &w = static_cast<TFormD060Of2008 &>(*D);
      EXPECT_EQ(w.Part2->Count(), 2);
      EXPECT_EQ(w.Sheet2(1).Value(s8Okato), "46783000000");
      // The second calculation sheet must still hold the base of the second Section 2 sheet after
      // loading.
      EXPECT_EQ(w.SheetT3(1).Value(t31Base), "295920");
      EXPECT_EQ(w.ListF->Value(fns::f7OKVED), "52.11");
      ClickButton(D, "BitBtnOK");
    });
  }));
  std::map<std::string, std::string> again = MainCard();
  // The loop goes over pointers so that the key is erased from the two maps themselves and not
  // from copies of them.
  for (auto *c : {&card, &again})
    c->erase("Д_ИФ"); // the file identifier follows the clock
  EXPECT_EQ(again, card);

  BarcodeProgramLay();
  const TOpenerStandIn opener;
  // Set by FileBarcodePrint here and set again on the 2008 road below, where the new name is
  // checked.
  std::string fileName;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In("FormD060")
        .Then([&](QDialog *D) {
          ClickButton(D, "BitBtnRtf");
          ClickButton(D, "BitBtnFile");
          ClickButton(D, "BitBtnCancel");
        })
        .In("FormEFFile")
        .Then(FileBarcodePrint(fileName));
  }));
  {
    SCOPED_TRACE("stage: the 2007 print as LibreOffice reads it");
    const std::string rtf = DocFolderOf("ENVD07/") + "ENVD.rtf";
    // Waits for the opening to be recorded, up to 10 seconds, before LibreOffice is given the
    // file.
    EXPECT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(rtf); }, 10000));
    EXPECT_EQ(TOffice::Sheets(rtf), 7);
    const std::vector<std::string> lines = OfficeLines(TOffice::Text(rtf));
    const auto has = [&lines](const std::vector<std::string> &Run) {
      return std::search(lines.begin(), lines.end(), Run.begin(), Run.end()) != lines.end();
    };
    for (const char *barcode :
         {"!5201!6011!", "!5201!6028!", "!5201!6035!", "!5201!6042!", "!5201!6059!"})
      EXPECT_TRUE(has({barcode})) << barcode;
    EXPECT_TRUE(has({"ИНН", "0", "0", "7", "7", "0", "7", "0", "8", "3", "8", "9", "3"}));
    EXPECT_TRUE(has({"Данная декларация составлена на", "0", "0", "7", "страницах"}));
    // The label and the line code must be followed at once by 50786, the payable sum found in the
    // card.
    EXPECT_TRUE(has({"Сумма единого налога на вмененный доход, подлежащая уплате в бюджет за "
                     "налоговый период (код стр.010 - код стр.040)",
                     "050", "50786"}));
    EXPECT_TRUE(has({"Район", "---"}));
  }
  {
    SCOPED_TRACE("stage: the 2007 flat file under both names, printed through TolmTDP");
    const std::string shortName = "O7707083893_770701001_07_000000.txt";
    EXPECT_EQ(fileName, DocFolderOf("ENVD07/") + shortName);
    const std::string text = FlatFile("O7707083893_770701001_77077707_07_00000000.txt", shortName);
    // The period is written as 01 and the УпПред field is empty here. The 2008 file further down
    // has 1 and two commas in the same places.
    for (const char *part :
         {"ТипИнф:ОТЧЕТНОСТЬНП\r\nВерсФорм:3.00\r\nИдПол:7707\r\n",
          "ВерсПрог:ТОЛМ: ЕНВД ДЕКЛАРАЦИЯ (2007) (2008.09.03)\r\n",
          "НаимЮЛПол:ООО Ромашка\r\nИННЮЛ:7707083893\r\nКППЮЛ:770701001\r\nОКВЭД:52.11\r\n",
          "ФИООтпр:Иванов,Иван,\r\n", "УпПред:\r\n###\r\n", "НомерПериодОтч:01\r\n",
          "П000010001000:18210502000021000110\r\n###\r\nП000010002000:45382000000\r\n"
          "П000010003000:7255\r\n###\r\n",
          "П000020010003:295920\r\n", "П000030004003:1000\r\nП000030005003:50786\r\n",
          "###\r\n@@@\r\n===\r\n"})
      EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    const std::string pdf = StrBeforeLastChar(fileName, '.') + ".pdf";
    // An ASSERT, since there is nothing to decode until the PDF has been opened.
    ASSERT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(pdf); }, 20000));
    TTempFolder work;
    EXPECT_EQ(Pdf417Read(work, pdf).Joined(), FileBytes(fileName));
  }

  {
    SCOPED_TRACE("stage: to the 2008 kind through ImputedDecl08a");
    // The review box comes before the final message. Its caption ends in an exclamation mark,
    // unlike the question "Внимание" that KindChanged answers itself.
    const TList boxes = KindChanged({"Внимание!", "Сообщение"});
    ASSERT_EQ(boxes.size(), 2u);
    // Just the second sheet is named: its activity was typed as 07 and becomes 08, while the first
    // sheet holds 01.
    EXPECT_EQ(boxes[0], "\rТребуется проверка (уточнение)!\rРаздел 2. Лист: 2\r\"Код вида "
                        "деятельности\", \"Величина показателя\".\r");
    EXPECT_EQ(boxes[1], "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\ImputedDecl08a");
    // K1 is already 1.081 in the file although the document has not been opened since the change.
    EXPECT_EQ(MainCard()["П2_1_10"] + " " + MainCard()["П2_1_80"], "08 1.081");
  }
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("ImputedDecl08a"));
  // The steps nest as the windows do: Edit opens the sheet, whose K2 button opens the calculator.
  // The file button then brings the first warning and FormEFFile, and OK brings the second
  // warning, so the order of the script must follow these clicks.
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In("FormD060")
        .Then([&](QDialog *D) {
          auto &w = static_cast<TFormD060Of2008 &>(*D);
          // Recalculated with K1 of 2008, the tax sheets rebuilt from Section 2.
          EXPECT_EQ(w.Sheet2(0).Value(s8TaxBase) + " " + w.Sheet2(1).Value(s8TaxBase),
                    "48645 291870");
          // 15 % of 48645 + 291870 = 340515 is 51077.25, taken as 51077, and 1000 of contributions
          // leaves 50077.
          EXPECT_EQ(w.List3->Value(t3Payable), "50077");
          // The first share is again one seventh: 50077 / 7 = 7153.86 gives 7154, and 42923 is
          // left for the second code.
          EXPECT_EQ(w.SheetT1(0).Value(1) + " " + w.SheetT1(1).Value(1), "7154 42923");
          w.Part2->LineSelect(0);
          ClickButton(D, "BitBtnPart2Edit");
          ClickButton(D, "BitBtnFile");
          ClickButton(D, "BitBtnOK");
        })
        .In("FormD060Sheet")
        .Then([](QDialog *D) {
          // The click returns after the calculator has been closed, so the sheet's list already
          // holds the K2 it worked out.
          ClickButton(D, "BitBtnK2");
          EXPECT_EQ(static_cast<TFormD060Sheet &>(*D).List->Value(s8K2), "1.000");
          ClickButton(D, "BitBtnOK");
        })
        .In("FormCalcK2")
        .Then([](QDialog *D) {
          auto &calc = static_cast<TFormCalcK2 &>(*D);
          // The first quarter of the document's year 2008: January, February of 29 days, March.
          EXPECT_EQ(QtToCp(calc.LabelNum[1]->text()), "Февраль");
          // February has 29 days, which shows that the calculator takes the year 2008 and not the
          // 2007 of the document's name.
          EXPECT_EQ(calc.MonthDays, (std::array<int, 3>{31, 29, 31}));
          // The first element spells out std::pair so that the type of the list can be deduced;
          // the others are plain braces converted to it.
          for (auto [edit, days] :
               {std::pair{"EditNum1", "31"}, {"EditNum2", "29"}, {"EditNum3", "31"}})
            TypeInto(D, edit, days);
          TypeInto(D, "EditK2", "1");
          // Every day of each month is worked, so the months count 1 each and 3 / 3 gives 1.00000.
          // Multiplied by the typed K2 of 1, that leaves 1.000.
          EXPECT_EQ(QtToCp(calc.EditKp->text()), "1.00000");
          ClickButton(D, "BitBtnRtf");
          ClickButton(D, "BitBtnOK");
        })
        .In("Внимание!")
        .Answer(mrCancel) // "Оставить так" for the budget code, before the file
        .In("FormEFFile")
        .Then(FileBarcodePrint(fileName))
        .In("Внимание!")
        .Answer(mrCancel); // and before the save
  }));
  card = MainCard();
  // The recalculation mark is cleared once the document has been opened and saved. An absent key
  // would read as empty here as well.
  EXPECT_EQ(card["~ПЕРЕРАСЧЕТ!"], "");
  // The calculated K2 is 1.000, so the shares stay as they were when the form opened.
  EXPECT_EQ(card["П1_0_30"] + " " + card["П1_1_30"], "7154 42923");
  // The days of the three months are joined without a separator, so 31, 29 and 31 read as 312931,
  // followed by the typed K2 of 1.
  EXPECT_EQ(card["П2_0_90"] + " " + card["П2_0_Мес1"] + card["П2_0_Мес2"] + card["П2_0_Мес3"] +
                " " + card["П2_0_К2"],
            "1.000 312931 1");
  {
    SCOPED_TRACE("stage: the calculator's sheet as LibreOffice reads it");
    const std::string rtf = DocFolderOf("ENVD07/") + "ENVD___0.rtf";
    EXPECT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(rtf); }, 10000));
    EXPECT_EQ(TOffice::Sheets(rtf), 1);
    const std::string text = TOffice::Text(rtf);
    // The sheet must show the way to the result, from the sum of 3.00000 through its third to the
    // final K2, and not just the last figure.
    for (const char *part : {"ОКАТО: 45382000000", "Февраль", "Квсего", "3.00000",
                             "Кфп = Квсего/3 = 1.00000", "К2нб = Кфп*К2 = 1.000"})
      EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  }
  {
    SCOPED_TRACE("stage: the 2008 flat file, upper-cased");
    // The year part of the name has turned to 08 while the folder is still that of the 2007
    // document.
    EXPECT_EQ(fileName, DocFolderOf("ENVD07/") + "O7707083893_770701001_08_000000.txt");
    const std::string text = FlatFile("O7707083893_770701001_77077707_08_00000000.txt",
                                      "O7707083893_770701001_08_000000.txt");
    // The organisation and the sender were entered in mixed case, so the capitals show that the
    // conversion took place. The missing third part of the name still leaves its comma.
    for (const char *part :
         {"ВерсПрог:ТОЛМ: IMPUTEDDECL08A (2011.10.04)\r\n", "НаимЮЛПол:ООО РОМАШКА\r\n",
          "ФИООтпр:ИВАНОВ,ИВАН,\r\n", "УпПред:,,\r\n###\r\n", "НомерПериодОтч:1\r\n",
          "П000020009003:1.000\r\n"})
      EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  }

  {
    SCOPED_TRACE("stage: to the 2009 kind through ImputedDecl09a");
    // One box is expected this time. A review box would have no step to answer it.
    const TList boxes = KindChanged({"Сообщение"});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\ImputedDecl09a");
    // The new K1 is written by the change itself, read here from the file without opening the
    // document.
    EXPECT_EQ(MainCard()["П2_0_80"], "1.148");
  }
}

} // namespace
