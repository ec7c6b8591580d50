// The road of the RSV-1 calculation of 2012: a fresh data folder, the starter kind, an insurer,
// a document opened from the register in PfrCalc12a. The user takes the organisation again
// through "Организаци&я", enters the address through the address directory, adds two tariff
// records (one imported from the funds and personnel products' files), imports the 3.1 list,
// adds a row of section 4 and the students of section 5, takes section 1 from the records and
// saves; the card is read back. Opened again, "Сл. &период" moves it from 09 to 12, and
// "Изменить вид" makes it a 2013 calculation. Before that, "Пе&чать" writes RSV1.RTF and "Ф&айл"
// the 07.00 file with an edit not yet saved. A 2010 calculation of a kind whose change module is
// PfrCalc12a.dll converts.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxText.h"
#include "tests/e2e/PfrCalcRoad.h"
#include "tests/e2e/RoadFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;

// Two roads lead through the 2012 calculation. The first fills a document in its window, saves it,
// moves it to the next period, prints and files it, and turns it into a 2013 one, each stage
// starting from the card the previous one left. The second opens no calculation window: it writes
// a 2010-form card straight into Main.LXB and checks what the change of kind makes of it. Both
// read the repeated fields back through Items.
const char *const CalcWindow = "FormMain";
const char *const DocName = "РСВ-1 за 2012 год";

class PfrCalc12aRoadTest : public TPfrCalcRoadTest {
protected:
  // Values are trimmed in place, so padding doesn't matter in comparisons and a blank value comes
  // back as an empty string that still holds its position. The file is a parameter because the
  // second test keeps the path in a variable of its own.
  std::vector<std::string> Items(const std::string &File, const std::string &Name) const {
    std::vector<std::string> items = FixtureCardItems(File, "Основные", Name);
    for (std::string &i : items)
      i = StrTrim(i);
    return items;
  }
};

TEST_F(PfrCalc12aRoadTest, CalculationFilledSavedMovedAndConverted) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("PfrCalc12a"));
  ASSERT_NO_FATAL_FAILURE(InsurerChoose("e2e-pfrcalc12a-orgs"));
  ASSERT_NO_FATAL_FAILURE(ProductsLay("2012"));
  // Filled by the last dialog step while DocumentOpen runs, and checked once it has returned.
  std::string packAsked;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    // As the handler clicks, the steps below answer: insurer, address, first tariff record with
    // its import message, second record, 3.1 import, sections 4, 5 and 501, the "Взять" question,
    // the missing pack. Dialogs of the same title are told apart by this order alone, so clicks
    // and answers must be moved together.
    User.In(CalcWindow)
        .Then([](QDialog *f) {
          SaveScreenshot(f, "e2e-pfrcalc12a");
          EXPECT_EQ(QtToCp(f->windowTitle()), "РСВ-1");
          EXPECT_EQ(Text(f, "EditYear"), "2012");
          ClickButton(f, "BitBtnFirm");
          EXPECT_EQ(Text(f, "EditNumPFR"), "087-001-123456");
          EXPECT_EQ(Text(f, "EditINN"), "7707083893");
          TitleType(f);
          // Two clicks, two FormRazdel2 dialogs: the first becomes tariff 03 by import, the second
          // tariff 01 by hand.
          ClickButton(f, "PanelR2LxMasterBitBtnAdd");
          ClickButton(f, "PanelR2LxMasterBitBtnAdd");
          ClickButton(f, "CheckBoxR31ok");
          ClickButton(f, "BitBtnR31Import");
          ClickButton(f, "CheckBoxR4ok");
          ClickButton(f, "PanelR4LxMasterBitBtnAdd");
          ClickButton(f, "CheckBoxR5ok");
          ClickButton(f, "PanelR5Master0LxMasterBitBtnAdd");
          ClickButton(f, "PanelR5Master1LxMasterBitBtnAdd");
          // Clicked once both tariff records exist, because row 110 is their sum: 9000.00 + 220.00
          // = 9220.00 in column 3. Columns 4 and 5 get 5400.00 and 2070.00 from the imported
          // record alone.
          ClickButton(f, "ButtonR1_R2");
          TypeInto(f, "Edit1_120_3", "500.00");
          // Clicked after row 120 is typed, so that row 130 counts it: 9220.00 + 500.00 = 9720.00.
          // The same 9720.00 later opens the 2013 form.
          for (const char *row :
               {"ButtonR1s130k2", "ButtonR1s144k2", "ButtonR1s140k2", "ButtonR1s150k2"})
            ClickButton(f, row);
          EXPECT_EQ(Text(f, "Edit1_110_3"), "9220.00");
          EXPECT_EQ(Text(f, "Edit1_110_4"), "5400.00");
          EXPECT_EQ(Text(f, "Edit1_110_5"), "2070.00");
          EXPECT_EQ(Text(f, "Edit1_130_3"), "9720.00");
          // A new document comes without a pack number, and the pack is asked for.
          ClickButton(f, "BitBtnOK");
          // The first OK only brings up the question about the pack and leaves the window open, so
          // the number can be typed and OK clicked again.
          TypeInto(f, "EditPach", "1");
          ClickButton(f, "BitBtnOK");
        })
        .In(OrgsWindow)
        .Press("BitBtnOK")
        .In("Адрес в России")
        .Then(AddressType)
        .In("FormRazdel2")
        .Then([](QDialog *r) {
          EXPECT_EQ(QtToCp(r->windowTitle()), "Раздел 2");
          // Index 1 is tariff 03 and index 0, chosen in the second record, is 01. The card lists
          // them as 01, 03, although 03 was entered first.
          Choose(r, "ComboBoxR2KodTarif", 1);
          ClickButton(r, "BitBtnImport");
          // Nine months of 10000 and, in the b column, the six months before the quarter. The
          // contributions follow from the 90000: 10% is 9000.00, 6% is 5400.00, 2.3% is 2070.00.
          EXPECT_EQ(Text(r, "EditR2s202k3"), "90000.00");
          EXPECT_EQ(Text(r, "EditR2s241k3b"), "60000.00");
          // The rates of tariff 03 in 2012 for the younger: 10 and 6; the medical 2.3.
          EXPECT_EQ(Text(r, "EditR2s250k3"), "9000.00");
          EXPECT_EQ(Text(r, "EditR2s251k3"), "5400.00");
          EXPECT_EQ(Text(r, "EditR2s276k3"), "2070.00");
          ClickButton(r, "BitBtnOK");
        })
        .In("Сообщение") // the section 2 import done
        .Answer(mrOK)
        .In("FormRazdel2")
        .Then([](QDialog *r) {
          Choose(r, "ComboBoxR2KodTarif", 0);
          Type(r, {{"EditR2s201k3", "1000"}, {"EditR2s201k4", "1000"}});
          // Row 240 is the base that row 250 multiplies by the tariff, so it is calculated first:
          // 1000 * 22% = 220.00.
          ClickButton(r, "ButtonR2s240k2");
          ClickButton(r, "ButtonR2s250k2");
          EXPECT_EQ(Text(r, "EditR2s250k4"), "220.00");
          ClickButton(r, "BitBtnOK");
        })
        .In("Сообщение") // the 3.1 import done
        .Answer(mrOK)
        .In("FormRazdel4")
        .Then([](QDialog *d) {
          // The index counts from zero: 4 is May, stored and filed as "05".
          Choose(d, "ComboBoxMonth", 4);
          Type(d, {{"EditYear", "2011"}, {"EditPenS", "500"}});
          ClickButton(d, "BitBtnOK");
        })
        .In("FormRazdel5")
        .Then([](QDialog *d) { StudentType(d, 2012); })
        .In("FormRazd501")
        .Then([](QDialog *d) { RegisterType(d, 2012); })
        .In("Внимание!") // "Взять"
        .Answer(mrOK)
        .In("Внимание!")
        .Then([&packAsked](QDialog *d) {
          // The text is taken before the dialog is closed and compared after the road, where a
          // mismatch can no longer leave a window unanswered.
          packAsked = BoxText(d);
          d->done(mrOK);
        });
  }));
  EXPECT_EQ(packAsked, "\rНе указан \"Номер пачки\"!\r");
  {
    SCOPED_TRACE("stage: the card read back");
    // One value for each tariff record, at the same position in every R2 field: 220.00 belongs to
    // 01 and 9000.00 to 03.
    EXPECT_EQ(Items(DocFolder() + "Main.LXB", "Kod"), (std::vector<std::string>{"01", "03"}));
    EXPECT_EQ(Items(DocFolder() + "Main.LXB", "R2S250K3"),
              (std::vector<std::string>{"220.00", "9000.00"}));
    auto card = MainCard();
    EXPECT_EQ(card["1_110_3"], "9220.00");
    EXPECT_EQ(card["1_120_3"], "500.00");
    EXPECT_EQ(card["R31ok"], "1");
    EXPECT_EQ(card["R31_Ф"], "ИВАНОВ");
    EXPECT_EQ(card["R31_Д1"], "20120101");
    EXPECT_EQ(card["R31_Д2"], "20121231");
    EXPECT_EQ(card["R31_У"], "90000.00");
    EXPECT_EQ(card["R31_у"], "60000.00");
    EXPECT_EQ(card["R4_Г"], "2011");
    EXPECT_EQ(card["R4_М"], "05");
    EXPECT_EQ(card["R4_ПФс"], "500.00");
    // count() asks whether the field is there at all; operator[] would add it and could not tell
    // an absent field from an empty one.
    EXPECT_EQ(card.count("R4_Осн"), 0u);
    EXPECT_EQ(card["R5_Ф"], "Сидоров");
    EXPECT_EQ(card["R501_М"], "17");
    EXPECT_EQ(card["РГН"], "Москва");
    EXPECT_EQ(card["OGRN"], "1027700132195");
    EXPECT_EQ(card["Period"], "09");
    EXPECT_EQ(card["Year"], "2012");
    EXPECT_EQ(DocCardField(DocName, "ДГ"), "2012");
  }
  std::vector<std::string> warnings;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(CalcWindow)
        .Then([](QDialog *f) {
          EXPECT_EQ(Text(f, "EditARus"), "101000, МОСКВА Г, ЛЕНИНА УЛ, Д. 5");
          EXPECT_EQ(Text(f, "EditOGRN"), "1027700132195");
          // Row 110's total of 9220.00 becomes the opening 11B, while row 110 itself is left for
          // the user, which is what the check asks about on saving.
          ClickButton(f, "BitBtnNextPeriod");
          EXPECT_EQ(Text(f, "Edit1_11B_3"), "9220.00");
          ClickButton(f, "BitBtnOK");
        })
        .In("Внимание!") // "Установить"
        .Answer(mrOK)
        // Row 110 is summed anew by the user later: the check's question kept.
        .In("Внимание")
        .Then([&warnings](QDialog *d) {
          warnings.push_back(BoxText(d));
          d->done(mrCancel);
        });
  }));
  // ASSERT here, since the next line indexes the vector and must not run on an empty one.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("строке 110"), std::string::npos) << Utf8(warnings[0]);
  {
    SCOPED_TRACE("stage: the next period stored");
    auto card = MainCard();
    EXPECT_EQ(card["Period"], "12");
    EXPECT_EQ(card["1_11B_3"], "9220.00");
    // The trailing b marks the opening column, a field apart from R2S250K3; it now repeats the
    // closing sums of both records.
    EXPECT_EQ(Items(DocFolder() + "Main.LXB", "R2S250K3b"),
              (std::vector<std::string>{"220.00", "9000.00"}));
    // Was 60000.00 at the first save; the lower-case у takes over the former total of R31_У.
    EXPECT_EQ(card["R31_у"], "90000.00");
    EXPECT_EQ(DocCardField(DocName, "ДП"), "12");
  }
  const std::string viewer = RecordingViewer(Tmp / "viewer.sh", Lord->IniMUse->ViewerProgram);
  std::string xml, cancelled;
  std::vector<std::string> fileChecks;
  // Records the check's question and answers it with Cancel. That answer does not stop the work:
  // the report and the file are still produced.
  const auto kept = [&fileChecks](QDialog *d) {
    fileChecks.push_back(BoxText(d));
    d->done(mrCancel);
  };
  // Print, first file and second file each bring one check question. The answers are queued to
  // match: two questions, the saving of the first file, the third question, then the closing of
  // the second file while it is built.
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(CalcWindow)
        .Then([](QDialog *f) {
          TypeInto(f, "EditTel", "495-7654321");
          ClickButton(f, "BitBtnPrint");
          ClickButton(f, "BitBtnFile");
          ClickButton(f, "BitBtnFile");
          ClickButton(f, "BitBtnCancel");
        })
        .In("Внимание")
        .Then(kept)
        .In("Внимание")
        .Then(kept);
    PfrFileSave(User, xml);
    User.In("Внимание").Then(kept);
    FileClosedWhileBuilt(User, cancelled);
  }));
  {
    SCOPED_TRACE("stage: the print as LibreOffice reads it");
    std::string text;
    const std::vector<std::string> lines = PrintedLines(viewer, DocFolder() + "RSV1.RTF", text);
    // Title, section 1, the tariff pages 01 and 03, 3.1, 4 and 5, numbered on.
    EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3),
              (std::vector<std::string>{"001", "002", "003", "004", "005", "006", "007"}))
        << Utf8(text);
    EXPECT_EQ(TOffice::Sheets(DocFolder() + "RSV1.RTF"), 7);
    // The section 2 heading is listed twice, with codes 01 and 03, because each tariff record has
    // a page of its own with its own row 250.
    EXPECT_EQ(
        OfficeRunsMissing(
            lines,
            {{"Форма РСВ-1 ПФР", "Регистрационный номер ПФР", "0", "8", "7", "-", "0", "0", "1"},
             {"Отчетный период (код)", "1", "2", "Календарный год", "2", "0", "1", "2"},
             {"Код по ОКАТО", "4", "5", "2", "8", "6", "5", "5", "5", "0", "0", "0"},
             // The phone typed and not saved.
             {"Номер контактного телефона", "4", "9", "5", "-", "7", "6", "5", "4", "3", "2", "1"},
             {"Город", "Москва г"},
             {"Петров Петр"},
             {"Начислено страховых взносов с начала расчетного периода", "110", "9220.00",
              "5400.00", "2070.00"},
             {"Раздел 2. Расчет страховых взносов по тарифу", "Код тарифа", "0", "1"},
             {"страховая часть (с.240*тариф+с.241*тариф)", "250", "220.00"},
             {"Раздел 2. Расчет страховых взносов по тарифу", "Код тарифа", "0", "3"},
             {"страховая часть (с.240*тариф+с.241*тариф)", "250", "9000.00"},
             {"1", "ИВАНОВ ИВАН", "01.01.2012", "31.12.2012", "90000.00"},
             {"Раздел 4. Суммы доначисленных страховых взносов с начала расчетного периода"},
             {"1", "2011", "05", "500.00"},
             {"1", "Сидоров Олег Ильич", "15 от 01.02.2012", "16 от 01.09.2011", "1200.00"},
             {"501", "15.03.2012", "17"}}),
        "")
        << Utf8(text);
  }
  {
    SCOPED_TRACE("stage: the 07.00 file");
    // One question for the print and one for each of the two files.
    EXPECT_EQ(fileChecks.size(), 3u);
    EXPECT_EQ(cancelled, "\rФормирование сведений ОТМЕНЕНО!\r");
    EXPECT_EQ(xml,
              DocFolder() + "PFR-700-Y-2012-ORG-087-001-123456-DCK-00001-DPT-000000-DCK-00000.XML");
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", xml}, out), 0) << out;
    // Gives the first match in the file, so КодТарифа below is that of the first of the two tariff
    // records.
    const auto at = [&xml](const std::string &Path) {
      return XmlPathOf(xml, "string(//*[local-name()='" + Path + "'])");
    };
    // The phone typed and not saved.
    EXPECT_EQ(at("Телефон"), "495-7654321");
    EXPECT_EQ(at("ОГРН"), "1027700132195");
    EXPECT_EQ(at("КодОтчетногоПериода"), "12");
    // count() comes back as text, one block for each tariff record.
    EXPECT_EQ(XmlPathOf(xml, "count(//*[local-name()='Раздел2РасчетПоТарифу'])"), "2");
    EXPECT_EQ(at("КодТарифа"), "01");
    // The card's R31_Д1, 20120101, written day first.
    EXPECT_EQ(XmlPathOf(xml, "string(//*[local-name()='СведенияОработникеИнвалиде']/"
                             "*[local-name()='ДатаВыдачиСправки'])"),
              "01.01.2012");
    EXPECT_EQ(XmlPathOf(xml, "string(//*[local-name()='СуммаДоначисленныхВзносовЗаПериод']/"
                             "*[local-name()='Месяц'])"),
              "05");
    EXPECT_EQ(XmlPathOf(xml, "string(//*[local-name()='РеквизитыЗаписиВреестре']/"
                             "*[local-name()='ДатаЗаписиВреестре'])"),
              "15.03.2012");
  }
  {
    SCOPED_TRACE("stage: the kind changed to the 2013 calculation");
    EXPECT_EQ(KindChange(), "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\PfrCalc13a");
    // A single value: the year is replaced, not added beside 2012.
    EXPECT_EQ(Items(DocFolder() + "Main.LXB", "Year"), std::vector<std::string>{"2013"});
    // The 2012 closing balance opens 2013.
    EXPECT_EQ(Items(DocFolder() + "Main.LXB", "1_100_3"), std::vector<std::string>{"9720.00"});
  }
}

// Tests the conversion alone, with figures chosen to show which rows are carried over, added up or
// dropped.
TEST_F(PfrCalc12aRoadTest, A2010CalculationBecomesA2012One) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  // The 2010 form's starter kind names PfrCalc12a.dll as its change module.
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("PfrCalc10a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  ASSERT_NO_FATAL_FAILURE(DocumentMake("РСВ-1 за 2010 год"));
  // Taken after DocumentMake, as the path lies in the folder of the document just made.
  const std::string main = DocFolder() + "Main.LXB";
  // The first record is the file's heading, the second the "Основные" card that Items looks up.
  // Only the fields whose fate is checked below are written.
  RecordsAppend(main, {{{"К", "Код"}},
                       {{"К", "Основные"},
                        {"Year", "2011"},
                        {"1_110_3", "5.00"},
                        {"1_150_3", "250.00"},
                        {"1_150_5", "100.5"},
                        {"1_150_6", "20.25"},
                        {"П4_Ф", "Иванов"},
                        {"П4_Д1", "20110101"},
                        {"П4_У", "100.00"}}});
  EXPECT_EQ(KindChange(), "\rВид документа изменен!\r");
  EXPECT_EQ(DocCardField("РСВ-1 за 2010 год", "КВ"), "\\ \\PfrCalc12a");
  EXPECT_EQ(Items(main, "1_100_3"), std::vector<std::string>{"250.00"});
  // Columns 5 and 6 of the closing row are joined into one: 100.5 + 20.25 = 120.75.
  EXPECT_EQ(Items(main, "1_100_5"), std::vector<std::string>{"120.75"});
  // Row 110 is the old year's accrual, not a balance, so its 5.00 must not reach the new form.
  EXPECT_TRUE(Items(main, "1_110_3").empty());
  EXPECT_EQ(Items(main, "R31_Ф"), std::vector<std::string>{"Иванов"});
  EXPECT_EQ(Items(main, "R31_Д1"), std::vector<std::string>{"20110101"});
  // Not among the records written above: the conversion sets the mark itself when it brings a
  // person into 3.1.
  EXPECT_EQ(Items(main, "R31ok"), std::vector<std::string>{"1"});
  EXPECT_TRUE(Items(main, "П4_Ф").empty());
}

} // namespace
