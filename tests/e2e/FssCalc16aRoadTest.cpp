// The road of Form-4 of 2016: a fresh data folder offers the kind, an organisation, a document
// of the first quarter of 2016 opened from the register in FssCalc16a: the title typed over the
// organisation's card, tables 1, 3 and 6 typed, the "3" of table 6 pressed, a patent added, the
// next period set to the half-year and the document saved past the check; the record holds the
// keys and the patent's items. Opened again, all is back, the check shows its report,
// FSS4.RTF goes to the desktop's opener and the XML file is written under its prescribed name;
// then the register changes the document into the 2016.07 kind through FssCalc16b.dll, and a
// document of the 2015 kind (kind and record made by the test) into the 2016 kind through
// FssCalc16a.dll.
#include "testkit/Office.h"
#include "tests/e2e/FssRoadSteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const DocName = "4-ФСС за 1 квартал 2016 года";

class FssCalc16aRoadTest : public TFssRoadTest {};

TEST_F(FssCalc16aRoadTest, CalculationTypedMovedSavedCheckedAndChanged) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("FssCalc16a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In(ReportWindow)
        .Then([&](QDialog *f) {
          SaveScreenshot(f, "e2e-fsscalc16a");
          EXPECT_EQ(QtToCp(static_cast<QLineEdit *>(ChildNamed(f, "EditINN"))->text()),
                    "7707083893");
          EXPECT_EQ(f->findChild<QWidget *>(QStringLiteral("CheckBoxR2T61ok")), nullptr);
          Type(f, "EditStrNum", "0101234567");
          Type(f, "EditKod_Podch", "12011");
          Type(f, "EditShifr1", "71");
          Type(f, "EditStr", "6"); // the check leaves the number of pages as typed
          Type(f, "EditR1T1s1c3", "100");
          Type(f, "EditR1T3s1c4", "1000");
          Type(f, "EditR2T6s1k4", "1000");
          Type(f, "EditR2T6s2k4", "200");
          ClickButton(f, "ButtonR2T6s3k2");
          static_cast<QCheckBox *>(ChildNamed(f, "CheckBoxR1T45ok"))->click();
          ClickButton(f, "PanelR1T45LxMasterBitBtnAdd");
          ClickButton(f, "BitBtnNext");
          ClickButton(f, "BitBtnOK");
        })
        .In("FormPatent")
        .Then([](QDialog *p) {
          TypeInto(p, "EditNumber", "7700123");
          TypeInto(p, "EditSDate1", "01.01.2016");
          TypeInto(p, "EditMonth1", "250");
          ClickButton(p, "BitBtnOK");
        })
        .In("Внимание!") // Установить the half-year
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
    EXPECT_EQ(card["Шифр1"], "071");
    EXPECT_EQ(card["T1s1c3"], "100.00");
    EXPECT_EQ(card["T3s1c4"], "1000.00");
    EXPECT_EQ(card["T6s3k4"], "800.00");
    EXPECT_EQ(card["R1T45ok"], "1");
    EXPECT_EQ(card["П45_н"], "7700123");
    EXPECT_EQ(card["П45_д1"], "20160101");
    EXPECT_EQ(card["П45_1"], "250.00");
    EXPECT_EQ(card["ПЕР"], "06");
    EXPECT_EQ(card["ГОД"], "2016");
    EXPECT_EQ(card["СТЦ"], "6");
    EXPECT_EQ(card.count("R2T61ok"), 0u);
    EXPECT_EQ(DocCardField(DocName, "ДП"), "06 /");
  }
  const TOpenerStandIn opener;
  std::string xmlName;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(ReportWindow)
        .Then([](QDialog *f) {
          for (const auto &[cell, value] : std::vector<std::pair<const char *, const char *>>{
                   {"EditR1T1s1c3", "100.00"}, {"EditR2T6s3k4", "800.00"}, {"EditShifr1", "071"}})
            EXPECT_EQ(QtToCp(static_cast<QLineEdit *>(ChildNamed(f, cell))->text()), value) << cell;
          EXPECT_EQ(static_cast<QComboBox *>(ChildNamed(f, "ComboBoxPeriod"))->currentText(),
                    QStringLiteral("06"));
          EXPECT_TRUE(static_cast<QCheckBox *>(ChildNamed(f, "CheckBoxR1T45ok"))->isChecked());
          EXPECT_EQ(static_cast<QTableWidget *>(ChildNamed(f, "ListR1T45"))->rowCount(), 1);
          ClickButton(f, "BitBtnCheck");
          ClickButton(f, "BitBtnRtf");
          ClickButton(f, "BitBtnXml");
          ClickButton(f, "BitBtnCancel");
        })
        .In("Ошибки") // the report of the failed ratios, closed; the print does not check
        .Answer(mrCancel)
        .In("Ошибки") // before the file
        .Answer(mrOK)
        .In("SpisXml")
        .Then([&xmlName](QDialog *w) { XmlSave(w, xmlName); });
  }));
  {
    SCOPED_TRACE("stage: the F4REPORT 0.8 file under its prescribed name");
    EXPECT_EQ(xmlName, DocFolder() + "0101234567_2016_06.xml");
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", xmlName}, out), 0) << out;
    const std::string xml = FileBytes(xmlName);
    for (const char *part : {"<?F4FORM version=\"0.8\"?>", "f4form_2016.xsd",
                             "REG_NUM=\"0101234567\"", "QUART_NUM=\"6\"", "TaxType=\"071\"",
                             "<F4PAT NUM=\"7700123\"", "MSEDATE=\"2016-01-01\"", "C1=\"800.00\""})
      EXPECT_NE(xml.find(part), std::string::npos) << part;
    EXPECT_EQ(xml.find("F4DOGOV"), std::string::npos);
  }
  {
    SCOPED_TRACE("stage: the print as LibreOffice reads it");
    std::string text;
    const std::vector<std::string> lines = PrintRead(
        opener, {"001", "002", "003", "004", "005", "006"}, "0101234567/0000000000", 21, &text);
    EXPECT_EQ(OfficeRunsMissing(lines, {{"Таблица 1"},
                                        {"Таблица 3"},
                                        {"Таблица 4.3"},
                                        {"1", "7700123"},
                                        {"Таблица 6"},
                                        {"800.00"},
                                        {"Таблица 7"}}),
              "");
    for (const char *title : {"ООО Ромашка", "7707083893", "071"})
      EXPECT_NE(FssPacked(text).find(FssPacked(title)), std::string::npos) << title;
  }
  {
    SCOPED_TRACE("stage: the document changed into the 2016.07 kind through FssCalc16b.dll");
    std::string notice, answer;
    ASSERT_NO_FATAL_FAILURE(KindChange(notice, answer));
    EXPECT_NE(notice.find("(см. \"Таблица 6.1\")."), std::string::npos) << notice;
    EXPECT_EQ(answer, "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\FssCalc16b");
    EXPECT_EQ(MainCard()["T6s3k4"], "800.00");
    EXPECT_EQ(MainCard()["П45_н"], "7700123");
  }
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("FssCalc15a"));
  {
    SCOPED_TRACE("stage: a 2015 document changed into the 2016 kind through FssCalc16a.dll");
    const char *const name = "4-ФСС за 2015 год";
    ASSERT_NO_FATAL_FAILURE(DocumentMake(name, false));
    std::vector<std::string> docs;
    for (const std::string &d : OsFolderList(Work + "Data/FSS4/", true, false))
      if (d.starts_with("F15a"))
        docs.push_back(d);
    ASSERT_EQ(docs.size(), 1u);
    const std::string main = Work + "Data/FSS4/" + docs[0] + "/Main.LXB";
    ASSERT_TRUE(FundsInitMake(main, {{"T6s1c3", "10.00"}, {"T6s3c3", "3.00"}, {"T6s1c6", "0.2"}}));
    std::string notice, answer;
    ASSERT_NO_FATAL_FAILURE(KindChange(notice, answer));
    EXPECT_NE(notice.find("(см. \"Таблица 6\")."), std::string::npos) << notice;
    EXPECT_EQ(DocCardField(name, "КВ"), "\\ \\FssCalc16a");
    auto card = FixtureCardRead(main, "Основные");
    EXPECT_EQ(card["T6s3k3"], "10.00");
    EXPECT_EQ(card["T6s3k4"], "3.00");
    EXPECT_EQ(card["T6s5k3"], "0.2");
    EXPECT_EQ(card.count("T6s1c3"), 0u);
  }
}

} // namespace
