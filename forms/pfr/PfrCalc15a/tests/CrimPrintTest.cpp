// The section 6 print and the pack statement of a pack window, written by its buttons, handed
// to a noting viewer and read back through LibreOffice (pieces of fixed layout as RTF): the
// pages numbered on from the pack's first page, the blocks of an initial, a corrective and a
// cancelling pack, the periods of service clipped to the quarter, a card that cannot be read,
// the pack check and the file that cannot be made.
#include "forms/pfr/PfrCalc15a/section6/Section6_15a.h"
#include "forms/pfr/common/section6/Crim.h"
#include "forms/pfr/common/section6/tests/Section6Fixture.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace pfrcalc15a::test {

using namespace pfr;
namespace {

using pfrlegacy::test::BoxText;
using pfrlegacy::test::TCardItems;
using pfrlegacy::test::User;

// The same caption stands in the total row of 6.4 (code 400) and of 6.7 (code 700). A helper that
// takes the first place of a text therefore lands on the 6.4 row, while the run checks tell the
// two apart by the code that follows.
const std::string TotalLabel =
    "Всего с начала расчетного периода, в том числе за последние три месяца отчетного периода:";

// The first person: sums in months 1 and 2, a correction and an additional-tariff row, a
// period over the whole year with its list position and one wholly before the quarter; the
// second: a period without its end, insured-length hours and a child-care mark; the third
// only a category.
const std::vector<TCardItems> Cards = {
    {{"ФАМ", "Иванов"},  {"ИМЯ", "Иван"},    {"ОТЧ", "Иванович"}, {"СНИЛС", "112-233-445 95"},
     {"Ъув", "1"},       {"НАЧ", "75.5"},    {"КАТ", "НР"},       {"УВп", "300"},
     {"УБп", "300"},     {"УВ1", "1000"},    {"УБ1", "1000"},     {"УД1", "200"},
     {"УВ2", "20000.5"}, {"УБ2", "20000.5"}, {"УХ2", "10"},       {"С1", "20150101"},
     {"С1", "20140101"}, {"С2", "20151231"}, {"С2", "20141231"},  {"СТ", "РКС"},
     {"СДк", "1.5"},     {"коГ", "2014"},    {"коП", "4"},        {"коУ", "100"},
     {"коС", "60"},      {"коН", "40"},      {"Дк", " 1 "},       {"Д12", "500"}},
    {{"ФАМ", "Орлова"},
     {"ИМЯ", "Вера"},
     {"СНИЛС", "555-666-777 88"},
     {"НАЧ", "1100"},
     {"КАТ", "НР"},
     {"УВ3", "5000"},
     {"УБ3", "5000"},
     {"С1", "20150415"},
     {"СС", "ИВЛП"},
     {"СС1", "12"},
     {"СС2", "30"},
     {"ССп", "ДЕТ"}},
    {{"ФАМ", "Сидоров"},
     {"ИМЯ", "Олег"},
     {"СНИЛС", "999-888-777 66"},
     {"КАТ", "ВЖНР"},
     {"УВ1", "100"}},
};

// Each test gets its own pack 17 with the three cards already written. Windows open the pack
// through their own view; the fixture keeps a second access to the same file, so a test can change
// the pack behind a window whose list is already prepared.
class CrimPrintTest : public pfrlegacy::test::WindowTest {
protected:
  // Must stay declared before Edition: members are constructed in the order of declaration, and
  // Edition is built from Base.
  pfrlegacy::test::TWindowEdition Base;
  TSection6_15a Edition{Base};
  pfr::TCrimUse Use;

  // The pack is written before Use is pointed at it. The blanks at both ends of the firm name
  // matter: the statement test looks for the name with them, byte for byte.
  CrimPrintTest() {
    Base.Values.ReportYearSet("2015");
    Base.Values.ReportPeriodSet("6");
    Base.Values.ReportRegNumber = "087-001-000123";
    Base.Values.ReportFirmName = " ООО \"Рога & Копыта\" ";
    pfr::test::CardsWrite(Edition.PackFile("17"), Cards);
    Use.FileNameSet(Edition.PackFile("17"));
  }
  // The pack is named "17" when it is opened, but its output files carry the number filled to five
  // digits, as in 00017_R6.rtf and 00017Ved.rtf.
  std::string File(const char *Ending) const { return Edition.PathJob() + "00017" + Ending; }
  // The window over the pack of the type, its first page 5.
  std::unique_ptr<TFormCrim> Window(int32_t Type = 0, const std::string &Year = "2015",
                                    const std::string &Period = "06",
                                    const std::string &CorrRegNumber = "087-002-000456") {
    // Type 0 is an initial pack, 1 a corrective and 2 a cancelling one. The context is filled
    // first, then the file is named, the columns defined and the list prepared.
    auto w = std::make_unique<TFormCrim>(Edition);
    pfr::TCrimContext &c = *w->View->Use;
    c.InfoType = Type;
    c.PackYear = Year;
    c.PackPeriod = Period;
    c.PackNumber = "17";
    c.FirstPageNumber = 5;
    // The quarter is that of the report and not of the Year and Period arguments: a corrective
    // pack for 2014.03 still gets the dates of 2015.06.
    pfr::QuarterDatesOf("2015", "06", c.QuarterStart, c.QuarterEnd);
    // An initial pack leaves the corrected registration number unset, so the argument has no
    // effect with type 0.
    if (Type != 0)
      c.CorrRegNumber = CorrRegNumber;
    w->View->Use->FileNameSet(Edition.PackFile("17"));
    w->View->ColumnsDefine();
    // An ASSERT cannot be used here, because on failure it returns without a value and this method
    // returns the window. A failed preparation is reported and the test goes on; the same holds
    // for the check in Printed.
    EXPECT_TRUE(w->ListPrepare());
    return w;
  }
  // "Пе&чать" pressed; the document's lines once the viewer was handed it.
  std::vector<std::string> Printed(TFormCrim &W) {
    // A box expected during the print must be announced through User() before this method is
    // called, since the click is made in here.
    W.BButtonRTF->click();
    EXPECT_EQ(Base.Viewer.Shown(), File("_R6.rtf") + "\n");
    return OfficeLines(TOffice::Text(File("_R6.rtf")));
  }
  static size_t Count(const std::string &Text, const std::string &Part) {
    // The search moves on by one character after a hit, so overlapping places count too: "aa" is
    // found twice in "aaa". The parts searched for in these tests cannot overlap themselves.
    size_t n = 0;
    for (size_t at = Text.find(Part); at != std::string::npos; at = Text.find(Part, at + 1))
      ++n;
    return n;
  }
  // The lines from the first From on, up to the next To.
  static std::vector<std::string> Span(const std::vector<std::string> &Lines,
                                       const std::string &From, const std::string &To) {
    // From is included and To is not. Without From both iterators are at the end and the result is
    // empty; without To the span runs to the end of the document.
    const auto a = std::find(Lines.begin(), Lines.end(), From);
    const auto b = std::find(a, Lines.end(), To);
    return {a, b};
  }
};

// Three cards of two pages each make six pages, and with the first page set to 5 they run from
// 000005 to 000010. The same count is checked three ways: by the numbers printed, by the breaks in
// the RTF and by the sheets LibreOffice lays out.
TEST_F(CrimPrintTest, ThreeCardsTakeTwoPagesEachNumberedOnFromTheFirstPage) {
  auto w = Window();
  const std::vector<std::string> lines = Printed(*w);
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 6),
            (std::vector<std::string>{"000005", "000006", "000007", "000008", "000009", "000010"}));
  const std::string rtf = FileBytes(File("_R6.rtf"));
  // Breaks stand only between pages, so six pages have five of them.
  EXPECT_EQ(Count(rtf, "\\page "), 5u);
  EXPECT_LT(rtf.find("Стр."), rtf.find("\\page ")) << "no break before the first page";
  EXPECT_EQ(TOffice::Sheets(File("_R6.rtf")), 6);
  EXPECT_EQ(OfficeRunsMissing(lines, {{"Иванов", "Иван", "Иванович", "112-233-445 95"},
                                      {"Орлова", "Вера", "555-666-777 88"},
                                      {"Сидоров", "Олег", "999-888-777 66"}}),
            "");
  // The section's title belongs to the first of a card's two pages, hence three places on six
  // pages.
  EXPECT_EQ(Count(TOffice::Text(File("_R6.rtf")),
                  "Раздел 6. Сведения о сумме выплат и иных вознаграждений"),
            3u);
}

// Row 400 is the sum before the quarter plus the months: 300 + 1000 + 20000.50 = 21300.50, for the
// payments and the base alike. Month 3 has no sums on this card but still prints its code,
// category and zeros. Contributions of 75.5 are split into 75 roubles and 50 kopecks. The 500
// given for month 2 of the tariff row shows both in row 700 and in row 702.
TEST_F(CrimPrintTest, AnInitialCardPrintsItsSumsCorrectionsTariffsAndPeriods) {
  auto w = Window();
  const std::vector<std::string> lines = Printed(*w);
  EXPECT_EQ(
      OfficeRunsMissing(
          lines,
          {{"Сведения об увольнении застрахованного лица", "X", "6.2. Отчетный период",
            "Отчетный период (код)", "6", "Календарный год", "2", "0", "1", "5"},
           {"6.3. Тип корректировки сведений", "X", "- исходная", "- корректирующая",
            "- отменяющая", "Отчетный период (код)", "Календарный год",
            "Регистрационный номер ПФР в корректируемый период", "6.4. Сведения о сумме выплат"},
           {"1",        "2",        "3",        "4",
            "5",        "6",        "7",        TotalLabel,
            "400",      "НР",       "21300.50", "21300.50",
            "200.00",   "10.00",    "1 месяц",  "401",
            "НР",       "1000.00",  "1000.00",  "200.00",
            "0.00",     "2 месяц",  "402",      "НР",
            "20000.50", "20000.50", "0.00",     "10.00",
            "3 месяц",  "403",      "НР",       "0.00",
            "0.00",     "0.00",     "0.00",     "6.5. Сведения о начисленных страховых взносах"},
           {"75", "- руб.", "50", "- коп.", "6.6. Информация о корректирующих сведениях"},
           {"1", "2", "3", "4", "5", "4", "2014", "100.00", "60.00", "40.00", "Итого", "100.00",
            "60.00", "40.00"},
           // 6.7: a month with zero sums keeps its label and code only.
           {"1",       "2",
            "3",       "4",
            "5",       TotalLabel,
            "700",     "1",
            "500.00",  "0.00",
            "1 месяц", "701",
            "2 месяц", "702",
            "1",       "500.00",
            "0.00",    "3 месяц",
            "703",     "6.8. Период работы за последние три месяца отчетного периода"},
           // 6.8: the year's period clipped to the quarter with its list position; the
           // period of the year before left out.
           {"1", "2", "3", "4", "5", "6", "7", "8", "9", "1", "01.04.2015", "30.06.2015", "РКС",
            "1.5", "Достоверность и полноту сведений, указанных на данной странице, подтверждаю"},
           // The second card: no correction still gives the total row; an open period ends
           // with the quarter.
           {"Орлова", "Вера", "555-666-777 88"},
           {"6.6. Информация о корректирующих сведениях", "Период, за который производится "
                                                          "корректировка сведений"},
           {"1", "2", "3", "4", "5", "Итого", "0.00", "0.00", "0.00"},
           {"1", "15.04.2015", "30.06.2015", "ИВЛП", "12,30", "ДЕТ"}}),
      "");
  // Compares the whole span and not just a run, so an extra line would fail the test. This card
  // has no dismissal mark and no patronymic: the heading of 6.2 must follow the dismissal caption
  // without an "X", and the empty patronymic cell gives no line.
  EXPECT_EQ(Span(lines, "Сидоров", "6.2. Отчетный период"),
            (std::vector<std::string>{"Сидоров", "Олег", "999-888-777 66",
                                      "Сведения об увольнении застрахованного лица"}))
      << "no dismissal mark";
}

// The 2015 second page: the page head, one empty paragraph, 6.7, then the 6.8 title straight
// after the 6.7 table, and one empty paragraph before the foot.
TEST_F(CrimPrintTest, The2015SecondPageSets68RightUnderThe67Table) {
  auto w = Window();
  Printed(*w);
  const std::string rtf = FileBytes(File("_R6.rtf"));
  // The paragraph ends between two places (a \\pard opens one).
  const auto ends = [&rtf](size_t From, size_t To) {
    size_t n = 0;
    // The plain search also stops at each \pard, which the comparison leaves out of the count.
    // When nothing more is found the position is npos, the largest value, so the bound To ends the
    // loop as well.
    for (size_t at = rtf.find("\\par", From); at < To; at = rtf.find("\\par", at + 1))
      n += rtf.compare(at, 5, "\\pard") != 0;
    return n;
  };
  // The first place of the title is on the first card's second page. The heading of 6.7 and the
  // end of its table are then searched backwards from it, which keeps all three places on the same
  // page.
  const size_t title68 = rtf.find("6.8. Период работы");
  ASSERT_NE(title68, std::string::npos);
  const size_t title67 = rtf.rfind("6.7. Сведения о сумме выплат", title68);
  ASSERT_NE(title67, std::string::npos);
  const size_t table67 = rtf.rfind("\\row", title68);
  EXPECT_EQ(ends(table67, title68), 0u) << "no paragraph between the 6.7 table and 6.8";
  // The last row end before the 6.7 heading closes the page head, so the count covers just the gap
  // between the two.
  const size_t head = rtf.rfind("\\row", title67);
  EXPECT_EQ(ends(head, title67), 1u) << "one empty paragraph after the page head";
  // Before the foot: page A has its 6.6 table's paragraph and two more, page B one.
  const size_t footA = rtf.find("Достоверность");
  // Started from the 6.8 title, because the same words also stand in the foot of page A and a
  // search from the top would find that one again.
  const size_t footB = rtf.find("Достоверность", title68);
  EXPECT_EQ(ends(rtf.rfind("\\row", footA), footA), ends(rtf.rfind("\\row", footB), footB) + 2);
}

// A row definition of the print as "height: width sides merge, ...": the one before the first
// place of Text; each cell's right edge must be the sum of the widths from the left margin.
std::string RowDefBefore(const std::string &Rtf, const std::string &Text) {
  // In RTF a row's definition comes before its cells' text, so the nearest \trowd before Text
  // opens the definition of the row that holds it, and the next \pard ends it. A missing text
  // gives "no ..." in place of a row, which makes the comparison fail with a readable message.
  const size_t at = Rtf.find(Text);
  if (at == std::string::npos)
    return "no " + Text;
  const size_t def = Rtf.rfind("\\trowd", at);
  const size_t end = Rtf.find("\\pard", def);
  const std::string d = Rtf.substr(def, end - def);
  // The number after the first Word of Text.
  const auto number = [](const std::string &Text, const char *Word) {
    // Word has to occur in Text, as the position found is used without a check. The number ends at
    // the first character that is neither a digit nor a minus.
    const size_t from = Text.find(Word) + std::strlen(Word);
    return std::stoi(Text.substr(from, Text.find_first_not_of("-0123456789", from) - from));
  };
  std::string row = std::to_string(number(d, "\\trrh")) + ":";
  int edge = 0;
  size_t from = d.rfind("\\trbrdrv");
  // On each step "from" takes the old cell's place before c moves on. The text between them thus
  // holds the merge word of the new cell but not that of the old one, which stands before the old
  // cell's \clvertalc.
  for (size_t c = d.find("\\clvertalc"); c != std::string::npos;
       from = c, c = d.find("\\clvertalc", c + 1)) {
    // A cell's merge word stands before its \\clvertalc, after the cell before it.
    const std::string before = d.substr(from, c - from);
    // The 12 takes in \cellx itself, six characters, and up to six more for its number, so that
    // the right edge can be read from the same piece. Anything of the next cell that slips in
    // comes after that number and does no harm to it.
    const std::string cell = d.substr(c, d.find("\\cellx", c) + 12 - c);
    std::string sides;
    // The fixed order of the letters makes the result comparable: a fully framed cell is always
    // "tlbr" and one with side lines only "lr".
    for (const char *s : {"t", "l", "b", "r"})
      if (cell.find(std::string("\\clbrdr") + s + "\\brdrs") != std::string::npos)
        sides += s;
    const int width = number(cell, "\\clwWidth");
    // The running sum of widths must match each \cellx. For the surname row 2552, 2551, 2552 and
    // 1984 give the edges 2552, 5103, 7655 and 9639; an edge that differs adds " edge?" to its
    // cell and fails the comparison.
    edge += width;
    row += " " + std::to_string(width) + " " + (sides.empty() ? "-" : sides) +
           (before.find("\\clvmgf") != std::string::npos   ? " v1"
            : before.find("\\clvmrg") != std::string::npos ? " v2"
                                                           : "") +
           (number(cell, "\\cellx") == edge ? "" : " edge?") + ",";
  }
  return row;
}

// The paragraph of the first place of Text: its alignment and character format ("qr b fs20");
// a font named apart from the default shows as a word of its own.
std::string FormatOf(const std::string &Rtf, const std::string &Text) {
  const size_t at = Rtf.find(Text);
  if (at == std::string::npos)
    return "no " + Text;
  // The alignment is read from the paragraph's own words and the character format from the
  // innermost group opened before the text. For a paragraph with \qr and a group starting {\b\fs20
  // the result is "qr b fs20".
  const size_t pard = Rtf.rfind("\\pard", at), group = Rtf.rfind('{', at);
  std::string format = Rtf.substr(Rtf.find("\\q", pard) + 1, 2);
  std::string words = Rtf.substr(group + 1, at - group - 1);
  // Each word ends at a blank, a backslash or a line break. The last word may run to the end of
  // the string; the length is then cut by substr.
  for (size_t w = words.find('\\'); w != std::string::npos; w = words.find('\\', w + 1))
    format += " " + words.substr(w + 1, words.find_first_of(" \\\n", w + 1) - w - 1);
  return format;
}

// The 2015 form's tables cell by cell: widths from the left margin, the drawn sides, the vertical
// merges of the heads, the row heights; every text in the document's font (Arial, font 1) at the
// size, weight and alignment of its place.
TEST_F(CrimPrintTest, The2015FormsTablesKeepTheirCellsSidesMergesAndFonts) {
  auto w = Window();
  Printed(*w);
  const std::string rtf = FileBytes(File("_R6.rtf"));
  EXPECT_NE(rtf.find("\\deff1"), std::string::npos);
  EXPECT_NE(rtf.find("{\\f1\\fswiss\\fcharset204\\fprq2{\\*\\panose 020b0604020202020204}Arial;}"),
            std::string::npos);
  // Three framed boxes of the registration number. The widths alternate between 283 and 284, so
  // the whole row still adds up to 9639, as do all the rows listed below.
  const std::string box = "283 tlbr, 284 tlbr, 283 tlbr,";
  // Each text is looked up at its first place in the document, so a new entry must be unique or
  // first occur in the row meant. A height of 0 leaves the row to grow with its text. The row with
  // 1.5 is the second line of a period: its fifth cell of 3686 spans three columns of the row
  // above, 993 + 1134 + 1559.
  const struct {
    std::string Text, Row;
  } rows[] = {
      {"Фамилия\\cell", "284: 2552 tlbr, 2551 tlbr, 2552 tlbr, 1984 tlbr,"},
      {"Сведения об увольнении", "284: 3969 r, 284 tlbr, 5386 l,"},
      {"Отчетный период (код)",
       "284: 4536 r, 284 tlbr, 3685 lr, 284 tlbr, 283 tlbr, 284 tlbr, 283 tlbr,"},
      {"(3 - I квартал", "284: 5670 -, 3969 -,"},
      {"- исходная", "284: 284 r, 283 tlbr, 1701 lr, 284 tlbr, 2268 lr, 283 tlbr, 4536 l,"},
      {"Регистрационный номер ПФР в корректируемый период",
       "340: 2835 r, " + box + " 284 lr, " + box + " 284 lr, " + box +
           " 284 tlbr, 283 tlbr, 284 tlbr, 2835 l,"},
      {"Код строки",
       "284: 1418 tlbr v1, 567 tlbr v1, 850 tlbr v1, 1701 tlbr v1, 3402 tlbr, 1701 tlbr v1,"},
      {"всего\\cell", "284: 1418 tlbr v2, 567 tlbr v2, 850 tlbr v2, 1701 tlbr v2, 1701 tlbr, 1701 "
                      "tlbr, 1701 tlbr v2,"},
      {TotalLabel,
       "284: 1418 tlbr, 567 tlbr, 850 tlbr, 1701 tlbr, 1701 tlbr, 1701 tlbr, 1701 tlbr,"},
      {"- руб.", "284: 3119 r, 1701 tlbr, 850 lr, 567 tlbr, 3402 l,"},
      {"Период, за который", "284: 2835 tlbr v1, 6804 tlbr,"},
      {"за периоды 2010 - 2013 гг.", "284: 2835 tlbr v2, 2268 tlbr v1, 4536 tlbr,"},
      {"на финансирование страховой пенсии",
       "284: 1701 tlbr, 1134 tlbr, 2268 tlbr v2, 2268 tlbr, 2268 tlbr,"},
      {"Итого", "284: 2835 tlbr, 2268 tlbr, 2268 tlbr, 2268 tlbr,"},
      {"Код специальной оценки", "284: 2835 tlbr, 567 tlbr, 1134 tlbr, 2552 tlbr, 2551 tlbr,"},
      {"№ п/п", "284: 284 tlbr v1, 992 tlbr v1, 992 tlbr v1, 1134 tlbr v1, 993 tlbr v1, 2693 tlbr, "
                "2551 tlbr,"},
      {"основание (код)", "0: 284 tlbr v2, 992 tlbr v2, 992 tlbr v2, 1134 tlbr v2, 993 tlbr v2, "
                          "1134 tlbr, 1559 tlbr, 1134 tlbr, 1417 tlbr,"},
      {"01.04.2015", "0: 284 tlbr, 992 tlbr, 992 tlbr, 1134 tlbr, 993 tlbr, 1134 tlbr, 1559 tlbr, "
                     "1134 tlbr, 1417 tlbr,"},
      {" 1.5\\cell",
       "0: 284 tlbr, 992 tlbr, 992 tlbr, 1134 tlbr, 3686 tlbr, 1134 tlbr, 1417 tlbr,"},
  };
  for (const auto &r : rows)
    EXPECT_EQ(RowDefBefore(rtf, r.Text), r.Row) << r.Text;
  // The blank before a value and the \cell after it pin down the whole content of a cell: "
  // 400\cell" does not match a longer number that merely ends in 400. The blank is also what ends
  // the last format word before the text.
  const struct {
    std::string Text;
    const char *Format;
  } formats[] = {
      {"6.1. Сведения о застрахованном лице", "qc b fs20"},
      {"Фамилия\\cell", "qc fs16"},
      {"Иванов\\cell", "qc b fs20"},
      {"Сведения об увольнении", "qr fs16"},
      {"Отчетный период (код)", "qr fs20"},
      {"(3 - I квартал", "qr fs16"},
      {"- исходная", "ql fs20"},
      {"Регистрационный номер ПФР в корректируемый период", "qr fs16"},
      {"(руб. коп.)", "qr fs16"},
      {"Код строки", "qc fs12"},
      {TotalLabel, "ql fs12"},
      {" 400\\cell", "qc fs12"},
      {" НР\\cell", "qc b fs20"},
      {" 21300.50\\cell", "qr b fs20"},
      {"Начислено  страховых", "qc fs20"},
      {" 75\\cell", "qr b fs20"},
      {"- руб.", "ql fs20"},
      {"Итого", "qr b fs20"},
      {" 700\\cell", "qc fs12"},
      {"№ п/п", "qc fs12"},
      {" 01.04.2015\\cell", "qc b fs18"},
      {" 1.5\\cell", "qc b fs18"},
  };
  for (const auto &f : formats)
    EXPECT_EQ(FormatOf(rtf, f.Text), f.Format) << f.Text;
}

// A 6.7 month is printed by its stored amounts, as the pack's file writes it: a sum below a
// kopeck still gives the month its code and its amounts rounded to "0.00".
TEST_F(CrimPrintTest, The2015TariffMonthIsPrintedByItsStoredAmounts) {
  // The fixture has already written its three cards, so the pack is replaced before the window is
  // opened and reads its list.
  ASSERT_TRUE(OsFileDelete(Edition.PackFile("17")));
  pfr::test::CardsWrite(Edition.PackFile("17"), {{{"ФАМ", "Иванов"},
                                                  {"СНИЛС", "112-233-445 95"},
                                                  {"КАТ", "НР"},
                                                  {"Дк", "В3.1"},
                                                  {"Д11", "0.004"},
                                                  {"Д22", "0"}}});
  auto w = Window();
  Printed(*w);
  const std::string rtf = FileBytes(File("_R6.rtf"));
  // The texts of the Count cells after the cell holding Text.
  const auto cellsAfter = [&rtf](const std::string &Text, int Count) {
    std::vector<std::string> cells;
    // The start is the cell that holds exactly Text. Adding the length of Text and 6 steps over
    // the blank, the text and \cell to the first cell after it.
    size_t at = rtf.find(" " + Text + "\\cell");
    for (int i = 0; i < Count && at != std::string::npos; ++i) {
      at = rtf.find("\\cell", at + Text.size() + 6);
      // A filled cell has a blank between its format words and its text, after the last opening
      // brace. If the last blank lies before that brace, the cell holds no text and is noted as
      // empty.
      const size_t blank = rtf.rfind(' ', at - 1), brace = rtf.rfind('{', at - 1);
      cells.push_back(blank > brace ? rtf.substr(blank + 1, at - blank - 1) : "");
    }
    return cells;
  };
  // Month 1 stores 0.004, which is not zero, so its code В3.1 and both rounded amounts are
  // printed. Month 2 stores a plain "0" and keeps only its row code, the three cells after it
  // being empty.
  EXPECT_EQ(cellsAfter("701", 3), (std::vector<std::string>{"В3.1", "0.00", "0.00"}));
  EXPECT_EQ(cellsAfter("702", 3), (std::vector<std::string>{"", "", ""}));
}

TEST_F(CrimPrintTest, ACorrectivePackMarksItsPeriodAndNumberAndPrintsNoCorrections) {
  // The mark's box stands before its caption, so the "X" between the captions for initial and
  // corrective belongs to the corrective one. The period "03" is printed as 3, and each character
  // of the number and year comes back as a line of its own because it has its own box.
  auto w = Window(1, "2014", "03");
  const std::vector<std::string> lines = Printed(*w);
  EXPECT_EQ(OfficeRunsMissing(lines, {{"- исходная",
                                       "X",
                                       "- корректирующая",
                                       "- отменяющая",
                                       "Отчетный период (код)",
                                       "3",
                                       "Календарный год",
                                       "2",
                                       "0",
                                       "1",
                                       "4",
                                       "Регистрационный номер ПФР в корректируемый период",
                                       "0",
                                       "8",
                                       "7",
                                       "-",
                                       "0",
                                       "0",
                                       "2",
                                       "-",
                                       "0",
                                       "0",
                                       "0",
                                       "4",
                                       "5",
                                       "6",
                                       "6.4. Сведения о сумме выплат"},
                                      {"6.6. Информация о корректирующих сведениях"},
                                      {"1", "2", "3", "4", "5", "Достоверность и полноту"}}),
            "");
  // Without corrections an initial card still prints a total row in 6.6; in a corrective pack even
  // that row must be gone on all the cards.
  EXPECT_EQ(Count(TOffice::Text(File("_R6.rtf")), "Итого"), 0u);
}

TEST_F(CrimPrintTest, TheCorrectedRegistrationNumberFillsFourteenBoxesTheDashesBetweenLines) {
  // The boxes' cells: the 4th and 8th with side lines only; the number cut or filled to 14.
  const struct {
    std::string Number, Boxes;
  } cases[] = {{"087-002-000456", "087-002-000456"},
               {"12345", "12345         "},
               {"087-002-0004567", "087-002-000456"}};
  for (const auto &c : cases) {
    auto w = Window(2, "2014", "03", c.Number);
    // Every case prints to the same file name, so the viewer's note is read and dropped before the
    // next case, and the file is read only after the print.
    w->BButtonRTF->click();
    Base.Viewer.Shown();
    Base.Viewer.Forget();
    const std::string rtf = FileBytes(File("_R6.rtf"));
    const size_t from = rtf.find("Регистрационный номер ПФР в корректируемый период");
    ASSERT_NE(from, std::string::npos);
    std::string boxes;
    // The first cell end after the caption closes the caption's own cell, which makes the next
    // fourteen cells the boxes.
    size_t at = rtf.find("\\cell }", from);
    for (int i = 0; i < 14; ++i) {
      // Searching from one past the previous cell end moves on by exactly one box. An empty box is
      // noted as a blank, so "12345" reads back as five digits and nine blanks, while the fifteen
      // characters of "087-002-0004567" lose their last one.
      const size_t end = rtf.find("\\cell }", at + 1);
      const size_t blank = rtf.rfind(' ', end - 1);
      boxes += rtf.substr(blank + 1, end - blank - 1).empty()
                   ? " "
                   : rtf.substr(blank + 1, end - blank - 1);
      at = end;
    }
    EXPECT_EQ(boxes, c.Boxes) << c.Number;
    // The right edges in the definition before the caption: 2835 closes the caption, the next
    // fourteen close the boxes up to 6804, and 9639 closes the empty rest of the row.
    const size_t def = rtf.rfind("\\trowd", from);
    std::string edges;
    for (size_t x = rtf.find("\\cellx", def); x < from; x = rtf.find("\\cellx", x + 1))
      edges += rtf.substr(x + 6, rtf.find_first_not_of("0123456789", x + 6) - x - 6) + " ";
    EXPECT_EQ(edges, "2835 3118 3402 3685 3969 4252 4536 4819 5103 5386 5670 5953 6237 6520 6804 "
                     "9639 ");
  }
}

// The categories stay while every sum becomes 0.00, even though the cards hold amounts. The tables
// of 6.6 and 6.8 end with their column numbers: the next heading or the page foot follows at once.
TEST_F(CrimPrintTest, ACancellingPackPrintsZeroSumsAndOnlyTheCaptionsOfItsTariffsAndPeriods) {
  auto w = Window(2, "2014", "06");
  const std::vector<std::string> lines = Printed(*w);
  EXPECT_EQ(
      OfficeRunsMissing(lines, {{TotalLabel, "400", "НР", "0.00", "0.00", "0.00", "0.00", "1 месяц",
                                 "401", "НР", "0.00", "0.00", "0.00", "0.00"},
                                {"- руб.", "- коп.", "6.6. Информация о корректирующих сведениях"},
                                {"1", "2", "3", "4", "5",
                                 "6.8. Период работы за последние три месяца отчетного периода"},
                                {"7", "8", "9", "Достоверность и полноту"}}),
      "");
  // Counts the digits anywhere in the document and not only as a row code, so card texts printed
  // here must not contain 700, a СНИЛС included.
  EXPECT_EQ(Count(TOffice::Text(File("_R6.rtf")), "700"), 0u);
}

TEST_F(CrimPrintTest, ACardThatCannotBeReadPrintsNothingAndIsNamedAfterwards) {
  auto w = Window();
  // Deleted after the window has prepared its list, so the list still has row 2 while its card is
  // gone from the pack.
  ASSERT_TRUE(Use.CardDelete(0, "2"));
  std::string box;
  User().In("Сообщение").Then([&box](QDialog *d) {
    box = BoxText(d);
    ClickButton(d, "OKButton");
  });
  const std::vector<std::string> lines = Printed(*w);
  EXPECT_EQ(box, "\rНе напечатаны карточки строк: 2\r");
  // The two cards left take pages 5 to 8 without a gap: a card that is not printed uses up no page
  // numbers.
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 6),
            (std::vector<std::string>{"000005", "000006", "000007", "000008"}));
  EXPECT_EQ(Count(TOffice::Text(File("_R6.rtf")), "Орлова"), 0u);
}

TEST_F(CrimPrintTest, TheStatementNamesACardThatCannotBeReadOnceItIsWritten) {
  auto w = Window();
  ASSERT_TRUE(Use.CardDelete(0, "2"));
  std::string box;
  bool written = false;
  // Whether the file exists is asked while the box is open. Asked after the click, it would not
  // show that the statement was written before the message came.
  User().In("Сообщение").Then([this, &box, &written](QDialog *d) {
    box = BoxText(d);
    written = OsFileExists(File("Ved.rtf"));
    ClickButton(d, "OKButton");
  });
  w->BitBtnPrnVed->click();
  // Nothing may be left pending, which shows that the expected box did appear and was answered.
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(box, "\rНе напечатаны карточки строк: 2\r");
  EXPECT_TRUE(written);
}

TEST_F(CrimPrintTest, APackCheckStoppedOrAFileThatCannotBeMadePrintsNothing) {
  {
    // Two equal cards make the pack check raise its box; cancelling there must leave no print
    // behind. The block ends the window's life before the pack is replaced again.
    ASSERT_TRUE(OsFileDelete(Edition.PackFile("17")));
    pfr::test::CardsWrite(Edition.PackFile("17"), {Cards[0], Cards[0]});
    auto w = Window();
    User().In("Внимание!").Press("Cancel2Button");
    w->BButtonRTF->click();
    EXPECT_FALSE(OsFileExists(File("_R6.rtf")));
  }
  ASSERT_TRUE(OsFileDelete(Edition.PackFile("17")));
  pfr::test::CardsWrite(Edition.PackFile("17"), Cards);
  for (const char *ending : {"_R6.rtf", "Ved.rtf"}) {
    // A directory under the output's own name makes creating the file fail, for the print and the
    // statement in turn.
    std::filesystem::create_directory(OsNativePath(File(ending)));
    auto w = Window();
    std::string box;
    // The starting text is not empty on purpose of the check below: if the box never came, the
    // progress would still read "unseen" and the test would fail.
    QString progress = QStringLiteral("unseen");
    User().In("Внимание!").Then([&box, &progress, &w](QDialog *d) {
      box = BoxText(d);
      progress = w->LabelProgress->text();
      ClickButton(d, "CancelButton");
    });
    (std::string(ending) == "Ved.rtf" ? w->BitBtnPrnVed : w->BButtonRTF)->click();
    EXPECT_EQ(box, "\rОшибка создания файла:\r" + File(ending) + "\rУказана папка, а не файл.\r");
    EXPECT_TRUE(progress.isEmpty()) << ending << ": nothing to wait for behind the box";
  }
  // Checked once at the end for all three attempts: neither the stopped check nor the two failed
  // files may have led to a viewer call.
  EXPECT_FALSE(OsFileExists(Base.Viewer.Path + ".args"));
}

// A person's line leaves out the sums before the quarter: 1000 + 20000.50 = 21000.50, and the
// three persons add up to 26100.50. The category table shows the earlier 300 by itself and
// includes it in its total: 300 + 21000.50 + 5000 = 26300.50, the third card's 100 falling under
// ВЖНР. Unlike the section 6 print, the periods are listed as stored, neither clipped nor left
// out, and an open end shows as an empty date.
TEST_F(CrimPrintTest, TheStatementListsTheCardsWithTheirTotalsAndCategories) {
  auto w = Window(1, "2014", "03");
  w->BitBtnPrnVed->click();
  EXPECT_EQ(Base.Viewer.Shown(), File("Ved.rtf") + "\n");
  EXPECT_TRUE(w->LabelProgress->text().isEmpty());
  const std::vector<std::string> lines = OfficeLines(TOffice::Text(File("Ved.rtf")));
  EXPECT_EQ(OfficeRunsMissing(
                lines, {{"Ведомость отчетного периода: 2015.06 по пачке: 00017 (Корректирующие за "
                         "период: 2014.03)"},
                        {"ООО \"Рога & Копыта\""},
                        {"1", "Иванов Иван Иванович", "112-233-445 95", "21000.50", "21000.50",
                         "200.00", "10.00", "75.50", "(01.01.2015-31.12.2015)\tРКС          1.5",
                         "(01.01.2014-31.12.2014)"},
                        {"2", "Орлова Вера", "555-666-777 88", "5000.00", "5000.00", "0.00", "0.00",
                         "1100.00", "(15.04.2015-  .  .    )\t  ИВЛП 12 30 ДЕТ"},
                        {"3", "Сидоров Олег", "999-888-777 66", "100.00", "0.00"},
                        {"ИТОГО", "26100.50", "26000.50", "200.00", "10.00", "1175.50"},
                        {"НР", "Пред.", "300.00", "300.00", "0.00", "0.00", "1"},
                        {"3 месяц", "5000.00", "5000.00", "0.00", "0.00", "1"},
                        {"Всего", "26300.50", "26300.50", "200.00", "10.00"},
                        {"ВЖНР", "Пред.", "0.00"}}),
            "");
  // The organisation's name as the title page's field holds it, its blanks kept.
  EXPECT_NE(FileBytes(File("Ved.rtf")).find("\\par {\\b\\ul  ООО \"Рога & Копыта\" }\\par \\par }"),
            std::string::npos);
}

} // namespace
} // namespace pfrcalc15a::test
