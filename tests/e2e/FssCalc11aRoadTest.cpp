// The editor half of the road of Form-4 of 2011: a fresh data folder offers the kind; an
// insurer with its OKATO code; a document of 2011 opened from the register in FssCalc11a: the
// title typed, tables 1 to 3 and a disabled person imported from the funds and personnel
// products, table 2 from the payroll totals under NaUd.LXB, a disabled person added, table 5's
// row 3 by its button, the check's errors shown, the document saved past them; the record holds
// the keys and a ten-item group per person. Opened again, all is back. The register changes it
// into the 2012 kind through FssCalc12a.dll, and FssCalc12a opens it with the values of the keys
// both forms keep. Before that, XML-Файл writes the 0.3 file under its prescribed name.
#include "tests/e2e/FssRoadSteps.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const DocName = "4-ФСС за 2011 год";

class FssCalc11aRoadTest : public TFssRoadTest {
protected:
  // The products' year 2011 beside the installation: a person whose base crosses 463000 in
  // October and a disabled one with a personnel card; a sick pay in November.
  void ProductsLay() {
    TFssRoadTest::ProductsLay("2011",
                              {{"1", "01", std::vector<std::string>(12, "50000")},
                               {"2",
                                "03",
                                std::vector<std::string>(12, "20000"),
                                {{"ФФ", "Петров"},
                                 {"ФИ", "Петр"},
                                 {"ФО", "Петрович"},
                                 {"иДН", "20100601"},
                                 {"иДК", "20120531"}}}},
                              "NaUd.LXB", {{11, {{"3", "2", "5", "2500"}}}}, 12);
  }
};

TEST_F(FssCalc11aRoadTest, CalculationImportedSavedOpenedAgainAndTakenIntoThe2012Kind) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(ProductsLay());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("FssCalc11a"));
  ASSERT_NO_FATAL_FAILURE(InsurerWithOkatoChoose("45286555000"));
  std::string errors;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In(ReportWindow).Then([&](QDialog *f) {
      SaveScreenshot(f, "e2e-fsscalc11a");
      EXPECT_EQ(QtToCp(f->windowTitle()), "Форма-4 ФСС");
      EXPECT_EQ(Text(f, "EditOKATO"), "45286555000");
      EXPECT_EQ(Text(f, "EditYear"), "2011");
      auto *period = static_cast<QComboBox *>(ChildNamed(f, "ComboBoxPeriod"));
      EXPECT_EQ(QtToCp(period->currentText()), "03");
      period->setCurrentIndex(3);
      EXPECT_EQ(f->findChild<QWidget *>(QStringLiteral("CheckBoxR1T31ok")), nullptr);
      Type(f, "EditStrNum", "0101234567");
      Type(f, "EditKod_Podch", "12011");
      Type(f, "EditShifr1", "071");
      ClickButton(f, "BitBtnImport");
      ClickButton(f, "PanelR1T31LxMasterBitBtnAdd");
      Type(f, "EditR1T5s4c5", "10");
      Type(f, "EditR1T5s5c5", "2.5");
      ClickButton(f, "ButtonR1T5s3c2");
      // Sums of decimal texts as computed; the check puts the cell in its form.
      EXPECT_EQ(Text(f, "EditR1T5s3c5"), "12.50");
      ClickButton(f, "BitBtnCheck");
      ClickButton(f, "BitBtnOK");
    });
    MonthBoxesAnswered(User, 12)
        .In("Сообщение") // the import is done
        .Answer(mrOK)
        .In("FormSmall")
        .Then([](QDialog *d) {
          TypeInto(d, "EditName0", "сидоров");
          TypeInto(d, "EditSDate1", "15.03.2011");
          TypeInto(d, "EditMonth1", "1000");
          ClickButton(d, "ButtonCalc");
          ClickButton(d, "BitBtnOK");
        });
    ErrorsKeptThenSaved(User, errors);
  }));
  {
    SCOPED_TRACE("stage: the check's report");
    EXPECT_EQ(errors.find("№№¦Период ¦ Показатели сопоставляемые  ¦  ¦с котор произв. "
                          "сопоставление ¦Результат"),
              0u)
        << errors;
    EXPECT_NE(errors.find("ОШИБКА"), std::string::npos);
    EXPECT_EQ(errors.find("ИСТИНА"), std::string::npos);
    EXPECT_EQ(errors.find("НЕ 10 ЦИФР"), std::string::npos) << errors;
  }
  std::map<std::string, std::string> card;
  {
    SCOPED_TRACE("stage: the record read back");
    ASSERT_FALSE(DocFolder().empty());
    card = MainCard();
    const std::vector<std::pair<const char *, const char *>> keys = {{"StrNum", "0101234567"},
                                                                     {"OKATO", "45286555000"},
                                                                     {"INN", "7707083893"},
                                                                     {"Шифр1", "071"},
                                                                     {"ПЕР", "12"},
                                                                     {"ГОД", "2011"},
                                                                     {"Year", "2011"},
                                                                     {"НКР", "000"},
                                                                     {"T5s3c5", "12.50"},
                                                                     {"T3s1c3", "840000.00"},
                                                                     {"T3s1c4", "70000.00"},
                                                                     {"T3s3c3", "137000.00"},
                                                                     {"T3s5c3", "240000.00"},
                                                                     {"T2s1c1", "1"},
                                                                     // Days added as amounts.
                                                                     {"T2s1c3", "5.00"},
                                                                     {"T2s1c4", "2500.00"},
                                                                     {"T1m1", "Октябрь"}};
    for (const auto &[key, value] : keys)
      EXPECT_EQ(card[key], value) << key;
    for (const char *never : {"R1T31ok", "T2s5c5", "T3s6c3", "T42s1c3"})
      EXPECT_EQ(card.count(never), 0u) << never;
    const std::string main = DocFolder() + "Main.LXB";
    EXPECT_EQ(FixtureCardItems(main, "Основные", "П3_1_Ф"),
              (std::vector<std::string>{"Петров", "СИДОРОВ"}));
    EXPECT_EQ(FixtureCardItems(main, "Основные", "П3_1_Д1"),
              (std::vector<std::string>{"20100601", "20110315"}));
    EXPECT_EQ(DocCardField(DocName, "ДП"), "12 /");
  }
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(ReportWindow).Then([](QDialog *f) {
      for (const auto &[cell, value] : std::vector<std::pair<const char *, const char *>>{
               {"EditR1T5s3c5", "12.50"}, {"EditShifr1", "071"}, {"EditR1T3s5c3", "240000.00"}})
        EXPECT_EQ(Text(f, cell), value) << cell;
      EXPECT_EQ(QtToCp(static_cast<QComboBox *>(ChildNamed(f, "ComboBoxPeriod"))->currentText()),
                "12");
      EXPECT_EQ(static_cast<QTableWidget *>(ChildNamed(f, "ListR1T31"))->rowCount(), 2);
      ClickButton(f, "BitBtnCancel");
    });
  }));
  EXPECT_EQ(MainCard(), card);
  {
    // Opened once more: Доку&мент writes FSS4.RTF without a check, all ten pages whatever the
    // document holds, and hands it to the desktop's opener.
    SCOPED_TRACE("stage: the print as LibreOffice reads it");
    const TOpenerStandIn opener;
    ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
      User.In(ReportWindow).Then([](QDialog *f) {
        ClickButton(f, "BitBtnRtf");
        ClickButton(f, "BitBtnCancel");
      });
    }));
    std::vector<std::string> pages;
    for (int p = 1; p <= 10; ++p)
      pages.push_back(StrPadLeft(StrOfInt(p), '0', 3));
    std::string text;
    PrintRead(opener, pages, "0101234567/0000000000", 21, &text);
    EXPECT_EQ(TOffice::Sheets(DocFolder() + "FSS4.RTF"), int(pages.size()));
    for (const char *shown :
         {"Приложение 1 к Приказу Минздавсоцпазвития России от 28.02.2011 №156н", "840000.00",
          "240000.00", "12.50", "Таблица 4.1", "Таблица 9"})
      EXPECT_NE(text.find(shown), std::string::npos) << shown;
    EXPECT_EQ(OfficeLandscapeSections(TOffice::Flat(DocFolder() + "FSS4.RTF")), 1u);
  }
  {
    // Opened once more: XML-Файл runs the check, goes on past its errors and saves the 0.3
    // file under its prescribed name.
    SCOPED_TRACE("stage: the 0.3 file");
    std::string xmlName;
    ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
      User.In(ReportWindow).Then([](QDialog *f) {
        ClickButton(f, "BitBtnXml");
        ClickButton(f, "BitBtnCancel");
      });
      User.In("Ошибки").Answer(mrOK).In("SpisXml").Then([&](QDialog *w) { XmlSave(w, xmlName); });
    }));
    EXPECT_EQ(xmlName, DocFolder() + "0101234567_2011_12.xml");
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", xmlName}, out), 0) << out;
    const std::string xml = FileBytes(xmlName);
    for (const char *part :
         {"<?F4FORM version=\"0.3\"?>\r\n<F4REPORT>\r\n  <TITLE\r\n    REG_NUM=\"0101234567\"\r\n",
          "    OKATO=\"45286555000\"\r\n", "    QUART_NUM=\"12\"\r\n", "    WRO=\"1201\"\r\n",
          "    S3=\"240000.00\"\r\n", "    S3R1C2=\"2500.00\"\r\n",
          "    <F4INVAL\r\n      LNAME=\"Петров\"\r\n", "      MSEDATEF=\"2012-05-31\"\r\n",
          "      LNAME=\"СИДОРОВ\"\r\n", "  />\r\n</F4REPORT>\r\n"})
      EXPECT_NE(xml.find(part), std::string::npos) << part;
    EXPECT_EQ(xml.find("OKV_S1"), std::string::npos);
  }
  const std::string before = FileBytes(DocFolder() + "Main.LXB");
  {
    SCOPED_TRACE("stage: into the 2012 kind through FssCalc12a.dll, unconverted");
    std::string notice, answer;
    ASSERT_NO_FATAL_FAILURE(KindChangeTo({"FssCalc12a"}, "FssCalc12a", notice, answer));
    EXPECT_EQ(notice, "\rДанные не были преобразованы,\rно \"Вид документа\" "
                      "изменен.\r\rПроверьте правильность заполнения документа!\r");
    EXPECT_EQ(answer, "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\FssCalc12a");
  }
  EXPECT_EQ(FileBytes(DocFolder() + "Main.LXB"), before);
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("FssCalc12a"));
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(ReportWindow).Then([](QDialog *f) {
      // FssCalc12a: its marks beside the values of the keys both forms keep.
      EXPECT_NE(f->findChild<QWidget *>(QStringLiteral("CheckBoxR1T31ok")), nullptr);
      for (const auto &[cell, value] :
           std::vector<std::pair<const char *, const char *>>{{"EditStrNum", "0101234567"},
                                                              {"EditOKATO", "45286555000"},
                                                              {"EditR1T5s3c5", "12.50"},
                                                              {"EditR1T3s5c3", "240000.00"}})
        EXPECT_EQ(Text(f, cell), value) << cell;
      EXPECT_EQ(static_cast<QTableWidget *>(ChildNamed(f, "ListR1T31"))->rowCount(), 2);
      ClickButton(f, "BitBtnCancel");
    });
  }));
}

} // namespace
