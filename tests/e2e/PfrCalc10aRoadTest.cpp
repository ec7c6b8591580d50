// The road of the RSV-1 calculation of 2010-2011: a fresh data folder, the starter kind, an
// insurer, a document opened from the register in PfrCalc10a. The user takes the organisation
// through "Организаци&я", fills the title page's codes, picks OKOPF and OKFS in the reference
// books, imports a disabled employee from the funds and personnel products' files into section
// 3 and the 4.1 list, fills section 2 and rounds, adds another employee to section 4.1 and
// saves; the card is read back. Opened again the values are there, "Сл. &период" moves it from 09
// to 12; "Пе&чать" writes RSV1.RTF and "Ф&айл" the 07.00 file with an edit not yet saved;
// "Изменить вид" makes it a 2012 calculation through the 2012 form's module.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxText.h"
#include "tests/e2e/PfrCalcRoad.h"
#include "tests/e2e/RoadFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;

// Takes one 2011 calculation through three openings of its window and a change of kind, checking
// the stored card after each save. The stages share one document and build on each other: the
// 90000 rounded at the first opening becomes the opening total at the second, and the 250.00 typed
// in row 150 ends as the 2012 form's opening balance. A changed figure or a reordered stage
// therefore breaks checks further down.
const char *const CalcWindow = "FormMain";
const char *const DocName = "РСВ-1 за 2011 год";

// Items reads the values as stored, without trimming, so a blank one shows as a single space and
// still holds its place. The П4_ fields are parallel lists: the same position in each belongs to
// the same employee.
class PfrCalc10aRoadTest : public TPfrCalcRoadTest {
protected:
  std::vector<std::string> Items(const std::string &Name) const {
    return FixtureCardItems(DocFolder() + "Main.LXB", "Основные", Name);
  }
};

TEST_F(PfrCalc10aRoadTest, CalculationFilledSavedAndConverted) {
  DocTyped = {{"EditYear", "2011"}};
  // An ASSERT inside a helper returns from that helper alone; the wrapper stops the whole test, so
  // later stages don't run on a half-made folder.
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("PfrCalc10a"));
  ASSERT_NO_FATAL_FAILURE(InsurerChoose("e2e-pfrcalc10a-orgs"));
  // Has to be done before the document opens, because the import is clicked while the window is
  // up.
  ASSERT_NO_FATAL_FAILURE(ProductsLay("2011"));
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    // The first handler clicks through the main window, and the steps chained after it answer the
    // dialogs those clicks raise. They stand in the order of the clicks: insurer, OKOPF, OKFS, the
    // import's messages, the rounding question, section 4.1. A click added or moved in the handler
    // needs its answer moved likewise.
    User.In(CalcWindow)
        .Then([](QDialog *f) {
          SaveScreenshot(f, "e2e-pfrcalc10a");
          // Handlers use EXPECT: a failed ASSERT would return from the lambda before the button
          // that closes the window is clicked.
          EXPECT_EQ(QtToCp(f->windowTitle()), "РСВ-1");
          EXPECT_EQ(Text(f, "EditYear"), "2011");
          ClickButton(f, "BitBtnFirm");
          EXPECT_EQ(Text(f, "EditNumPFR"), "087-001-123456");
          EXPECT_EQ(Text(f, "EditINN"), "7707083893");
          // Several of these come back later: pack 7 as DCK-00007 in the file's name, the TFOMS
          // number in the card, the print and the XML. The phone is typed over at the third
          // opening.
          for (const auto &[name, text] :
               std::vector<std::pair<const char *, const char *>>{{"EditNumTFOMS", "4500012345"},
                                                                  {"EditOGRN", "1027700132195"},
                                                                  {"EditOKATO", "45286555000"},
                                                                  {"EditTel", "495-1234567"},
                                                                  {"EditOKVED", "74.84"},
                                                                  {"EditOKPO", "12345678"},
                                                                  {"EditZ_Face", "1"},
                                                                  {"EditSr_Chisl", "1"},
                                                                  {"EditPage", "009"},
                                                                  {"EditPach", "7"},
                                                                  {"EditFIO1", "Петров Петр"}})
            TypeInto(f, name, text);
          // Index 2 is the period stored as "09"; the next one is "12".
          Choose(f, "ComboBoxPeriod", 2);
          ClickButton(f, "ButtonOKOPF");
          ClickButton(f, "ButtonOKFS");
          // Neither code is typed: 65 comes from the search for "общества с" and 16 from "частн"
          // in the steps below.
          EXPECT_EQ(Text(f, "EditOKOPF"), "65");
          EXPECT_EQ(Text(f, "EditOKFS"), "16");
          // The disabled employee of tariff 03 born in 1980, paid 10000 a month: section 3's
          // younger rows, 6 percent funded, the medical funds' 1.1 and 1.2 percent of 2011.
          ClickButton(f, "BitBtnImport");
          // Nine months at 10000 give 90000 in column 3, and the six before the last quarter give
          // 60000 in column B. From these 90000 * 6% = 5400, 90000 * 1.2% = 1080, and for a single
          // month 10000 * 1.1% = 110. Section 1 then shows the same 5400 in rows 110 and 130.
          EXPECT_EQ(Text(f, "Edit3_302_3"), "90000.00");
          EXPECT_EQ(Text(f, "Edit3_302_B"), "60000.00");
          EXPECT_EQ(Text(f, "Edit3_342_3"), "5400.00");
          EXPECT_EQ(Text(f, "Edit3_343_4"), "110.00");
          EXPECT_EQ(Text(f, "Edit3_344_3"), "1080.00");
          EXPECT_EQ(Text(f, "Edit1_110_4"), "5400.00");
          EXPECT_EQ(Text(f, "Edit1_130_4"), "5400.00");
          // The import empties what it fills, row 150 among them.
          EXPECT_EQ(Text(f, "Edit1_150_3"), "");
          // Typed after the import, which would have emptied row 150. The 40 kopecks give the
          // rounding something to drop.
          Type(f, {{"Edit2_201_3", "90000.40"}, {"Edit1_150_3", "250.00"}});
          ClickButton(f, "ButtonRound");
          EXPECT_EQ(Text(f, "Edit2_201_3"), "90000");
          EXPECT_EQ(Text(f, "Edit3_343_4"), "110");
          // Added after the rounding, so this employee's sum keeps its kopecks: the card holds
          // "90000" for the imported one and "100.00" for this one.
          ClickButton(f, "Panel4_1LxMasterBitBtnAdd");
          ClickButton(f, "BitBtnOK");
        })
        .In(OrgsWindow)
        .Press("BitBtnOK")
        .In("Общероссийский классификатор организационно-правовых форм")
        .Then([](QDialog *c) {
          TypeInto(c, "EditSearch", "общества с");
          ClickButton(c, "BitBtnOK");
        })
        .In("Общероссийский классификатор форм собственности")
        .Then([](QDialog *c) {
          TypeInto(c, "EditSearch", "частн");
          ClickButton(c, "BitBtnOK");
        })
        .In("Сообщение") // the import done
        .Answer(mrOK)
        .In("Внимание!") // what is left to do
        .Answer(mrOK)
        .In("Прочитайте внимательно!")
        .Press("BitBtnCancel")
        .In("Внимание!") // "Выполнить" the rounding
        .Answer(mrOK)
        .In("FormSmall")
        .Then([](QDialog *s) {
          EXPECT_EQ(QtToCp(s->windowTitle()), "Раздел 4.1");
          // No total is typed. With the earlier sum and two months blank, the stored total must be
          // the one month's 100.00. The surname goes in mixed case and is stored in capitals.
          Type(s, {{"EditName0", "Петров"},
                   {"EditName1", ""},
                   {"EditSDate1", "01.01.2011"},
                   {"EditSDate2", ""},
                   {"EditBefore", ""},
                   {"EditMonth1", "100"},
                   {"EditMonth2", ""},
                   {"EditMonth3", ""}});
          ClickButton(s, "ButtonCalc");
          ClickButton(s, "BitBtnOK");
        });
  }));
  {
    SCOPED_TRACE("stage: the card read back");
    // Held in a non-const map because operator[] is used: an absent field reads as an empty string
    // and fails its own EXPECT, and the remaining checks still run.
    auto card = MainCard();
    EXPECT_EQ(card["Year"], "2011");
    EXPECT_EQ(card["Period"], "09");
    EXPECT_EQ(card["Tarif"], "01");
    EXPECT_EQ(card["Kod"], "01");
    EXPECT_EQ(card["OKPO"], "12345678");
    EXPECT_EQ(card["OKOPF"], "65");
    EXPECT_EQ(card["OKFS"], "16");
    // Typed as 250.00; the rounding took the kopecks off here as well.
    EXPECT_EQ(card["1_150_3"], "250");
    EXPECT_EQ(card["2_202_3"], "0");
    EXPECT_EQ(card["NumTFOMS"], "4500012345");
    EXPECT_EQ(card["2_201_3"], "90000");
    EXPECT_EQ(card["List2"], "1");
    EXPECT_EQ(card["3_302_3"], "90000");
    EXPECT_EQ(card["3_302_B"], "60000");
    EXPECT_EQ(card["1_110_4"], "5400");
    // The imported employee, rounded, and the one added, by surname.
    EXPECT_EQ(Items("П4_Ф"), (std::vector<std::string>{"ИВАНОВ", "ПЕТРОВ"}));
    EXPECT_EQ(Items("П4_Д1"), (std::vector<std::string>{"20110101", "20110101"}));
    // The end date left blank is kept as a space, so the second position still belongs to ПЕТРОВ.
    EXPECT_EQ(Items("П4_Д2"), (std::vector<std::string>{"20111231", " "}));
    EXPECT_EQ(Items("П4_У"), (std::vector<std::string>{"90000", "100.00"}));
    // Read from the document's card in the register, not from Main.LXB: the save has to update
    // both.
    EXPECT_EQ(DocCardField(DocName, "ДГ"), "2011");
  }
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(CalcWindow)
        .Then([](QDialog *f) {
          EXPECT_EQ(Text(f, "EditOKPO"), "12345678");
          EXPECT_EQ(Text(f, "Edit2_201_3"), "90000");
          EXPECT_TRUE(qobject_cast<QCheckBox *>(ChildNamed(f, "CheckBox2"))->isChecked());
          // Closing totals become opening ones: the 90000 of column 3 moves to column B, where 302
          // held 60000 before.
          ClickButton(f, "BitBtnNextPeriod");
          EXPECT_EQ(Text(f, "Edit2_201_B"), "90000");
          EXPECT_EQ(Text(f, "Edit3_302_B"), "90000");
          ClickButton(f, "BitBtnOK");
        })
        .In("Внимание!") // "Установить"
        .Answer(mrOK);
  }));
  {
    SCOPED_TRACE("stage: the next period stored");
    auto card = MainCard();
    EXPECT_EQ(card["Period"], "12");
    EXPECT_EQ(card["2_201_B"], "90000");
    // The lower-case у is a field of its own beside П4_У: it holds the sums at the start of the
    // period, here the former totals of both employees.
    EXPECT_EQ(Items("П4_у"), (std::vector<std::string>{"90000", "100.00"}));
    EXPECT_EQ(DocCardField(DocName, "ДП"), "12");
  }
  const std::string viewer = RecordingViewer(Tmp / "viewer.sh", Lord->IniMUse->ViewerProgram);
  // Filled by the queued steps while the window runs, so they are declared outside the lambda and
  // checked after it.
  std::string xml, cancelled;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(CalcWindow).Then([](QDialog *f) {
      TypeInto(f, "EditTel", "495-7654321");
      ClickButton(f, "BitBtnPrint");
      ClickButton(f, "BitBtnFile");
      // Two clicks for two outcomes: the first file is saved and its path lands in xml, the second
      // is closed while being built and its message lands in cancelled. The two calls below the
      // handler keep that order.
      ClickButton(f, "BitBtnFile");
      // Leaves without saving, so the new phone found in the print and in the file came from the
      // window and not from the card.
      ClickButton(f, "BitBtnCancel");
    });
    PfrFileSave(User, xml);
    FileClosedWhileBuilt(User, cancelled);
  }));
  {
    SCOPED_TRACE("stage: the print as LibreOffice reads it");
    std::string text;
    const std::vector<std::string> lines = PrintedLines(viewer, DocFolder() + "RSV1.RTF", text);
    // "Лист" ticked: section 2 on a page of its own, nine pages.
    EXPECT_EQ(
        OfficeBoxesAfter(lines, "Стр.", 3),
        (std::vector<std::string>{"001", "002", "003", "004", "005", "006", "007", "008", "009"}))
        << Utf8(text);
    EXPECT_EQ(TOffice::Sheets(DocFolder() + "RSV1.RTF"), 9);
    // Each inner list is a run of neighbouring texts on the page; boxed numbers are printed a
    // character to a cell, hence the single digits. An empty result means no run is missing.
    EXPECT_EQ(
        OfficeRunsMissing(
            lines,
            {{"Регистрационный номер в ПФР", "0", "8", "7", "-", "0", "0", "1", "-", "1", "2", "3",
              "4", "5", "6"},
             {"Отчетный период (код)", "1", "2", "Календарный год", "2", "0", "1", "1"},
             {"Регистрационный", "номер в ТФОМС", "4", "5", "0", "0", "0", "1", "2", "3", "4", "5"},
             // The phone typed and not saved.
             {"Номер контактного телефона", "4", "9", "5", "-", "7", "6", "5", "4", "3", "2", "1"},
             {"Петров Петр"},
             {"Код тарифа:", "0", "1"},
             {"1966 г. р. и старше", "201", "90000"},
             {"1", "ИВАНОВ ИВАН", "01.01.2011", "31.12.2011", "90000"},
             {"2", "ПЕТРОВ", "01.01.2011", "100.00"},
             {"Раздел 5. Сведения о состоянии задолженности (переплаты) на обязательное"}}),
        "")
        << Utf8(text);
  }
  {
    SCOPED_TRACE("stage: the 07.00 file");
    EXPECT_EQ(cancelled, "\rФормирование сведений ОТМЕНЕНО!\r");
    EXPECT_EQ(xml,
              DocFolder() + "PFR-700-Y-2011-ORG-087-001-123456-DCK-00007-DPT-000000-DCK-00000.XML");
    std::string out;
    // With --noout xmllint prints no document and reports by exit code, 0 for a file that parses.
    EXPECT_EQ(ToolRun({"xmllint", "--noout", xml}, out), 0) << out;
    // local-name() matches an element whatever its namespace, and string() takes the first match
    // in document order. That suits names whose first occurrence is the wanted one.
    const auto at = [&xml](const std::string &Path) {
      return XmlPathOf(xml, "string(//*[local-name()='" + Path + "'])");
    };
    EXPECT_EQ(at("Телефон"), "495-7654321");
    EXPECT_EQ(at("КодОтчетногоПериода"), "12");
    EXPECT_EQ(at("РегистрационныйНомерТФОМС"), "4500012345");
    // ИВАНОВ from the import and ПЕТРОВ added by hand.
    EXPECT_EQ(at("КоличествоРаботниковИнвалидов"), "2");
    // Looked for inside the 1966-and-older block, since a search by the sum's name alone would
    // take the first one in the file.
    EXPECT_EQ(XmlPathOf(xml, "string(//*[local-name()='ВыплатыИвознаграждения_1966старше']//"
                             "*[local-name()='СуммаВсегоСначалаРасчетногоПериода'])"),
              "90000");
  }
  {
    SCOPED_TRACE("stage: the kind changed to the 2012 calculation");
    EXPECT_EQ(KindChange(), "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\PfrCalc12a");
    // The 2010 closing balance opens the 2012 form; the 4.1 employee is a 3.1 person.
    EXPECT_EQ(Items("1_100_3"), std::vector<std::string>{"250"});
    EXPECT_EQ(Items("R31_Ф"), (std::vector<std::string>{"ИВАНОВ", "ПЕТРОВ"}));
    EXPECT_EQ(Items("R31ok"), std::vector<std::string>{"1"});
    // The employees are moved to the R31 fields, not copied: the old ones must be gone.
    EXPECT_TRUE(Items("П4_Ф").empty());
  }
}

} // namespace
