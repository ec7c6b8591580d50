// The road of Form-4 of 2017 (first half-year): a fresh data folder offers the kind, an
// organisation, a document opened from the register in FssCalc17a: the title from the
// organisation's card, tables 1 and 2 typed, a table 1.1 row added, the import from the funds
// product's files beside the installation, the buttons "3", "8" and "9" pressed and the
// document saved; the record and the register's card hold the values. Opened again, the values
// are back, the check runs, FSS4.RTF is printed and the XML file built and read by xmllint.
// Then the kind changes to the 2017.07 kind and back through FssCalc17b.dll, and a 2016.07
// document (its kind and record made by the test) changes to the 2017 kind through
// FssCalc17a.dll.
#include "testkit/Office.h"
#include "tests/e2e/FssRoadSteps.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const DocName = "4-ФСС за полугодие 2017 года";

class FssCalc17aRoadTest : public TFssRoadTest {
protected:
  // The funds product's year 2017 and the personnel product's cards beside the installation.
  void ProductsLay() {
    SCOPED_TRACE("stage: the funds and personnel products laid beside the installation");
    const TProductsRoot root(Install, {"2017"}, {"Ordel", "Vesk10"});
    ASSERT_TRUE(root.Made);
    ASSERT_TRUE(FundsInitMake(root.YearFolder("Vesk10", "2017") + "Init.LXB",
                              {{"ФСС", "0.2"}, {"ФССИНВ", "60"}}));
    ASSERT_TRUE(DedUzavMake(
        root.YearFolder("Vesk10", "2017") + "DedUzav.LXB",
        {{"1", "01", {{"ИТ", {"1000", "1000", "1000", "1000", "1000", "1000"}}}, {}, {}}}));
    ASSERT_TRUE(PersonnelMainMake(root.YearFolder("Ordel", "2017") + "Main.LXB",
                                  {{{"К", "1"}, {"ФН", "7"}, {"ФФ", "Иванов"}, {"ФИ", "Иван"}}}));
  }
};

TEST_F(FssCalc17aRoadTest, CalculationTypedImportedSavedCheckedFiledAndChanged) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(ProductsLay());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("FssCalc17a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In(ReportWindow)
        .Then([&](QDialog *f) {
          SaveScreenshot(f, "e2e-fsscalc17a");
          EXPECT_EQ(QtToCp(static_cast<QLineEdit *>(ChildNamed(f, "EditINN"))->text()),
                    "7707083893");
          Type(f, "EditStrNum", "0101234567");
          Type(f, "EditKod_Podch", "01011");
          Type(f, "EditR2T6s1k4", "1000");
          Type(f, "EditR2T7s3c3", "150");
          static_cast<QCheckBox *>(ChildNamed(f, "CheckBoxR2T61ok"))->click();
          ClickButton(f, "PanelR2T61LxMasterBitBtnAdd");
          ClickButton(f, "BitBtnImport");
          ClickButton(f, "ButtonR2T6s3k2");
          ClickButton(f, "ButtonR2T7s8c2");
          ClickButton(f, "ButtonR2T7s9c2");
          ClickButton(f, "BitBtnOK");
        })
        .In("FormRazdel61")
        .Then([](QDialog *r) {
          TypeInto(r, "EditFSSNum", "0201234567");
          TypeInto(r, "EditINN", "7701234560");
          TypeInto(r, "EditSumVsego", "500");
          ClickButton(r, "BitBtnOK");
        })
        .In("Внимание!") // the import is partial
        .Answer(mrOK)
        .In("Сообщение") // the import is done
        .Answer(mrOK)
        .In("Внимание") // the page count put right
        .Answer(mrOK)
        .In("Ошибки") // Продолжить past the ratios that fail
        .Answer(mrOK);
  }));
  {
    SCOPED_TRACE("stage: the record and the register's card read back");
    ASSERT_FALSE(DocFolder().empty());
    auto card = MainCard();
    EXPECT_EQ(card["StrNum"], "0101234567");
    EXPECT_EQ(card["INN"], "7707083893");
    // The import's half-year: 6000 in all, 3000 of them in the quarter.
    EXPECT_EQ(card["T6s1k3"], "6000.00");
    EXPECT_EQ(card["T6s3k4"], "1000.00");
    EXPECT_EQ(card["T6s5k3"], "0.2");
    EXPECT_EQ(card["T7s2c1Sym1"], "2.00");
    EXPECT_EQ(card["T7s8c3"], "156.00");
    EXPECT_EQ(card["T7s19c3"], "156.00");
    EXPECT_EQ(card["П61_ФСС"], "0201234567");
    EXPECT_EQ(card["ПЕР"], "06");
    EXPECT_EQ(card["СТЦ"], "4");
    EXPECT_EQ(card.count("LIKV"), 0u);
    EXPECT_EQ(card.count("Budv"), 0u);
    EXPECT_EQ(DocCardField(DocName, "ДП"), "06 /");
    EXPECT_EQ(DocCardField(DocName, "ДС"), "0");
  }

  std::string fileName;
  const TOpenerStandIn opener;
  ASSERT_NO_FATAL_FAILURE(CheckPrintFile("EditR2T6s1k3", "6000.00", fileName, "BitBtnRtf"));
  {
    SCOPED_TRACE("stage: the print as LibreOffice reads it");
    const std::string rtf = DocFolder() + "FSS4.RTF";
    EXPECT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(rtf); }, 10000));
    EXPECT_EQ(TOffice::Sheets(rtf), 4);
    const std::string packed = FssPacked(TOffice::Text(rtf));
    for (const char *part :
         {"от26.09.2016№381", "Регистрационныйномерстрахователя0101234567Стр.001", "ООО Ромашка",
          "6000.00", "Стр.004"})
      EXPECT_NE(packed.find(FssPacked(part)), std::string::npos) << part;
    EXPECT_EQ(packed.find("07.06.2017№275"), std::string::npos);
  }
  {
    SCOPED_TRACE("stage: the XML file read by xmllint");
    EXPECT_EQ(fileName, DocFolder() + "0101234567_2017_06.xml");
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", fileName}, out), 0) << out;
    EXPECT_EQ(
        ToolRun({"xmllint", "--xpath", "string(/processing-instruction('F4FORM'))", fileName}, out),
        0);
    EXPECT_NE(out.find("0.92"), std::string::npos) << out;
  }

  std::string notice, answer;
  {
    SCOPED_TRACE("stage: the kind changed into the 2017.07 kind through FssCalc17b.dll");
    ASSERT_NO_FATAL_FAILURE(KindChange(notice, answer));
    EXPECT_NE(notice.find("Данные преобразованы успешно"), std::string::npos) << notice;
    EXPECT_EQ(answer, "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\FssCalc17b");
    EXPECT_EQ(MainCard()["T6s1k3"], "6000.00");
  }
  {
    SCOPED_TRACE("stage: the kind changed back");
    ASSERT_NO_FATAL_FAILURE(StarterKindChoose("FssCalc17b"));
    ASSERT_NO_FATAL_FAILURE(KindChange(notice, answer));
    EXPECT_EQ(answer, "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\FssCalc17a");
  }
  {
    SCOPED_TRACE("stage: a 2016.07 document changed into the 2017 kind through FssCalc17a.dll");
    const char *const doc16 = "4-ФСС за 2016 год";
    // The 2016.07 kind is a starter kind: its change module is FssCalc17a.dll.
    ASSERT_NO_FATAL_FAILURE(StarterKindChoose("FssCalc16b"));
    ASSERT_NO_FATAL_FAILURE(DocumentMake(doc16, false));
    std::string folder;
    for (const std::string &f : OsFolderList(Work + "Data/FSS4/", true, false))
      if (f.starts_with("F16b"))
        folder = Work + "Data/FSS4/" + f + "/";
    ASSERT_FALSE(folder.empty());
    ASSERT_TRUE(
        FundsInitMake(folder + "Main.LXB", {{"УЧН", "1"}, {"R1T2ok", "1"}, {"T7s19c3", "10.00"}}));
    ASSERT_NO_FATAL_FAILURE(KindChange(notice, answer));
    EXPECT_EQ(notice, "\rДанные преобразованы успешно.\r\rПроверьте правильность заполнения "
                      "документа!\r");
    EXPECT_EQ(answer, "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(doc16, "КВ"), "\\ \\FssCalc17a");
    auto card = FixtureCardRead(folder + "Main.LXB", "Основные");
    EXPECT_EQ(card["Upoln"], "2");
    EXPECT_EQ(card["T7s1c3"], "10.00");
    EXPECT_EQ(card["T7s1B"], "10.00");
    EXPECT_EQ(card.count("УЧН"), 0u);
    EXPECT_EQ(card.count("R1T2ok"), 0u);
  }
}

} // namespace
