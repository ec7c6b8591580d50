// The head's personal-record page of PfrFarmCalc10a, shown in this form: its commands, and its
// two pack files byte for byte against their golden files, saved under the prescribed names
// and read by xmllint: the SZV-6-1 pack with the head's periods of section 2.1 before, inside
// and after 2010 and one without an end (the replaced end logged), and the ADV-6-2 inventory
// with its three lines in two decimals and whole roubles; its three printed forms read
// through the office program.
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/pfr/PfrFarmCalc10a/tests/FormFixture.h"
#include "forms/pfr/common/farm/FarmSzv6.h"
#include "forms/pfr/common/farm/FarmSzv6Rtf.h"
#include "framework/output/LxRtf.h"
#include "platform/os/OsFile.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace pfrfarmcalc10a {
namespace {

using namespace pfrfarm;

class PfrFarm10aSzv6Test : public test::TFormFixture {
protected:
  PfrFarm10aSzv6Test() {
    Put({{"EditNumPFR", "087-001-000123"},
         {"EditPach", "00001"},
         {"EditYear", "2010"},
         {"EditNamePlatF", "Сидоров"},
         {"EditNamePlatI", "Семен"},
         {"EditNamePlatO", "Семенович"},
         {"EditINN", "500100732259"},
         {"EditSNILS", "112-233-445 95"},
         {"EditDatePlat", "14.02.2011"}});
    KhimkiPut();
    // The document's year as the check leaves it.
    test::FormHost().Globals().Year = "2010";
  }
  // A fixed text as the inventories hold it: each letter a hexadecimal escape.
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
  // "АДВ-6-2" pressed with the viewer set: the file it wrote and handed to the viewer.
  std::string Adv62Printed() {
    test::FormHost().Globals().Print = Job + "viewer";
    Click("BitBtnADV62");
    EXPECT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Job + "started"); }, 10000));
    EXPECT_TRUE(OsFileDelete(Job + "started"));
    test::FormHost().Globals().Print.clear();
    return FileBytes(Job + "ADV62.rtf");
  }
  // Line and column of a control on the page's grid; -1, -1 when it is not there.
  std::pair<int, int> Place(const char *Name) {
    QWidget *w = Form->Control(Name);
    auto *grid = qobject_cast<QGridLayout *>(Form->Control("EditSN")->parentWidget()->layout());
    int row = -1, column = -1, rows = 0, columns = 0;
    if (w && grid && grid->indexOf(w) >= 0)
      grid->getItemPosition(grid->indexOf(w), &row, &column, &rows, &columns);
    return {row, column};
  }
  void Compare(pfr::TFormPfrXml &Xml, const std::string &Name) {
    Xml.FileBuild();
    EXPECT_EQ(Xml.FileName, Name);
    Xml.SaveDialogInit();
    ASSERT_TRUE(Xml.FileSaveQuiet());
    EXPECT_EQ(FileBytes(Job + Name),
              FileBytes(SourceFolder() + "/forms/pfr/PfrFarmCalc10a/tests/data/szv6/" + Name));
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", Job + Name}, out), 0) << out;
  }
};

TEST_F(PfrFarm10aSzv6Test, ThePageIsShownAndItsCommandsTakeRow110) {
  EXPECT_FALSE(Form->Control("ScrollBox5")->isHidden());
  // The 2010 form offers the three printed forms.
  for (const char *print : {"BitBtnADV63", "BitBtnSZV61", "BitBtnADV62"})
    EXPECT_NE(Form->Control(print), nullptr) << print;
  Form->CellPut("110", "3", "8660.00");
  Form->CellPut("110", "4", "0.00");
  Click("Button1");
  Click("Button2");
  Click("ButtonPachADV62");
  Click("ButtonPachSZV61");
  EXPECT_EQ(Form->Text("EditSN"), "8660.00");
  EXPECT_EQ(Form->Text("EditSU"), "8660.00");
  EXPECT_EQ(Form->Text("EditNU"), "0.00");
  EXPECT_EQ(Form->Text("EditPachADV62"), "00002");
  EXPECT_EQ(Form->Text("EditPachSZV61"), "00003");
}

// The 2010 page sets its sums in two columns under "Страховая" and "Накопительная", the accrued
// line with "Начислено (110)" on its left and ">> Уплачено" on its right, the paid one under it
// with "Уплачено (140)".
TEST_F(PfrFarm10aSzv6Test, TheSumsOf2010StandUnderTheirColumnCaptions) {
  const auto place = [this](const char *Name) { return Place(Name); };
  for (const auto &[name, caption] :
       {std::pair{"LabelSZV6S", "Страховая"}, std::pair{"LabelSZV6N", "Накопительная"}}) {
    auto *label = qobject_cast<QLabel *>(Form->Control(name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(QtToCp(label->text()), caption);
  }
  const auto [capRow, insurance] = place("LabelSZV6S");
  const auto [capRow2, funded] = place("LabelSZV6N");
  EXPECT_EQ(capRow, capRow2);
  EXPECT_LT(insurance, funded);
  const auto [accrued, sn] = place("EditSN");
  const auto [paid, su] = place("EditSU");
  EXPECT_GT(accrued, capRow);
  EXPECT_EQ(paid, accrued + 1);
  EXPECT_EQ(sn, insurance);
  EXPECT_EQ(su, insurance);
  EXPECT_EQ(place("EditNN"), std::pair(accrued, funded));
  EXPECT_EQ(place("EditNU"), std::pair(paid, funded));
  const auto [b1Row, b1Column] = place("Button1");
  const auto [b2Row, b2Column] = place("Button2");
  const auto [b3Row, b3Column] = place("Button3");
  EXPECT_EQ(b1Row, accrued);
  EXPECT_LT(b1Column, insurance);
  EXPECT_EQ(b2Row, accrued);
  EXPECT_GT(b2Column, funded);
  EXPECT_EQ(b3Row, paid);
  EXPECT_LT(b3Column, insurance);
  EXPECT_EQ(QtToCp(qobject_cast<QPushButton *>(Form->Control("Button3"))->text()),
            "Уплачено (140)");
  // No sum carries a caption of its own.
  for (const char *label : {"LabelSN", "LabelNN", "LabelSU", "LabelNU"})
    EXPECT_EQ(Form->Control(label), nullptr) << label;
}

// Each pack number's line holds its own commands: "Пачка АДВ-6-2" on the left of EditPachADV62,
// then the print "АДВ-6-2" and "Файл (АДВ-6-2)"; "Пачка СЗВ-6-1" on the left of EditPachSZV61,
// then the prints "АДВ-6-3" and "СЗВ-6-1" and "Файл (СЗВ-6-1)", each after the one before. The
// button names its field: no caption of its own stands beside a pack number.
TEST_F(PfrFarm10aSzv6Test, EachPackNumbersCommandsStandOnItsLine) {
  const std::vector<std::vector<const char *>> lines = {
      {"ButtonPachADV62", "EditPachADV62", "BitBtnADV62", "BitBtnADV62Xml"},
      {"ButtonPachSZV61", "EditPachSZV61", "BitBtnADV63", "BitBtnSZV61", "BitBtnSZV61Xml"}};
  for (QLabel *label : Form->Control("ScrollBox5")->findChildren<QLabel *>()) {
    const std::string text = QtToCp(label->text());
    EXPECT_EQ(text.find("Номер пачки"), std::string::npos) << text;
  }
  for (const std::vector<const char *> &line : lines) {
    const auto [row, first] = Place(line[0]);
    ASSERT_GE(row, 0) << line[0];
    int column = first;
    for (size_t i = 1; i < line.size(); ++i) {
      const auto [at, next] = Place(line[i]);
      EXPECT_EQ(at, row) << line[i];
      EXPECT_GT(next, column) << line[i];
      column = next;
    }
  }
}

TEST_F(PfrFarm10aSzv6Test, TheSzv61PackWithTheHeadsPeriodsOf2010) {
  Put({{"EditSN", "8660.00"},
       {"EditSU", "8659.50"},
       {"EditNN", "0.00"},
       {"EditNU", "0.49"},
       {"EditPachSZV61", "3"}});
  TRowStore &p = Form->List(ListPeriods).Store();
  p.Add({"20090601", "20100331"});
  p.Add({"20100501", "20100731"});
  p.Add({"20100901", ""});
  p.Add({"20101101", "20110228"});
  TSZV61Xml xml(*Form, Szv6Of10a());
  xml.PackNumber = Form->Text("EditPachSZV61");
  test::FormHost().LogDefine();
  test::FormHost().LogEnable();
  Compare(xml, "PFR-700-Y-2010-ORG-087-001-000123-DCK-00003-DPT-000000-DCK-00000.XML");
  test::FormHost().LogDisable();
  const std::string log = LogText();
  EXPECT_NE(log.find("   Конец стажа  заменен на 20101231"), std::string::npos);
  EXPECT_NE(log.find("   Конец стажа 20110228 заменен на 20101231"), std::string::npos);
  EXPECT_EQ(log.find("Конец стажа 20100331"), std::string::npos);
}

TEST_F(PfrFarm10aSzv6Test, TheAdv62InventoryInDecimalsAndWholeRoubles) {
  Put({{"EditSN", "1234.5"},
       {"EditSU", "1000"},
       {"EditNN", ""},
       {"EditNU", "0.005"},
       {"EditPachADV62", "00002"},
       {"EditPachSZV61", "00003"}});
  TADV62Xml xml(*Form, Szv6Of10a());
  Compare(xml, "PFR-700-Y-2010-ORG-087-001-000123-DCK-00002-DPT-000000-DCK-00000.XML");
}

// The ADV-6-2 inventory comes without the check, so what the head typed reaches it unchanged:
// INN and date with their blanks, and the pack number as typed in "Основной" while the file's
// own name takes it trimmed and filled to five digits.
TEST_F(PfrFarm10aSzv6Test, PfrFarmCalc10aAdv62XmlTakesItsFieldsAsTyped) {
  Put({{"EditINN", " 500100732259 "}, {"EditDatePlat", "14.02.2011 "}, {"EditPachADV62", "4 "}});
  TADV62Xml xml(*Form, Szv6Of10a());
  xml.FileBuild();
  EXPECT_EQ(xml.FileName, "PFR-700-Y-2010-ORG-087-001-000123-DCK-00004-DPT-000000-DCK-00000.XML");
  const auto count = [&xml](const std::string &Line) {
    return std::count(xml.Lines.begin(), xml.Lines.end(), Line);
  };
  // In the pack's inventory and again for the insurer.
  EXPECT_EQ(count("<ИНН> 500100732259 </ИНН>"), 2);
  EXPECT_EQ(count("<Основной>4 </Основной>"), 1);
  EXPECT_EQ(count("<ДатаСоставления>14.02.2011 </ДатаСоставления>"), 1);
  EXPECT_EQ(count("<ДатаЗаполнения>14.02.2011 </ДатаЗаполнения>"), 1);
}

// Messages run while a pack file is built only where its label changes: after "Заголовок
// файла" and, for SZV-6-1, after its record ("1/1"); never after the inventory. A message
// posted while the first run is handled comes in at the next run.
TEST_F(PfrFarm10aSzv6Test, PfrFarmCalc10aPackFilesLetMessagesInOnlyAtTheirLabels) {
  Put({{"EditPachADV62", "00002"}, {"EditPachSZV61", "00003"}});
  struct TProbe : QObject {
    TFormEFFile *Xml = nullptr;
    std::vector<size_t> Seen;
    bool event(QEvent *E) override {
      if (E->type() != QEvent::User)
        return QObject::event(E);
      Seen.push_back(Xml->Lines.size());
      if (Seen.size() == 1)
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
      return true;
    }
  };
  const auto run = [](TFarmPackXml &Xml) {
    TProbe probe;
    probe.Xml = &Xml;
    QCoreApplication::postEvent(&probe, new QEvent(QEvent::User));
    Xml.FileBuild();
    const std::vector<size_t> seen = probe.Seen;
    const size_t built = Xml.Lines.size();
    QCoreApplication::processEvents();
    return std::pair{seen, built};
  };
  {
    TADV62Xml xml(*Form, Szv6Of10a());
    const auto [seen, built] = run(xml);
    // Only the label's run, before any line.
    EXPECT_EQ(seen, std::vector<size_t>{0});
    EXPECT_GT(built, 0u);
  }
  {
    TSZV61Xml xml(*Form, Szv6Of10a());
    xml.PackNumber = "00003";
    const auto [seen, built] = run(xml);
    // The label's run and the record's, the record then standing before the last two lines.
    EXPECT_EQ(seen, (std::vector<size_t>{0, built - 2}));
  }
}

// The printed form's period rows: an end after the year becomes its last day unlogged, one
// before the year or none is logged; the dates as day.month.year.
TEST_F(PfrFarm10aSzv6Test, TheSzv61PrintGivesTheHeadsPeriodsInsideThe2010Year) {
  Put({{"EditSN", "8660.00"}, {"EditSU", "8659.50"}, {"EditNN", "0.00"}, {"EditNU", "0.49"}});
  TRowStore &p = Form->List(ListPeriods).Store();
  p.Add({"20090601", "20090930"});
  p.Add({"20090801", "20100331"});
  p.Add({"20100501", "20100731"});
  p.Add({"20100901", ""});
  p.Add({"20101101", "20110228"});
  test::FormHost().LogDefine();
  test::FormHost().LogEnable();
  const TSzv61Periods periods = FarmSzv6PrintPeriods(*Form, Szv6Of10a(), "2010");
  test::FormHost().LogDisable();
  EXPECT_EQ(periods, (TSzv61Periods{{"20100101", "20101231"},
                                    {"20100101", "20100331"},
                                    {"20100501", "20100731"},
                                    {"20100901", "20101231"},
                                    {"20101101", "20101231"}}));
  const std::string log = LogText();
  EXPECT_NE(log.find("   Конец стажа 20090930 заменен на 20101231"), std::string::npos) << log;
  EXPECT_NE(log.find("   Конец стажа  заменен на 20101231"), std::string::npos) << log;
  EXPECT_EQ(log.find("Конец стажа 20110228"), std::string::npos) << log;

  const std::string rtf = Job + "0001SZV6.rtf";
  ASSERT_TRUE(RtfFileWrite(rtf, [&](TRtfPage &Page) {
    SZV61RtfWrite(*Form, Page, "ФЛ", Szv61MarksOf("2010"), periods);
  }));
  const std::vector<std::string> lines = OfficeLines(TOffice::Text(rtf));
  EXPECT_EQ(OfficeRunsMissing(lines, {{"Форма СЗВ-6-1"},
                                      {"Отчетный период 2010 года: I полугодие", "год:", "X"},
                                      {"Сидоров Семен Семенович", "112-233-445 95",
                                       "141400, Московская обл, г Химки, ул Мира, Д. 3, КВ. 15",
                                       "8660.00", "8659.50", "0.00", "0.49"},
                                      {"Период работы:"},
                                      {"1", "01.01.2010", "31.12.2010"},
                                      {"2", "01.01.2010", "31.03.2010"},
                                      {"3", "01.05.2010", "31.07.2010"},
                                      {"4", "01.09.2010", "31.12.2010"},
                                      {"5", "01.11.2010", "31.12.2010"},
                                      {"ИП", "Сидоров Семен Семенович"}}),
            "");
  // The list's sheet, then the head's form with its five periods.
  EXPECT_EQ(TOffice::Sheets(rtf), 2);
  // Both head rows of the periods kept whole on a sheet; the period rows are not.
  const std::string bytes = FileBytes(rtf);
  std::vector<bool> kept;
  for (size_t row = bytes.rfind("\\trowd", bytes.find("Исчисление страхового стажа"));
       row != std::string::npos && kept.size() < 3; row = bytes.find("\\trowd", row + 1))
    kept.push_back(bytes.substr(row, bytes.find("\\pard", row) - row).find("\\trkeep") !=
                   std::string::npos);
  EXPECT_EQ(kept, (std::vector<bool>{true, true, false}));
}

// The buttons write the files under their names in the job folder and hand each to the viewer.
TEST_F(PfrFarm10aSzv6Test, ThePrintButtonsWriteAndShowTheirFiles) {
  Put({{"EditSN", "1234.5"},
       {"EditSU", "1234.5"},
       {"EditNN", "0"},
       {"EditNU", "0"},
       {"EditPachSZV61", "00001"}});
  Form->List(ListPeriods).Store().Add({"20100101", "20101231"});
  ArgsNoterWrite(Job, "viewer");
  test::FormHost().Globals().Print = Job + "viewer";
  const struct { const char *Button, *File; } prints[] = {{"BitBtnADV62", "ADV62.rtf"}};
  for (const auto &c : prints) {
    Click(c.Button);
    EXPECT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Job + "started"); }, 10000)) << c.File;
    EXPECT_EQ(FileBytes(Job + "started"), Job + c.File + "\n");
    ASSERT_TRUE(OsFileDelete(Job + "started"));
  }
  const std::vector<std::string> lines = OfficeLines(TOffice::Text(Job + "ADV62.rtf"));
  EXPECT_EQ(OfficeRunsMissing(lines, {{"Форма АДВ-6-2"},
                                      {"Календарного года", "2010"},
                                      {"1", "ФЛ", "1234.50", "1234.50", "0.00", "0.00"},
                                      {"Итого по страхователю", "1235", "1235", "0", "0"}}),
            "");
  EXPECT_EQ(TOffice::Sheets(Job + "ADV62.rtf"), 1);
  // The first table's total row: its caption 8 pt on the left, its sums 9 pt centred.
  const std::string rtf = FileBytes(Job + "ADV62.rtf");
  const std::string total = Hex("Итого по страхователю");
  const auto words = [&rtf](const std::string &Text, size_t From) {
    const size_t at = rtf.find(Text, From);
    if (at == std::string::npos)
      return std::string();
    const size_t par = rtf.rfind("\\pard", at);
    return rtf.substr(par, at - par);
  };
  const size_t row = rtf.find(total);
  ASSERT_NE(row, std::string::npos);
  const std::string caption = words(total, 0);
  EXPECT_EQ(caption.find("\\qc"), std::string::npos) << caption;
  EXPECT_NE(caption.find("\\fs16"), std::string::npos) << caption;
  const std::string sum = words("1235", row);
  EXPECT_NE(sum.find("\\qc"), std::string::npos) << sum;
  EXPECT_NE(sum.find("\\fs18"), std::string::npos) << sum;
  // The form's name without a line under it; its code boxes lined on their four sides.
  const size_t form = rtf.rfind("\\trowd", rtf.find(Hex("Форма АДВ-6-2")));
  const std::string first = rtf.substr(form, rtf.find("\\cellx", form) - form);
  EXPECT_EQ(first.find("\\clbrdrb\\brdrs"), std::string::npos) << first;
  const std::string box = rtf.substr(form, rtf.find("\\cellx5423", form) - form);
  EXPECT_NE(box.rfind("\\clbrdrb\\brdrs"), std::string::npos) << box;
  // The title centred, bold 12 pt, its letters at their usual spacing.
  const std::string title = words(Hex("ОПИСЬ СВЕДЕНИЙ, передаваемых страхователем в ПФР"), 0);
  for (const char *word : {"\\qc", "\\b\\", "\\fs24"})
    EXPECT_NE(title.find(word), std::string::npos) << word << " " << title;
  for (const char *word : {"\\expndtw", "\\s1"})
    EXPECT_EQ(title.find(word), std::string::npos) << word << " " << title;
  // The signature's captions under the row of lines draw none of their own.
  const size_t captions = rtf.rfind("\\trowd", rtf.find(Hex("(подпись)")));
  ASSERT_NE(captions, std::string::npos);
  const std::string under = rtf.substr(captions, rtf.find("\\pard", captions) - captions);
  EXPECT_EQ(under.find("\\clbrdrt\\brdrs"), std::string::npos) << under;
}

// The documents' inventory marks the year in the 2010 row for 2010 and in the calendar year's row
// otherwise: the text between the two rows' captions holds the one mark or none.
TEST_F(PfrFarm10aSzv6Test, TheAdv63InventoryMarksThe2010RowOnlyFor2010) {
  Put({{"EditSN", "8660.00"}, {"EditSU", "8659.50"}, {"EditNN", "0.00"}, {"EditNU", "0.49"}});
  const struct {
    const char *Year;
    bool In2010Row;
  } cases[] = {{"2010", true}, {"2011", false}};
  for (const auto &c : cases) {
    Put({{"EditYear", c.Year}});
    TSzv61Marks marks = Szv61MarksOf(c.Year);
    marks[7] = marks[8] = " ";
    const std::string rtf = Job + "ADV63.rtf";
    ASSERT_TRUE(RtfFileWrite(rtf, [&](TRtfPage &Page) { ADV63RtfWrite(*Form, Page, marks); }));
    const std::string text = TOffice::Text(rtf);
    EXPECT_EQ(TOffice::Sheets(rtf), 1) << c.Year;
    const size_t year = text.find("Календарного года"),
                 row2010 = text.find("Отчетный период 2010 года: I полугодие"),
                 type = text.find("Тип сведений:");
    ASSERT_TRUE(year != std::string::npos && row2010 != std::string::npos &&
                type != std::string::npos)
        << c.Year;
    const auto marked = [&text](size_t From, size_t To) {
      return text.substr(From, To - From).find('X') != std::string::npos;
    };
    // The year box stands in the row of the reporting period, before the calendar year's.
    const size_t period = text.find("Отчетный период:");
    ASSERT_NE(period, std::string::npos);
    EXPECT_EQ(marked(period, year), !c.In2010Row) << c.Year;
    EXPECT_EQ(marked(row2010, type), c.In2010Row) << c.Year;
  }
}

// The SZV-6-1 document's head (A4 portrait, top margin 540, its title), the form's signature
// under the periods (10 pt, "ИП" and the name bold on their lines, the captions 6 pt below) and
// its date line (justified, 10 pt, not bold, nine tabs before "МП"), as the raw print holds them.
TEST_F(PfrFarm10aSzv6Test, TheSzv61PrintsHeadSignatureAndDateLine) {
  Form->List(ListPeriods).Store().Add({"20100101", "20101231"});
  const std::string file = Job + "0001SZV6.rtf";
  ASSERT_TRUE(RtfFileWrite(file, [&](TRtfPage &Page) {
    SZV61RtfWrite(*Form, Page, "ФЛ", Szv61MarksOf("2010"),
                  FarmSzv6PrintPeriods(*Form, Szv6Of10a(), "2010"));
  }));
  const std::string rtf = FileBytes(file);
  for (const char *head : {"{\\rtf1\\ansi\\ansicpg1251\\uc1\\deff0", "\\deflang1049",
                           "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt540"
                           "\\margb1134 \\deftab708",
                           "\\widowctrl", "\\headery709\\footery709", "Приложение 1}"})
    EXPECT_NE(rtf.find(head), std::string::npos) << head;
  // The row around the last At of Text: its definition and its cells.
  const auto rowOf = [&rtf](const std::string &Text) {
    const size_t at = rtf.rfind(Text);
    if (at == std::string::npos)
      return std::string();
    const size_t from = rtf.rfind("\\trowd", at);
    return rtf.substr(from, rtf.find("\\row", at) - from);
  };
  const auto count = [](const std::string &In, const std::string &What) {
    size_t n = 0;
    for (size_t at = In.find(What); at != std::string::npos; at = In.find(What, at + 1))
      ++n;
    return n;
  };
  const std::string signer = rowOf("ИП"), captions = rowOf("(подпись)");
  ASSERT_FALSE(signer.empty());
  ASSERT_FALSE(captions.empty());
  // Row 1: "ИП", the name and the last cell on a line along their bottoms; no other line.
  EXPECT_EQ(count(signer, "\\clbrdrb\\brdrs"), 3u) << signer;
  for (const char *side : {"\\clbrdrt\\brdrs", "\\clbrdrl\\brdrs", "\\clbrdrr\\brdrs"})
    EXPECT_EQ(signer.find(side), std::string::npos) << side;
  for (const char *edge :
       {"\\cellx3114", "\\cellx3248", "\\cellx8408", "\\cellx8542", "\\cellx9676"}) {
    EXPECT_NE(signer.find(edge), std::string::npos) << edge;
    EXPECT_NE(captions.find(edge), std::string::npos) << edge;
  }
  EXPECT_NE(signer.find("\\b"), std::string::npos);
  EXPECT_NE(signer.find("\\fs20"), std::string::npos);
  EXPECT_EQ(count(captions, "\\fs12"), 3u) << captions;
  for (const char *caption : {"(должность)", "(Ф.  И. О)", "(подпись)"})
    EXPECT_NE(captions.find(caption), std::string::npos) << caption;
  // Row 2 under row 1's lines draws none of its own.
  for (const char *side :
       {"\\clbrdrt\\brdrs", "\\clbrdrl\\brdrs", "\\clbrdrb\\brdrs", "\\clbrdrr\\brdrs"})
    EXPECT_EQ(captions.find(side), std::string::npos) << side << " " << captions;
  const size_t date = rtf.find("Дата __________________");
  ASSERT_NE(date, std::string::npos);
  const size_t par = rtf.rfind("\\pard", date);
  const std::string line = rtf.substr(par, rtf.find("\\par ", date) - par);
  EXPECT_NE(line.find("\\qj"), std::string::npos) << line;
  EXPECT_NE(line.find("\\f1"), std::string::npos) << line;
  EXPECT_NE(line.find("\\fs20"), std::string::npos) << line;
  EXPECT_EQ(line.find("\\b "), std::string::npos) << line;
  EXPECT_EQ(count(line, "\\tab"), 9u) << line;
  EXPECT_NE(line.find("\\tab МП"), std::string::npos) << line;
}

// The 2010 form's SZV-6-1 document declares MS Mincho upright and vertical as fonts 11 and 36,
// the script variants of Times New Roman, Arial and Courier New from 51, 61 and 71, and the
// styles "heading 3", "Plain Text" and "Plain Text Char".
TEST_F(PfrFarm10aSzv6Test, PfrFarmCalc10aSzv61HeadDeclaresItsFontsAndStyles) {
  const std::string rtf = Job + "0001SZV6.rtf";
  ASSERT_TRUE(RtfFileWrite(
      rtf, [&](TRtfPage &Page) { SZV61RtfWrite(*Form, Page, "ФЛ", Szv61MarksOf("2010"), {}); }));
  const std::string text = FileBytes(rtf);
  const std::string head = text.substr(0, text.find("\\pard"));
  for (const char *declared :
       {"\\deff0", "{\\f2\\fmodern\\fcharset204\\fprq1", "{\\f11\\froman\\fcharset128",
        "{\\f36\\fmodern\\fcharset128", "{\\f51\\froman\\fcharset0", "{\\f61\\fswiss\\fcharset0",
        "{\\f71\\fmodern\\fcharset0", "heading 3;", "Plain Text;", "Plain Text Char;",
        "\\margt540\\margb1134"})
    EXPECT_NE(head.find(declared), std::string::npos) << declared;
  EXPECT_EQ(head.find("{\\f182"), std::string::npos);
}

// The prints as their buttons write them: the inventories (ADV-6-2, and ADV-6-3 as the 2012
// form's) hold their fixed texts as hexadecimal escapes, the SZV-6-1 document as bytes; values
// stay bytes in all three.
TEST_F(PfrFarm10aSzv6Test, PfrFarmCalc10aInventoriesEscapeTheirTextsTheSzv61KeepsBytes) {
  ArgsNoterWrite(Job, "viewer");
  test::FormHost().Globals().Print = Job + "viewer";
  test::Passing(*Form);
  Form->TextPut("EditPachSZV61", "1");
  const struct {
    const char *Button, *File, *Fixed;
    bool Hexed;
  } prints[] = {
      {"BitBtnADV62", "ADV62.rtf", "ОПИСЬ СВЕДЕНИЙ, передаваемых страхователем в ПФР", true},
      {"BitBtnADV62", "ADV62.rtf", "Дата __________________", true},
      {"BitBtnADV63", "ADV63.rtf", "ОПИСЬ ДОКУМЕНТОВ, передаваемых страхователем в ПФР", true},
      {"BitBtnADV63", "ADV63.rtf", "Реквизиты страхователя:", true},
      {"BitBtnSZV61", "0001SZV6.rtf", "Реквизиты страхователя:", false},
      {"BitBtnSZV61", "0001SZV6.rtf", "Дата __________________", false},
  };
  for (const auto &p : prints) {
    Click(p.Button);
    ASSERT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Job + "started"); }, 10000)) << p.File;
    ASSERT_TRUE(OsFileDelete(Job + "started"));
    const std::string rtf = FileBytes(Job + p.File);
    EXPECT_EQ(rtf.find(Hex(p.Fixed)) != std::string::npos, p.Hexed) << p.File << ": " << p.Fixed;
    EXPECT_EQ(rtf.find(p.Fixed) != std::string::npos, !p.Hexed) << p.File << ": " << p.Fixed;
    EXPECT_NE(rtf.find("Иванов Иван Иванович"), std::string::npos) << p.File;
  }
  test::FormHost().Globals().Print.clear();
}

// The marks are set from the year before the check runs, its blanks aside: a blank before
// "2010" still marks the 2010 row's box, not the calendar year's.
TEST_F(PfrFarm10aSzv6Test, PfrFarmCalc10aPrintsMarkTheYearWhateverItsBlanks) {
  ArgsNoterWrite(Job, "viewer");
  test::FormHost().Globals().Print = Job + "viewer";
  test::Passing(*Form);
  Form->TextPut("EditPachSZV61", "1");
  for (const char *button : {"BitBtnSZV61", "BitBtnADV63"}) {
    Form->TextPut("EditYear", " 2010");
    Click(button);
    ASSERT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Job + "started"); }, 10000)) << button;
    const std::string started = FileBytes(Job + "started");
    ASSERT_TRUE(OsFileDelete(Job + "started"));
    EXPECT_EQ(OfficeRunsMissing(OfficeLines(TOffice::Text(started.substr(0, started.find('\n')))),
                                {{"9 месяцев", "год:", "Календарного года"},
                                 {"Отчетный период 2010 года: I полугодие", "год:", "X"}}),
              "")
        << button;
  }
  test::FormHost().Globals().Print.clear();
}

// The ADV-6-3 as its button writes it, the 2012 form's: in the corner only the date's "от" is
// justified, the lines around it left-aligned.
TEST_F(PfrFarm10aSzv6Test, PfrFarmCalc10aAdv63CornerJustifiesTheDateLineAlone) {
  ArgsNoterWrite(Job, "viewer");
  test::FormHost().Globals().Print = Job + "viewer";
  test::Passing(*Form);
  Click("BitBtnADV63");
  ASSERT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Job + "started"); }, 10000));
  test::FormHost().Globals().Print.clear();
  const std::string rtf = FileBytes(Job + "ADV63.rtf");
  const size_t at = rtf.find(Hex("Пенсионного фонда Российской Федерации"));
  ASSERT_NE(at, std::string::npos);
  const std::string corner = rtf.substr(at, rtf.find("\\cell", at) - at);
  EXPECT_EQ(corner, Hex("Пенсионного фонда Российской Федерации") + "\\par \\qj " + Hex("от") +
                        "\\par \\ql " + Hex("№"));
  EXPECT_EQ(rtf.rfind("\\pard", at), rtf.rfind("\\pard \\plain \\ql ", at));
}

// The row definition and cells from the last row start before At to the end of its row.
std::string RowAround(const std::string &Rtf, size_t At) {
  const size_t from = Rtf.rfind("\\trowd", At);
  return Rtf.substr(from, Rtf.find("\\row", At) - from);
}

// The 2010 SZV-6-1 document: an empty 12 pt paragraph under the head's name on the list page;
// on the form page the requisites' spacer rows from the second row on (the first two rows
// together), and the type of information on the page's 57 twips like the rest.
TEST_F(PfrFarm10aSzv6Test, PfrFarmCalc10aSzv61SpacedFromTheSecondRowAndTypeOnTheFormsMargin) {
  // The list's entry takes each part of the name trimmed, one blank after the first two; the
  // heading above it joins them as typed (a blank typed inside the join stays).
  Put({{"EditNamePlatF", " Сидоров "},
       {"EditNamePlatI", "Семен "},
       {"EditNamePlatO", " Семенович"}});
  const std::string file = Job + "0001SZV6.rtf";
  ASSERT_TRUE(RtfFileWrite(
      file, [&](TRtfPage &Page) { SZV61RtfWrite(*Form, Page, "ФЛ", Szv61MarksOf("2010"), {}); }));
  const std::string rtf = FileBytes(file);
  const size_t name = rtf.find("Сидоров  Семен  Семенович\\ulnone");
  ASSERT_NE(name, std::string::npos);
  const std::string gap = rtf.substr(name, rtf.find("\\trowd", name) - name);
  EXPECT_NE(gap.find("\\fs24 \\par }"), std::string::npos) << gap;
  const std::string entry = RowAround(rtf, rtf.find("Сидоров Семен Семенович\\cell", name));
  EXPECT_NE(entry.find("\\cellx10081"), std::string::npos) << entry;
  // The first row, then at once the registration number's row, then a 2 pt spacer row.
  const size_t first = rtf.find("Реквизиты страхователя:"),
               number = rtf.find("Регистрационный номер в ПФР");
  ASSERT_TRUE(first != std::string::npos && number != std::string::npos);
  EXPECT_EQ(RowAround(rtf, number), RowAround(rtf, rtf.find("\\trowd", first)));
  const size_t after = rtf.find("\\trowd", number);
  EXPECT_NE(RowAround(rtf, after).find("\\trrh40"), std::string::npos);
  const std::string type = RowAround(rtf, rtf.find("Тип сведений:"));
  EXPECT_NE(type.find("\\trgaph57"), std::string::npos) << type;
  EXPECT_NE(type.find("\\trleft-57"), std::string::npos) << type;
}

// The form page as the module writes it: the insurer's 2 pt spacer rows are empty rows without
// any line, so the name's line and the 2010 year's box are not drawn twice.
TEST_F(PfrFarm10aSzv6Test, PfrFarmCalc10aSzv61SpacersCarryNoLines) {
  Form->List(ListPeriods).Store().Add({"20100101", "20101231"});
  ASSERT_TRUE(RtfFileWrite(Job + "0001SZV6.rtf", [&](TRtfPage &Page) {
    SZV61RtfWrite(*Form, Page, "ФЛ", Szv61MarksOf("2010"),
                  FarmSzv6PrintPeriods(*Form, Szv6Of10a(), "2010"));
  }));
  const std::string rtf = FileBytes(Job + "0001SZV6.rtf");
  const size_t from = rtf.find("Реквизиты страхователя:"), to = rtf.find("Тип сведений:");
  ASSERT_TRUE(from != std::string::npos && to != std::string::npos && from < to);
  int spacers = 0;
  for (size_t row = rtf.find("\\trowd", from); row < to; row = rtf.find("\\trowd", row + 1)) {
    const std::string def = rtf.substr(row, rtf.find("\\pard", row) - row);
    if (def.find("\\trrh40") == std::string::npos)
      continue;
    ++spacers;
    for (const char *side :
         {"\\clbrdrt\\brdrs", "\\clbrdrl\\brdrs", "\\clbrdrb\\brdrs", "\\clbrdrr\\brdrs"})
      EXPECT_EQ(def.find(side), std::string::npos) << side << " " << def;
  }
  // From the registration number's row to the 2010 period's row, one after each.
  EXPECT_EQ(spacers, 9);
}

// The 2010 ADV-6-2 inventory: a 2 pt empty paragraph between every two requisites rows, the
// first two included; the counts of packs bold on their lines as the other values, and the
// signer's name bold beside "ИП".
TEST_F(PfrFarm10aSzv6Test, PfrFarmCalc10aAdv62RowsSpacedAndItsValuesBold) {
  const std::string file = Job + "ADV62.rtf";
  ASSERT_TRUE(RtfFileWrite(
      file, [this](TRtfPage &Page) { ADV62RtfWrite(*Form, Page, Szv61MarksOf("2010")); }));
  const std::string rtf = FileBytes(file);
  const size_t first = rtf.find(Hex("Реквизиты страхователя:"));
  ASSERT_NE(first, std::string::npos);
  const size_t end = rtf.find("\\row", first);
  const std::string between = rtf.substr(end, rtf.find("\\trowd", end) - end);
  EXPECT_NE(between.find("\\fs4 \\par }"), std::string::npos) << between;
  // A bold value cell: its paragraph's format after the cell's opening brace.
  const auto boldCell = [&rtf](size_t At) {
    const size_t par = rtf.rfind("\\pard", At);
    return rtf.substr(par, At - par).find("{\r\n\\b\\f1\\fs20 ") != std::string::npos;
  };
  for (const char *caption : {"документов", "пачек документов"}) {
    const size_t count = rtf.find("\\cell }", rtf.find(Hex(caption)) + 1);
    const size_t value = rtf.find("\\cell }", count + 1);
    ASSERT_NE(value, std::string::npos) << caption;
    EXPECT_TRUE(boldCell(value)) << caption;
  }
  const size_t signer = rtf.rfind("Сидоров Семен Семенович");
  ASSERT_NE(signer, std::string::npos);
  EXPECT_NE(RowAround(rtf, signer).find("ИП"), std::string::npos);
  EXPECT_TRUE(boldCell(signer));
}

// The ADV-6-3 as its button writes it: the nine boxes in their order, the calendar year's or for
// 2010 the 2010 row's year and "исходная" marked, the others one blank; the values escaped and
// as single bytes, each on its own line; a file that cannot be written is reported, not shown.
TEST_F(PfrFarm10aSzv6Test, PfrFarmCalc10aAdv63ButtonMarksItsBoxesAndKeepsTheValuesBytes) {
  ArgsNoterWrite(Job, "viewer");
  test::FormHost().Globals().Print = Job + "viewer";
  test::Passing(*Form);
  Form->TextPut("EditNamePlatF", "Ив{а}н\\ов");
  const struct {
    const char *Year;
    std::vector<std::string> Marks;
  } cases[] = {{"2012", {" ", " ", " ", "X", " ", " ", "X", " ", " "}},
               {"2010", {" ", " ", " ", " ", " ", "X", "X", " ", " "}}};
  for (const auto &c : cases) {
    Form->TextPut("EditYear", c.Year);
    Click("BitBtnADV63");
    ASSERT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Job + "started"); }, 10000)) << c.Year;
    ASSERT_TRUE(OsFileDelete(Job + "started"));
    const std::string rtf = FileBytes(Job + "ADV63.rtf");
    std::vector<std::string> marks;
    for (size_t at = rtf.find("\r\n"); at != std::string::npos; at = rtf.find("\r\n", at + 2))
      for (const char *mark : {"X", " "})
        if (rtf.compare(at + 2, std::string(mark).size() + 9, std::string(mark) + "\\cell }\r\n") ==
            0)
          marks.push_back(mark);
    EXPECT_EQ(marks, c.Marks) << c.Year;
    EXPECT_NE(rtf.find("\r\nИв\\{а\\}н\\\\ов Иван Иванович\\cell }\r\n"), std::string::npos)
        << c.Year;
    EXPECT_NE(rtf.find("\r\n" + std::string(c.Year) + "\\cell }\r\n"), std::string::npos);
  }
  TOsFile holder;
  ASSERT_TRUE(holder.OpenRead(Job + "ADV63.rtf"));
  std::string box;
  User().In("Внимание!").Then([&box](QDialog *d) {
    box = BoxText(d);
    d->done(mrCancel);
  });
  Click("BitBtnADV63");
  EXPECT_EQ(box, "\rОшибка создания файла:\r" + Job + "ADV63.rtf\rФайл занят другой программой.\r");
  EXPECT_FALSE(OsFileExists(Job + "started"));
  EXPECT_TRUE(Form->isEnabled() && Form->Control("BitBtnADV63")->isEnabled());
  test::FormHost().Globals().Print.clear();
}

// ADV-6-2 through its button: the year's mark after "год:" in the quarters' row, or for 2010 in
// the 2010 row; the values escaped as bytes; the registration number trimmed in its cell and in
// the pack file's name (a blank typed around it would otherwise enter the prescribed name).
TEST_F(PfrFarm10aSzv6Test, PfrFarmCalc10aAdv62MarksItsYearAndKeepsTheNumberWhole) {
  ArgsNoterWrite(Job, "viewer");
  test::FormHost().Globals().Print = Job + "viewer";
  Put({{"EditNumPFR", " 087-001-000123 "}, {"EditPachSZV61", "3"}});
  Form->TextPut("EditNamePlatF", "Ив{а}н\\ов");
  for (const char *year : {"2010", "2011"}) {
    SCOPED_TRACE(year);
    Form->TextPut("EditYear", year);
    Click("BitBtnADV62");
    ASSERT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Job + "started"); }, 10000));
    ASSERT_TRUE(OsFileDelete(Job + "started"));
    const std::string rtf = FileBytes(Job + "ADV62.rtf");
    const std::string quarters = RowAround(rtf, rtf.find(Hex("9 месяцев"))),
                      row2010 = RowAround(rtf, rtf.find(Hex("Отчетный период 2010 года")));
    const bool y2010 = std::string(year) == "2010";
    EXPECT_EQ(quarters.find("\r\nX\\cell }") != std::string::npos, !y2010);
    EXPECT_EQ(row2010.find("\r\nX\\cell }") != std::string::npos, y2010);
    EXPECT_NE(rtf.find("\r\nИв\\{а\\}н\\\\ов Семен Семенович\\cell }"), std::string::npos);
    EXPECT_NE(rtf.find("\r\n087-001-000123\\cell }"), std::string::npos);
    EXPECT_NE(rtf.find("PFR-700-Y-" + std::string(year) +
                       "-ORG-087-001-000123-DCK-00003-DPT-000000-DCK-00000\\cell"),
              std::string::npos);
  }
  test::FormHost().Globals().Print.clear();
}

// The 2010 form's ADV-6-2 head declares Times New Roman, Arial and Courier New in Cyrillic with
// their script variants, and no Japanese face (the 2012 form's head has one).
TEST_F(PfrFarm10aSzv6Test, PfrFarmCalc10aAdv62HeadDeclaresTheThreeLatinFacesAlone) {
  ArgsNoterWrite(Job, "viewer");
  const std::string rtf = Adv62Printed();
  const std::string table = rtf.substr(0, rtf.find("{\\colortbl"));
  for (const char *font :
       {"{\\f0\\froman\\fcharset204", "Times New Roman;", "{\\f1\\fswiss\\fcharset204",
        "{\\f2\\fmodern\\fcharset204", "Courier New;", "Arial CE;", "Courier New (Vietnamese);"})
    EXPECT_NE(table.find(font), std::string::npos) << font;
  EXPECT_EQ(table.find("Mincho"), std::string::npos);
  EXPECT_EQ(table.find("\\fcharset128"), std::string::npos);
}

// The 2010 ADV-6-2 sets its blocks one after the other, with no 8 pt empty paragraph between
// them (the 2012 inventory's spacers), and names no style it does not use: the title is a plain
// centred paragraph, so neither "heading 1" nor the plain-text styles are declared.
TEST_F(PfrFarm10aSzv6Test, PfrFarmCalc10aAdv62BlocksFollowEachOtherWithoutUnusedStyles) {
  ArgsNoterWrite(Job, "viewer");
  const std::string rtf = Adv62Printed();
  EXPECT_EQ(rtf.find("\\fs16 \\par }"), std::string::npos);
  // The 2 pt spacers between the requisites' rows and the last empty paragraph stay.
  EXPECT_NE(rtf.find("\\fs4 \\par }"), std::string::npos);
  EXPECT_NE(rtf.rfind("\\fs20 \\par }"), std::string::npos);
  const size_t sheet = rtf.find("{\\stylesheet");
  ASSERT_NE(sheet, std::string::npos);
  const std::string styles = rtf.substr(sheet, rtf.find("{\\*\\latentstyles", sheet) - sheet);
  for (const char *style : {"heading 1;", "Plain Text;", "Plain Text Char;"})
    EXPECT_EQ(styles.find(style), std::string::npos) << style;
  EXPECT_NE(styles.find("Normal;"), std::string::npos);
  // The sums' table, the signature and the date still come in their order.
  const std::vector<std::string> lines = OfficeLines(TOffice::Text(Job + "ADV62.rtf"));
  EXPECT_EQ(OfficeRunsMissing(lines, {{"Итого по страхователю"},
                                      {"Итого по страхователю"},
                                      {"ИП", "Сидоров Семен Семенович"},
                                      {"(должность)", "(Ф.  И. О)", "(подпись)"}}),
            "");
  EXPECT_EQ(TOffice::Sheets(Job + "ADV62.rtf"), 1);
}

// ADV-6-2 runs no check first, so the names reach it as typed: the patronymic trimmed, then the
// first name with it, then the surname with that, so a blank typed inside the join stays.
TEST_F(PfrFarm10aSzv6Test, PfrFarmCalc10aAdv62JoinsTheHeadsNamesAsTyped) {
  ArgsNoterWrite(Job, "viewer");
  test::FormHost().Globals().Print = Job + "viewer";
  const struct {
    const char *Surname, *Name, *Patronymic, *Printed;
  } cases[] = {{"Сидоров ", " Семен", " Семенович ", "Сидоров  Семен Семенович"},
               {" Сидоров", "Семен ", "", "Сидоров Семен"},
               {"Сидоров", "", "Семенович", "Сидоров Семенович"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Printed);
    Put({{"EditNamePlatF", c.Surname}, {"EditNamePlatI", c.Name}, {"EditNamePlatO", c.Patronymic}});
    Click("BitBtnADV62");
    ASSERT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Job + "started"); }, 10000));
    ASSERT_TRUE(OsFileDelete(Job + "started"));
    const std::string rtf = FileBytes(Job + "ADV62.rtf");
    const std::string cell = "\r\n" + std::string(c.Printed) + "\\cell }";
    const size_t requisites = rtf.find(cell);
    ASSERT_NE(requisites, std::string::npos);
    // And the signer's name under the signature line.
    EXPECT_NE(rtf.find(cell, requisites + 1), std::string::npos);
  }
  test::FormHost().Globals().Print.clear();
}

// The 2010 SZV-6-1 through its button: the list page's person row is lined around and between
// its cells as its head row, each cell declaring its four lines (a row's own lines alone are
// not printed).
TEST_F(PfrFarm10aSzv6Test, PfrFarmCalc10aSzv61ListRowLinedAsItsHead) {
  ArgsNoterWrite(Job, "viewer");
  test::FormHost().Globals().Print = Job + "viewer";
  test::Passing(*Form);
  Form->TextPut("EditPachSZV61", "1");
  Click("BitBtnSZV61");
  ASSERT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Job + "started"); }, 10000));
  ASSERT_TRUE(OsFileDelete(Job + "started"));
  const std::string rtf = FileBytes(Job + "0001SZV6.rtf");
  const size_t head = rtf.find("Фамилия имя отчество");
  ASSERT_NE(head, std::string::npos);
  const size_t at = rtf.find("\\trowd", head);
  const std::string row = rtf.substr(at, rtf.find("\\pard", at) - at);
  for (const char *side : {"t", "l", "b", "r"}) {
    size_t n = 0;
    for (size_t p = row.find(std::string("\\clbrdr") + side + "\\brdrs"); p != std::string::npos;
         p = row.find(std::string("\\clbrdr") + side + "\\brdrs", p + 1))
      ++n;
    EXPECT_EQ(n, 2u) << side << ": " << row;
  }
  test::FormHost().Globals().Print.clear();
}

// The ADV-6-2 print comes without the check too: INN and year as typed; the year's marks still
// take "2010" with a blank beside it for 2010, and the SZV-6-1 file it names takes the year
// trimmed.
TEST_F(PfrFarm10aSzv6Test, PfrFarmCalc10aAdv62PrintsInnAndYearAsTyped) {
  ArgsNoterWrite(Job, "viewer");
  test::FormHost().Globals().Print = Job + "viewer";
  Put({{"EditINN", " 500100732259 "}, {"EditYear", "2010 "}, {"EditPachSZV61", "3"}});
  Click("BitBtnADV62");
  ASSERT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Job + "started"); }, 10000));
  ASSERT_TRUE(OsFileDelete(Job + "started"));
  const std::string rtf = FileBytes(Job + "ADV62.rtf");
  EXPECT_NE(rtf.find("\r\n 500100732259 \\cell }"), std::string::npos);
  EXPECT_NE(rtf.find("\r\n2010 \\cell }"), std::string::npos);
  const std::string row2010 = RowAround(rtf, rtf.find(Hex("Отчетный период 2010 года")));
  EXPECT_NE(row2010.find("\r\nX\\cell }"), std::string::npos);
  EXPECT_NE(rtf.find("PFR-700-Y-2010-ORG-087-001-000123-DCK-00003-DPT-000000-DCK-00000\\cell"),
            std::string::npos);
  test::FormHost().Globals().Print.clear();
}

} // namespace
} // namespace pfrfarmcalc10a
