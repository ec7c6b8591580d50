// The road of Form-4 of 2013: a fresh data folder offers the kind; an organisation with its
// OKATO, a document of the half-year of 2013 opened from the register in FssCalc13a: the title
// typed (OKATO from the card), tables 1 to 3 and a disabled person imported from the funds and
// personnel products, table 2 from the payroll totals under "AccrualsDed.LXB", a disabled person
// added, table 1's row 2 and table 7's balance by their buttons, the document saved past the
// check's errors; the record holds the keys and the persons' groups. Opened again, all is back;
// "Доку&мент" prints it unchecked and XML-Файл writes its 0.5 file past the check. The register
// changes it into the 2014 kind unconverted; a 2011 document becomes a 2012 one through this
// module, and the 2012 kind's offer of 2011 is refused.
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

const char *const DocName = "4-ФСС за полугодие 2013 года";
const std::string Unconverted = "\rДанные не были преобразованы,\rно \"Вид документа\" "
                                "изменен.\r\rПроверьте правильность заполнения документа!\r";

class FssCalc13aRoadTest : public TFssRoadTest {
protected:
  // The products' year 2013 beside the installation: two persons of the funds product, one of
  // them disabled with a personnel card, and the payroll totals of the half-year with a sick
  // pay in May; the accrual kinds under the 2013 form's name.
  void ProductsLay() {
    SCOPED_TRACE("stage: the funds, personnel and payroll products laid beside the installation");
    const TProductsRoot root(Install, {"2013"});
    ASSERT_TRUE(root.Made);
    ASSERT_TRUE(DedUzavMake(root.YearFolder("Vesk10", "2013") + "DedUzav.LXB",
                            {{"1", "01", {{"ИТ", std::vector<std::string>(6, "50000")}}, {}, {}},
                             {"2", "03", {{"ИТ", std::vector<std::string>(6, "20000")}}, {}, {}}}));
    ASSERT_TRUE(
        PersonnelMainMake(root.YearFolder("Ordel", "2013") + "Main.LXB", {{{"К", "2"},
                                                                           {"ФФ", "Петров"},
                                                                           {"ФИ", "Петр"},
                                                                           {"ФО", "Петрович"},
                                                                           {"иДН", "20120601"},
                                                                           {"иДК", "20140531"}}}));
    ASSERT_TRUE(AccrualKindsMake(root.YearFolder("Mirvan", "2013") + "AccrualsDed.LXB",
                                 {{"3", "9.1.01.1"}, {"1", "1.1"}}));
    for (int m = 1; m <= 6; ++m)
      ASSERT_TRUE(PayTotalsMake(PayTotalsFile(root.DataOf("Mirvan"), "2013", m),
                                m == 5 ? std::vector<TPayTotal>{{"3", "2", "5", "2500"}}
                                       : std::vector<TPayTotal>{}));
  }
  // The organisation with its OKATO on the card.
  void FirmWithOkatoChoose() {
    SCOPED_TRACE("stage: an organisation with its OKATO added and chosen");
    CardAddAndChoose(OrgsWindow, OrgAdd, "e2e-orgs13a",
                     {{"EditName", "Ромашка"},
                      {"EditUName", "ООО Ромашка"},
                      {"EditINN", "7707083893"},
                      {"EditOKATO", "45286560000"}},
                     "BitBtnFirm");
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  }
};

TEST_F(FssCalc13aRoadTest, CalculationImportedSavedPrintedWrittenAndKindsChanged) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(ProductsLay());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("FssCalc13a"));
  ASSERT_NO_FATAL_FAILURE(FirmWithOkatoChoose());
  std::string errors;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In(ReportWindow).Then([&](QDialog *f) {
      SaveScreenshot(f, "e2e-fsscalc13a");
      EXPECT_EQ(QtToCp(static_cast<QLineEdit *>(ChildNamed(f, "EditOKATO"))->text()),
                "45286560000");
      EXPECT_EQ(QtToCp(static_cast<QComboBox *>(ChildNamed(f, "ComboBoxPeriod"))->currentText()),
                "06");
      EXPECT_EQ(f->findChild<QWidget *>(QStringLiteral("CheckBoxR1T45ok")), nullptr);
      static_cast<QComboBox *>(ChildNamed(f, "ComboBoxUpoln"))->setCurrentIndex(1);
      TitleImportAndRowsType(f);
      ClickButton(f, "BitBtnCheck");
      ClickButton(f, "BitBtnOK");
    });
    ErrorsKeptThenSaved(DisabledPersonTyped(User, 6), errors);
  }));
  {
    SCOPED_TRACE("stage: the check's report");
    EXPECT_NE(errors.find("ОШИБКА"), std::string::npos);
    EXPECT_EQ(errors.find("НЕ 10 ЦИФР"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("ИСТИНА"), std::string::npos);
  }
  std::map<std::string, std::string> card;
  {
    SCOPED_TRACE("stage: the record read back");
    ASSERT_FALSE(DocFolder().empty());
    card = MainCard();
    const std::vector<std::pair<const char *, const char *>> keys = {{"StrNum", "0101234567"},
                                                                     {"OKATO", "45286560000"},
                                                                     {"Шифр1", "071"},
                                                                     {"УЧН", "1"},
                                                                     {"ПЕР", "06"},
                                                                     {"ГОД", "2013"},
                                                                     {"T1s2c3", "120.50"},
                                                                     {"T7s15c3", "180.00"},

                                                                     {"R1T31ok", "1"},
                                                                     {"П3_1_Ф", "СИДОРОВ"},
                                                                     {"П3_1_Д1", "20130315"},
                                                                     {"П3_1_У", "1000.00"},
                                                                     {"T1m1", "Апрель"},
                                                                     {"T3s1c3", "420000.00"},
                                                                     {"T3s5c3", "120000.00"},
                                                                     {"T2s1c1", "1"},
                                                                     {"T2s1c4", "2500.00"}};
    for (const auto &[key, value] : keys)
      EXPECT_EQ(card[key], value) << key;
    EXPECT_EQ(card.count("R1T45ok") + card.count("T3s8c3") + card.count("П45_н"), 0u);
  }
  const TOpenerStandIn opener;
  std::string xmlName;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(ReportWindow)
        .Then([](QDialog *f) {
          for (const auto &[cell, value] :
               std::vector<std::pair<const char *, const char *>>{{"EditR1T1s2c3", "120.50"},
                                                                  {"EditR2T7s15c3", "180.00"},
                                                                  {"EditOKATO", "45286560000"}})
            EXPECT_EQ(QtToCp(static_cast<QLineEdit *>(ChildNamed(f, cell))->text()), value) << cell;
          EXPECT_EQ(static_cast<QTableWidget *>(ChildNamed(f, "ListR1T31"))->rowCount(), 2);
          ClickButton(f, "BitBtnRtf");
          ClickButton(f, "BitBtnXml");
          ClickButton(f, "BitBtnCancel");
        })
        .In("Ошибки") // before the file
        .Answer(mrOK)
        .In("SpisXml")
        .Then([&xmlName](QDialog *w) { XmlSave(w, xmlName); });
  }));
  EXPECT_EQ(MainCard(), card);
  {
    SCOPED_TRACE("stage: the F4REPORT 0.5 file under its prescribed name");
    EXPECT_EQ(xmlName, DocFolder() + "0101234567_2013_06.xml");
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", xmlName}, out), 0) << out;
    const std::string xml = FileBytes(xmlName);
    for (const char *part :
         {"<?F4FORM version=\"0.5\"?>\r\n<F4REPORT>\r\n", "REG_NUM=\"0101234567\"",
          "OKATO=\"45286560000\"", "QUART_NUM=\"6\"", "Upoln=\"2\"", "S2R3=\"100.00\"",
          "<F4INVAL LNAME=\"СИДОРОВ\"", "MSEDATE=\"2013-03-15\"", "T7R34C1=\"180.00\""})
      EXPECT_NE(xml.find(part), std::string::npos) << part;
    for (const char *never : {"F4PAT", "ID_WPAT", " S8"})
      EXPECT_EQ(xml.find(never), std::string::npos) << never;
  }
  {
    SCOPED_TRACE("stage: the print as LibreOffice reads it");
    const std::vector<std::string> lines =
        PrintRead(opener, {"001", "002", "003", "004", "005"}, "0101234567/0000000000", 21);
    EXPECT_EQ(TOffice::Sheets(DocFolder() + "FSS4.RTF"), 5);
    EXPECT_EQ(OfficeBoxesAfter(lines, "Код по ОКАТО", 11), std::vector<std::string>{"45286560000"});
    EXPECT_EQ(OfficeRunsMissing(lines, {{"(руб. коп.)    Таблица 1"},
                                        {"(руб. коп.)    Таблица 3"},
                                        {"Таблица 3.1"},
                                        {"2", "СИДОРОВ"},
                                        {"(руб. коп.)       Таблица 6"},
                                        {"Таблица 7"},
                                        {"180.00"}}),
              "");
  }
  const std::string main = FileBytes(DocFolder() + "Main.LXB");
  {
    SCOPED_TRACE("stage: into the 2014 kind through FssCalc14a.dll, unconverted");
    std::string notice, answer;
    ASSERT_NO_FATAL_FAILURE(KindChangeTo({"FssCalc14a"}, "FssCalc14a", notice, answer));
    EXPECT_EQ(notice, Unconverted);
    EXPECT_EQ(answer, "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\FssCalc14a");
    EXPECT_EQ(FileBytes(DocFolder() + "Main.LXB"), main);
  }
  // The 2011 starter kind: its documents change through FssCalc12a.dll, which answers the same
  // kind table as this module.
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("FssCalc11a"));
  const std::string doc11 = "4-ФСС за 2011 год";
  // The kinds share the folder FSS4 made for the first document.
  ASSERT_NO_FATAL_FAILURE(DocumentMake(doc11, false));
  {
    SCOPED_TRACE("stage: the 2011 document into the 2012 kind, unconverted");
    std::string notice, answer;
    ASSERT_NO_FATAL_FAILURE(KindChangeTo({"FssCalc12a"}, "FssCalc12a", notice, answer));
    EXPECT_EQ(notice, Unconverted);
    EXPECT_EQ(answer, "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(doc11, "КВ"), "\\ \\FssCalc12a");
  }
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("FssCalc12a"));
  {
    SCOPED_TRACE("stage: the 2012 kind's offer of 2011 refused");
    std::string notice, answer;
    ASSERT_NO_FATAL_FAILURE(KindChangeTo({"FssCalc11a"}, "FssCalc11a", notice, answer));
    EXPECT_EQ(notice, "\rВременно отключено.\r");
    EXPECT_EQ(answer, "\rВид документа НЕ изменен!\r");
    EXPECT_EQ(DocCardField(doc11, "КВ"), "\\ \\FssCalc12a");
  }
}

} // namespace
