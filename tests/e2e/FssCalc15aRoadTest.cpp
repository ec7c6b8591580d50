// The editor half of the road of Form-4 of 2015: a fresh data folder offers the kind, an
// organisation, a document of the first quarter of 2015 opened from the register in
// FssCalc15a: the title filled from the organisation's card and typed, tables 1, 3 and 6 (by
// column) typed, the import from the funds product's files beside the installation, a patent
// added, the check's findings listed and the document saved past them; the record holds the
// keys and the patent's items. Opened again, all is back; the next period moves it to the
// half-year. Opened once more: Печать writes FSS4.RTF unchecked and hands it to the desktop's
// opener; XML-Файл checks first (Отменить on its findings writes nothing, Продолжить goes on),
// then builds the F4REPORT 0.7 file and saves it under its prescribed name. Then the document
// changes into the 2014 kind through FssCalc16a.dll and back into the 2015 kind through
// FssCalc15a.dll, its values where they were.
#include "testkit/Office.h"
#include "tests/e2e/FssRoadSteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const DocName = "4-ФСС за 1 квартал 2015 года";

const char *const Kind14 = "4-ФСС (форма 2014)";

class FssCalc15aRoadTest : public TFssRoadTest {
protected:
  // The funds product's year 2015 and the personnel product's cards beside the installation.
  void ProductsLay() {
    SCOPED_TRACE("stage: the funds and personnel products laid beside the installation");
    const TProductsRoot root(Install, {"2015"}, {"Ordel", "Vesk10"});
    ASSERT_TRUE(root.Made);
    ASSERT_TRUE(FundsInitMake(root.YearFolder("Vesk10", "2015") + "Init.LXB",
                              {{"ФСС", "0.2"}, {"ФССИНВ", "60"}}));
    ASSERT_TRUE(DedUzavMake(root.YearFolder("Vesk10", "2015") + "DedUzav.LXB",
                            {{"1", "01", {{"ИТ", {"1000", "1000", "1000"}}}, {}, {}}}));
    ASSERT_TRUE(PersonnelMainMake(root.YearFolder("Ordel", "2015") + "Main.LXB",
                                  {{{"К", "1"}, {"ФН", "7"}, {"ФФ", "Иванов"}, {"ФИ", "Иван"}}}));
  }
};

TEST_F(FssCalc15aRoadTest, CalculationTypedImportedCheckedSavedPrintedWrittenAndChanged) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(ProductsLay());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("FssCalc15a"));
  std::string findings;
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In(ReportWindow)
        .Then([&](QDialog *f) {
          SaveScreenshot(f, "e2e-fsscalc15a");
          EXPECT_EQ(QtToCp(static_cast<QLineEdit *>(ChildNamed(f, "EditINN"))->text()),
                    "7707083893");
          EXPECT_EQ(f->findChild<QWidget *>(QStringLiteral("EditR2T6s1k3")), nullptr);
          Type(f, "EditStrNum", "0101234567");
          Type(f, "EditKod_Podch", "12011");
          Type(f, "EditShifr1", "71");
          Type(f, "EditR1T1s1c3", "100");
          Type(f, "EditR1T3s7c3", "40");
          Type(f, "EditR2T6s1c10", "0.2");
          ClickButton(f, "BitBtnImport");
          static_cast<QCheckBox *>(ChildNamed(f, "CheckBoxR1T45ok"))->click();
          ClickButton(f, "PanelR1T45LxMasterBitBtnAdd");
          ClickButton(f, "BitBtnCheck");
          ClickButton(f, "BitBtnOK");
        })
        .In("Собщение: Рабочий год") // the rates card named
        .Answer(mrOK)
        .In("Сообщение") // the import is done
        .Answer(mrOK)
        .In("FormPatent")
        .Then([](QDialog *p) {
          TypeInto(p, "EditNumber", "7700123");
          TypeInto(p, "EditSDate1", "01.01.2015");
          TypeInto(p, "EditMonth1", "250");
          ClickButton(p, "BitBtnOK");
        })
        .In("Ошибки") // the findings of Проверить, closed with Отменить
        .Then([&findings](QDialog *d) {
          findings = QtToCp(d->findChild<QPlainTextEdit *>()->toPlainText());
          d->done(mrCancel);
        })
        .In("Ошибки") // Продолжить past them on Сохранить
        .Answer(mrOK);
  }));
  {
    SCOPED_TRACE("stage: the check's findings");
    // Table 4.3's total against table 3 row 7; the import pressed no row button, so table 6
    // row 2 and table 3 row 4, which it emptied, wait for theirs.
    for (const char *line :
         {"7 ¦       ¦Таб.4.3 \"Итого\" гр.6", "13¦       ¦Табл.6 стр.2 гр.3",
          "¦       ¦                            ¦= ¦3000.00                       ¦ОШИБКА"})
      EXPECT_NE(findings.find(line), std::string::npos) << line;
  }
  {
    SCOPED_TRACE("stage: the record and the register's card read back");
    ASSERT_FALSE(DocFolder().empty());
    auto card = MainCard();
    EXPECT_EQ(card["StrNum"], "0101234567");
    EXPECT_EQ(card["INN"], "7707083893");
    EXPECT_EQ(card["Шифр1"], "071");
    EXPECT_EQ(card["T1s1c3"], "100.00");
    EXPECT_EQ(card["T3s7c3"], "40.00");
    // The import's first quarter: 3000 in all, 1000 a month, 2.9 % of it in table 1.
    EXPECT_EQ(card["T3s1c3"], "3000.00");
    EXPECT_EQ(card["T3s1c4"], "1000.00");
    EXPECT_EQ(card["T1s2c1Sym1"], "29.00");
    EXPECT_EQ(card["T1s2c3"], "87.00");
    EXPECT_EQ(card["T6s1c3"], "3000.00");
    EXPECT_EQ(card["T6s1c6"], "0.2");
    EXPECT_EQ(card["T6s3c3"], "1000.00");
    EXPECT_EQ(card["T7s2c1Sym1"], "2.00");
    EXPECT_EQ(card.count("T6s1k3"), 0u);
    EXPECT_EQ(card["R1T45ok"], "1");
    EXPECT_EQ(card["П45_н"], "7700123");
    EXPECT_EQ(card["П45_д1"], "20150101");
    EXPECT_EQ(card["П45_1"], "250.00");
    EXPECT_EQ(card["ПЕР"], "03");
    EXPECT_EQ(card["ГОД"], "2015");
    EXPECT_EQ(DocCardField(DocName, "ДП"), "03 /");
  }
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(ReportWindow)
        .Then([](QDialog *f) {
          for (const auto &[cell, value] :
               std::vector<std::pair<const char *, const char *>>{{"EditR1T1s1c3", "100.00"},
                                                                  {"EditR2T6s1c3", "3000.00"},
                                                                  {"EditR2T6s1c6", "0.2"},
                                                                  {"EditShifr1", "071"}})
            EXPECT_EQ(QtToCp(static_cast<QLineEdit *>(ChildNamed(f, cell))->text()), value) << cell;
          EXPECT_TRUE(static_cast<QCheckBox *>(ChildNamed(f, "CheckBoxR1T45ok"))->isChecked());
          EXPECT_EQ(static_cast<QTableWidget *>(ChildNamed(f, "ListR1T45"))->rowCount(), 1);
          ClickButton(f, "BitBtnNext");
          ClickButton(f, "BitBtnOK");
        })
        .In("Внимание!") // Установить the half-year
        .Answer(mrOK)
        .In("Ошибки") // Продолжить past the findings
        .Answer(mrOK);
  }));
  {
    SCOPED_TRACE("stage: the half-year saved with table 6's row 1 carried");
    auto card = MainCard();
    EXPECT_EQ(card["ПЕР"], "06");
    EXPECT_EQ(card["T6s1Bc3"], "3000.00");
    EXPECT_EQ(card["П45_у"], card["П45_У"]);
    EXPECT_EQ(DocCardField(DocName, "ДП"), "06 /");
  }
  const TOpenerStandIn opener;
  std::string xmlName, xmlFindings;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(ReportWindow)
        .Then([](QDialog *f) {
          ClickButton(f, "BitBtnRtf");
          ClickButton(f, "BitBtnXml");
          ClickButton(f, "BitBtnXml");
          ClickButton(f, "BitBtnCancel");
        })
        .In("Ошибки") // the check's findings before the file: Отменить, no file
        .Answer(mrCancel)
        .In("Ошибки") // again: Продолжить to the file window
        .Then([&xmlFindings](QDialog *d) {
          xmlFindings = QtToCp(d->findChild<QPlainTextEdit *>()->toPlainText());
          d->done(mrOK);
        })
        .In("SpisXml")
        .Then([&xmlName](QDialog *w) { XmlSave(w, xmlName); });
  }));
  {
    SCOPED_TRACE("stage: the check run by XML-Файл");
    EXPECT_NE(xmlFindings.find("Таб.4.3 \"Итого\" гр.6"), std::string::npos) << xmlFindings;
  }
  {
    SCOPED_TRACE("stage: the F4REPORT 0.7 file under its prescribed name");
    EXPECT_EQ(xmlName, DocFolder() + "0101234567_2015_06.xml");
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", xmlName}, out), 0) << out;
    const std::string xml = FileBytes(xmlName);
    for (const char *part :
         {"<?F4FORM version=\"0.7\"?>", "f4form_2015.xsd", "REG_NUM=\"0101234567\"",
          "QUART_NUM=\"6\"", "TaxType=\"071\"", "<F4PAT NUM=\"7700123\"", "MSEDATE=\"2015-01-01\"",
          "T1R3C2=\"3000.00\"", "RATE_MIS=\"0.2\""})
      EXPECT_NE(xml.find(part), std::string::npos) << part;
  }
  {
    SCOPED_TRACE("stage: the print as LibreOffice reads it");
    const std::vector<std::string> lines =
        PrintRead(opener, {"001", "002", "003", "004", "005", "006"}, "0101234567/0000000000", 21);
    EXPECT_EQ(OfficeRunsMissing(lines, {{"Таблица 1"},
                                        {"Таблица 3"},
                                        {"Таблица 4.3"},
                                        {"1", "7700123"},
                                        {"Таблица 6"},
                                        {"3000.00"},
                                        {"Таблица 7"}}),
              "");
  }
  std::string notice, answer;
  {
    SCOPED_TRACE("stage: the document changed into the 2014 kind through FssCalc16a.dll");
    // The 2016 kind is offered first: Нет; then the 2014 kind: Заменить.
    ASSERT_NO_FATAL_FAILURE(
        KindChangeTo({"FssCalc16a", "FssCalc14a"}, "FssCalc14a", notice, answer));
    EXPECT_NE(notice.find("(например \"Таблица 3 строка 5\""), std::string::npos) << notice;
    EXPECT_EQ(answer, "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\FssCalc14a");
    auto card = MainCard();
    EXPECT_EQ(card["T1s1c3"], "100.00");
    EXPECT_EQ(card["T6s1c3"], "3000.00");
    // Row 7 of table 3 of this form is row 8 of the 2014 form.
    EXPECT_EQ(card["T3s8c3"], "40.00");
  }
  {
    SCOPED_TRACE("stage: changed back into the 2015 kind through FssCalc15a.dll");
    ASSERT_NO_FATAL_FAILURE(KindListChoose("FssCalc14a", Kind14));
    ASSERT_NO_FATAL_FAILURE(KindChangeTo({"FssCalc15a"}, "FssCalc15a", notice, answer));
    EXPECT_NE(notice.find("(например \"Таблица 3 строка 8\""), std::string::npos) << notice;
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\FssCalc15a");
    auto card = MainCard();
    for (const auto &[key, value] :
         std::vector<std::pair<const char *, const char *>>{{"T1s1c3", "100.00"},
                                                            {"T3s7c3", "40.00"},
                                                            {"T6s1c3", "3000.00"},
                                                            {"T7s2c1Sym1", "2.00"},
                                                            {"П45_н", "7700123"}})
      EXPECT_EQ(card[key], value) << key;
  }
}

} // namespace
