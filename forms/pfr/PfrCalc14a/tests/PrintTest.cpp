// The 2014 calculation's print "<pack>_R0.rtf" from a window that is not shown, written through
// its "Пе&чать" button, handed to a recording viewer and read back by LibreOffice: the pages and
// their numbers, and the rows where the 2014 form differs from the family's.
#include "forms/pfr/PfrCalc14a/Print.h"
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrCalc14a/Edition.h"
#include "forms/pfr/PfrCalc14a/FormMain.h"
#include "forms/pfr/PfrCalc14a/tests/Rows.h"
#include "forms/pfr/common/FormRazdel24.h"
#include "forms/pfr/common/tests/CalcPrintFixture.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

namespace pfrcalc14a {
namespace {

kit::THost &PrintHost() {
  static kit::THost host(Edition(PrintHost));
  return host;
}

using TCells = std::map<std::string, std::string>;

std::string Utf8(const std::string &Cp) { return CpToQt(Cp).toStdString(); }

std::vector<std::string> Pages(int Count) {
  std::vector<std::string> pages;
  for (int p = 1; p <= Count; ++p)
    pages.push_back(std::string(6 - std::to_string(p).size(), '0') + std::to_string(p));
  return pages;
}

// The row a text stands in: each cell as "right edge/drawn sides" (T, L, B, R; "-" none), the
// row's height, and the text's own cell as its alignment word and its size ("qc b20").
struct TRowOf {
  std::string Cells;
  int Height = -1;
  std::string Look;
};
TRowOf RowOf(const std::string &Rtf, const std::string &Text, size_t From = 0) {
  TRowOf r;
  const size_t at = Rtf.find(Text, From);
  if (at == std::string::npos)
    return r;
  const size_t row = Rtf.rfind("\\trowd", at);
  const std::string def = Rtf.substr(row, Rtf.find("\\pard", row) - row);
  r.Height = std::atoi(def.c_str() + def.find("\\trrh") + 5);
  size_t from = 0;
  for (size_t x = def.find("\\cellx"); x != std::string::npos; x = def.find("\\cellx", x + 1)) {
    const std::string cell = def.substr(from, x - from);
    std::string sides;
    for (const char *s : {"t", "l", "b", "r"})
      if (cell.find(std::string("\\clbrdr") + s + "\\brdrs") != std::string::npos)
        sides += char(std::toupper(*s));
    r.Cells += (r.Cells.empty() ? "" : " ") + std::to_string(std::atoi(def.c_str() + x + 6)) + "/" +
               (sides.empty() ? "-" : sides);
    from = x + 6;
  }
  const size_t par = Rtf.rfind("\\pard", at);
  const std::string words = Rtf.substr(par, at - par);
  r.Look = words.find("\\qc") != std::string::npos   ? "qc"
           : words.find("\\qr") != std::string::npos ? "qr"
                                                     : "ql";
  const size_t size = words.rfind("\\fs");
  const bool bold =
      words.find("\\b\\") != std::string::npos || words.find("\\b ") != std::string::npos;
  r.Look += (bold ? " b" : " ") + std::to_string(std::atoi(words.c_str() + size + 3));
  return r;
}

class Print14Test : public TKitFixture {
protected:
  Print14Test() {
    HostGlobalsSet(PrintHost().Globals(), Job);
    PrintHost().Globals().Date = "20150210";
    // The viewer notes its arguments, one a line.
    Viewer = Tmp / "viewer";
    FileBytesWrite(Viewer, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$(dirname "
                           "\"$0\")/viewed\"\n");
    ::chmod(OsNativePath(Viewer).c_str(), 0755);
    PrintHost().Globals().Print = Viewer;
    Form = std::make_unique<TFormMain>(PrintHost(), Ini, Values);
    Form->CalcDefaultsSet();
    for (const auto &[key, value] : TCells{{"FirmName", "Рога & Копыта"},
                                           {"NumPFR", "087-001-000123"},
                                           {"NumKorrect", "000"},
                                           {"Year", "2014"},
                                           {"Pach", "12"},
                                           {"INN", "7701234560"},
                                           {"KPP", "770101001"},
                                           {"FIO1", "Петров Петр"}})
      Form->CellSet(key, value);
    Form->ComboBoxPeriod->setCurrentIndex(3);
    Form->Check = nullptr;
    Form->OnPrint = BitBtnPrintClick;
  }
  ~Print14Test() override { PrintHost().Globals().Print.clear(); }

  // "Пе&чать" pressed; the document's lines as LibreOffice reads them, once the viewer was
  // started with its name as the one argument.
  std::vector<std::string> Print() {
    OsFileDelete(Tmp / "viewed");
    Form->BitBtnPrint->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Tmp / "viewed"); }, 5000));
    EXPECT_EQ(FileBytes(Tmp / "viewed"), OsNativePath(Job + "00012_R0.rtf") + "\n");
    Text = TOffice::Text(Job + "00012_R0.rtf");
    return OfficeLines(Text);
  }
  void Tick(const char *Ok) { Form->Box(std::string("CheckBox") + Ok)->setChecked(true); }

  TLxIni Ini;
  TDocValues Values = {"РСВ-1", "\\ \\1", "2014", "12", "0", "20150210", "12"};
  std::string Viewer, Text;
  std::unique_ptr<TFormMain> Form;
};

// The 2014 wording of the title, section 1 and a tariff page: the correction's labels, row
// 120 accrued, the article 27 columns, the medical row 213 with its base in 214.
TEST_F(Print14Test, TheTitleSection1AndATariffIn2014Words) {
  RowAdd(*Form->List21, {{"Kod", "01"},
                         {"R2S200K3", "12000"},
                         {"R2S207K3", "3"},
                         {"R2S213K3", "1500"},
                         {"R2S214K3", "10500"},
                         {"R2S215K3", "535.5"}});
  Form->CellSet("1_120_2a", "12345");
  const std::vector<std::string> lines = Print();
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 6), Pages(3)) << Utf8(Text);
  EXPECT_EQ(TOffice::Sheets(Job + "00012_R0.rtf"), 3);
  EXPECT_EQ(
      OfficeRunsMissing(
          lines,
          {{"Номер корректировки", "0", "0", "0", "Отчетный период (код)", "0"},
           {"(000-исходная, 001 и т.д.-корректировка)"},
           {"Тип корректировки"},
           {"<*> Указывается дата представления расчета лично или через"},
           {"ст.27 п. 1 пп.1 <**>", "ст.27 п. 1 пп.2-18 <***>"},
           // Row 120 as typed.
           {"Доначислено страховых взносов с начала расчетного периода", "120", "12345"},
           {"<**> занятых на видах работ, указанных в подпункте 1 пункта 1 статьи 27"},
           {"207", "3", "0", "0", "0"},
           {"На обязательное медицинское страхование"},
           // The rows in the words of the block's dialog.
           {"Суммы выплат и иных вознаграждений, превышающие предельную величину базы", "213",
            "1500.00"},
           {"База для начисления страховых взносов на обязательное медицинское "
            "страхование (с.210 - с.211 - с.212 - с.213)",
            "214", "10500.00"},
           {"Начислено страховых взносов на обязательное медицинское страхование", "215", "535.50"},
           // The footnote of the 2.1 tab.
           {"<*> Представляется плательщиками страховых взносов отдельно по каждому "
            "тарифу, применяемому в отношении выплат застрахованным лицам, в том числе в "
            "отношении выплат в пользу работников, являющихся инвалидами I, II или III "
            "группы."}}),
      "")
      << Utf8(Text);
  // The title page's own head: its faces and their script variants under its own numbers, the
  // associated language and font, the word processor's version and its namespaces.
  const std::string rtf = FileBytes(Job + "00012_R0.rtf");
  for (const char *word :
       {"{\\rtf1\\adeflang1025\\ansi\\ansicpg1251\\uc1\\adeff0\\deff1", "Courier New;", "Tahoma;",
        "{\\f39\\froman\\fcharset0\\fprq2 Times New Roman;}",
        "{\\f47\\fswiss\\fcharset238\\fprq2 Arial CE;}",
        "{\\f65\\fmodern\\fcharset163\\fprq1 Courier New (Vietnamese);}",
        "{\\f406\\fswiss\\fcharset222\\fprq2 Tahoma (Thai);}", "ConsPlusNonformat;",
        "Balloon Text;", "{\\*\\generator Microsoft Word 11.0.0000;}", "{\\info{\\vern24615}}",
        "{\\*\\xmlnstbl {\\xmlns1 http://schemas.microsoft.com/office/word/2003/wordml}",
        "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt567\\margb567"})
    EXPECT_NE(rtf.find(word), std::string::npos) << word;
  // None of the numbers or the version of the other pages' head.
  for (const char *word : {"{\\f182", "{\\f192", "11.0.5604", "vern24689"})
    EXPECT_EQ(rtf.find(word), std::string::npos) << word;
  // No count row in the medical group of 2014.
  EXPECT_EQ(Text.find("216"), std::string::npos) << Utf8(Text);
  // The title page ends with its own break, an Arial 6-point paragraph; section 1 starts its
  // page with no break of its own.
  const size_t footnote = rtf.find("<*> Указывается дата");
  const size_t brk = rtf.find("\\page", footnote);
  ASSERT_NE(brk, std::string::npos);
  const std::string own = "\\f1\\fs12 \\page \\par }";
  EXPECT_EQ(rtf.substr(brk - 9, own.size()), own);
  EXPECT_LT(rtf.find("Раздел 1. Расчет", brk), rtf.find("\\page", brk + 1));
}

// Section 3 on its three pages: a page when either of its boxes is ticked, the unticked
// subsection with "---"; the activity list whatever 3.4's box, its shares of the total.
TEST_F(Print14Test, Section3PagesFollowTheirPairsOfBoxes) {
  Tick("R33ok");
  Form->CellSet("R32s321k3", "40");
  Form->CellSet("R33s331k3", "20");
  Form->CellSet("R33s333k3", "55");
  Form->CellSet("R33s334k3", "300000");
  Tick("R34ok");
  Form->CellSet("R34s341k3", "1000");
  Form->CellSet("R34s345k3", "01.02.2013");
  Form->CellSet("R35s351k3", "01.03.2010");
  RowAdd(*Form->List34, {{"R35_Н", "Издание газет"}, {"R35_Э", "22.12"}, {"R35_У", "3000"}});
  RowAdd(*Form->List34, {{"R35_Н", "Радио"}, {"R35_Э", ""}, {"R35_У", "1000"}});
  const std::vector<std::string> lines = Print();
  // Title, section 1, the 3.1 and 3.3 pages; 3.5 and 3.6 not ticked.
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 6), Pages(4)) << Utf8(Text);
  EXPECT_EQ(TOffice::Sheets(Job + "00012_R0.rtf"), 4);
  EXPECT_EQ(OfficeRunsMissing(
                lines, {{"Раздел 3. Расчет соответствия условий на право применения пониженного"},
                        {"321", "---", "---", "---", "---"},
                        {"331", "20", "0", "0", "0"},
                        {"333", "55.00000"},
                        {"334", "300000.00"},
                        {"341", "1000", "0"},
                        {"Издание газет (код ОКВЕД 22.12)", "3000", "75.00000"},
                        {"Радио (код ОКВЕД)", "1000", "25.00000"},
                        {"Итого по всем видам деятельности", "4000", "100%"},
                        // 3.4 not ticked: its register row without values.
                        {"Сведения из реестра СМИ <****>", "351", "---", "---"}}),
            "")
      << Utf8(Text);
  EXPECT_EQ(Text.find("3.5. Расчет соответствия"), std::string::npos) << Utf8(Text);
  // Row 345's register date as typed, right-aligned in 2014.
  const std::string rtf = FileBytes(Job + "00012_R0.rtf");
  const size_t date = rtf.find("01.02.2013");
  ASSERT_NE(date, std::string::npos);
  const size_t par = rtf.rfind("\\pard", date);
  EXPECT_NE(rtf.substr(par, date - par).find("\\qr"), std::string::npos) << rtf.substr(par, 200);
}

// The 2014 section 3 tabs show under their cells their footnotes, each page its own: 3.3 two, 3.4
// seven with an empty sixth; the 3.3 and 3.4 page prints 3.3's first and 3.4's but the empty
// one. The section 5 tab names line 501 over its register entries in the words of the print.
TEST_F(Print14Test, TheSection3TabsOf2014ShowTheFootnotesTheirPagesPrint) {
  const struct {
    const char *Page, *Label, *Begins;
    bool Printed;
  } notes[] = {
      {"TabSheetR32", "LabelR32down0", "Для общественных организаций инвалидов", true},
      {"TabSheetR33", "LabelR33down0", "Для организаций, среднесписочная численность", true},
      {"TabSheetR34", "LabelR34down0", "<*> Собрание законодательства", true},
      {"TabSheetR34", "LabelR34down1", "<**> В соответствии с пунктом 9", false},
      {"TabSheetR35", "LabelR35down0", "<***> К плательщикам страховых взносов", true},
      {"TabSheetR35", "LabelR35down1", "- деятельность в области организации отдыха", true},
      {"TabSheetR35", "LabelR35down2", "- деятельность в области организации отдыха", true},
      {"TabSheetR35", "LabelR35down3", "- издательская и полиграфическая", true},
      {"TabSheetR35", "LabelR35down4", "- издательская и полиграфическая", true},
      {"TabSheetR35", "LabelR35down5", "", false},
      {"TabSheetR35", "LabelR35down6", "<****> Реестр плательщиков", true},
      {"TabSheetR37", "LabelR37down0", "<*> При определении объема доходов", true}};
  std::vector<std::pair<std::string, bool>> texts;
  for (const auto &n : notes) {
    auto *label = qobject_cast<QLabel *>(Form->Control(n.Label));
    ASSERT_NE(label, nullptr) << n.Label;
    QWidget *page = Form->Control(n.Page);
    ASSERT_TRUE(page && page->isAncestorOf(label)) << n.Label;
    // Below the cells: after every other item of the page.
    QLayout *lay = page->layout();
    ASSERT_NE(lay, nullptr);
    const int at = lay->indexOf(label);
    ASSERT_GE(at, 0) << n.Label;
    EXPECT_GT(at, 0) << n.Label;
    for (int i = at + 1; i < lay->count(); ++i) {
      QWidget *w = lay->itemAt(i)->widget();
      EXPECT_TRUE(!w || w->objectName().contains(QStringLiteral("down"))) << n.Label;
    }
    const std::string text = QtToCp(label->text());
    EXPECT_EQ(text.rfind(n.Begins, 0), 0u) << n.Label << ": " << text;
    EXPECT_EQ(text.empty(), !*n.Begins) << n.Label;
    texts.emplace_back(text, n.Printed);
  }
  auto *name501 = qobject_cast<QLabel *>(Form->Control("LabelR5s501k1"));
  QWidget *entries = Form->Control("PanelR5Master1");
  ASSERT_TRUE(name501 && entries);
  QLayout *lay = entries->parentWidget()->layout();
  EXPECT_EQ(lay->indexOf(name501) + 1, lay->indexOf(entries));
  EXPECT_EQ(QtToCp(name501->text()), "Сведения из реестра молодежных и детских общественных "
                                     "объединений, пользующихся государственной поддержкой <**>");
  for (const char *ok : {"R32ok", "R34ok", "R37ok"})
    Tick(ok);
  const std::vector<std::string> lines = Print();
  for (const auto &[t, printed] : texts) {
    if (!t.empty()) {
      EXPECT_EQ(std::find(lines.begin(), lines.end(), t) != lines.end(), printed) << Utf8(t);
    }
  }
  // Under the page's foot: 3.3's first note, then 3.4's in the tab's order.
  const auto at = [&lines](const std::string &T) {
    return std::find(lines.begin(), lines.end(), T) - lines.begin();
  };
  for (size_t i : {2, 4, 5, 6, 7})
    EXPECT_EQ(at(texts[i].first) + 1, at(texts[i == 2 ? 4 : i + 1].first)) << notes[i].Label;
  EXPECT_EQ(at(texts[8].first) + 1, at(texts[10].first));
}

// The 2014 3.3 tab heads row 345's date and number with the register's words, right over their
// cells, as the page heads them.
TEST_F(Print14Test, Row345OfThe33TabUnderTheRegistersHeads) {
  auto *grid = qobject_cast<QGridLayout *>(Form->Edit("EditR34s345k3")->parentWidget()->layout());
  ASSERT_NE(grid, nullptr);
  const auto at = [grid](QWidget *W) {
    int row = -1, col = -1, rows = 0, cols = 0;
    grid->getItemPosition(grid->indexOf(W), &row, &col, &rows, &cols);
    return std::pair{row, col};
  };
  std::vector<std::string> words;
  for (const char *k : {"3", "4"}) {
    auto *head = qobject_cast<QLabel *>(Form->Control(std::string("LabelR34s345k") + k));
    ASSERT_NE(head, nullptr) << k;
    const auto [row, col] = at(Form->Edit(std::string("EditR34s345k") + k));
    EXPECT_EQ(at(head), std::pair(row - 1, col)) << k;
    words.push_back(QtToCp(head->text()));
  }
  EXPECT_EQ(words, (std::vector<std::string>{"Дата записи в реестре аккредитованных организаций",
                                             "№ записи в реестре аккредитованных организаций"}));
  Tick("R34ok");
  Form->CellSet("R34s345k3", "01.02.2013");
  Form->CellSet("R34s345k4", "77");
  const std::vector<std::string> lines = Print();
  EXPECT_EQ(OfficeRunsMissing(lines, {{words[0], words[1]}, {"345", "01.02.2013", "77"}}), "")
      << Utf8(Text);
}

// The 2014 row 351 of a ticked 3.4: the register's date and number as their fields hold them,
// blanks at their ends included, bold and right-aligned under the income and share columns.
TEST_F(Print14Test, Section34RegisterRowPrintsItsFieldsAsTheyStand) {
  Tick("R35ok");
  RowAdd(*Form->List34, {{"R35_Н", "Радио"}, {"R35_Э", "92.20"}, {"R35_У", "1000"}});
  Form->CellSet("R35s351k3", "01.03.2010");
  Form->CellSet("R35s351k4", "  ЭЛ 77 ");
  Print();
  const std::string rtf = FileBytes(Job + "00012_R0.rtf");
  const size_t at = rtf.find("  ЭЛ 77 \\cell");
  ASSERT_NE(at, std::string::npos) << rtf.substr(rtf.find("351"), 600);
  const TRowOf row = RowOf(rtf, "  ЭЛ 77 \\cell");
  EXPECT_EQ(row.Look, "qr b20");
  EXPECT_EQ(row.Cells, "5103/BR 5670/TLBR 7371/TLBR 9639/TLBR");
  EXPECT_EQ(RowOf(rtf, "01.03.2010").Look, "qr b20");
}

// The 2014 page of 3.5 and 3.6: the simplified taxation's table, one row definition of 284
// twips on the margin for its head and its rows, its cells ending at 5670, 6804 and 9639, its
// values right-aligned when ticked.
TEST_F(Print14Test, Section35RowsStandAsHighAsTheirHead) {
  Tick("R36ok");
  Form->CellSet("R36s361k3", "500");
  Print();
  const std::string rtf = FileBytes(Job + "00012_R0.rtf");
  const size_t page = rtf.find("3.5. Расчет соответствия");
  ASSERT_NE(page, std::string::npos);
  for (const char *text : {"С начала отчетного (расчетного) периода", "361", "500", "363"}) {
    SCOPED_TRACE(text);
    const size_t at = rtf.find(std::string(" ") + text + "\\cell", page);
    ASSERT_NE(at, std::string::npos);
    const size_t row = rtf.rfind("\\trowd", at);
    const std::string def = rtf.substr(row, rtf.find("\\pard", row) - row);
    EXPECT_NE(def.find("\\trrh284\\trleft-28"), std::string::npos) << def.substr(0, 80);
    for (const char *edge : {"\\cellx5670 ", "\\cellx6804 ", "\\cellx9639 "})
      EXPECT_NE(def.find(edge), std::string::npos) << edge << "\n" << def;
  }
  const size_t value = rtf.find(" 500\\cell", page);
  const size_t par = rtf.rfind("\\pard", value);
  EXPECT_NE(rtf.substr(par, value - par).find("\\qr"), std::string::npos);
}

// Pages run on over the tariff blocks and the 2.4 entries, each 2.4 page with the grounds of
// article 27; a registration number's braces are escaped in the page heads, an empty one leaves
// the fourteen boxes empty.
TEST_F(Print14Test, PagesRunOnAndTheirHeads) {
  for (const char *kod : {"01", "03"})
    RowAdd(*Form->List21, {{"Kod", kod}});
  for (const char *osn : {"1", "2"})
    RowAdd(*Form->List24, {{"R24Osn", osn}, {"R24Rez", "1"}});
  Form->CellSet("NumPFR", "{087}-001-0001");
  std::vector<std::string> lines = Print();
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 6), Pages(6)) << Utf8(Text);
  EXPECT_EQ(TOffice::Sheets(Job + "00012_R0.rtf"), 6);
  EXPECT_EQ(OfficeRunsMissing(lines, {{"Регистрационный номер ПФР", "{", "0", "8", "7", "}"},
                                      {"Код основания", "1",
                                       "1 - в отношении выплат и иных вознаграждений в пользу "
                                       "физических лиц, занятых на видах работ, указанных в "
                                       "подпункте 1 пункта 1 статьи 27 Федерального закона от 17 "
                                       "декабря 2001 г. N 173-ФЗ \"О трудовых пенсиях в "
                                       "Российской Федерации\";"},
                                      {"Код основания", "2"},
                                      {"Количество физических лиц, с выплат и иных "
                                       "вознаграждений которым начислены страховые взносы по "
                                       "дополнительному тарифу (чел.)",
                                       "245"},
                                      {"База для начисления страховых взносов по "
                                       "дополнительному тарифу (с. 246 - с. 247)",
                                       "249"}}),
            "")
      << Utf8(Text);
  // Every page's head on the form's boxes: the number's fourteen from 2835 with the dashes'
  // cells between side lines, "Стр.", then the page's six, 284 wide first.
  const std::string rtf = FileBytes(Job + "00012_R0.rtf");
  const TRowOf head = RowOf(rtf, "Стр.");
  EXPECT_EQ(head.Cells, "2835/R 3118/TLBR 3402/TLBR 3685/TLBR 3969/LR 4252/TLBR 4536/TLBR "
                        "4819/TLBR 5103/LR 5386/TLBR 5670/TLBR 5953/TLBR 6237/TLBR 6520/TLBR "
                        "6804/TLBR 7938/LR 8222/TLBR 8505/TLBR 8789/TLBR 9072/TLBR 9356/TLBR "
                        "9639/TLBR");
  EXPECT_EQ(head.Height, 340);
  EXPECT_EQ(head.Look, "qr 16");
  // The dialog of an entry shows the rows in the words the print writes, and fits a 1366x768
  // screen: its rows scroll.
  pfr::TFormRazdel24 dialog(pfr::Razdel24Edition2014);
  const QSize least = dialog.minimumSizeHint().expandedTo(dialog.minimumSize());
  EXPECT_LE(least.width(), 1366);
  EXPECT_LE(least.height(), 768);
  for (const auto &[label, words] :
       {std::pair{"LabelR24s245k1",
                  "Количество физических лиц, с выплат и иных вознаграждений которым "
                  "начислены страховые взносы по дополнительному тарифу (чел.)"},
        std::pair{"LabelR24s245k2", "245"},
        std::pair{"LabelR24s265k1", "Суммы, не подлежащие обложению страховыми взносами в "
                                    "соответствии со статьей 9 Федерального закона от 24 июля "
                                    "2009 г. N 212-ФЗ"}}) {
    auto *l = dialog.findChild<QLabel *>(QString::fromLatin1(label));
    ASSERT_NE(l, nullptr) << label;
    EXPECT_EQ(QtToCp(l->text()), words);
  }
  EXPECT_NE(FileBytes(Job + "00012_R0.rtf").find("\\{"), std::string::npos);
  Form->CellSet("NumPFR", "");
  lines = Print();
  EXPECT_EQ(OfficeRunsMissing(lines, {{"Регистрационный номер ПФР", "Стр.", "0", "0", "0"}}), "")
      << Utf8(Text);
}

// 2.5 of 2014: the additional contributions' heads, the periods of 2014, 2013 and 2010 as
// codes, 1500 as listed in 2.5.1 and as money in 2.5.2; section 4 totals "Итого доначислено".
TEST_F(Print14Test, Section25AndSection4) {
  Tick("R25ok");
  Form->Registers = {
      {.Name = "Ihod",
       .Packs =
           [] { return std::vector<pfr::TPackLine>{{.Pach = "5", .Sum = "1500", .Kol = "1"}}; }},
      {.Name = "Kard",
       .Packs =
           [] {
             return std::vector<pfr::TPackLine>{
                 {.Pach = "8", .Kol = "1", .Snch = "30", .God = "2013", .Per = "6"},
                 {.Pach = "9", .Kol = "1", .Nnch = "1500", .God = "2010", .Per = "9"}};
           }},
      {.Name = "Krkt", .Packs = [] {
         return std::vector<pfr::TPackLine>{
             {.Pach = "7", .Kol = "2", .Ndo = "12.3", .God = "2014", .Per = "3"}};
       }}};
  Tick("R4ok");
  RowAdd(*Form->List4, {{"R4_Осн", "3"}, {"R4_Г", "2014"}, {"R4_М", "3"}, {"R4_ПФ", "10.5"}});
  const std::vector<std::string> lines = Print();
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 6), Pages(4)) << Utf8(Text);
  EXPECT_EQ(TOffice::Sheets(Job + "00012_R0.rtf"), 4);
  const auto file = [](const char *Pach) {
    return std::string("PFR-700-Y-2014-ORG-087-001-000123-DCK-") + Pach +
           "-DPT-000000-DCK-00000.XML";
  };
  EXPECT_EQ(
      OfficeRunsMissing(
          lines,
          {{"1", "1500", "1", file("00005")},
           {"Сведения о сумме доначисленных страховых взносов, содержащихся в пачке документов "
            "(руб. коп.)"},
           {"на страховую часть", "на накопительную часть"},
           {"1", "3", "2014", "12.30", "0.00", "0.00", "2", file("00007")},
           {"2", "2", "2013", "0.00", "30.00", "0.00", "1", file("00008")},
           {"3", "2", "2010", "0.00", "0.00", "1500.00", "1", file("00009")},
           {"ИТОГО", "12.30", "30.00", "1500.00", "4", "X"},
           {"Раздел 4. Суммы доначисленных страховых взносов с начала расчетного периода"},
           {"Период, за который выявлены и доначислены страховые взносы"},
           {"1", "3", "2014", "03", "10.50"},
           {"Итого доначислено", "10.50"}}),
      "")
      << Utf8(Text);
  // A pack's file name in 8 points in either table, its sums in 9.
  const std::string rtf = FileBytes(Job + "00012_R0.rtf");
  for (const char *pach : {"00005", "00007"})
    EXPECT_EQ(RowOf(rtf, file(pach)).Look, "ql b16") << pach;
  EXPECT_EQ(RowOf(rtf, "1500\\cell").Look, "qr b18");
}

// A 2.5.2 row prints its persons as the leading digits of the register's text and its amounts
// as money, and the total sums what the rows print: two packs of 1.004 print 1.00 each and
// total 2.00, not the 2.01 of their texts.
// The section 2.5 page names its packs' files by the window's year and period and leaves them
// as the run's document values, which the window's closing log tells.
TEST_F(Print14Test, Section25LeavesItsYearAndPeriodAsTheRunsValues) {
  Tick("R25ok");
  Form->CellSet("Year", " 2015");
  Form->ComboBoxPeriod->setCurrentIndex(1);
  Print();
  EXPECT_EQ(Values[dvYear], "2015");
  EXPECT_EQ(Values[dvPeriod], "06");
}

TEST_F(Print14Test, Section252TotalsSumWhatTheRowsPrint) {
  Tick("R25ok");
  Form->Registers = {
      {.Name = "Krkt",
       .Packs =
           [] {
             return std::vector<pfr::TPackLine>{
                 {.Pach = "7", .Kol = "2.6", .Ndo = "1.004", .God = "2014", .Per = "3"},
                 {.Pach = "6", .Kol = "1", .Ndo = "1.004", .God = "2014", .Per = "3"}};
           }},
      {.Name = "Kard", .Packs = [] {
         return std::vector<pfr::TPackLine>{{.Pach = "8",
                                             .Kol = "1",
                                             .Snch = "30.004",
                                             .Nnch = "0.004",
                                             .God = "2013",
                                             .Per = "6"},
                                            {.Pach = "9",
                                             .Kol = "1",
                                             .Snch = "0.004",
                                             .Nnch = "0.004",
                                             .God = "2013",
                                             .Per = "6"}};
       }}};
  const std::vector<std::string> lines = Print();
  EXPECT_EQ(OfficeRunsMissing(lines, {{"1", "3", "2014", "1.00", "0.00", "0.00", "2"},
                                      {"2", "3", "2014", "1.00", "0.00", "0.00", "1"},
                                      {"3", "2", "2013", "0.00", "30.00", "0.00", "1"},
                                      {"4", "2", "2013", "0.00", "0.00", "0.00", "1"},
                                      {"ИТОГО", "2.00", "30.00", "0.00", "5", "X"}}),
            "")
      << Utf8(Text);
}

// The 2014 total row of 2.5.1 prints the texts of the register's bottom header as its list
// shows them, not a sum of the lines printed above it (here the footer counts a pack the list
// does not show); an empty register prints its footer's empty texts.
TEST_F(Print14Test, Section251TotalsAsTheRegistersFootShowsThem) {
  Tick("R25ok");
  std::vector<pfr::TPackLine> packs = {{.Pach = "5", .Sum = "1500", .Nach = "330", .Kol = "1"},
                                       {.Pach = "6", .Sum = "200.5", .Nach = "44.11", .Kol = "2"}};
  pfr::TPackLine foot = {.Sum = "1900.5", .Nach = "374.11", .Kol = "4"};
  Form->Registers = {
      {.Name = "Ihod", .Packs = [&packs] { return packs; }, .Totals = [&foot] { return foot; }}};
  const auto totals = [this] {
    Print();
    const std::string rtf = FileBytes(Job + "00012_R0.rtf");
    size_t at = rtf.find("ИТОГО\\cell", rtf.find("2.5.1. Перечень"));
    std::vector<std::string> v;
    for (int c = 0; c < 4 && at != std::string::npos; ++c) {
      at = rtf.find("\\cell", at) + 5;
      const size_t from = rtf.rfind(' ', rtf.find("\\cell", at)) + 1;
      v.push_back(rtf.substr(from, rtf.find("\\cell", at) - from));
    }
    EXPECT_EQ(RowOf(rtf, "ИТОГО\\cell").Look, "qc b16");
    return v;
  };
  EXPECT_EQ(totals(), (std::vector<std::string>{"1900.5", "374.11", "4", "X"}));
  packs.clear();
  foot = {};
  EXPECT_EQ(totals(), (std::vector<std::string>{"", "", "", "X"}));
}

// Sections 2.2 and 2.3 print the rows, headings and footnotes in the words their tabs show.
TEST_F(Print14Test, Sections22And23InTheWordsOfTheirTabs) {
  Tick("R23ok");
  Form->CellSet("R23s233k3", "1000");
  const std::vector<std::string> lines = Print();
  EXPECT_EQ(OfficeRunsMissing(
                lines, {{"База для начисления страховых взносов по дополнительному тарифу (с.230 - "
                         "с.231)",
                         "233", "1000.00"},
                        {"Количество физических лиц, с выплат и иных вознаграждений которым "
                         "начислены страховые взносы по дополнительному тарифу (чел.)",
                         "235"}}),
            "")
      << Utf8(Text);
  for (const char *words :
       {"указанных в части 2 статьи 58.3 Федерального закона от 24 июля 2009 г. № 212-ФЗ <**>",
        "указанных в подпунктах 2-18 пункта 1 статьи 27 Федерального закона от 17 декабря 2001 "
        "г. № 173-ФЗ"})
    EXPECT_NE(Text.find(words), std::string::npos) << words << "\n" << Utf8(Text);
  // Each table's months head starts with a capital, as the 2014 form's other month tables do,
  // centred at 8 points in its 284-twip row.
  const std::string rtf = FileBytes(Job + "00012_R0.rtf");
  const std::string head = "В том числе за последние три месяца отчетного периода";
  for (const char *section : {"2.2. Расчет", "2.3. Расчет"}) {
    const size_t at = rtf.find(section);
    ASSERT_NE(at, std::string::npos) << section;
    const pfr::TCellLayout l = pfr::RtfCellLayout(rtf, head, at);
    EXPECT_EQ(l.Align, "\\qc") << section;
    EXPECT_EQ(l.Height, 284) << section;
    EXPECT_EQ(l.Size, 16) << section;
    EXPECT_LT(rtf.find(head + "\\cell", at), rtf.find("Стр.", at)) << section;
  }
}

// The 2014 section 1: the months' names centred beside their shared name; the column numbers'
// row as tall as its line.
TEST_F(Print14Test, Section1MonthsCentredAndTheNumbersRowOfItsLine) {
  Print();
  const std::string rtf = FileBytes(Job + "00012_R0.rtf");
  const size_t page = rtf.find("Раздел 1. Расчет");
  ASSERT_NE(page, std::string::npos);
  for (const char *month : {"1 месяц", "2 месяц", "3 месяц"})
    EXPECT_EQ(pfr::RtfCellLayout(rtf, month, page).Align, "\\qc") << month;
  EXPECT_EQ(
      pfr::RtfCellLayout(rtf, "в том числе за последние три месяца отчетного периода", page).Align,
      "\\ql");
  const pfr::TCellLayout numbers = pfr::RtfCellLayout(rtf, "1", page);
  EXPECT_EQ(numbers.Align, "\\qc");
  EXPECT_EQ(numbers.Height, 0);
}

// Section 1's fixed cells print the letter their fields hold: the Cyrillic "Х" of a window as
// opened, the Latin "X" that "Взять начисления из Разделов 2" writes into rows 110 to 113.
TEST_F(Print14Test, Section1FixedCellsPrintWhatTheirFieldsHold) {
  LxMsgInstall();
  User().In("Внимание!").Answer(mrOK);
  Form->findChild<QPushButton *>(QStringLiteral("ButtonR1_R2"))->click();
  EXPECT_EQ(User().Pending(), 0u);
  ASSERT_EQ(Form->Cell("1_110_3"), "X");
  Print();
  const std::string rtf = FileBytes(Job + "00012_R0.rtf");
  const auto cellsOf = [&rtf](const char *Code) {
    // The row's value cells after its code.
    size_t at = rtf.find(std::string(Code) + "\\cell", rtf.find("Раздел 1. Расчет"));
    std::vector<std::string> v;
    for (int c = 0; c < 6 && at != std::string::npos; ++c) {
      at = rtf.find("\\fs18 ", at) + 6;
      v.push_back(rtf.substr(at, rtf.find("\\cell", at) - at));
    }
    return v;
  };
  const std::vector<std::string> taken = {"0.00", "X", "X", "0.00", "0.00", "0.00"};
  EXPECT_EQ(cellsOf("110"), taken);
  EXPECT_EQ(cellsOf("111"), (std::vector<std::string>{"0.00", "X", "X", "0.00", "0.00", "0.00"}));
  // Row 114 and row 121 keep the letter the window opened with.
  EXPECT_EQ(cellsOf("114"), (std::vector<std::string>{"0.00", "Х", "Х", "0.00", "0.00", "0.00"}));
  EXPECT_EQ(cellsOf("121"), (std::vector<std::string>{"0.00", "0.00", "Х", "Х", "Х", "Х"}));
  EXPECT_EQ(pfr::RtfCellLayout(rtf, "X", rtf.find("Раздел 1. Расчет")).Align, "\\qc");
}

// The 2014 title page in the form's own cells: every row's right edges and drawn sides, the
// line at 5103 between the payer's half and the fund's unbroken, the signer, representative
// and document centred in boxes of their own, the legal header without lines at the top of its
// cells, an empty line over the footnote.
TEST_F(Print14Test, TitlePageOf2014InItsOwnCells) {
  Form->CellSet("UpolnUL", "ООО Представитель");
  Form->CellSet("Doc", "Доверенность 5");
  Form->CellSet("Tel", "4951234567");
  Print();
  const std::string rtf = FileBytes(Job + "00012_R0.rtf");
  struct TCase {
    const char *Text;
    const char *Cells;
    int Height;
    const char *Look;
  };
  const TCase cases[] = {
      {"Номер корректировки",
       "1985/R 2268/TLBR 2552/TLBR 2835/TLBR 5670/LR 5953/TLBR 6237/L 8505/R 8788/TLBR "
       "9072/TLBR 9355/TLBR 9639/TLBR",
       340, "qr 16"},
      {"(3-1 квартал", "2835/- 6237/- 9639/-", 0, "qr 12"},
      {"Тип корректировки", "1701/R 1984/TLBR 9355/LR 9639/TLBR", 340, "qr 16"},
      {"Рога", "9639/TLBR", 425, "qc b20"},
      {"Код по ОКВЭД",
       "851/R 1106/TLBR 1361/TLBR 1616/TLBR 1871/TLBR 2126/TLBR 2381/TLBR 2636/TLBR 2891/TLBR "
       "3146/TLBR 3401/TLBR 3656/TLBR 3911/TLBR 4959/L 6065/R 6320/TLBR 6575/TLBR 6830/LR "
       "7085/TLBR 7340/TLBR 7595/LR 7850/TLBR 8105/TLBR 9635/L",
       340, "qr 16"},
      {"Номер контактного телефона",
       "851/R 1106/TLBR 1361/TLBR 1616/TLBR 1871/TLBR 2126/TLBR 2381/TLBR 2636/TLBR 2891/TLBR "
       "3146/TLBR 4959/L 6065/R 6320/TLBR 6575/TLBR 6830/TLBR 7085/TLBR 7340/TLBR 7595/TLBR "
       "7850/TLBR 8105/TLBR 8360/TLBR 8615/TLBR 8870/TLBR 9125/TLBR 9380/TLBR 9635/TLBR",
       340, "qr 12"},
      {"Среднесписочная численность",
       "4253/R 4536/TLBR 4820/TLBR 5103/TLBR 5387/TLBR 5670/TLBR 5954/TLBR 7655/LR 7939/TLBR "
       "8222/TLBR 8506/TLBR 8789/TLBR 9073/TLBR 9356/TLBR 9639/L",
       340, "qr 16"},
      {"с приложением подтверждающих документов или их копий на",
       "567/R 851/TLBR 1134/TLBR 1418/TLBR 1701/TLBR 1985/TLBR 2268/TLBR 3119/L 8222/R "
       "8505/TLBR 8789/TLBR 9072/TLBR 9639/L",
       340, "qr 16"},
      {"Заполняется работником ПФР", "5103/TR 9639/TL", 0, "qc b16"},
      {"3 - правопреемник", "567/R 851/TLBR 5103/LR 8221/LR 8505/TLBR 8788/TLBR 9639/L", 0,
       "ql 12"},
      {"Петров Петр",
       "284/R 4820/TLBR 5103/LR 7087/LR 7371/TLBR 7654/TLBR 7938/TLBR 8221/TLBR 8505/TLBR "
       "8788/TLBR 9639/L",
       0, "qc b20"},
      {"(Ф.И.О. руководителя", "5103/R 9639/L", 0, "qc 12"},
      {"ООО Представитель", "284/R 4820/TLBR 5103/LR 9639/L", 0, "qc b20"},
      {"с приложением подтверждающих\\cell", "5103/R 8221/L 9639/-", 0, "qr 16"},
      {"\r\nдокументов или их копий на\\cell",
       "5103/R 8221/LR 8505/TLBR 8788/TLBR 9072/TLBR 9639/L", 0, "qr 16"},
      {"Подпись\\cell",
       "709/- 1560/B 2127/R 2411/TLBR 2694/TLBR 2978/LR 3261/TLBR 3545/TLBR 3828/LR 4112/TLBR "
       "4395/TLBR 4679/TLBR 4962/TLBR 5103/LR 9639/L",
       0, "qc 16"},
      {"М.П.", "709/- 1560/T 5103/R 9639/L", 0, "qc 16"},
      {"Документ, подтверждающий",
       "142/- 4962/- 5103/R 6804/LR 7088/TLBR 7371/TLBR 7655/LR 7938/TLBR 8222/TLBR 8505/LR "
       "8789/TLBR 9072/TLBR 9356/TLBR 9639/TLBR",
       0, "qc 16"},
      {"Доверенность 5", "142/R 4962/TLBR 5103/LR 5387/L 7088/B 7655/- 9356/B 9639/-", 0, "qc b20"},
      {"(Подпись)", "5103/R 5387/L 7088/T 7655/- 9356/T 9639/-", 0, "qc 12"}};
  for (const TCase &c : cases) {
    const TRowOf row = RowOf(rtf, c.Text);
    EXPECT_EQ(row.Cells, c.Cells) << c.Text;
    EXPECT_EQ(row.Height, c.Height) << c.Text;
    EXPECT_EQ(row.Look, c.Look) << c.Text;
  }
  // The signature's date in its ten cells.
  const size_t date = rtf.find("Подпись\\cell");
  EXPECT_NE(rtf.find("1\\cell }", date), std::string::npos);
  // The legal header: no lines, its texts at the top of their cells.
  const size_t legal = rtf.find("Представляется не позднее");
  const std::string head = rtf.substr(rtf.rfind("\\trowd", legal), 900);
  const std::string def = head.substr(0, head.find("\\pard"));
  EXPECT_EQ(def.find("\\trbrdr"), std::string::npos) << def;
  EXPECT_EQ(def.find("\\clvertalc"), std::string::npos) << def;
  EXPECT_EQ(RowOf(rtf, "Представляется").Cells, "5287/- 9797/-");
  // In its own row definition: the left edge at -57, the cells 57 apart, the preferred width,
  // the form's table style.
  for (const char *word : {"\\trgaph57\\", "\\trleft-57\\", "\\trwWidth9854", "\\ts16"})
    EXPECT_NE(def.find(word), std::string::npos) << word << "\n" << def;
  EXPECT_EQ(def.find("\\trgaph28"), std::string::npos) << def;
  // The empty cells of a row of 6-point captions in 6 points too, so that they make it no
  // taller; the signature's line centred as the captions beside it.
  for (const char *text : {"(3-1 квартал", "(Ф.И.О. руководителя", "(Ф.И.О.)"}) {
    const size_t at = rtf.find(text), row = rtf.rfind("\\trowd", at);
    const std::string cells = rtf.substr(row, rtf.find("\\row", at) - row);
    for (size_t fs = cells.find("\\fs"); fs != std::string::npos; fs = cells.find("\\fs", fs + 1))
      EXPECT_EQ(cells.substr(fs, 6), "\\fs12 ") << text;
  }
  const size_t line = rtf.find("\\pard", rtf.find("Подпись\\cell"));
  EXPECT_EQ(rtf.substr(line, 17), "\\pard \\plain \\qc ");
  // An empty 6-point line, then the footnote in 6 points, both in Arial and in the
  // ConsPlusNonformat style of the head.
  EXPECT_NE(rtf.find("{\\s15\\ql \\li0\\ri0\\nowidctlpar\\f2\\fs16 \\sbasedon0 \\snext15 "
                     "ConsPlusNonformat;}"),
            std::string::npos);
  const size_t note = rtf.find("<*> Указывается дата представления");
  const size_t empty = rtf.rfind("\\fs12 \\par }", note);
  ASSERT_NE(empty, std::string::npos);
  EXPECT_GT(empty, rtf.rfind("\\row", note));
  EXPECT_EQ(rtf.substr(note - 9, 9), "\\f1\\fs12 ");
  for (const size_t at : {empty, note}) {
    const size_t par = rtf.rfind("\\pard", at);
    EXPECT_EQ(rtf.substr(par, 17), "\\pard \\plain \\s15") << rtf.substr(par, 80);
    EXPECT_NE(rtf.substr(par, at - par).find("\\ql"), std::string::npos);
    EXPECT_NE(rtf.substr(par, at + 6 - par).find("\\f1\\fs12 "), std::string::npos);
  }
}

// A 2014 tariff page: its three head rows as tall as their lines, the months' head in the
// words of the block dialog's label, the title row's cells on the form's edges.
TEST_F(Print14Test, Section21HeadRowsOfTheirLines) {
  RowAdd(*Form->List21, {{"Kod", "01"}});
  Print();
  const std::string rtf = FileBytes(Job + "00012_R0.rtf");
  const size_t page = rtf.find("2.1. Расчет страховых взносов по тарифу");
  ASSERT_NE(page, std::string::npos);
  for (const char *head :
       {"Наименование показателя", "В том числе за последние три месяца отчетного периода",
        "1 месяц", "6"}) {
    const pfr::TCellLayout l = pfr::RtfCellLayout(rtf, head, page);
    EXPECT_EQ(l.Height, 0) << head;
    EXPECT_EQ(l.Align, "\\qc") << head;
  }
  EXPECT_EQ(RowOf(rtf, "Код тарифа").Look, "qr 16");
  EXPECT_EQ(RowOf(rtf, "Код тарифа").Height, 340);
  // On the form's edges: the label to 9072, the code's boxes 284 and 283 wide.
  EXPECT_EQ(RowOf(rtf, "Код тарифа").Cells, "7938/- 9072/R 9356/TLBR 9639/TLBR");
}

// The 2014 pages of 2.4, 4 and 5 in the form's cells: the 2.4 ground code boxed with the first
// ground's text open only on its right, the basis boxes 283 wide after
// labels between side lines, section 4's total boxed, section 5's total and register open on
// the left, the certificates left-aligned, a student's name parts one blank apart, two
// register entries merged under one name, the two footnotes one empty line apart.
TEST_F(Print14Test, Sections24To5InTheFormsCells) {
  RowAdd(*Form->List24, {{"R24Osn", "1"}, {"R24Rez", "02"}});
  Tick("R4ok");
  Tick("R5ok");
  RowAdd(*Form->List4, {{"R4_Осн", "3"}, {"R4_Г", "2014"}, {"R4_М", "3"}, {"R4_ПФ", "10.5"}});
  RowAdd(*Form->List5, {{"R5_Ф", "ИВАНОВ"}, {"R5_М1", "12"}, {"R5_Д1", "20140110"}});
  // A student without a first name: the surname and patronymic one blank apart.
  RowAdd(*Form->List5, {{"R5_Ф", "ПЕТРОВ"}, {"R5_О", "ИВАНОВИЧ"}});
  RowAdd(*Form->List501, {{"R501_Д", "20140101"}, {"R501_М", "12"}});
  RowAdd(*Form->List501, {{"R501_Д", "20140201"}, {"R501_М", "13"}});
  Print();
  const std::string rtf = FileBytes(Job + "00012_R0.rtf");
  const struct {
    const char *Text, *Cells, *Look;
  } cases[] = {
      {"Код основания", "1417/R 1701/TLBR 9639/L", "qr 18"},
      {"результатов аттестации рабочих мест -\\cell",
       "1985/R 2268/TLBR 5387/LR 5670/TLBR 9356/LR 9639/TLBR", "qr 16"},
      {"Итого доначислено",
       "2551/TLBR 3402/TLBR 4252/TLBR 5103/TLBR 5953/TLBR 6804/TLBR 7654/TLBR 8505/TLBR "
       "9355/TLBR 10206/TLBR",
       "qr b16"},
      {"Итого выплат", "5103/TR 6237/TLBR 7371/TLBR 8505/TLBR 9639/TLBR", "qr b16"},
      {"12 от 10.01.2014",
       "426/TLBR 2553/TLBR 3828/TLBR 5103/TLBR 6237/TLBR 7371/TLBR 8505/TLBR 9639/TLBR", "ql 16"},
      {"ПЕТРОВ ИВАНОВИЧ\\cell",
       "426/TLBR 2553/TLBR 3828/TLBR 5103/TLBR 6237/TLBR 7371/TLBR 8505/TLBR 9639/TLBR", "ql 16"},
      {"Дата записи в реестре", "5103/BR 7371/TLBR 9639/TLBR", "qc 12"},
      {"01.01.2014\\cell", "4536/BR 5103/TLBR 7371/TLBR 9639/TLBR", "qc b16"}};
  for (const auto &c : cases) {
    const TRowOf row = RowOf(rtf, c.Text);
    EXPECT_EQ(row.Cells, c.Cells) << c.Text;
    EXPECT_EQ(row.Look, c.Look) << c.Text;
  }
  // The register's name and code stand once, in cells merged over both entries.
  const size_t second = rtf.find("01.02.2014");
  const std::string def = rtf.substr(rtf.rfind("\\trowd", second), 400);
  EXPECT_NE(def.find("\\clvmrg"), std::string::npos) << def;
  EXPECT_NE(rtf.find("\\clvmgf", rtf.find("Дата записи в реестре")), std::string::npos);
  // Section 5's two footnotes one empty line apart: one empty paragraph between them.
  EXPECT_EQ(pfr::RtfParagraphsBetween(rtf, "<*> Документы, подтверждающие членство",
                                      "<**> Информация представляется"),
            2u);
}

// The 2014 section 4 prints a line's ground and code as the list holds them, and section 5 a
// certificate as its number, " от " and its date with only the whole trimmed.
TEST_F(Print14Test, Sections4And5PrintTheirListsValuesAsStored) {
  Tick("R4ok");
  Tick("R5ok");
  RowAdd(*Form->List4, {{"R4_Осн", "3 "}, {"R4_Код", " 2"}, {"R4_Г", "2014"}, {"R4_М", "3"}});
  RowAdd(*Form->List5, {{"R5_Ф", "ИВАНОВ"},
                        {"R5_М1", "12 "},
                        {"R5_Д1", "20140110"},
                        {"R5_М2", "  "},
                        {"R5_Д2", ""}});
  Print();
  const std::string rtf = FileBytes(Job + "00012_R0.rtf");
  // After the numbers row "1" to "14".
  const size_t page4 = rtf.find("14\\cell", rtf.find("Раздел 4."));
  const TRowOf ground = RowOf(rtf, "3 \\cell", page4), code = RowOf(rtf, " 2\\cell", page4);
  for (const TRowOf &r : {ground, code}) {
    EXPECT_EQ(r.Look, "qc b16");
    EXPECT_EQ(r.Cells.substr(0, 31), "283/TLBR 850/TLBR 1417/TLBR 198");
  }
  const std::string membership = "12  от 10.01.2014\\cell }";
  EXPECT_EQ(RowOf(rtf, membership).Look, "ql 16");
  // The study certificate's empty number and date leave "от" alone, the next cell.
  const size_t study = rtf.find(membership) + membership.size();
  const std::string cell = rtf.substr(study, rtf.find("\\cell", study) - study);
  EXPECT_TRUE(cell.ends_with("{\\fs16 от")) << cell;
}

// A 2014 2.4 entry marks its basis by the number it holds ("01" is the first), and its table
// follows the basis row with no unit line, headed in the words of the entry dialog's labels;
// an empty value prints "---", amounts two decimals, a count whole.
TEST_F(Print14Test, Section24BasisByNumberNoUnitLineAndTheDialogsHead) {
  RowAdd(*Form->List24, {{"R24Osn", "1"},
                         {"R24Rez", "01"},
                         {"R24S240K3", "1234.5"},
                         {"R24S240K4", ""},
                         {"R24S240K5", "2.346"},
                         {"R24S240K6", "0"},
                         {"R24S245K3", "12"},
                         {"R24S245K4", ""},
                         {"R24S245K5", "3.0"},
                         {"R24S245K6", "0"}});
  const std::vector<std::string> lines = Print();
  EXPECT_EQ(
      OfficeRunsMissing(lines, {{"Раздел 2.4 заполнен на основании:", "результатов спецоценки -",
                                 "X", "результатов аттестации рабочих мест -",
                                 "результатов спецоценки и результатов аттестации рабочих "
                                 "мест -",
                                 "Наименование показателя"}}),
      "")
      << Utf8(Text);
  const std::string rtf = FileBytes(Job + "00012_R0.rtf");
  const size_t page = rtf.find("Раздел 2.4 заполнен на основании:");
  for (const char *head : {"{\\fs14 Код  строки \\cell }",
                           "{\\fs14 В том числе за последние три месяца отчетного периода\\cell }"})
    EXPECT_NE(rtf.find(head, page), std::string::npos) << head;
  const auto values = [&rtf, page](const std::string &Row) {
    std::vector<std::string> v;
    size_t at = rtf.find("{\\fs16 " + Row + "\\cell }", page);
    for (int c = 0; c < 4 && at != std::string::npos; ++c) {
      at = rtf.find("{\\b\\fs18 ", at) + 9;
      v.push_back(rtf.substr(at, rtf.find("\\cell", at) - at));
    }
    return v;
  };
  EXPECT_EQ(values("240"), (std::vector<std::string>{"1234.50", "---", "2.35", "0.00"}));
  EXPECT_EQ(values("245"), (std::vector<std::string>{"12", "---", "3", "0"}));
}

// A 2014 2.4 entry's ground code stands whole and escaped in its one box, as stored.
TEST_F(Print14Test, Section24GroundCodeWholeInItsBox) {
  RowAdd(*Form->List24, {{"R24Osn", "{12}"}, {"R24Rez", "1"}});
  Print();
  // Its line breaks carry no meaning.
  std::string rtf = FileBytes(Job + "00012_R0.rtf");
  std::erase(rtf, '\r');
  std::erase(rtf, '\n');
  const size_t at = rtf.find("Код основания\\cell }");
  ASSERT_NE(at, std::string::npos);
  const size_t box = rtf.find("{\\b\\fs20 ", at);
  EXPECT_EQ(rtf.substr(box, rtf.find("\\cell", box) - box), "{\\b\\fs20 \\{12\\}");
  EXPECT_EQ(RowOf(rtf, "Код основания").Cells, "1417/R 1701/TLBR 9639/L");
}

// A print of a thousand pages numbers its last page 1000, not by the last three digits of the
// count: the 2014 title, section 1 and 998 tariff pages.
TEST_F(Print14Test, AThousandthPageKeepsItsNumber) {
  for (int i = 0; i < 998; ++i)
    RowAdd(*Form->List21, {{"Kod", "01"}});
  OsFileDelete(Tmp / "viewed");
  Form->BitBtnPrint->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Tmp / "viewed"); }, 60000));
  const std::string rtf = FileBytes(Job + "00012_R0.rtf");
  const size_t last = rtf.rfind("Стр.\\cell");
  ASSERT_NE(last, std::string::npos);
  const size_t boxes = rtf.find("{", last);
  EXPECT_EQ(rtf.substr(rtf.find("0\\cell", boxes), 42),
            "0\\cell 0\\cell 1\\cell 0\\cell 0\\cell 0\\cell ");
}

// A block's counts of persons print as its dialog shows them, the dialog's integer fields keeping
// the digits before a point; its amounts with two decimals.
TEST_F(Print14Test, Section21CountsAsTheBlocksDialogShowsThem) {
  RowAdd(*Form->List21,
         {{"Kod", "01"}, {"R2S207K3", "3.7"}, {"R2S208K4", " 12 "}, {"R2S200K3", "3.7"}});
  const std::vector<std::string> lines = Print();
  EXPECT_EQ(OfficeRunsMissing(lines, {{"200", "3.70", "0.00", "0.00", "0.00"},
                                      {"207", "3", "0", "0", "0"},
                                      {"208", "0", "12", "0", "0"}}),
            "")
      << Utf8(Text);
}

// The 2014 2.2, 2.3, 3.1 and 3.2 tabs head their three months as their pages do: the head of the
// last three months, under the form's name of it, over the months' own heads, spanning their
// cells.
TEST_F(Print14Test, MonthTabsHeadTheirMonthsAsThePage) {
  const std::string head = "В том числе за последние три месяца отчетного периода";
  const struct {
    const char *Section, *Row, *Label, *Ok;
  } tabs[] = {{"R22s", "220", "LabelR22s000k4", "R22ok"},
              {"R23s", "230", "LabelR23s000k4", "R23ok"},
              {"R32s", "321", "LabelR32s_k456", "R32ok"},
              {"R33s", "331", "LabelR33s_k456", "R33ok"}};
  for (const auto &t : tabs) {
    pfr::MonthsHeadCheck(*Form, t.Section, t.Row, t.Label, head);
    Tick(t.Ok);
  }
  EXPECT_EQ(OfficeRunsMissing(Print(), {{head}, {"1 месяц", "2 месяц", "3 месяц"}}), "")
      << Utf8(Text);
}

} // namespace
} // namespace pfrcalc14a
