// The editor half of the road of Form-4 of 2014: a fresh data folder offers the kind, an
// organisation, a document of the half-year of 2014 opened from the register in FssCalc14a:
// the title typed, tables 1 to 3 and two disabled persons imported from the funds and personnel
// products, table 2 from the payroll totals, table 1's row 2 and table 7's balance by their
// buttons, a disabled person and a patent added, the check's errors shown, the document saved
// past them; the record holds the keys and both lists. Opened again, all is back. The register
// changes it into the 2013 kind through FssCalc15a.dll (the 2014 kind's module) and back through
// FssCalc14a.dll (the 2013 kind's), its record untouched. Opened once more, it is printed
// unchecked and written as its 0.6 file past the check.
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

const char *const DocName = "4-ФСС за полугодие 2014 года";

class FssCalc14aRoadTest : public TFssRoadTest {
protected:
  // The products' year 2014 beside the installation: three persons of the funds product, two
  // of them disabled with their personnel cards, and the payroll totals of the half-year with a
  // sick pay in February and a maternity benefit in May.
  void ProductsLay() {
    TFssRoadTest::ProductsLay("2014",
                              {{"1", "01", std::vector<std::string>(6, "50000")},
                               {"2",
                                "03",
                                std::vector<std::string>(6, "20000"),
                                {{"ФФ", "Петров"},
                                 {"ФИ", "Петр"},
                                 {"ФО", "Петрович"},
                                 {"иДН", "20130601"},
                                 {"иДК", "20150531"}}},
                               {"3",
                                "03",
                                {"", "", "", "10000", "10000", "10000"},
                                {{"ФФ", "Иванова"},
                                 {"ФИ", "Анна"},
                                 {"ФО", "Сергеевна"},
                                 {"иДН", "20140401"},
                                 {"иДК", "20150331"}}}},
                              "NaUd.LXB",
                              {{2, {{"3", "2", "5", "2500"}, {"1", "2", "", "20000"}}},
                               {5, {{"42", "3", "140", "60000"}}}},
                              6);
  }
};

TEST_F(FssCalc14aRoadTest, CalculationTypedSavedOpenedAgainAndKindChanged) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(ProductsLay());
  // The 2013 starter kind changes its documents through this plug-in.
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("FssCalc14a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  std::string errors;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In(ReportWindow).Then([&](QDialog *f) {
      SaveScreenshot(f, "e2e-fsscalc14a");
      EXPECT_EQ(QtToCp(static_cast<QLineEdit *>(ChildNamed(f, "EditINN"))->text()), "7707083893");
      EXPECT_EQ(QtToCp(static_cast<QLineEdit *>(ChildNamed(f, "EditNomKorr"))->text()), "000");
      static_cast<QComboBox *>(ChildNamed(f, "ComboBoxPeriod"))->setCurrentIndex(1);
      static_cast<QComboBox *>(ChildNamed(f, "ComboBoxUpoln"))->setCurrentIndex(1);
      TitleImportAndRowsType(f);
      Type(f, "EditR2T6s1c6", "0.2");
      static_cast<QCheckBox *>(ChildNamed(f, "CheckBoxR1T45ok"))->click();
      ClickButton(f, "PanelR1T45LxMasterBitBtnAdd");
      ClickButton(f, "BitBtnCheck");
      ClickButton(f, "BitBtnOK");
    });
    DisabledPersonTyped(User, 6).In("FormPatent").Then([](QDialog *p) {
      EXPECT_EQ(QtToCp(p->windowTitle()), "Раздел 4.5");
      TypeInto(p, "EditNumber", "7700123");
      TypeInto(p, "EditSDate1", "01.01.2014");
      TypeInto(p, "EditMonth1", "250");
      ClickButton(p, "BitBtnOK");
    });
    ErrorsKeptThenSaved(User, errors);
  }));
  {
    SCOPED_TRACE("stage: the check's report");
    // The half-year's start of table 1 row 2 against an empty previous period; a registration
    // number beginning with 0 has its ten digits.
    EXPECT_NE(errors.find("\"на начало"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("НЕ 10 ЦИФР"), std::string::npos) << errors;
    EXPECT_NE(errors.find("ОШИБКА"), std::string::npos);
    EXPECT_EQ(errors.find("ИСТИНА"), std::string::npos);
  }
  std::map<std::string, std::string> card;
  {
    SCOPED_TRACE("stage: the record and the register's card read back");
    ASSERT_FALSE(DocFolder().empty());
    card = MainCard();
    const std::vector<std::pair<const char *, const char *>> keys = {
        {"StrNum", "0101234567"}, {"INN", "7707083893"}, {"Шифр1", "071"},
        {"НКР", "000"},           {"УЧН", "1"},          {"ПЕР", "06"},
        {"ГОД", "2014"},          {"T1s2c3", "120.50"},  {"T7s15c3", "180.00"},
        {"T7s9c3", "0.00"},       {"T6s1c6", "0.2"},     {"R1T31ok", "1"},
        {"R1T45ok", "1"},         {"П3_1_Ф", "СИДОРОВ"}, {"П3_1_Д1", "20130315"},
        {"П3_1_У", "1000.00"},    {"П45_н", "7700123"},  {"П45_д1", "20140101"},
        {"П45_1", "250.00"},      {"T10s1k3", "0"}};
    for (const auto &[key, value] : keys)
      EXPECT_EQ(card[key], value) << key;
    // The import: the half-year's payments, the disabled persons' within the limit, table 2's
    // sick pay and maternity benefit by the panel's start lists "3,26" and "42".
    const std::vector<std::pair<const char *, const char *>> imported = {
        {"T3s1c3", "450000.00"},   {"T3s1c4", "80000.00"}, {"T3s5c3", "150000.00"},
        {"T1s2c1Sym1", "2170.00"}, {"T2s1c1", "1"},        {"T2s1c3", "5.00"},
        {"T2s1c4", "2500.00"},     {"T2s3c1", "1"},        {"T2s3c3", "140.00"},
        {"T2s3c4", "60000.00"},    {"T2s7c1", "0"}};
    for (const auto &[key, value] : imported)
      EXPECT_EQ(card[key], value) << key;
    // The panel's lists are no values of the record: each opening starts with the form's.
    EXPECT_EQ(card.count("T2NS1"), 0u);
    EXPECT_EQ(card.count("Upoln"), 0u);
    EXPECT_EQ(DocCardField(DocName, "ДП"), "06 /");
  }
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(ReportWindow)
        .Then([](QDialog *f) {
          for (const auto &[cell, value] : std::vector<std::pair<const char *, const char *>>{
                   {"EditR1T1s2c3", "120.50"}, {"EditR2T7s15c3", "180.00"}, {"EditShifr1", "071"}})
            EXPECT_EQ(QtToCp(static_cast<QLineEdit *>(ChildNamed(f, cell))->text()), value) << cell;
          EXPECT_EQ(
              QtToCp(static_cast<QComboBox *>(ChildNamed(f, "ComboBoxPeriod"))->currentText()),
              "06");
          EXPECT_EQ(static_cast<QComboBox *>(ChildNamed(f, "ComboBoxUpoln"))->currentIndex(), 1);
          EXPECT_EQ(static_cast<QTableWidget *>(ChildNamed(f, "ListR1T31"))->rowCount(), 3);
          EXPECT_EQ(static_cast<QTableWidget *>(ChildNamed(f, "ListR1T45"))->rowCount(), 1);
          ClickButton(f, "BitBtnOK");
        })
        .In("Ошибки")
        .Answer(mrOK);
  }));
  EXPECT_EQ(MainCard(), card);
  const std::string main = FileBytes(DocFolder() + "Main.LXB");
  const std::string unconverted = "\rДанные не были преобразованы,\rно \"Вид документа\" "
                                  "изменен.\r\rПроверьте правильность заполнения документа!\r";
  {
    SCOPED_TRACE("stage: into the 2013 kind through FssCalc15a.dll");
    std::string notice, answer;
    ASSERT_NO_FATAL_FAILURE(
        KindChangeTo({"FssCalc15a", "FssCalc13a"}, "FssCalc13a", notice, answer));
    EXPECT_EQ(notice, unconverted);
    EXPECT_EQ(answer, "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\FssCalc13a");
  }
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("FssCalc13a"));
  {
    SCOPED_TRACE("stage: back into the 2014 kind through FssCalc14a.dll");
    std::string notice, answer;
    ASSERT_NO_FATAL_FAILURE(KindChangeTo({"FssCalc14a"}, "FssCalc14a", notice, answer));
    EXPECT_EQ(notice, unconverted);
    EXPECT_EQ(answer, "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\FssCalc14a");
  }
  EXPECT_EQ(FileBytes(DocFolder() + "Main.LXB"), main);
  // Opened once more under the 2014 kind: Печать writes FSS4.RTF without a check and hands it to
  // the desktop's opener; XML-Файл runs the check, goes on past its errors and saves the 0.6
  // file.
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("FssCalc14a"));
  const TOpenerStandIn opener;
  std::string xmlName;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(ReportWindow)
        .Then([](QDialog *f) {
          ClickButton(f, "BitBtnRtf");
          ClickButton(f, "BitBtnXml");
          ClickButton(f, "BitBtnCancel");
        })
        .In("Ошибки") // before the file
        .Answer(mrOK)
        .In("SpisXml")
        .Then([&xmlName](QDialog *w) { XmlSave(w, xmlName); });
  }));
  {
    SCOPED_TRACE("stage: the F4REPORT 0.6 file under its prescribed name");
    // The half-year kept through both changes of kind, on the card and in the window.
    EXPECT_EQ(DocCardField(DocName, "ДП"), "06 /");
    const std::string quarter = "06";
    EXPECT_EQ(xmlName, DocFolder() + "0101234567_2014_" + quarter + ".xml");
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", xmlName}, out), 0) << out;
    const std::string xml = FileBytes(xmlName);
    for (const char *part :
         {"<?F4FORM version=\"0.6\"?>\r\n<F4REPORT>\r\n", "REG_NUM=\"0101234567\"",
          "TaxType=\"071\"", "Upoln=\"2\"", "S2R3=\"100.00\"", "<F4INVAL LNAME=\"СИДОРОВ\"",
          "MSEDATE=\"2013-03-15\"", "<F4PAT NUM=\"7700123\"", "MSEDATE=\"2014-01-01\"",
          "RATE_MIS=\"0.2\"", "T7R34C1=\"180.00\""})
      EXPECT_NE(xml.find(part), std::string::npos) << part;
    EXPECT_NE(xml.find("QUART_NUM=\"" + StrOfInt(IntOfStr(quarter)) + "\""), std::string::npos);
  }
  {
    SCOPED_TRACE("stage: the print as LibreOffice reads it");
    // The title, tables 1 and 3, 3.1 and 4.5 of the ticks, tables 6 and 7.
    const std::vector<std::string> lines =
        PrintRead(opener, {"001", "002", "003", "004", "005", "006"}, "0101234567/0000000000", 21);
    EXPECT_EQ(TOffice::Sheets(DocFolder() + "FSS4.RTF"), 6);
    EXPECT_EQ(OfficeRunsMissing(lines, {{"(руб. коп.)    Таблица 1"},
                                        {"(руб. коп.)    Таблица 3"},
                                        {"Таблица 3.1"},
                                        {"3", "СИДОРОВ"},
                                        {"Таблица 4.5"},
                                        {"1", "7700123"},
                                        {"(руб. коп.)       Таблица 6"},
                                        {"Таблица 7"},
                                        {"180.00"}}),
              "");
  }
}

} // namespace
