// The road of the RSV-1 calculation of 2013: a fresh data folder, the starter kind, an insurer,
// a document opened from the register in PfrCalc13a. The user fills the title with the address
// through the address directory, imports a 2.1 block of tariff 03 and the 3.1 list of disabled
// persons from the funds and personnel products' files, adds an activity in 3.5, a row of section 4
// and the students of section 5, takes section 1 from the sections 2, computes its rows and saves;
// the card is read back. Opened again, "Сл. &период" moves it from 09 to 12; "Изменить вид" makes
// it a 2014 calculation. A 2012 calculation of the kind whose change module is PfrCalc13a.dll
// converts. Before the next period, "Пе&чать" writes RSV1.RTF and "Ф&айл" the 07.00 file with an
// edit not yet saved, and a file window closed while it builds saves nothing.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/output/EFFile.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxText.h"
#include "testkit/Office.h"
#include "tests/e2e/PfrCalcRoad.h"
#include "tests/e2e/RoadFixture.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <map>
#include <sys/stat.h>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const CalcWindow = "FormMain";
const char *const DocName = "РСВ-1 за 2013 год";

class PfrCalc13aRoadTest : public TPfrCalcRoadTest {
protected:
  std::vector<std::string> Items(const std::string &File, const std::string &Name) const {
    return FixtureCardItems(File, "Основные", Name);
  }
  // A check's question answered "Оставить так", its text kept.
  static TScriptedUser::TStep Kept(std::vector<std::string> &Texts) {
    return [&Texts](QDialog *d) {
      Texts.push_back(BoxText(d));
      d->done(mrCancel);
    };
  }
};

TEST_F(PfrCalc13aRoadTest, CalculationFilledSavedMovedAndConverted) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("PfrCalc13a"));
  ASSERT_NO_FATAL_FAILURE(InsurerChoose("e2e-pfrcalc13a-orgs"));
  ASSERT_NO_FATAL_FAILURE(ProductsLay("2013"));
  // Section 3.5 beside a block of tariff 03 is let stand wherever the check runs.
  std::vector<std::string> tariff09;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In(CalcWindow)
        .Then([](QDialog *f) {
          SaveScreenshot(f, "e2e-pfrcalc13a");
          EXPECT_EQ(Text(f, "EditNumPFR"), "087-001-123456");
          EXPECT_EQ(Text(f, "EditYear"), "2013");
          // A new document has no pack number until the user gives one.
          EXPECT_EQ(Text(f, "EditPach"), "");
          TitleType(f);
          TypeInto(f, "EditPach", "7");
          ClickButton(f, "PanelR2LxMasterBitBtnAdd");
          ClickButton(f, "CheckBoxR31ok");
          ClickButton(f, "BitBtnR31Import");
          ClickButton(f, "CheckBoxR35ok");
          ClickButton(f, "PanelR35MasterLxMasterBitBtnAdd");
          TypeInto(f, "EditR35s351k3", "14.05.2012");
          TypeInto(f, "EditR35s351k4", "ПИ № ФС77-12345");
          ClickButton(f, "CheckBoxR4ok");
          ClickButton(f, "PanelR4LxMasterBitBtnAdd");
          ClickButton(f, "CheckBoxR5ok");
          ClickButton(f, "PanelR5Master0LxMasterBitBtnAdd");
          ClickButton(f, "PanelR5Master1LxMasterBitBtnAdd");
          ClickButton(f, "ButtonR1_R2");
          for (const char *row :
               {"ButtonR1s120k2", "ButtonR1s121k2", "ButtonR1s130k2", "ButtonR1s144k2",
                "ButtonR1s140k2", "ButtonR1s145k2", "ButtonR1s150k2"})
            ClickButton(f, row);
          EXPECT_EQ(Text(f, "Edit1_110_4"), "5400.00");
          EXPECT_EQ(Text(f, "Edit1_130_3"), "14000.00");
          ClickButton(f, "BitBtnOK");
        })
        .In("Адрес в России")
        .Then(AddressType)
        .In("FormRazdel2")
        .Then([](QDialog *r) {
          Choose(r, "ComboBoxR2KodTarif", 1);
          ClickButton(r, "BitBtnImport");
          EXPECT_EQ(Text(r, "EditR2s202k3"), "90000.00");
          EXPECT_EQ(Text(r, "EditR2s241k3b"), "60000.00");
          EXPECT_EQ(Text(r, "EditR2s260k6"), "1");
          // The rates of tariff 03 for the younger: 15 and 6; the medical 3.7.
          EXPECT_EQ(Text(r, "EditR2s250k3"), "13500.00");
          EXPECT_EQ(Text(r, "EditR2s276k3"), "3330.00");
          ClickButton(r, "BitBtnOK");
        })
        .In("Сообщение") // the 2.1 import done
        .Answer(mrOK)
        .In("Сообщение") // the 3.1 import done
        .Answer(mrOK)
        .In("FormRazdel35")
        .Then([](QDialog *d) {
          EXPECT_EQ(QtToCp(d->windowTitle()), "Раздел 3.5");
          Type(d, {{"EditName", "Издание газет"}, {"EditOKVED", "22.12"}, {"EditSum", "150000"}});
          ClickButton(d, "BitBtnOK");
        })
        .In("FormRazdel4")
        .Then([](QDialog *d) {
          Choose(d, "ComboBoxOsn", 0);
          Choose(d, "ComboBoxMonth", 4);
          Type(d, {{"EditYear", "2012"}, {"EditPenS", "500"}});
          ClickButton(d, "BitBtnOK");
        })
        .In("FormRazdel5")
        .Then([](QDialog *d) { StudentType(d, 2013); })
        .In("FormRazd501")
        .Then([](QDialog *d) { RegisterType(d, 2013); })
        .In("Внимание!") // "Взять"
        .Answer(mrOK)
        .In("Внимание")
        .Then(Kept(tariff09));
  }));
  {
    SCOPED_TRACE("stage: the card read back");
    auto card = MainCard();
    EXPECT_EQ(card["Kod"], "03");
    EXPECT_EQ(card["R2S250K3"], "13500.00");
    EXPECT_EQ(card["R2S276K3"], "3330.00");
    EXPECT_EQ(card["1_110_3"], "13500.00");
    EXPECT_EQ(card["1_110_7"], "3330.00");
    EXPECT_EQ(card["1_120_3"], "500.00");
    EXPECT_EQ(card["R31_Ф"], "ИВАНОВ");
    EXPECT_EQ(card["R31_Д1"], ";20130101");
    EXPECT_EQ(card["R31_Д2"], ";20131231");
    EXPECT_EQ(card["R31_У"], "90000.00");
    EXPECT_EQ(card["R31_у"], "60000.00");
    EXPECT_EQ(card["R35_Н"], "Издание газет");
    EXPECT_EQ(card["R4_ПФс"], "500.00");
    EXPECT_EQ(card["R4_Осн"], "1");
    EXPECT_EQ(card["R5_Ф"], "Сидоров");
    EXPECT_EQ(card["R501_М"], "17");
    EXPECT_EQ(card["РГН"], "Москва");
    EXPECT_EQ(card["РД"], "5");
    EXPECT_EQ(card["OKATO"], "45286555000");
    EXPECT_EQ(card["Period"], "09");
    EXPECT_EQ(card["Year"], "2013");
    EXPECT_EQ(DocCardField(DocName, "ДГ"), "2013");
    // The pack number goes back to the register as the integer typed.
    EXPECT_EQ(DocCardField(DocName, "ДН"), "7");
    EXPECT_EQ(card["Pach"], "7");
  }
  const std::string viewer = RecordingViewer(Tmp / "viewer.sh", Lord->IniMUse->ViewerProgram);
  std::string xml, cancelled;
  std::vector<std::string> printChecks, fileChecks;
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
        .Then(Kept(printChecks))
        .In("Внимание")
        .Then(Kept(fileChecks));
    PfrFileSave(User, xml);
    User.In("Внимание").Then(Kept(fileChecks));
    FileClosedWhileBuilt(User, cancelled);
  }));
  {
    SCOPED_TRACE("stage: the print as LibreOffice reads it");
    EXPECT_EQ(printChecks.size(), 1u);
    std::string text;
    const std::vector<std::string> lines = PrintedLines(viewer, DocFolder() + "RSV1.RTF", text);
    // Title, section 1, the tariff 03 block, 3.1, 3.5, 4 and 5, numbered on.
    EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3),
              (std::vector<std::string>{"001", "002", "003", "004", "005", "006", "007"}))
        << Utf8(text);
    EXPECT_EQ(TOffice::Sheets(DocFolder() + "RSV1.RTF"), 7);
    EXPECT_EQ(
        OfficeRunsMissing(
            lines,
            {{"Форма РСВ-1 ПФР", "Регистрационный номер ПФР", "0", "8", "7", "-", "0", "0", "1"},
             {"Отчетный период (код)", "0", "9", "Календарный год", "2", "0", "1", "3"},
             {"ООО Ромашка"},
             {"Код по ОКАТО", "4", "5", "2", "8", "6", "5", "5", "5", "0", "0", "0"},
             // The phone typed and not saved.
             {"Номер контактного телефона", "4", "9", "5", "-", "7", "6", "5", "4", "3", "2", "1"},
             {"Город", "Москва г"},
             {"Дом", "5"},
             {"Петров Петр"},
             {"Начислено страховых взносов с начала расчетного периода", "110", "13500.00"},
             {"Код тарифа", "0", "3", "2.1. Расчет страховых взносов по тарифу"},
             {"Начислено страховых взносов на обязательное пенсионное страхование",
              "на финансирование страховой части трудовой пенсии", "250", "13500.00"},
             {"на финансирование накопительной части трудовой пенсии", "251", "5400.00"},
             {"с сумм, превышающих предельную величину базы для начисления страховых взносов",
              "252", "0.00"},
             {"1", "ИВАНОВ ИВАН", "01.01.2013", "31.12.2013", "90000.00"},
             {"Издание газет (код ОКВЕД 22.12)", "150000", "100.00000"},
             {"Сведения из реестра СМИ <**>", "351", "14.05.2012", "ПИ № ФС77-12345"},
             {"Раздел 4. Суммы доначисленных страховых взносов с начала расчетного периода"},
             {"1", "Сидоров Олег Ильич", "15 от 01.02.2013", "16 от 01.09.2012", "1200.00"},
             {"501", "15.03.2013", "17"}}),
        "")
        << Utf8(text);
  }
  {
    SCOPED_TRACE("stage: the 07.00 file");
    EXPECT_EQ(fileChecks.size(), 2u);
    EXPECT_EQ(cancelled, "\rФормирование сведений ОТМЕНЕНО!\r");
    EXPECT_EQ(xml,
              DocFolder() + "PFR-700-Y-2013-ORG-087-001-123456-DCK-00007-DPT-000000-DCK-00000.XML");
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", xml}, out), 0) << out;
    const auto at = [&xml](const std::string &Path) {
      return XmlPathOf(xml, "string(//*[local-name()='" + Path + "'])");
    };
    EXPECT_EQ(at("Телефон"), "495-7654321");
    EXPECT_EQ(at("ОГРН"), "1027700132195");
    EXPECT_EQ(at("КодОтчетногоПериода"), "09");
    EXPECT_EQ(XmlPathOf(xml, "string(//*[local-name()='Город']/"
                             "*[local-name()='ГеографическоеНазвание'])"),
              Utf8("Москва"));
    EXPECT_EQ(at("КодТарифа"), "03");
    EXPECT_EQ(XmlPathOf(xml, "string(//*[local-name()='НачисленоНаОПСстраховая']//"
                             "*[local-name()='СуммаВсегоСначалаРасчетногоПериода'])"),
              "13500.00");
    EXPECT_EQ(XmlPathOf(xml, "string(//*[local-name()='СведенияОработникеИнвалиде']//"
                             "*[local-name()='Фамилия'])"),
              Utf8("ИВАНОВ"));
    EXPECT_EQ(XmlPathOf(xml, "string(//*[local-name()='СведенияИзСправки']/"
                             "*[local-name()='ДатаОкончанияДействия'])"),
              "31.12.2013");
    EXPECT_EQ(at("НомерЗаписиВреестре"), Utf8("ПИ № ФС77-12345"));
    // The edits were given up: the card keeps what was saved before.
    EXPECT_EQ(MainCard()["Tel"], "495-1234567");
  }
  std::vector<std::string> warnings;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(CalcWindow)
        .Then([](QDialog *f) {
          EXPECT_EQ(Text(f, "EditTel"), "495-1234567");
          EXPECT_EQ(Text(f, "EditARus"), "101000, МОСКВА Г, ЛЕНИНА УЛ, Д. 5");
          ClickButton(f, "BitBtnNextPeriod");
          EXPECT_EQ(Text(f, "Edit1_11B_3"), "13500.00");
          ClickButton(f, "BitBtnOK");
        })
        .In("Внимание!") // "Установить"
        .Answer(mrOK)
        // Row 110 is summed anew by the user later: the check's question kept.
        .In("Внимание")
        .Then(Kept(warnings))
        .In("Внимание")
        .Then(Kept(tariff09));
  }));
  ASSERT_EQ(tariff09.size(), 2u);
  for (const std::string &t : tariff09)
    EXPECT_NE(t.find("\"Раздел 3.5\" присутствует в отчете,\rно нет \"Раздела 2\" с кодом "
                     "тарифа \"09\"!"),
              std::string::npos)
        << Utf8(t);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("строке 110"), std::string::npos) << Utf8(warnings[0]);
  {
    SCOPED_TRACE("stage: the next period stored");
    auto card = MainCard();
    EXPECT_EQ(card["Period"], "12");
    EXPECT_EQ(card["1_11B_3"], "13500.00");
    EXPECT_EQ(card["R2S250K3b"], "13500.00");
    EXPECT_EQ(card["R31_у"], "90000.00");
  }
  {
    SCOPED_TRACE("stage: the kind changed to the 2014 calculation");
    EXPECT_EQ(KindChange(), "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\PfrCalc14a");
    EXPECT_EQ(Items(DocFolder() + "Main.LXB", "Year"), std::vector<std::string>{"2014"});
    // The 2013 closing balance opens 2014: 14000.00 accrued less nothing paid.
    EXPECT_EQ(Items(DocFolder() + "Main.LXB", "1_100_3"), std::vector<std::string>{"14000.00"});
  }
}

TEST_F(PfrCalc13aRoadTest, A2012CalculationBecomesA2013One) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  // The starter kind of 2012 names PfrCalc13a.dll as its change module.
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("PfrCalc12a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  ASSERT_NO_FATAL_FAILURE(DocumentMake("РСВ-1 за 2012 год"));
  const std::string main = DocFolderOf("PFR/") + "Main.LXB";
  RecordsAppend(main, {{{"К", "Код"}},
                       {{"К", "Основные"},
                        {"Year", "2012"},
                        {"Period", "12"},
                        {"1_150_3", "250.00"},
                        {"1_150_5", "50.00"},
                        {"Kod", "01"},
                        {"R2S201K3", "100.00"},
                        {"R31_Ф", "Иванов"},
                        {"R31_Д1", "20120101"},
                        {"R31_У", "100.00"}}});
  EXPECT_EQ(KindChange(), "\rВид документа изменен!\r");
  EXPECT_EQ(DocCardField("РСВ-1 за 2012 год", "КВ"), "\\ \\PfrCalc13a");
  EXPECT_EQ(Items(main, "Year"), std::vector<std::string>{"2013"});
  EXPECT_EQ(Items(main, "1_100_3"), std::vector<std::string>{"250.00"});
  EXPECT_EQ(Items(main, "1_100_7"), std::vector<std::string>{"50.00"});
  EXPECT_EQ(Items(main, "R31_Д1"), std::vector<std::string>{";20120101"});
  EXPECT_EQ(Items(main, "R31_У"), std::vector<std::string>{"0.00"});
  EXPECT_TRUE(Items(main, "R2S201K3").empty());
}

} // namespace
