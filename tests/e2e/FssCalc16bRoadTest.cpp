// The road of Form-4 of 2016.07: a fresh data folder offers the kind, an organisation, a
// document of the nine months of 2016 opened from the register in FssCalc16b: the title from
// the organisation's card, the import from the funds product laid beside the installation,
// tables 1, 3 and 6 typed over it, the "3" of table 6 pressed, a foreign
// worker, a patent and a table 6.1 row added, the termination mark set and the document saved; the
// record holds the values. Opened again, the values are back, the check shows its report,
// FSS4.RTF goes to the desktop's opener with the pages of the ticks and the XML file is written
// under its prescribed name. Then
// two documents of the 2016 kind (its starter kind, records made by the test) change through
// FssCalc16b.dll, one into the 2016.07 kind and one into the 2015 kind.
#include "testkit/Office.h"
#include "tests/e2e/FssRoadSteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const DocName = "4-ФСС за 9 месяцев 2016 года";

class FssCalc16bRoadTest : public TFssRoadTest {
protected:
  // The funds product's year 2016 and the personnel product's cards beside the installation.
  void ProductsLay() {
    SCOPED_TRACE("stage: the funds and personnel products laid beside the installation");
    const TProductsRoot root(Install, {"2016"}, {"Ordel", "Vesk10"});
    ASSERT_TRUE(root.Made);
    ASSERT_TRUE(FundsInitMake(root.YearFolder("Vesk10", "2016") + "Init.LXB",
                              {{"ФСС", "0.2"}, {"ФССИНВ", "60"}}));
    ASSERT_TRUE(DedUzavMake(root.YearFolder("Vesk10", "2016") + "DedUzav.LXB",
                            {{"1", "01", {{"ИТ", std::vector<std::string>(9, "1000")}}, {}, {}}}));
    ASSERT_TRUE(PersonnelMainMake(root.YearFolder("Ordel", "2016") + "Main.LXB",
                                  {{{"К", "1"}, {"ФН", "7"}, {"ФФ", "Иванов"}, {"ФИ", "Иван"}}}));
  }
  // Изменить вид in the register's card of the last document: the kinds offered answered in
  // turn (Заменить on the one wanted), the plug-in's notice kept.
  void KindChangeTo(int Declined, std::string &Notice) {
    DocumentCard([](QDialog *c) {
      ClickButton(c, "BitBtnVeveChange");
      ClickButton(c, "BitBtnOK");
    });
    for (int i = 0; i < Declined; ++i)
      User().In("Внимание").Answer(mrNo);
    User()
        .In("Внимание")
        .Answer(mrYes)
        .In("Сообщение")
        .Then([&Notice](QDialog *b) {
          Notice = BoxText(b);
          b->done(mrOK);
        })
        .In("Сообщение")
        .Answer(mrOK);
    ClickButton(Lord.get(), "BitBtnDoc");
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  }
  // A document of the 2016 kind with its record; the folder made for it.
  void Document16a(const std::string &Name, std::string &Folder) {
    const auto before = OsFolderList(Work + "Data/FSS4/", true, false);
    // The kind shares its folder with the 2016.07 kind, made by the first document.
    ASSERT_NO_FATAL_FAILURE(DocumentMake(Name, false));
    for (const std::string &f : OsFolderList(Work + "Data/FSS4/", true, false))
      if (std::find(before.begin(), before.end(), f) == before.end())
        Folder = Work + "Data/FSS4/" + f + "/";
    ASSERT_FALSE(Folder.empty());
    ASSERT_TRUE(FundsInitMake(
        Folder + "Main.LXB",
        {{"П61_ФСС", "0201234567"}, {"T6s2kB", "7.00"}, {"T6s3k3", "10.00"}, {"T7s1c3", "1.00"}}));
  }
};

TEST_F(FssCalc16bRoadTest, CalculationTypedSavedCheckedAndChanged) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(ProductsLay());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("FssCalc16b"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In(ReportWindow)
        .Then([&](QDialog *f) {
          SaveScreenshot(f, "e2e-fsscalc16b");
          EXPECT_EQ(QtToCp(static_cast<QLineEdit *>(ChildNamed(f, "EditINN"))->text()),
                    "7707083893");
          Type(f, "EditStrNum", "0101234567");
          Type(f, "EditKod_Podch", "12011");
          Type(f, "EditShifr1", "71");
          ClickButton(f, "BitBtnImport");
          Type(f, "EditR1T1s1c3", "100");
          Type(f, "EditR1T3s1c4", "1000");
          Type(f, "EditR2T6s1k4", "1000");
          Type(f, "EditR2T6s2k4", "200");
          ClickButton(f, "ButtonR2T6s3k2");
          static_cast<QCheckBox *>(ChildNamed(f, "CheckBoxR1T31ok"))->click();
          ClickButton(f, "PanelR1T31LxMasterBitBtnAdd");
          static_cast<QCheckBox *>(ChildNamed(f, "CheckBoxR1T45ok"))->click();
          ClickButton(f, "PanelR1T45LxMasterBitBtnAdd");
          static_cast<QCheckBox *>(ChildNamed(f, "CheckBoxR2T61ok"))->click();
          ClickButton(f, "PanelR2T61LxMasterBitBtnAdd");
          static_cast<QComboBox *>(ChildNamed(f, "ComboBoxLikvid"))->setCurrentIndex(1);
          ClickButton(f, "BitBtnOK");
        })
        .In("Внимание!") // the import is partial
        .Answer(mrOK)
        .In("Сообщение") // the import is done
        .Answer(mrOK)
        .In("FormSmall")
        .Then([](QDialog *w) {
          TypeInto(w, "EditName0", "ЛИ");
          TypeInto(w, "EditName1", "ВЭЙ");
          TypeInto(w, "EditGrazhdan", "156");
          ClickButton(w, "BitBtnOK");
        })
        .In("FormPatent")
        .Then([](QDialog *p) {
          TypeInto(p, "EditNumber", "7700123");
          TypeInto(p, "EditSDate1", "01.07.2016");
          TypeInto(p, "EditMonth1", "250");
          ClickButton(p, "BitBtnOK");
        })
        .In("FormRazdel61")
        .Then([](QDialog *r) {
          TypeInto(r, "EditFSSNum", "0201234567");
          TypeInto(r, "EditINN", "7701234560");
          TypeInto(r, "EditSumVsego", "500");
          ClickButton(r, "BitBtnOK");
        })
        .In("Внимание") // the page count put right
        .Answer(mrOK)
        .In("Ошибки") // Продолжить past table 1's ratios that fail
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
    // The import's nine months: 9000 at 2.9 % in section I, 0.2 % of the month in section II.
    EXPECT_EQ(card["T1s2c3"], "261.00");
    EXPECT_EQ(card["T1s2c1d1"], "174.00");
    EXPECT_EQ(card["T6s1k3"], "9000.00");
    EXPECT_EQ(card["T6s5k3"], "0.2");
    EXPECT_EQ(card["T7s2c1Sym1"], "2.00");
    EXPECT_EQ(card["T1m1"], "1 месяц");
    EXPECT_EQ(card["П61_ФСС"], "0201234567");
    EXPECT_EQ(card["R2T61ok"], "1");
    EXPECT_EQ(card["П3_1_Ф"], "ЛИ");
    EXPECT_EQ(card["П3_1_Г"], "156");
    EXPECT_EQ(card["П45_н"], "7700123");
    EXPECT_EQ(card["П45_д1"], "20160701");
    EXPECT_EQ(card["П45_1"], "250.00");
    EXPECT_EQ(card["R1T31ok"], "1");
    EXPECT_EQ(card["ПЕР"], "09");
    EXPECT_EQ(card["ГОД"], "2016");
    EXPECT_EQ(card["СТЦ"], "8");
    EXPECT_EQ(card["LIKV"], "1");
    EXPECT_EQ(card.count("T2s3c5"), 0u);
    EXPECT_EQ(DocCardField(DocName, "ДП"), "09 /");
  }
  std::string xmlName;
  const TOpenerStandIn opener;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(ReportWindow)
        .Then([](QDialog *f) {
          for (const auto &[cell, value] :
               std::vector<std::pair<const char *, const char *>>{{"EditR1T1s1c3", "100.00"},
                                                                  {"EditR2T6s3k4", "800.00"},
                                                                  {"EditShifr1", "071"},
                                                                  {"EditR1T2s3c5", "X"}})
            EXPECT_EQ(QtToCp(static_cast<QLineEdit *>(ChildNamed(f, cell))->text()), value) << cell;
          EXPECT_EQ(static_cast<QComboBox *>(ChildNamed(f, "ComboBoxLikvid"))->currentIndex(), 1);
          for (const char *tick : {"CheckBoxR1T31ok", "CheckBoxR1T45ok", "CheckBoxR2T61ok"})
            EXPECT_TRUE(static_cast<QCheckBox *>(ChildNamed(f, tick))->isChecked()) << tick;
          EXPECT_EQ(static_cast<QTableWidget *>(ChildNamed(f, "ListR1T31"))->rowCount(), 1);
          // The patent's start date in column 4, after the row picture's column 0.
          EXPECT_EQ(
              QtToCp(static_cast<QTableWidget *>(ChildNamed(f, "ListR1T45"))->item(0, 4)->text()),
              "01.07.2016");
          ClickButton(f, "BitBtnCheck");
          ClickButton(f, "BitBtnRtf");
          ClickButton(f, "BitBtnXml");
          ClickButton(f, "BitBtnCancel");
        })
        .In("Ошибки") // the report of table 1's failed ratios, closed
        .Answer(mrCancel)
        .In("Ошибки") // before the print
        .Answer(mrOK)
        .In("Ошибки") // before the file
        .Answer(mrOK)
        .In("SpisXml")
        .Then([&xmlName](QDialog *w) { XmlSave(w, xmlName); });
  }));
  {
    SCOPED_TRACE("stage: the print as LibreOffice reads it");
    std::string text;
    const std::vector<std::string> lines = PrintRead(
        opener, {"001", "002", "003", "004", "005", "006", "007", "008"}, "0101234567", 10, &text);
    EXPECT_EQ(OfficeRunsMissing(lines, {{"Таблица 1"},
                                        {"Таблица 3.1"},
                                        {"1", "ЛИ ВЭЙ", "156"},
                                        {"Таблица 4.3"},
                                        {"1", "7700123"},
                                        {"Таблица 6.1"},
                                        {"1", "0201234567", "7701234560"}}),
              "");
    for (const char *title : {"ООО Ромашка", "7707083893", "071"})
      EXPECT_NE(FssPacked(text).find(FssPacked(title)), std::string::npos) << title;
    EXPECT_EQ(TOffice::Sheets(DocFolder() + "FSS4.RTF"), 8);
    EXPECT_EQ(
        TextCount(TOffice::Flat(DocFolder() + "FSS4.RTF"), "style:print-orientation=\"landscape\""),
        1u);
  }
  {
    SCOPED_TRACE("stage: the F4REPORT 0.9 file under its prescribed name");
    EXPECT_EQ(xmlName, DocFolder() + "0101234567_2016_09.xml");
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", xmlName}, out), 0) << out;
    const std::string xml = FileBytes(xmlName);
    for (const char *part :
         {"<?F4FORM version=\"0.9\"?>", "f4form_2016.xsd", "REG_NUM=\"0101234567\"", "LIKV=\"1\"",
          "TaxType=\"071\"", "<F4INOST LNAME=\"ЛИ\" FNAME=\"ВЭЙ\"", "GR=\"156\"",
          "<F4PAT NUM=\"7700123\"", "MSEDATE=\"2016-07-01\"", "REG_NUM_P=\"0201234567\"",
          "S2R3=\"174.00\""})
      EXPECT_NE(xml.find(part), std::string::npos) << part;
  }

  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("FssCalc16a"));
  std::string notice;
  {
    SCOPED_TRACE("stage: a 2016 document changed into the 2016.07 kind through FssCalc16b.dll");
    std::string folder;
    ASSERT_NO_FATAL_FAILURE(Document16a("4-ФСС за полугодие 2016 года", folder));
    ASSERT_NO_FATAL_FAILURE(KindChangeTo(0, notice));
    EXPECT_EQ(notice, "\rДанные преобразованы успешно,\rно некоторых сведений может "
                      "недоставать\r(см. \"Таблица 6.1\").\r\rПроверьте правильность "
                      "заполнения документа!\r");
    EXPECT_EQ(DocCardField("4-ФСС за полугодие 2016 года", "КВ"), "\\ \\FssCalc16b");
    auto card = FixtureCardRead(folder + "Main.LXB", "Основные");
    EXPECT_EQ(card.count("П61_ФСС"), 0u);
    EXPECT_EQ(card["T6s3k3"], "10.00");
  }
  {
    SCOPED_TRACE("stage: a 2016 document changed into the 2015 kind through FssCalc16b.dll");
    std::string folder;
    ASSERT_NO_FATAL_FAILURE(Document16a("4-ФСС за 1 квартал 2016 года", folder));
    ASSERT_NO_FATAL_FAILURE(KindChangeTo(1, notice));
    EXPECT_NE(notice.find("(см. \"Таблица 6\")."), std::string::npos) << notice;
    EXPECT_EQ(DocCardField("4-ФСС за 1 квартал 2016 года", "КВ"), "\\ \\FssCalc15a");
    auto card = FixtureCardRead(folder + "Main.LXB", "Основные");
    EXPECT_EQ(card["T6s1Bc5"], "7.00");
    EXPECT_EQ(card["T6s1c3"], "10.00");
    EXPECT_EQ(card.count("T6s3k3"), 0u);
  }
}

} // namespace
