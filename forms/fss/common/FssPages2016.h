#pragma once
// The pages of FSS4.RTF of the 2016 forms: the order in which the print writes them by the
// ticks of the optional tables, and the page writers as layout tables: the title page, section
// I's tables 1 to 5, and section II's tables 6 to 9 over the 2017 form's writers where the
// tables match.
#include "forms/common/RtfPage.h"
#include "forms/fss/common/FssPages2017.h"
#include "forms/fss/common/FssPrint.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fss::f2016 {

using TPrintValues = std::map<std::string, std::string>;

// The pages of the print, each written by a page writer of its own.
enum class TPrintPage {
  None, // no page: the break that stands for an absent landscape table
  Title,
  Table1,
  Table2,
  Table3,
  Table31,
  Table4,
  Table41,
  Table42,
  Table43,
  Table5,
  Table6,
  Table61,
  Table7,
  Tables8And9,
  Table10
};
// What stands in front of a page: nothing (the title, or a page after a landscape section
// that already began it), a page break, or a landscape section around it.
enum class TPrintLead { Nothing, Break, Landscape };
template <typename TPage> struct TPrintStepOf {
  TPrintLead Lead;
  TPage Page;
  bool operator==(const TPrintStepOf &) const = default;
};
using TPrintStep = TPrintStepOf<TPrintPage>;
// A row of a form's print order: the page, the ticks any one of which brings it (none: always)
// and what stands in front of it.
template <typename TPage> struct TSequenceRow {
  TPage Page;
  std::vector<const char *> Ticks;
  TPrintLead Lead;
};
// The steps of Rows for the ticks; an absent landscape page leaves its break alone (the page
// TPage::None).
template <typename TPage>
std::vector<TPrintStepOf<TPage>>
SequenceOf(const std::vector<TSequenceRow<TPage>> &Rows,
           const std::function<bool(const std::string &Key)> &Ticked) {
  std::vector<TPrintStepOf<TPage>> steps;
  for (const TSequenceRow<TPage> &row : Rows) {
    bool present = row.Ticks.empty();
    for (const char *key : row.Ticks)
      present = present || Ticked(key);
    if (present)
      steps.push_back({row.Lead, row.Page});
    else if (row.Lead == TPrintLead::Landscape)
      steps.push_back({TPrintLead::Break, TPage::None});
  }
  return steps;
}
// The steps of the print for the ticks that Ticked answers by key ("R1T2ok", ...).
std::vector<TPrintStep> PrintSequence(const std::function<bool(const std::string &Key)> &Ticked);

// A line of table 5: its name and the window's row that holds it.
struct TTable5Line {
  std::string Name, Row;
};

// How table 2's lines are written: their least height (0: as their text needs) and the size of
// their names, and whether each line defines its row or the first definition serves them all.
struct TTable2Format {
  int Height, NameSize;
  bool EachRow;
  // The empty paragraphs between the table and the page's foot.
  int FootSpacers;
};

struct TPrintPages {
  // The order the form was given by, at the top right of the title page.
  std::vector<std::string> Order;
  // The form's caption and title on the title page, and the caption of the headcount.
  std::string Top0, Top1;
  // Whether line 11's name in table 1 stands at the foot of its cell as line 10's does, or
  // centred.
  bool Table1Line11Foot;
  // The width of the names of table 1's lines 13 and 14 beside their "в том числе": 2410 ends
  // them, their codes and sums on the right half's edges; 2409 one twip short of them.
  int Table1AmongWidth;
  // Table 1's line 6 sub-line values declared 1162 wide at their edge 3119, or their 1134.
  bool Table1Line6Declared1162;
  // Table 1's lines laid out as the line before them under its row definition (TTable1Form),
  // and table 6's and table 7's.
  bool Table1RowsReused, Table6RowsReused, Table7RowsReused;
  // The vertical alignment of the code and sum cells of table 7's two head rows (2 centre,
  // 5 bottom as the body's).
  int Table7HeadCodeVAlign;
  // The width that table 7's line text of lines 10 and 11 declares; 0: its edge's distance.
  int Table7Among10Declared;
  std::string Headcount;
  // The page heads' separate subdivision number in boxes after a "/" (TFssPageValues).
  bool SeparateBoxed;
  // Table 5's landscape page headed with "Стр." and its boxes at the right of the wide page,
  // or where every portrait page has them.
  bool Table5HeadWide;
  // Table 5's lines (none: the 2016 forms' eight) and the caption of the days' columns of the
  // groups that count payments too.
  std::vector<TTable5Line> Table5Lines;
  std::string Table5Days;
  std::string Table5Title;
  // Table 5's lines under the first line's row definition, or each with one of its own.
  bool Table5LinesReused;
  TTable2Format Table2Format;
  // A table line laid out as the line before it under that line's row definition: tables 3,
  // 4, 4.1, 4.2 and 8 to 10 under one definition for their lines of a height, the lines of the
  // lists of tables 3.1, 4.3 and 6.1 under their numbers row's, table 10's second line under
  // its first's; or every line with a definition of its own.
  bool RowsReused;
  // An edition's own title page and table 6 page in place of the 2016 forms' (none: theirs).
  std::function<void(TFssPrint &, const TPrintValues &)> TitleWrite, Table6Write;
  // The title page's address lines and house row.
  cells::TTitleAddress Address;
  // The fund's two boxes beside "Данный расчет представлен (код)" each hold a blank, or nothing.
  bool FundBoxesBlank;
  // Table 3.1's name parts each trimmed before they are joined by one blank (a surname stored
  // with a blank after it printed two), or joined from the patronymic outwards as they stand.
  bool Table31PartsTrimmed;
};

// The form's title on the title page under the order of 26.02.2015, as the windows of the 2015
// and 2016 forms have it, its misprints included.
extern const char *const Top1Order59;
// Table 5's title as the 2015 and 2016 forms print it.
extern const char *const Table5TitleOfBudget;

// The page heads' values of a document.
TFssPageValues PageValuesOf(const TPrintValues &Values);
// The title page (page 1) and table 1's page over the values by key.
void TitlePageWrite(TFssPrint &P, const TPrintPages &E, const TPrintValues &Values);
// Where a form's table 1 page differs: the captions of the rows by code where it words them
// otherwise, and the 2014 form's page: the table's title and number after an empty paragraph
// below the code.
struct TTable1Form {
  std::map<std::string, std::string> Names;
  bool Form2014;
  bool Band; // the OKVED code above the table (none on the 2012 form)
  // The caption beside "в том числе" of lines 13 and 14 (2410 on the 2012 form: the grid's
  // right edge).
  int AmongWidth;
  // Line 6's values at the foot of their cells as the other lines' of the left half (the 2011
  // form); otherwise centred.
  bool Line6Foot;
  // Line 11's name at the foot of its cell as line 10's; otherwise centred.
  bool Line11Foot;
  // The lines laid out as the line before them (the numbers under the heads, the sub-lines
  // after a line's first, ...) under that line's row definition, or every line with a
  // definition of its own; the left half's lines alone define their own either way.
  bool RowsReused;
  // Line 4's code and sum marked first of a merge, which line 5 starts anew below them.
  bool Line4Merged;
  // Line 6's sub-line values declared 1162 wide, their edge at 3119 still (the 2012, 2014 and
  // 2016 prints); otherwise their 1134.
  bool Line6Declared1162;
};
void Table1PageWrite(TFssPrint &P, const TPrintValues &Values, const TTable1Form &F);
// Table 2's page: each line's name over its count of cases or recipients, the lines written as
// E.Table2Format has them.
void Table2PageWrite(TFssPrint &P, const TPrintValues &Values, const TPrintPages &E);
// The pages of tables 4, 4.1 and 4.2 with their notes after the foot.
// Number: the table's number as the form gives it (the 2014 form's 4.2, 4.3 and 4.4).
// Table 2's lines in order: the name's paragraphs (a sub-line's stand indented, not bold, an
// opening heading centred and plain) and the lead-in of the count of cases or recipients (none:
// no count), over the values keyed "T2s" + line + "c" + column; the lines' height and name size,
// and whether each line defines its row.
struct TTable2Line {
  bool Sub;
  std::vector<const char *> Name;
  const char *Count;
  const char *Heading = nullptr;
};
// The first line opens a row definition of its own unless UnderDefinitionBefore: then the one
// written before the lines (the numbers' row of the same cells) serves them.
void Table2LinesWrite(TRtfPage &Page, const std::vector<int> &Widths,
                      const std::vector<TTable2Line> &Lines, const TPrintValues &Values,
                      const TTable2Format &F, bool UnderDefinitionBefore = false);
// The footnote on the accreditation of information-technology organisations without its mark,
// and the lines of table 4.1's footnote on the activities of the simplified tax system.
std::string AccreditationNote();
std::vector<std::string> ActivityNotes();
// Table 4's line 5, the entry in the register of accredited organisations, named as the window
// shows it and the page prints it.
std::string RegisterName();
void Table4PageWrite(TFssPrint &P, const TPrintValues &Values, bool Reused,
                     const std::string &Number = "Таблица 4");
void Table41PageWrite(TFssPrint &P, const TPrintValues &Values, bool Reused,
                      const std::string &Number = "Таблица 4.1");
void Table42PageWrite(TFssPrint &P, const TPrintValues &Values, bool Reused,
                      const std::string &Number = "Таблица 4.2");
// Table 4.3's page over the list's rows in the list's order (patent, kind's name, kind's code,
// start and end as YYYYMMDD, payments, the previous period's, the three months) and the texts of
// its totals line by the same columns.
// Number is the table's number as the form gives it (the 2014 form's table 4.5).
// Its texts: the title, the heads of the kind of activity and of the payments, the footnote.
struct TPatentTexts {
  std::string Title =
      "СВЕДЕНИЯ, НЕОБХОДИМЫЕ ДЛЯ ПРИМЕНЕНИЯ ПОНИЖЕННОГО ТАРИФА СТРАХОВЫХ ВЗНОСОВ ПЛАТЕЛЬЩИКАМИ "
      "СТРАХОВЫХ ВЗНОСОВ (СТРАХОВАТЕЛЯМИ), УКАЗАННЫМИ В ПУНКТЕ 14 ЧАСТИ 1 СТАТЬИ 58 ФЕДЕРАЛЬНОГО "
      "ЗАКОНА ОТ 24 ИЮЛЯ 2009 Г. №212-ФЗ";
  std::string Kind = "Указанный в патенте вид предпринимательской деятельности, установленный "
                     "законодательством субъекта Российской Федерации";
  std::string Payments =
      "Суммы выплат и иных вознаграждений, начисленных индивидуальными предпринимателями, в "
      "пользу физических лиц, занятых в виде экономической деятельности, указанном в патенте за "
      "исключением индивидуальных предпринимателей, осуществляющих виды предпринимательской "
      "деятельности, указанные в подпунктах 19, 45 - 47 пункта 2 статьи 346.43 Налогового кодекса "
      "Российской Федерации* (руб. коп.)";
  std::string Note = "* Собрание законодательства Российской Федерации, 2000, №32, ст.3340; "
                     "2014, №30, ст.4245; №48, ст.6663.";
  // The empty line under the title in the title's size (the 2014 form), not a 6-pt one.
  bool TitleLine = false;
};
// Reused: the list's lines under the numbers row's definition (TPrintPages.RowsReused).
void Table43PageWrite(TFssPrint &P, const std::vector<std::vector<std::string>> &Rows,
                      const std::vector<std::string> &Totals, bool Reused,
                      const std::string &Number = "Таблица 4.3", const TPatentTexts &Texts = {});
// Table 5's page with the lines of E; the print run sets it in a landscape section.
void Table5PageWrite(TFssPrint &P, const TPrintValues &Values, const TPrintPages &E);
// Section II's pages are the 2017 form's tables 1 and 1.1 under the 2016 captions, with the
// OKVED code and the two headcounts above table 6.
const TFss2017Pages &Section2Pages();
// Reused: table 6's lines whose cells repeat the line before them under its row definition.
void Table6PageWrite(TFssPrint &P, const TPrintValues &Values, bool Reused);
// Table 6.1's landscape pages of 15 rows (the landscape section is the caller's).
void Table61PagesWrite(TFssPrint &P, const std::vector<std::vector<std::string>> &Rows,
                       bool Reused);
// Reused: its lines whose cells repeat the line before them under its row definition.
void Table7PageWrite(TFssPrint &P, const TPrintValues &Values, bool Reused, int HeadCodeVAlign,
                     int Among10Declared);
// Tables 8 and 9 on one page; Reused as TPrintPages.RowsReused has it.
void Tables8And9PageWrite(TFssPrint &P, const TPrintValues &Values, bool Reused);
// Table 10's page with the footnote to its head below the foot.
void Table10PageWrite(TFssPrint &P, const TPrintValues &Values, bool Reused);
// Table 3's page, and table 3.1's page over the list's rows in the list's order (surname, first
// name, patronymic, INN, SNILS, citizenship).
void Table3PageWrite(TFssPrint &P, const TPrintValues &Values, bool Reused);
void Table31PageWrite(TFssPrint &P, const std::vector<std::vector<std::string>> &Rows, bool Reused,
                      bool PartsTrimmed);

// The texts the form words its tables with, which the print and the window read alike: table
// 1's line names by code, table 2's lines, the head and the line names of the tables keyed
// "T3s", "T42s", "T43s", "T44s", "T8s" and "T9s" (none for another key), and table 5's lines
// (the 2016 forms' unless E gives its own), groups and the parts of a group (1 to 6).
std::string Table1Name(const std::string &Code);
const std::vector<TTable2Line> &Table2Lines();
struct TTableTexts {
  std::vector<std::string> Head, Names;
};
TTableTexts TableTexts(const std::string &Key);
const std::vector<TTable5Line> &Table5Lines(const TPrintPages &E);
std::vector<std::string> Table5GroupCaptions();
std::vector<std::string> Table5Parts(const TPrintPages &E, int Group);

// The rows of the lists the print reads: table 3.1's, table 4.3's with the texts of its totals
// line, and table 6.1's, each as the page writers above take them.
struct TPrintLists {
  std::vector<std::vector<std::string>> Rows31, Rows43, Rows61;
  std::vector<std::string> Totals43;
};
// The whole document: the pages of PrintSequence over the values by key (a tick is a
// non-empty value) and the lists.
void DocumentWrite(TRtfPage &Page, const TPrintPages &E, const TPrintValues &Values,
                   const TPrintLists &Lists);

} // namespace fss::f2016
