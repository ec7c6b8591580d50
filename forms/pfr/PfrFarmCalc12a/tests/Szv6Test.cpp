// The head's personal-record page of PfrFarmCalc12a, hidden in this form: its commands called
// on the window, and its two pack files byte for byte against their golden files, saved under
// the prescribed names and read by xmllint: the SZV-6-1 pack with whole roubles in its
// inventory and the sums as they stand in the record, and the ADV-6-2 inventory naming it.
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/pfr/PfrFarmCalc12a/tests/FormFixture.h"
#include "forms/pfr/common/farm/FarmSzv6.h"
#include "forms/pfr/common/farm/FarmSzv6Rtf.h"
#include "framework/output/LxRtf.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <regex>

namespace pfrfarmcalc12a {
namespace {

using namespace pfrfarm;

class PfrFarm12aSzv6Test : public test::TFormFixture {
protected:
  PfrFarm12aSzv6Test() : TFormFixture("3") {
    Put({{"EditNumPFR", "087-001-000123"},
         {"EditPach", "00003"},
         {"EditYear", "2013"},
         {"EditNamePlatF", "Иванов"},
         {"EditNamePlatI", "Иван"},
         {"EditNamePlatO", "Иванович"},
         {"EditINN", "500100732259"},
         {"EditSNILS", "112-233-445 95"},
         {"EditDatePlat", "10.02.2014"}});
    KhimkiPut();
    // The document's year as the register gave it.
    test::FormHost().Globals().Year = "2013";
  }
  // A fixed text as this form's prints hold it: each letter a hexadecimal escape.
  static std::string Hex(const std::string &Text) {
    std::string r;
    RtfTextHexEscape(Text, r);
    return r;
  }
  void Click(const char *Button) {
    auto *b = qobject_cast<QPushButton *>(Form->Control(Button));
    ASSERT_NE(b, nullptr) << Button;
    b->click();
  }
  // The print of a page's button as it wrote it, once the viewer was started on it.
  std::string ButtonPrinted(const char *Button, const std::string &File) {
    ArgsNoterWrite(Job, "viewer");
    test::FormHost().Globals().Print = Job + "viewer";
    Click(Button);
    EXPECT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Job + "started"); }, 10000)) << File;
    test::FormHost().Globals().Print.clear();
    return FileBytes(Job + File);
  }
  // The file built, saved under its name and compared with the golden file of that name.
  void Compare(pfr::TFormPfrXml &Xml, const std::string &Name) {
    Xml.FileBuild();
    EXPECT_EQ(Xml.FileName, Name);
    Xml.SaveDialogInit();
    ASSERT_TRUE(Xml.FileSaveQuiet());
    EXPECT_EQ(FileBytes(Job + Name),
              FileBytes(SourceFolder() + "/forms/pfr/PfrFarmCalc12a/tests/data/szv6/" + Name));
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", Job + Name}, out), 0) << out;
  }
};

TEST_F(PfrFarm12aSzv6Test, ThePagesCommandsTakeSection1AndThePacksAfterTheCalculations) {
  EXPECT_TRUE(Form->Control("ScrollBox5")->isHidden());
  Form->CellPut("110", "3", "24984.00");
  Form->CellPut("110", "4", "7495.20");
  Form->CellPut("140", "3", "20000.00");
  Form->CellPut("140", "4", "5000.50");
  const struct {
    const char *Button;
    std::vector<std::pair<const char *, const char *>> After;
  } steps[] = {
      {"Button1", {{"EditSN", "24984.00"}, {"EditNN", "7495.20"}}},
      {"Button2", {{"EditSU", "24984.00"}, {"EditNU", "7495.20"}}},
      {"Button3", {{"EditSU", "20000.00"}, {"EditNU", "5000.50"}}},
      {"ButtonPachADV62", {{"EditPachADV62", "00004"}}},
      {"ButtonPachSZV61", {{"EditPachSZV61", "00005"}}},
  };
  for (const auto &s : steps) {
    Click(s.Button);
    for (const auto &[edit, text] : s.After)
      EXPECT_EQ(Form->Text(edit), text) << s.Button << " " << edit;
  }
  // The program's fills are no user's edits.
  EXPECT_FALSE(Form->Modified);
  // A pack number takes five digits at most.
  EXPECT_EQ(Form->Edit("EditPachSZV61")->maxLength(), 5);
}

TEST_F(PfrFarm12aSzv6Test, ThePagesSumsAndCommandsCarryTheirHints) {
  const std::pair<const char *, const char *> hints[] = {
      {"EditSN", "Начислено страховых взносов с начала расчетного периода, страховая часть"},
      {"EditNN", "Начислено страховых взносов с начала расчетного периода, накопительная часть"},
      {"EditSU", "Уплачено с начала расчетного периода, страховая часть"},
      {"EditNU", "Уплачено с начала расчетного периода, накопительная часть"},
      {"BitBtnSZV61Xml", "Формирование XML-файла (СЗВ-6-1)"},
      {"BitBtnADV62Xml", "Формирование XML-файла (АДВ-6-2)"},
      {"BitBtnADV63", "Формирование, просмотр и печать документа"},
      {"BitBtnSZV61", "Формирование, просмотр и печать документа"},
      {"BitBtnADV62", "Формирование, просмотр и печать документа"}};
  for (const auto &[name, hint] : hints) {
    QWidget *w = Form->Control(name);
    ASSERT_NE(w, nullptr) << name;
    EXPECT_EQ(QtToCp(w->toolTip()), hint) << name;
  }
}

TEST_F(PfrFarm12aSzv6Test, TheSzv61FileWaitsForTheCheckTheAdv62FileDoesNot) {
  Put({{"EditNumPFR", ""}});
  std::vector<std::string> boxes;
  User().Then([&boxes](QDialog *b) {
    boxes.push_back(BoxText(b));
    b->done(mrOK);
  });
  Click("BitBtnSZV61Xml");
  EXPECT_EQ(boxes, std::vector<std::string>{"\rНе указан \"Регистрационный номер в ПФР\"!\r"});
  EXPECT_TRUE(Form->isEnabled());
  // The inventory opens its window without a check; the editor waits while it is open.
  bool enabled = true;
  User().In("ADV62Xml").Then([&enabled, this](QDialog *w) {
    enabled = Form->isEnabled();
    w->done(mrCancel);
  });
  Click("BitBtnADV62Xml");
  EXPECT_FALSE(enabled);
  EXPECT_TRUE(Form->isEnabled());
  EXPECT_TRUE(Form->Control("BitBtnADV62Xml")->isEnabled());
}

// The SZV-6-1 window's bar counts the inventory and the head's record, two steps, and its label
// ends at "1/1"; the inventory window's bar takes one step, its label stays at the file's head.
TEST_F(PfrFarm12aSzv6Test, PfrFarmCalc12aPackWindowsCountTheirDocuments) {
  test::Passing(*Form);
  const struct {
    const char *Button, *Window;
    int Maximum, Value;
    const char *Label;
  } cases[] = {{"BitBtnSZV61Xml", "SZV61Xml", 2, 2, "1/1"},
               {"BitBtnADV62Xml", "ADV62Xml", 0, 1, ""}};
  for (const auto &c : cases) {
    // The bar's steps as the build makes them, and the label once the last step's messages run:
    // the ADV-6-2 inventory's step runs none, so nothing is read there.
    std::vector<std::pair<int, int>> steps;
    std::string label;
    User().In(c.Window).Then([&](QDialog *w) {
      auto *file = static_cast<TFormEFFile *>(w);
      QObject::connect(file->GaugeProgress, &QProgressBar::valueChanged, file, [&, file](int v) {
        if (v == 0)
          return;
        steps.emplace_back(v, file->GaugeProgress->maximum());
        QTimer::singleShot(0, file, [&, file] { label = QtToCp(file->LabelProgress->text()); });
      });
      EXPECT_TRUE(QTest::qWaitFor([file] { return !file->Lines.empty(); }, 5000));
      w->done(mrCancel);
    });
    Click(c.Button);
    std::vector<std::pair<int, int>> expected;
    for (int v = 1; v <= c.Value; ++v)
      expected.emplace_back(v, c.Maximum);
    EXPECT_EQ(steps, expected) << c.Window;
    EXPECT_EQ(label, c.Label) << c.Window;
  }
}

TEST_F(PfrFarm12aSzv6Test, TheFullNameIsTheSurnameAloneWithoutTheOtherNames) {
  Put({{"EditNamePlatF", "Иванов"}, {"EditNamePlatI", ""}, {"EditNamePlatO", " "}});
  TSZV61Xml xml(*Form, Szv6Of12a());
  xml.PackNumber = "5";
  xml.FileBuild();
  EXPECT_NE(std::find(xml.Lines.begin(), xml.Lines.end(),
                      "<НаименованиеКраткое>ИВАНОВ</НаименованиеКраткое>"),
            xml.Lines.end());
  EXPECT_NE(std::find(xml.Lines.begin(), xml.Lines.end(), "<Имя></Имя>"), xml.Lines.end());
}

TEST_F(PfrFarm12aSzv6Test, TheSzv61PackWithWholeRoublesInItsInventory) {
  Put({{"EditSN", "1234.40"}, {"EditSU", "1234.40"}, {"EditNN", "370.32"}, {"EditNU", "370.32"}});
  TSZV61Xml xml(*Form, Szv6Of12a());
  xml.PackNumber = "12";
  Compare(xml, "PFR-700-Y-2013-ORG-087-001-000123-DCK-00012-DPT-000000-DCK-00000.XML");
}

TEST_F(PfrFarm12aSzv6Test, TheAdv62InventoryNamesTheSzv61PackAndRoundsTheInsurersLine) {
  Put({{"EditSN", "100.60"},
       {"EditSU", "100.40"},
       {"EditNN", "30.18"},
       {"EditNU", "30.12"},
       {"EditPachADV62", "4"},
       {"EditPachSZV61", "00005"}});
  TADV62Xml xml(*Form, Szv6Of12a());
  Compare(xml, "PFR-700-Y-2013-ORG-087-001-000123-DCK-00004-DPT-000000-DCK-00000.XML");
}

// The inventory runs without the check: a year typed since gives the file's name, while its
// report period keeps the document's year.
TEST_F(PfrFarm12aSzv6Test, PfrFarmCalc12aAdv62ReportsTheDocumentsYearNotTheFieldUnchecked) {
  Put({{"EditYear", "2014"}, {"EditPachADV62", "4"}, {"EditPachSZV61", "5"}});
  TADV62Xml xml(*Form, Szv6Of12a());
  xml.FileBuild();
  EXPECT_EQ(xml.FileName, "PFR-700-Y-2014-ORG-087-001-000123-DCK-00004-DPT-000000-DCK-00000.XML");
  const auto has = [&xml](const std::string &Line) {
    return std::find(xml.Lines.begin(), xml.Lines.end(), Line) != xml.Lines.end();
  };
  EXPECT_TRUE(has("<Год>2013</Год>"));
  EXPECT_FALSE(has("<Год>2014</Год>"));
  EXPECT_TRUE(has("<ИмяФайла>PFR-700-Y-2014-ORG-087-001-000123-DCK-00005-DPT-000000-DCK-00000.XML"
                  "</ИмяФайла>"));
}

// The packs' files take a pack number as a text, trimmed and filled with "0" to five: one that
// is not a plain number (as a card may hold it) is not replaced by its integer.
TEST_F(PfrFarm12aSzv6Test, PfrFarmCalc12aPackFilesPadThePackNumbersText) {
  Put({{"EditPachADV62", "4a"}, {"EditPachSZV61", "12a"}});
  const auto has = [](const pfr::TFormPfrXml &Xml, const std::string &Line) {
    return std::find(Xml.Lines.begin(), Xml.Lines.end(), Line) != Xml.Lines.end();
  };
  const std::string szv61 = "PFR-700-Y-2013-ORG-087-001-000123-DCK-0012a-DPT-000000-DCK-00000.XML";
  TSZV61Xml pack(*Form, Szv6Of12a());
  pack.PackNumber = Form->Text("EditPachSZV61");
  pack.FileBuild();
  EXPECT_EQ(pack.FileName, szv61);
  EXPECT_TRUE(has(pack, "<ИмяФайла>" + szv61 + "</ИмяФайла>"));
  EXPECT_TRUE(has(pack, "<Основной>0012a</Основной>"));
  TADV62Xml inventory(*Form, Szv6Of12a());
  inventory.FileBuild();
  EXPECT_EQ(inventory.FileName,
            "PFR-700-Y-2013-ORG-087-001-000123-DCK-0004a-DPT-000000-DCK-00000.XML");
  EXPECT_TRUE(has(inventory, "<Основной>4a</Основной>"));
  EXPECT_TRUE(has(inventory, "<ИмяФайла>" + szv61 + "</ИмяФайла>"));
  // The printed inventory names the same file, less its extension.
  const std::string print = ButtonPrinted("BitBtnADV62", "ADV62.rtf");
  EXPECT_NE(print.find(szv61.substr(0, szv61.size() - 4)), std::string::npos);
  EXPECT_EQ(print.find(szv61), std::string::npos);
}

TEST_F(PfrFarm12aSzv6Test, ThePrintedAddressPutsTheAbbreviationsOfPlacesBeforeTheirNames) {
  const struct {
    std::vector<std::pair<size_t, const char *>> Parts;
    const char *Line;
  } cases[] = {
      {{{0, "643"},
        {1, "РОССИЯ"},
        {2, "141400"},
        {4, "Московская"},
        {5, "обл"},
        {10, "Химки"},
        {11, "г"},
        {16, "Мира"},
        {17, "ул"},
        {18, "3"},
        {20, "15"}},
       "141400, Московская обл, г Химки, ул Мира, Д. 3, КВ. 15"},
      {{{18, "3"}, {19, "2"}}, "Д. 3, КОРП. 2"},
      {{{10, "Химки"}}, "Химки"},
      {{{7, "Красногорский"}, {8, "р-н"}, {13, "Ильинское"}, {14, "с"}},
       "Красногорский р-н, с Ильинское"},
  };
  for (const auto &c : cases) {
    AddressPut(c.Parts);
    EXPECT_EQ(Szv61AddressLine(*Form), c.Line) << c.Line;
  }
}

TEST_F(PfrFarm12aSzv6Test, TheYearIsMarkedInItsRowOrIn2010s) {
  const struct {
    const char *Year;
    const char *Year2010, *YearBox;
  } cases[] = {{"2010", "X", " "}, {"2011", " ", "X"}, {"2013", " ", "X"}, {" 2010", " ", "X"}};
  for (const auto &c : cases) {
    const TSzv61Marks m = Szv61MarksOf(c.Year);
    EXPECT_EQ(m, (TSzv61Marks{" ", " ", " ", c.YearBox, " ", c.Year2010, "X", "", ""})) << c.Year;
  }
}

TEST_F(PfrFarm12aSzv6Test, TheSzv61DocumentListsTheHeadThenGivesHisForm) {
  test::FormHost().Globals().Year = "2013";
  Put({{"EditSN", "1234.40"}, {"EditSU", "1000.00"}, {"EditNN", "370.32"}, {"EditNU", ""}});
  const std::string rtf = Job + "0001SZV6.rtf";
  ASSERT_TRUE(RtfFileWrite(
      rtf, [this](TRtfPage &Page) { SZV61RtfWrite(*Form, Page, "ФЛ", Szv61MarksOf("2013")); }));
  const std::vector<std::string> lines = OfficeLines(TOffice::Text(rtf));
  EXPECT_EQ(
      OfficeRunsMissing(lines, {{"Список застрахованных лиц, на которых предоставляются сведения",
                                 "Наименование организации:", "Иванов Иван Иванович", "№",
                                 "Фамилия имя отчество", "1", "Иванов Иван Иванович", "ИП"},
                                {"Форма СЗВ-6-1"},
                                {"Регистрационный номер в ПФР", "087-001-000123"},
                                {"Код категории застрахованного лица", "ФЛ"},
                                {"I квартал", "I полугодие", "9 месяцев", "год:", "X"},
                                {"Календарного года", "2013"},
                                {"Тип сведений:", "X", "- исходная"},
                                {"Иванов Иван Иванович", "112-233-445 95",
                                 "141400, Московская обл, г Химки, ул Мира, Д. 3, КВ. 15",
                                 "1234.40", "1000.00", "370.32"},
                                {"(Ф.  И. О)"}}),
      "");
  // The list's sheet, then the head's form.
  EXPECT_EQ(TOffice::Sheets(rtf), 2);
}

TEST_F(PfrFarm12aSzv6Test, TheAdv62InventoryPrintsKopecksAndTheInsurersWholeRoubles) {
  Put({{"EditSN", "1234.5"},
       {"EditSU", "1234.49"},
       {"EditNN", ""},
       {"EditNU", "370.32"},
       {"EditPachSZV61", "7"}});
  const std::string rtf = Job + "ADV62.rtf";
  ASSERT_TRUE(RtfFileWrite(
      rtf, [this](TRtfPage &Page) { ADV62RtfWrite(*Form, Page, Szv61MarksOf("2013")); }));
  const std::vector<std::string> lines = OfficeLines(TOffice::Text(rtf));
  EXPECT_EQ(OfficeRunsMissing(
                lines, {{"Форма АДВ-6-2"},
                        {"ОПИСЬ СВЕДЕНИЙ, передаваемых страхователем в ПФР"},
                        {"Регистрационный номер в ПФР", "087-001-000123"},
                        {"Наименование (краткое)", "Иванов Иван Иванович", "документов", "1"},
                        {"год:", "X"},
                        {"Календарного года", "2013"},
                        {"1", "ФЛ", "1234.50", "1234.49", "0.00", "370.32", "1",
                         "PFR-700-Y-2013-ORG-087-001-000123-DCK-00007-DPT-000000-DCK-00000"},
                        {"Итого по страхователю", "1235", "1234", "0", "370", "1", "1"},
                        {"Сведения о корректирующих (отменяющих) сведениях:"},
                        {"Итого по страхователю"},
                        {"ИП", "Иванов Иван Иванович", "(должность)", "(Ф.  И. О)", "(подпись)"}}),
            "");
  EXPECT_EQ(TOffice::Sheets(rtf), 1);
}

TEST_F(PfrFarm12aSzv6Test, TheAdv63InventoryShowsTheSumsAsTyped) {
  Put({{"EditSN", "1234.5"}, {"EditSU", ""}, {"EditNN", "370.32"}, {"EditNU", "370.32"}});
  TSzv61Marks marks = Szv61MarksOf("2010");
  marks[7] = marks[8] = " ";
  const std::string rtf = Job + "ADV63.rtf";
  ASSERT_TRUE(RtfFileWrite(rtf, [&](TRtfPage &Page) { ADV63RtfWrite(*Form, Page, marks); }));
  const std::vector<std::string> lines = OfficeLines(TOffice::Text(rtf));
  EXPECT_EQ(OfficeRunsMissing(lines, {{"Форма АДВ-6-3"},
                                      {"ОПИСЬ ДОКУМЕНТОВ, передаваемых страхователем в ПФР"},
                                      {"Регистрационный номер в ПФР", "087-001-000123"},
                                      {"Код категории застрахованного лица", "ФЛ"},
                                      {"Календарного года", "2013"},
                                      {"Отчетный период 2010 года: I полугодие", "год:", "X"},
                                      {"Тип сведений:", "X", "- исходная"},
                                      {"Количество документов в пачке"},
                                      {"1"},
                                      {"Всего начислено", "1234.5", "370.32", "370.32"},
                                      {"ИП", "Иванов Иван Иванович", "(должность)"}}),
            "");
  // The year box of the calendar year's row stays blank for 2010: one "X" for the year.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "X"), 2);
  EXPECT_EQ(TOffice::Sheets(rtf), 1);
  // The documents' count alone in font 0 (Times New Roman), its caption in Arial.
  const std::string flat = TOffice::Flat(rtf);
  const std::string bytes = FileBytes(rtf);
  EXPECT_TRUE(std::regex_search(bytes, std::regex(R"(\\f0\\fs20 \r\n1\\cell)")));
  EXPECT_TRUE(OfficeRunStyled(flat, "Количество документов в пачке", "style:font-name=\"Arial\""));
}

// The 2012 ADV-6-3's corner: its four lines are paragraphs of one cell, "от" justified between
// left-aligned neighbours.
TEST_F(PfrFarm12aSzv6Test, PfrFarmCalc12aAdv63CornerJustifiesTheDateLineAlone) {
  const std::string rtf = Job + "ADV63.rtf";
  ASSERT_TRUE(RtfFileWrite(
      rtf, [this](TRtfPage &Page) { ADV63RtfWrite(*Form, Page, Szv61MarksOf("2013")); }));
  const std::string bytes = FileBytes(rtf);
  const size_t at = bytes.find(Hex("Приложение 1 к постановлению Правления"));
  ASSERT_NE(at, std::string::npos);
  const size_t par = bytes.rfind("\\pard", at);
  const std::string cell = bytes.substr(par, bytes.find("\\cell", at) - par);
  EXPECT_TRUE(cell.starts_with("\\pard \\plain \\ql ")) << cell;
  EXPECT_TRUE(cell.ends_with(Hex("Приложение 1 к постановлению Правления") + "\\par \\ql " +
                             Hex("Пенсионного фонда Российской Федерации") + "\\par \\qj " +
                             Hex("от") + "\\par \\ql " + Hex("№")))
      << cell;
  const std::vector<std::string> lines = OfficeLines(TOffice::Text(rtf));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "от"), lines.end());
}

// The 2012 ADV-6-3's corrected period: "I квартал" stands at a right tab stop of 2977 in its
// cell, beside its box, not after two blanks.
TEST_F(PfrFarm12aSzv6Test, TheAdv63CorrectedPeriodSetsItsQuarterAtARightTab) {
  const std::string rtf = Job + "ADV63.rtf";
  ASSERT_TRUE(RtfFileWrite(
      rtf, [this](TRtfPage &Page) { ADV63RtfWrite(*Form, Page, Szv61MarksOf("2013")); }));
  const std::string bytes = FileBytes(rtf);
  const size_t at = bytes.find(Hex("За отчетный период:"));
  ASSERT_NE(at, std::string::npos);
  const size_t par = bytes.rfind("\\pard", at);
  const std::string cell = bytes.substr(par, bytes.find("\\cell", at) - par);
  EXPECT_NE(cell.find("\\tqr\\tx2977"), std::string::npos) << cell;
  EXPECT_NE(cell.find(Hex("За отчетный период:") + "\t" + Hex("I квартал")), std::string::npos)
      << cell;
  const std::vector<std::string> lines = OfficeLines(TOffice::Text(rtf));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "За отчетный период:\tI квартал"), lines.end());
}

// The 2012 ADV-6-3 stands at the top of their rows the cells of its sums table, the count column
// of its documents table and the last column of the electronic representative's rows; the cells
// around them stay centred.
TEST_F(PfrFarm12aSzv6Test, TheAdv63SumsAndTheRepresentativesLastColumnStandAtTheTop) {
  const std::string rtf = Job + "ADV63.rtf";
  ASSERT_TRUE(RtfFileWrite(
      rtf, [this](TRtfPage &Page) { ADV63RtfWrite(*Form, Page, Szv61MarksOf("2013")); }));
  const std::string bytes = FileBytes(rtf);
  // Each cell definition of the rows from the one holding Text on: "edge:t" at the top,
  // "edge:c" centred.
  const auto cells = [&bytes](const std::string &Text, int Rows) {
    std::vector<std::string> out;
    size_t row = bytes.rfind("\\trowd", bytes.find(Hex(Text)));
    for (int i = 0; i < Rows && row != std::string::npos; ++i) {
      const std::string def = bytes.substr(row, bytes.find("\\pard", row) - row);
      const std::regex cell(R"(\\clvertal([tcb])[^]*?\\cellx([0-9]+))");
      for (auto it = std::sregex_iterator(def.begin(), def.end(), cell);
           it != std::sregex_iterator(); ++it)
        out.push_back((*it)[2].str() + ":" + (*it)[1].str());
      row = bytes.find("\\trowd", row + 1);
    }
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(cells("Номер пачки документов, присвоенной страхователем", 4),
            (V{"5556:c", "7824:c", "7958:c", "9659:t", "5556:c", "7824:c", "7958:c", "9659:t",
               "5556:c", "7824:c", "7958:c", "9659:t", "5556:c", "7824:c", "7958:c", "9659:t"}));
  EXPECT_EQ(cells("Наименование входящего документа", 3),
            (V{"7371:c", "9639:t", "7371:c", "9639:t", "7371:c", "9639:t"}));
  EXPECT_EQ(cells("Сумма страховых взносов на страховую часть трудовой пенсии", 3),
            (V{"1862:t", "5804:t", "9746:t", "1862:t", "3833:t", "5804:t", "7775:t", "9746:t",
               "1862:t", "3833:t", "5804:t", "7775:t", "9746:t"}));
}

// The 2012 inventories' titles stand with their letters 1 point apart (ADV-6-2 bold, ADV-6-3
// not); the SZV-6-1 repeats the head row of its list of persons on every sheet and keeps the
// periods' two head rows whole.
TEST_F(PfrFarm12aSzv6Test, TheInventoriesTitlesSpacedAndTheSzv61HeadsKept) {
  const struct {
    const char *File;
    std::function<void(TRtfPage &)> Write;
    const char *Title;
    bool Bold;
  } prints[] = {
      {"ADV62.rtf", [this](TRtfPage &Page) { ADV62RtfWrite(*Form, Page, Szv61MarksOf("2013")); },
       "ОПИСЬ СВЕДЕНИЙ, передаваемых страхователем в ПФР", true},
      {"ADV63.rtf", [this](TRtfPage &Page) { ADV63RtfWrite(*Form, Page, Szv61MarksOf("2013")); },
       "ОПИСЬ ДОКУМЕНТОВ, передаваемых страхователем в ПФР", false},
  };
  for (const auto &p : prints) {
    const std::string rtf = Job + p.File;
    ASSERT_TRUE(RtfFileWrite(rtf, p.Write)) << p.File;
    const std::string bytes = FileBytes(rtf);
    const size_t at = bytes.find(Hex(p.Title));
    ASSERT_NE(at, std::string::npos) << p.File;
    const std::string par = bytes.substr(bytes.rfind("\\pard", at), at - bytes.rfind("\\pard", at));
    EXPECT_NE(par.find("\\expndtw20"), std::string::npos) << p.File << ": " << par;
    // In the style "heading 1", its bold kept or switched off.
    EXPECT_NE(par.find("\\s1\\qc \\sb80\\keepn"), std::string::npos) << p.File << ": " << par;
    EXPECT_NE(par.find(p.Bold ? "{\\b\\f1" : "{\\b0\\f1"), std::string::npos)
        << p.File << ": " << par;
  }
  const std::string rtf = Job + "0001SZV6.rtf";
  ASSERT_TRUE(RtfFileWrite(
      rtf, [this](TRtfPage &Page) { SZV61RtfWrite(*Form, Page, "ФЛ", Szv61MarksOf("2013")); }));
  const std::string bytes = FileBytes(rtf);
  const size_t head = bytes.find(Hex("Фамилия имя отчество"));
  ASSERT_NE(head, std::string::npos);
  const size_t row = bytes.rfind("\\trowd", head);
  EXPECT_NE(bytes.substr(row, head - row).find("\\trhdr"), std::string::npos);
  // The data row under it is no head; it declares the lines around and between its cells, its
  // cells none.
  const size_t next = bytes.find("\\trowd", head);
  const std::string data = bytes.substr(next, bytes.find("\\pard", next) - next);
  EXPECT_EQ(data.find("\\trhdr"), std::string::npos);
  for (const char *row : {"\\trbrdrt\\brdrs", "\\trbrdrh\\brdrs", "\\trbrdrv\\brdrs"})
    EXPECT_NE(data.find(row), std::string::npos) << row;
  EXPECT_EQ(data.find("\\clbrdrt\\brdrs"), std::string::npos) << data;
  EXPECT_EQ(data.find("\\clbrdrl\\brdrs"), std::string::npos) << data;
  // The periods' two head rows are each kept whole on a sheet.
  const size_t periods = bytes.rfind("\\trowd", bytes.find(Hex("Исчисление страхового стажа")));
  const size_t second = bytes.find("\\trowd", periods + 1);
  for (size_t row : {periods, second})
    EXPECT_NE(bytes.substr(row, bytes.find("\\pard", row) - row).find("\\trkeep"),
              std::string::npos);
}

// The pack's three prints place their rows as the forms measure them: each row's left edge and
// its cells' right edges counted from the margin, its cell gap as wide as its offset.
TEST_F(PfrFarm12aSzv6Test, ThePacksPrintsStandOnTheFormsEdgesFromTheMargin) {
  const struct {
    const char *File;
    std::function<void(TRtfPage &)> Write;
    std::vector<std::string> Rows; // "left: edge edge ..."
  } prints[] = {
      {"ADV62.rtf",
       [this](TRtfPage &Page) { ADV62RtfWrite(*Form, Page, Szv61MarksOf("2013")); },
       {"-57: 7293 14695", "-57: 1683 4301 5423 13598 14691", "-57: 3104 11173 14626",
        "-57: 925 1208 2420 2696 3922 4216 4804 5099 11173 14626",
        "-57: 374 1738 4120 6502 7895 14596", "-57: 3062 3196 8327 8461 9595"}},
      {"ADV63.rtf",
       [this](TRtfPage &Page) { ADV63RtfWrite(*Form, Page, Szv61MarksOf("2013")); },
       {"-57: 7106 9695", "-57: 1683 4301 5423 8598 9691", "-57: 3553 7293 9743"}},
      {"0001SZV6.rtf",
       [this](TRtfPage &Page) { SZV61RtfWrite(*Form, Page, "ФЛ", Szv61MarksOf("2013")); },
       {"-108: 426 10081", "-108: 3544 6521 10065", "-57: 7293 9695",
        "-57: 1808 4344 5457 8611 9695", "-108: 1496 2079 4461",
        // The insurer's rows' spacers: the rule under the name repeated, the last one's edges.
        "-57: 2420 9537", "-57: 4120 4414 5002 6184 9537"}},
  };
  for (const auto &p : prints) {
    const std::string rtf = Job + p.File;
    ASSERT_TRUE(RtfFileWrite(rtf, p.Write)) << p.File;
    std::vector<std::string> rows;
    // The left edge and the cells' edges; the cell gap as wide as the row stands off the margin.
    for (const std::string &r : RtfRowPlaces(FileBytes(rtf))) {
      const std::string left = r.substr(0, r.find(' '));
      EXPECT_EQ("-" + r.substr(r.find(' ') + 1, r.find(':') - r.find(' ') - 1), left)
          << p.File << " " << r;
      rows.push_back(left + r.substr(r.find(':')));
    }
    for (const std::string &want : p.Rows)
      EXPECT_NE(std::find(rows.begin(), rows.end(), want), rows.end()) << p.File << " " << want;
  }
}

TEST_F(PfrFarm12aSzv6Test, APrintFileHeldByAnotherOpenerIsReportedAndNotShown) {
  ArgsNoterWrite(Job, "viewer");
  test::FormHost().Globals().Print = Job + "viewer";
  // The inventory needs no check: shown at once.
  Click("BitBtnADV62");
  EXPECT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Job + "started"); }, 10000));
  EXPECT_EQ(FileBytes(Job + "started"), Job + "ADV62.rtf\n");
  ASSERT_TRUE(OsFileDelete(Job + "started"));
  // The file held by another opener.
  TOsFile holder;
  ASSERT_TRUE(holder.OpenRead(Job + "ADV62.rtf"));
  std::string box;
  User().In("Внимание!").Then([&box](QDialog *d) {
    box = BoxText(d);
    d->done(mrCancel);
  });
  Click("BitBtnADV62");
  EXPECT_EQ(box, "\rОшибка создания файла:\r" + Job + "ADV62.rtf\rФайл занят другой программой.\r");
  EXPECT_FALSE(OsFileExists(Job + "started"));
  EXPECT_TRUE(Form->isEnabled());
  test::FormHost().Globals().Print.clear();
}

// The inventory without the check prints the INN, the year and the sums as typed, blanks kept;
// a blank before "2010" still marks the 2010 row's box, not the calendar year's.
TEST_F(PfrFarm12aSzv6Test, PfrFarmCalc12aAdv62TakesTheYearAndInnAsTyped) {
  ArgsNoterWrite(Job, "viewer");
  test::FormHost().Globals().Print = Job + "viewer";
  Put({{"EditYear", " 2010"}, {"EditINN", " 500100732259 "}, {"EditSN", " 1234.5"}});
  Click("BitBtnADV62");
  EXPECT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Job + "started"); }, 10000));
  const std::string rtf = Job + "ADV62.rtf";
  EXPECT_EQ(OfficeRunsMissing(OfficeLines(TOffice::Text(rtf)),
                              {{"9 месяцев", "год:", "Календарного года", "2010",
                                "Отчетный период 2010 года: I полугодие", "год:", "X",
                                "Сведения об исходных сведениях:"},
                               {"ФЛ", "1234.50"}}),
            "");
  const std::string bytes = FileBytes(rtf);
  for (const char *typed : {"\r\n 500100732259 \\cell", "\r\n 2010\\cell"})
    EXPECT_NE(bytes.find(typed), std::string::npos) << typed;
  test::FormHost().Globals().Print.clear();
}

// A year pasted with blanks around it: the check takes the document's year trimmed, so the
// SZV-6-1 prints "2013" in its year cell and the member's 2013 period passes.
TEST_F(PfrFarm12aSzv6Test, PfrFarmCalc12aSzv61PrintsTheYearTheCheckTookTrimmed) {
  ArgsNoterWrite(Job, "viewer");
  test::FormHost().Globals().Print = Job + "viewer";
  test::Passing(*Form);
  Form->TextPut("EditPachSZV61", "7");
  Form->TextPut("EditYear", " 2013 ");
  Click("BitBtnSZV61");
  ASSERT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Job + "started"); }, 10000));
  test::FormHost().Globals().Print.clear();
  EXPECT_EQ(test::FormHost().Globals().Year, "2013");
  const std::string bytes = FileBytes(Job + "0007SZV6.rtf");
  EXPECT_NE(bytes.find("\r\n2013\\cell"), std::string::npos);
  EXPECT_EQ(bytes.find(" 2013"), std::string::npos);
}

// A value holding "{", "}" or "\\" is written with a backslash before each; its Cyrillic letters
// stay single bytes, in each of the pack's three prints.
TEST_F(PfrFarm12aSzv6Test, PfrFarmCalc12aPackPrintsEscapeTheirValues) {
  Put({{"EditNamePlatF", "Ива{нов}"}, {"EditINN", "5001\\007"}});
  TSzv61Marks marks = Szv61MarksOf("2013");
  const std::pair<const char *, std::function<void(TRtfPage &)>> prints[] = {
      {"0001SZV6.rtf", [&](TRtfPage &Page) { SZV61RtfWrite(*Form, Page, "ФЛ", marks); }},
      {"ADV62.rtf", [&](TRtfPage &Page) { ADV62RtfWrite(*Form, Page, marks); }},
      {"ADV63.rtf", [&](TRtfPage &Page) { ADV63RtfWrite(*Form, Page, marks); }}};
  for (const auto &[file, write] : prints) {
    ASSERT_TRUE(RtfFileWrite(Job + file, write)) << file;
    const std::string bytes = FileBytes(Job + file);
    EXPECT_NE(bytes.find("Ива\\{нов\\} Иван Иванович"), std::string::npos) << file;
    EXPECT_NE(bytes.find("5001\\\\007"), std::string::npos) << file;
    EXPECT_EQ(OfficeRunsMissing(OfficeLines(TOffice::Text(Job + file)),
                                {{"Ива{нов} Иван Иванович"}, {"ИНН", "5001\\007"}}),
              "")
        << file;
  }
}

// The pack's prints of the page: the SZV-6-1 and the ADV-6-3 inventory only after the check has
// passed, the SZV-6-1 file named by its pack in four digits (the last four of five), each shown by
// the viewer and the editor enabled again.
TEST_F(PfrFarm12aSzv6Test, PfrFarmCalc12aPackPrintsWaitForTheCheckAndNameTheirFiles) {
  ArgsNoterWrite(Job, "viewer");
  test::FormHost().Globals().Print = Job + "viewer";
  test::Passing(*Form);
  Form->TextPut("EditOGRNIP", "");
  Form->TextPut("EditPachSZV61", "7");
  for (const char *button : {"BitBtnSZV61", "BitBtnADV63"}) {
    std::string box;
    User().In("Внимание").Then([&box](QDialog *d) {
      box = BoxText(d);
      d->done(mrOK);
    });
    Click(button);
    EXPECT_EQ(box, "\rНе указан \"ОГРН\"!\r") << button;
    EXPECT_FALSE(OsFileExists(Job + "0007SZV6.rtf") || OsFileExists(Job + "ADV63.rtf")) << button;
    EXPECT_FALSE(OsFileExists(Job + "started")) << button;
  }
  Form->TextPut("EditOGRNIP", "304500116000157");
  const struct {
    const char *Button, *Pack, *File;
  } prints[] = {{"BitBtnSZV61", "7", "0007SZV6.rtf"},
                {"BitBtnSZV61", "12345", "2345SZV6.rtf"},
                {"BitBtnADV63", "7", "ADV63.rtf"}};
  for (const auto &p : prints) {
    Form->TextPut("EditPachSZV61", p.Pack);
    Click(p.Button);
    EXPECT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Job + "started"); }, 10000)) << p.File;
    EXPECT_EQ(FileBytes(Job + "started"), Job + p.File + "\n");
    ASSERT_TRUE(OsFileDelete(Job + "started"));
    EXPECT_TRUE(Form->isEnabled() && Form->Control(p.Button)->isEnabled()) << p.File;
  }
  test::FormHost().Globals().Print.clear();
}

// The page's three prints as their buttons write them: the form's own texts as hexadecimal
// escapes of their codes, the values (the head's name, his address) as single bytes.
TEST_F(PfrFarm12aSzv6Test, PfrFarmCalc12aPackPrintsHoldTheirTextsAsEscapes) {
  ArgsNoterWrite(Job, "viewer");
  test::FormHost().Globals().Print = Job + "viewer";
  test::Passing(*Form);
  Form->TextPut("EditPachSZV61", "1");
  const struct {
    const char *Button, *File, *Fixed, *Value;
  } prints[] = {
      {"BitBtnSZV61", "0001SZV6.rtf", "Список застрахованных лиц", "Иванов Иван Иванович"},
      {"BitBtnSZV61", "0001SZV6.rtf", "Дата __________________", "г Химки"},
      {"BitBtnADV62", "ADV62.rtf", "Дата __________________", "Иванов Иван Иванович"},
      {"BitBtnADV63", "ADV63.rtf", "Дата __________________", "Иванов Иван Иванович"},
      // The inventories' category and position are values too.
      {"BitBtnADV62", "ADV62.rtf", "Итого по страхователю", "ФЛ"},
      {"BitBtnADV62", "ADV62.rtf", "(должность)", "ИП"},
      {"BitBtnADV63", "ADV63.rtf", "Код категории застрахованного лица", "ФЛ"},
      {"BitBtnADV63", "ADV63.rtf", "(должность)", "ИП"},
  };
  for (const auto &p : prints) {
    Click(p.Button);
    EXPECT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Job + "started"); }, 10000)) << p.File;
    ASSERT_TRUE(OsFileDelete(Job + "started"));
    const std::string rtf = FileBytes(Job + p.File);
    EXPECT_NE(rtf.find(Hex(p.Fixed)), std::string::npos) << p.File << ": " << p.Fixed;
    EXPECT_EQ(rtf.find(p.Fixed), std::string::npos) << p.File << ": " << p.Fixed;
    EXPECT_NE(rtf.find(p.Value), std::string::npos) << p.File << ": " << p.Value;
  }
  // The document's title too.
  EXPECT_NE(FileBytes(Job + "0001SZV6.rtf").find("{\\title " + Hex("Приложение 1") + "}"),
            std::string::npos);
  test::FormHost().Globals().Print.clear();
}

// The ADV-6-2 inventory declares MS Mincho beside the three Latin faces and the styles "heading 1"
// and "Plain Text"; its title stands in "heading 1"; the requisites' first two rows follow each
// other without a gap; the period marks in the requisites' 10 pt.
TEST_F(PfrFarm12aSzv6Test, PfrFarmCalc12aAdv62TitleInHeading1AndMarksInTheRequisitesSize) {
  const std::string rtf = Job + "ADV62.rtf";
  ASSERT_TRUE(RtfFileWrite(
      rtf, [this](TRtfPage &Page) { ADV62RtfWrite(*Form, Page, Szv61MarksOf("2013")); }));
  const std::string bytes = FileBytes(rtf);
  const std::string head = bytes.substr(0, bytes.find("\\pard"));
  for (const char *declared : {"{\\f11\\froman\\fcharset128", "heading 1;", "Plain Text;"})
    EXPECT_NE(head.find(declared), std::string::npos) << declared;
  const size_t title = bytes.find(Hex("ОПИСЬ СВЕДЕНИЙ, передаваемых страхователем в ПФР"));
  ASSERT_NE(title, std::string::npos);
  const std::string par =
      bytes.substr(bytes.rfind("\\pard", title), title - bytes.rfind("\\pard", title));
  EXPECT_NE(par.find("\\s1\\qc \\sb80\\keepn"), std::string::npos) << par;
  EXPECT_NE(par.find("\\b\\f1\\fs24\\expndtw20"), std::string::npos) << par;
  // From "Реквизиты страхователя:" to the next row, no paragraph between.
  const size_t first = bytes.find(Hex("Реквизиты страхователя:"));
  const size_t row = bytes.find("\\row", first), next = bytes.find("\\trowd", first);
  ASSERT_NE(next, std::string::npos);
  EXPECT_EQ(bytes.substr(row, next - row).find("\\par "), std::string::npos);
  // The year's mark: the box after "год:" of the calendar-year row, 10 pt.
  const size_t year = bytes.find(Hex("год:"));
  const size_t mark = bytes.find("X\\cell", year);
  ASSERT_NE(mark, std::string::npos);
  EXPECT_NE(
      bytes.substr(bytes.rfind("\\pard", mark), mark - bytes.rfind("\\pard", mark)).find("\\fs20"),
      std::string::npos);
}

// The ADV-6-3 inventory's head: the far-east face, "heading 1", "Plain Text" and "footer", tab
// stops every 709; the representative's rows, their 2 pt row too, on the same four edges.
TEST_F(PfrFarm12aSzv6Test, PfrFarmCalc12aAdv63HeadAndTheRepresentativesRows) {
  const std::string rtf = Job + "ADV63.rtf";
  ASSERT_TRUE(RtfFileWrite(
      rtf, [this](TRtfPage &Page) { ADV63RtfWrite(*Form, Page, Szv61MarksOf("2013")); }));
  const std::string bytes = FileBytes(rtf);
  const std::string head = bytes.substr(0, bytes.find("\\pard"));
  for (const char *declared : {"{\\f11\\froman\\fcharset128", "heading 1;", "Plain Text;",
                               "\\s17\\ql \\tqc\\tx4153\\tqr\\tx8306", "footer;", "\\deftab709"})
    EXPECT_NE(head.find(declared), std::string::npos) << declared;
  const std::vector<std::string> rows = RtfRowPlaces(bytes);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "-57 57: 5556 7824 7958 9659"), 4);
}

// The SZV-6-1 document declares the form's own head: MS Mincho upright and vertical as fonts 11
// and 36 beside Times New Roman, Arial and Courier New, the script variants of the three from
// 51, 61 and 71, the heading and plain-text styles, the page at 148 per cent, and the form's
// title, times and counts in its information group.
TEST_F(PfrFarm12aSzv6Test, PfrFarmCalc12aSzv61HeadDeclaresItsFontsStylesAndScale) {
  const std::string rtf = Job + "0001SZV6.rtf";
  ASSERT_TRUE(RtfFileWrite(
      rtf, [this](TRtfPage &Page) { SZV61RtfWrite(*Form, Page, "ФЛ", Szv61MarksOf("2013")); }));
  const std::string text = FileBytes(rtf);
  const std::string head = text.substr(0, text.find("\\pard"));
  for (const char *declared : {"\\rtf1\\ansi\\ansicpg1251\\uc1\\deff0",
                               "{\\f0\\froman\\fcharset204",
                               "{\\f1\\fswiss\\fcharset204",
                               "{\\f2\\fmodern\\fcharset204\\fprq1",
                               "{\\f11\\froman\\fcharset128\\fprq1",
                               "MS Mincho",
                               "{\\f36\\fmodern\\fcharset128",
                               "@MS Mincho;",
                               "{\\f51\\froman\\fcharset0",
                               "{\\f49\\froman\\fcharset238",
                               "{\\f57\\froman\\fcharset163",
                               "{\\f61\\fswiss\\fcharset0",
                               "{\\f67\\fswiss\\fcharset163",
                               "{\\f71\\fmodern\\fcharset0",
                               "{\\f77\\fmodern\\fcharset163",
                               "\\red255\\green255\\blue255;}",
                               "\\s3\\ql \\sb240\\sa60\\keepn\\outlinelevel2\\b\\f1\\fs26",
                               "heading 3;",
                               "\\s15\\qj \\fi567\\sb120\\f2\\fs20 \\sbasedon0",
                               "Plain Text;",
                               "\\cs16",
                               "Plain Text Char;",
                               "\\fs24\\lang1049",
                               "\\margt540\\margb1134",
                               "\\viewscale148"})
    EXPECT_NE(head.find(declared), std::string::npos) << declared;
  // The information group: the title in escapes, the form's times and its counts.
  EXPECT_NE(head.find("{\\info{\\title \\'cf\\'f0\\'e8\\'eb\\'ee\\'e6\\'e5\\'ed\\'e8\\'e5 1}"
                      "{\\creatim\\yr2010\\mo6\\dy24\\hr16\\min45}"
                      "{\\revtim\\yr2010\\mo7\\dy6\\hr9\\min45}{\\version10}{\\edmins114}"
                      "{\\nofpages2}{\\nofwords274}{\\nofchars1563}{\\nofcharsws1834}"
                      "{\\vern24689}}"),
            std::string::npos);
  // No script variants under the calculation print's numbers.
  EXPECT_EQ(head.find("{\\f182"), std::string::npos);
  EXPECT_EQ(head.find("{\\f192"), std::string::npos);
}

// The ADV-6-2 inventory as its button writes it: both tables' totals captioned on the left,
// 8 pt under the initial information and 10 pt under the corrective.
TEST_F(PfrFarm12aSzv6Test, PfrFarmCalc12aAdv62TotalsCaptionedOnTheLeft) {
  const std::string rtf = ButtonPrinted("BitBtnADV62", "ADV62.rtf");
  const std::string caption = Hex("Итого по страхователю");
  const char *const formats[] = {"\\fs16 ", "\\fs20 "};
  size_t at = 0;
  for (const char *format : formats) {
    at = rtf.find(caption, at + 1);
    ASSERT_NE(at, std::string::npos) << format;
    const size_t par = rtf.rfind("\\pard", at);
    const std::string start = rtf.substr(par, at - par);
    EXPECT_EQ(start.find("\\qc "), std::string::npos) << start;
    EXPECT_NE(start.find("\\ql "), std::string::npos) << start;
    EXPECT_NE(start.find(format), std::string::npos) << start;
  }
  EXPECT_EQ(rtf.find(caption, at + 1), std::string::npos);
}
} // namespace
} // namespace pfrfarmcalc12a
