// The editor half of the road of Form-4 of 2015: a fresh data folder offers the kind, an
// organisation, a document of the first quarter of 2015 opened from the register in
// FssCalc15a: the title filled from the organisation's card and typed, tables 1, 3 and 6 (by
// column) typed, a patent added and the document saved; the record holds the keys and the
// patent's items. Opened again, all is back; the next period moves it to the half-year.
// Opened once more: Печать writes FSS4.RTF unchecked and hands it to the desktop's opener,
// XML-Файл builds the F4REPORT 0.7 file and saves it under its prescribed name.
#include "testkit/Office.h"
#include "tests/e2e/FssRoadSteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const DocName = "4-ФСС за 1 квартал 2015 года";

class FssCalc15aRoadTest : public TFssRoadTest {};

TEST_F(FssCalc15aRoadTest, CalculationTypedSavedAndOpenedAgain) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("FssCalc15a"));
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
          Type(f, "EditR1T3s1c4", "1000");
          Type(f, "EditR2T6s1c3", "3000");
          Type(f, "EditR2T6s1c6", "0.2");
          Type(f, "EditR2T6s3c3", "1000");
          static_cast<QCheckBox *>(ChildNamed(f, "CheckBoxR1T45ok"))->click();
          ClickButton(f, "ButtonR1T45Add");
          ClickButton(f, "BitBtnOK");
        })
        .In("FormPatent")
        .Then([](QDialog *p) {
          TypeInto(p, "EditNumber", "7700123");
          TypeInto(p, "EditSDate1", "01.01.2015");
          TypeInto(p, "EditMonth1", "250");
          ClickButton(p, "BitBtnOK");
        });
  }));
  {
    SCOPED_TRACE("stage: the record and the register's card read back");
    ASSERT_FALSE(DocFolder().empty());
    auto card = MainCard();
    EXPECT_EQ(card["StrNum"], "0101234567");
    EXPECT_EQ(card["INN"], "7707083893");
    EXPECT_EQ(card["Шифр1"], "071");
    EXPECT_EQ(card["T1s1c3"], "100.00");
    EXPECT_EQ(card["T3s1c4"], "1000.00");
    EXPECT_EQ(card["T6s1c3"], "3000.00");
    EXPECT_EQ(card["T6s1c6"], "0.2");
    EXPECT_EQ(card["T6s3c3"], "1000.00");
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
  std::string xmlName;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(ReportWindow)
        .Then([](QDialog *f) {
          ClickButton(f, "BitBtnPrint");
          ClickButton(f, "BitBtnXml");
          ClickButton(f, "BitBtnCancel");
        })
        .In("SpisXml")
        .Then([&xmlName](QDialog *w) { XmlSave(w, xmlName); });
  }));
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
    const std::string rtf = DocFolder() + "FSS4.RTF";
    EXPECT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(rtf); }, 10000));
    const std::vector<std::string> lines = OfficeLines(TOffice::Text(rtf));
    EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3),
              (std::vector<std::string>{"001", "002", "003", "004", "005", "006"}));
    EXPECT_EQ(OfficeBoxesAfter(lines, "Регистрационный номер страхователя", 21),
              std::vector<std::string>(6, "0101234567/0000000000"));
    EXPECT_EQ(OfficeRunsMissing(lines, {{"Таблица 1"},
                                        {"Таблица 3"},
                                        {"Таблица 4.3"},
                                        {"1", "7700123"},
                                        {"Таблица 6"},
                                        {"3000.00"},
                                        {"Таблица 7"}}),
              "");
  }
}

} // namespace
