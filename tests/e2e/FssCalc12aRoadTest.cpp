// The editor half of the road of Form-4 of 2012: a fresh data folder offers the kind; an
// insurer with its OKATO code; a document of nine months of 2012 opened from the register in
// FssCalc12a: the title typed (the OKATO code from the card), tables 1 to 3 and two disabled
// persons imported from the funds and personnel products, table 2 from the payroll totals, a
// person's certificate edited, the row buttons of tables 1 and 7 pressed, the check's errors
// shown, the document saved past them; the record holds the keys and a ten-item group per
// person. Opened again, all is back. On a road of its own (the register's steps take its last
// document), a 2011 document becomes a 2012 one through FssCalc12a.dll (the 2011 kind's change
// module) and opens here with the values of the keys both forms keep.
#include "tests/e2e/FssRoadSteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const DocName = "4-ФСС за 9 месяцев 2012 года";
const char *const OldName = "Расчет 4-ФСС за 2011 год";

class FssCalc12aRoadTest : public TFssRoadTest {
protected:
  // The products' year 2012 beside the installation: three persons of the funds product, two
  // of them disabled with their personnel cards, and the payroll totals of nine months with a
  // sick pay in August and a maternity benefit in September.
  void ProductsLay() {
    TFssRoadTest::ProductsLay("2012",
                              {{"1", "01", std::vector<std::string>(9, "50000")},
                               {"2",
                                "03",
                                std::vector<std::string>(9, "20000"),
                                {{"ФФ", "Петров"},
                                 {"ФИ", "Петр"},
                                 {"ФО", "Петрович"},
                                 {"иДН", "20110601"},
                                 {"иДК", "20130531"}}},
                               {"3",
                                "03",
                                {"", "", "", "", "", "", "10000", "10000", "10000"},
                                {{"ФФ", "Иванова"},
                                 {"ФИ", "Анна"},
                                 {"ФО", "Сергеевна"},
                                 {"иДН", "20120701"},
                                 {"иДК", "20130630"}}}},
                              "AccrualsDed.LXB",
                              {{8, {{"3", "2", "5", "2500"}, {"1", "2", "", "20000"}}},
                               {9, {{"42", "3", "140", "60000"}}}},
                              9);
  }

  // The insurer with its OKATO code on the card, added and chosen.
  void InsurerWithOkatoChoose() {
    SCOPED_TRACE("stage: the insurer with its OKATO code added and chosen");
    CardAddAndChoose(OrgsWindow, OrgAdd, "e2e-orgs",
                     {{"EditName", "Ромашка"},
                      {"EditUName", "ООО Ромашка"},
                      {"EditINN", "7707083893"},
                      {"EditKPP", "770701001"},
                      {"EditOKATO", "45286555000"}},
                     "BitBtnFirm");
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  }
  // The folder of the document whose kind's pattern is Pattern ("F12a").
  std::string FolderOf(const std::string &Pattern) const {
    for (const std::string &d : OsFolderList(Work + "Data/FSS4/", true, false))
      if (d.starts_with(Pattern))
        return Work + "Data/FSS4/" + d + "/";
    return {};
  }
  static std::string Text(QDialog *F, const char *Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(F, Name))->text());
  }
};

TEST_F(FssCalc12aRoadTest, CalculationImportedSavedAndOpenedAgain) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(ProductsLay());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("FssCalc12a"));
  ASSERT_NO_FATAL_FAILURE(InsurerWithOkatoChoose());
  std::string errors;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In(ReportWindow).Then([&](QDialog *f) {
      SaveScreenshot(f, "e2e-fsscalc12a");
      EXPECT_EQ(QtToCp(f->windowTitle()), "Форма-4 ФСС");
      EXPECT_EQ(Text(f, "EditOKATO"), "45286555000");
      EXPECT_EQ(Text(f, "EditINN"), "7707083893");
      EXPECT_EQ(Text(f, "EditYear"), "2012");
      static_cast<QComboBox *>(ChildNamed(f, "ComboBoxPeriod"))->setCurrentIndex(2);
      Type(f, "EditStrNum", "0101234567");
      Type(f, "EditKod_Podch", "12011");
      Type(f, "EditShifr1", "071");
      ClickButton(f, "BitBtnImport");
      static_cast<QCheckBox *>(ChildNamed(f, "CheckBoxR1T31ok"))->click();
      auto *list = static_cast<QTableWidget *>(ChildNamed(f, "ListR1T31"));
      EXPECT_EQ(list->rowCount(), 2);
      list->selectRow(0);
      ClickButton(f, "PanelR1T31LxMasterBitBtnEdit");
      Type(f, "EditR1T1s2c1d1", "100");
      Type(f, "EditR1T1s2c1d2", "20.5");
      ClickButton(f, "ButtonR1T1s2c2");
      Type(f, "EditR2T7s8c3", "300");
      Type(f, "EditR2T7s14c3", "120");
      ClickButton(f, "ButtonR2T7s15c2");
      ClickButton(f, "BitBtnCheck");
      ClickButton(f, "BitBtnOK");
    });
    MonthBoxesAnswered(User, 9)
        .In("Сообщение") // the import is done
        .Answer(mrOK)
        .In("FormSmall")
        .Then([](QDialog *d) {
          // The first of the list by surname, in capitals as the dialog keeps names: her
          // certificate ends later.
          EXPECT_EQ(QtToCp(static_cast<QLineEdit *>(ChildNamed(d, "EditName0"))->text()),
                    "ИВАНОВА");
          TypeInto(d, "EditSDate2", "31.12.2013");
          ClickButton(d, "BitBtnOK");
        });
    ErrorsKeptThenSaved(User, errors);
  }));
  {
    SCOPED_TRACE("stage: the check's report");
    // Table 3's year against its quarter without the previous period; the registration number
    // beginning with 0 has its ten digits.
    EXPECT_NE(errors.find("Таблица 3. \"Расчет базы"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("НЕ 10 ЦИФР"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("ИСТИНА"), std::string::npos);
  }
  std::map<std::string, std::string> card;
  const std::string folder = FolderOf("F12a");
  {
    SCOPED_TRACE("stage: the record and the register's card read back");
    ASSERT_FALSE(folder.empty());
    card = FixtureCardRead(folder + "Main.LXB", "Основные");
    const std::vector<std::pair<const char *, const char *>> keys = {{"StrNum", "0101234567"},
                                                                     {"OKATO", "45286555000"},
                                                                     {"INN", "7707083893"},
                                                                     {"Шифр1", "071"},
                                                                     {"ПЕР", "09"},
                                                                     {"ГОД", "2012"},
                                                                     {"Year", "2012"},
                                                                     {"НКР", "000"},
                                                                     {"T1s2c3", "120.50"},
                                                                     {"T7s15c3", "180.00"},
                                                                     {"T7s9c3", "0.00"},
                                                                     {"R1T31ok", "1"},
                                                                     {"T3s1c3", "660000.00"},
                                                                     {"T3s1c4", "80000.00"},
                                                                     {"T3s3c3", "0.00"},
                                                                     {"T3s5c3", "210000.00"},
                                                                     {"T2s1c1", "1"},
                                                                     // Days added as amounts.
                                                                     {"T2s1c3", "5.00"},
                                                                     {"T2s1c4", "2500.00"},
                                                                     {"T2s3c3", "140.00"},
                                                                     {"T2s3c4", "60000.00"},
                                                                     {"T1m1", "Июль"},
                                                                     {"T7m3", "Сентябрь"}};
    for (const auto &[key, value] : keys)
      EXPECT_EQ(card[key], value) << key;
    EXPECT_EQ(card.count("T2s5c5"), 0u);
    // The import counts no maternity cases: row 3's count stays empty and is not stored.
    EXPECT_EQ(card.count("T2s3c1"), 0u);
    // One group of ten items a person, in the list's order.
    const std::string main = folder + "Main.LXB";
    EXPECT_EQ(FixtureCardItems(main, "Основные", "П3_1_Ф"),
              (std::vector<std::string>{"ИВАНОВА", "Петров"}));
    EXPECT_EQ(FixtureCardItems(main, "Основные", "П3_1_Д2"),
              (std::vector<std::string>{"20131231", "20130531"}));
    EXPECT_EQ(FixtureCardItems(main, "Основные", "П3_1_У"),
              (std::vector<std::string>{"30000.00", "180000.00"}));
    for (const char *k : {"П3_1_И", "П3_1_О", "П3_1_Д1", "П3_1_у", "П3_1_1", "П3_1_2", "П3_1_3"})
      EXPECT_EQ(FixtureCardItems(main, "Основные", k).size(), 2u) << k;
    EXPECT_EQ(DocCardField(DocName, "ДП"), "09 /");
  }
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(ReportWindow).Then([](QDialog *f) {
      for (const auto &[cell, value] :
           std::vector<std::pair<const char *, const char *>>{{"EditR1T1s2c3", "120.50"},
                                                              {"EditR2T7s15c3", "180.00"},
                                                              {"EditShifr1", "071"},
                                                              {"EditOKATO", "45286555000"},
                                                              {"EditR1T3s5c3", "210000.00"}})
        EXPECT_EQ(Text(f, cell), value) << cell;
      EXPECT_EQ(QtToCp(static_cast<QComboBox *>(ChildNamed(f, "ComboBoxPeriod"))->currentText()),
                "09");
      EXPECT_EQ(static_cast<QTableWidget *>(ChildNamed(f, "ListR1T31"))->rowCount(), 2);
      EXPECT_TRUE(static_cast<QCheckBox *>(ChildNamed(f, "CheckBoxR1T31ok"))->isChecked());
      ClickButton(f, "BitBtnCancel");
    });
  }));
  EXPECT_EQ(FixtureCardRead(folder + "Main.LXB", "Основные"), card);
  // Opened once more: Доку&мент writes FSS4.RTF without a check and hands it to the desktop's
  // opener; XML-Файл runs the check and goes on past its errors; Закрыть while it builds, the
  // file window tells the build was given up and leaves no file; built again, the 0.4 file is
  // saved under its prescribed name.
  const TOpenerStandIn opener;
  const std::string prescribed = folder + "0101234567_2012_09.xml";
  std::string cancelled, xmlName;
  bool fileBeforeSave = true;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(ReportWindow).Then([](QDialog *f) {
      ClickButton(f, "BitBtnRtf");
      ClickButton(f, "BitBtnXml");
      ClickButton(f, "BitBtnXml");
      ClickButton(f, "BitBtnCancel");
    });
    // Закрыть pressed while the file is being built.
    User.In("Ошибки")
        .Answer(mrOK)
        .In("SpisXml")
        .Then([](QDialog *d) {
          auto *w = static_cast<TFormEFFile *>(d);
          w->TimerActivate->stop();
          QTimer::singleShot(0, d, [d] { ClickButton(d, "BitBtnCancel"); });
          w->FileBuild();
        })
        .In("Внимание")
        .Then([&cancelled](QDialog *b) {
          cancelled = BoxText(b);
          b->done(mrCancel);
        });
    User.In("Ошибки").Answer(mrOK).In("SpisXml").Then([&](QDialog *w) {
      fileBeforeSave = OsFileExists(prescribed);
      XmlSave(w, xmlName);
    });
  }));
  {
    SCOPED_TRACE("stage: the 0.4 file, once given up and once saved");
    EXPECT_EQ(cancelled, "\rФормирование сведений ОТМЕНЕНО!\r");
    EXPECT_FALSE(fileBeforeSave);
    EXPECT_EQ(xmlName, prescribed);
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", xmlName}, out), 0) << out;
    const std::string xml = FileBytes(xmlName);
    for (const char *part :
         {"<?F4FORM version=\"0.4\"?>\r\n<F4REPORT>\r\n  <TITLE\r\n    REG_NUM=\"0101234567\"\r\n",
          "    OKATO=\"45286555000\"\r\n", "    QUART_NUM=\"9\"\r\n", "    WRO=\"1201\"\r\n",
          "    S3=\"210000.00\"\r\n", "    T7R34C1=\"180.00\"\r\n",
          "    <F4INVAL\r\n      LNAME=\"ИВАНОВА\"\r\n", "      MSEDATEF=\"2013-12-31\"\r\n",
          "  />\r\n</F4REPORT>\r\n"})
      EXPECT_NE(xml.find(part), std::string::npos) << part;
  }
  {
    SCOPED_TRACE("stage: the print as LibreOffice reads it");
    // The title, tables 1 and 3, the pages of the ticked switches, tables 6 and 7.
    size_t count = 4;
    for (const char *tick :
         {"R1T2ok", "R1T31ok", "R1T4ok", "R1T41ok", "R1T42ok", "R1T43ok", "R1T44ok"})
      count += card.count(tick);
    count += card.count("R2T8ok") || card.count("R2T9ok");
    std::vector<std::string> pages;
    for (size_t p = 1; p <= count; ++p)
      pages.push_back(StrPadLeft(StrOfInt(int(p)), '0', 3));
    std::string text;
    const std::vector<std::string> lines =
        PrintRead(opener, pages, "0101234567/0000000000", 21, &text);
    EXPECT_EQ(TOffice::Sheets(DocFolder() + "FSS4.RTF"), int(pages.size()));
    EXPECT_NE(text.find("Приложение 1 к Приказу Минздавсоцпазвития России от 28.02.2011 №156н"),
              std::string::npos);
    // Table 3.1's first person by her name, table 3's row 5 and table 7's row 15.
    EXPECT_NE(text.find("ИВАНОВА"), std::string::npos);
    EXPECT_EQ(OfficeRunsMissing(lines, {{"Таблица 3.1"}, {"210000.00"}, {"180.00"}}), "");
  }
}

// A 2011 document of the 2011 form's card becomes a 2012 one through FssCalc12a.dll, its
// record untouched, and opens here with the values of the keys both forms keep.
TEST_F(FssCalc12aRoadTest, OlderDocumentTakenIntoThe2012Kind) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("FssCalc11a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  {
    SCOPED_TRACE("stage: a 2011 document with the 2011 form's card");
    ASSERT_NO_FATAL_FAILURE(DocumentMake(OldName));
    const std::string old = FolderOf("F11a");
    ASSERT_FALSE(old.empty());
    ASSERT_TRUE(FundsInitMake(old + "Main.LXB", {{"StrNum", "0101234567"},
                                                 {"T1s1c3", "15.00"},
                                                 {"T3s7c3", "700.00"},
                                                 {"П3_1_Ф", "СИДОРОВ"},
                                                 {"П3_1_У", "5.00"},
                                                 {"R1T31ok", "1"},
                                                 {"Т11", "ключ формы 2011 года"}}));
  }
  const std::string before = FileBytes(FolderOf("F11a") + "Main.LXB");
  {
    SCOPED_TRACE("stage: into the 2012 kind through FssCalc12a.dll");
    std::string notice, answer;
    ASSERT_NO_FATAL_FAILURE(KindChangeTo({"FssCalc12a"}, "FssCalc12a", notice, answer));
    EXPECT_EQ(notice, "\rДанные не были преобразованы,\rно \"Вид документа\" "
                      "изменен.\r\rПроверьте правильность заполнения документа!\r");
    EXPECT_EQ(answer, "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(OldName, "КВ"), "\\ \\FssCalc12a");
  }
  EXPECT_EQ(FileBytes(FolderOf("F11a") + "Main.LXB"), before);
  // The register lists the chosen kind's documents.
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("FssCalc12a"));
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(ReportWindow).Then([](QDialog *f) {
      for (const auto &[cell, value] : std::vector<std::pair<const char *, const char *>>{
               {"EditStrNum", "0101234567"}, {"EditR1T1s1c3", "15.00"}, {"EditR1T3s7c3", "700.00"}})
        EXPECT_EQ(Text(f, cell), value) << cell;
      auto *list = static_cast<QTableWidget *>(ChildNamed(f, "ListR1T31"));
      ASSERT_EQ(list->rowCount(), 1);
      // The surname in column 1, after the row picture's column 0.
      EXPECT_EQ(QtToCp(list->item(0, 1)->text()), "СИДОРОВ");
      ClickButton(f, "BitBtnCancel");
    });
  }));
  EXPECT_EQ(FixtureCardItems(FolderOf("F11a") + "Main.LXB", "Основные", "Т11"),
            std::vector<std::string>{"ключ формы 2011 года"});
}

} // namespace
