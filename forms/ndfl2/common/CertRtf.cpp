/*
 * Prints the list's income certificates into one RTF document. P050PrintAllWith walks the lines
 * shown, loads each certificate's card into a hidden editor and passes the person and the rate
 * sections read from it, with the report data common to the run, to the writer's Write, which for
 * a writer from CertRtfWriterOf is CertRtfWrite. That lays out the appendix, title, agent and
 * person, then one page per section with its income, deductions, totals and notices. The pieces
 * append RTF to the page in reading order, so a table row needs its definition put first, then as
 * many cells as it defines, then its end. TCertRtfLayout picks between the forms' variants, such
 * as rows of cells or tab-stop lines, so one set of functions serves several forms.
 */
#include "forms/ndfl2/common/CertRtf.h"

#include "forms/common/RtfPage.h"
#include "forms/ndfl2/common/CertWalk.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/P050View.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QLabel>
#include <algorithm>
#include <memory>
#include <tuple>
#include <unordered_set>

namespace ndfl2 {

namespace {

constexpr int L = RtfAlignLeft, R = RtfAlignRight, C = RtfAlignCentre;
// Plain is more than a border setting: Row takes a cell with these sides for a label, and a cell
// with other sides for a value to be set in bold.
constexpr int Plain = RtfNoSides, Line = RtfBottom;

const char *const LabelFormat = "\\f1\\fs18 ", *const ValueFormat = "\\b\\f1\\fs18 ";

const TRtfBarcode NoBarcode{1, 18, ""};

std::string Esc(const std::string &Text) { return RtfEscaped(Text); }
std::string Hex(const std::string &Text) {
  std::string r;
  RtfTextHexEscape(Text, r);
  return r;
}
// A sum already as the print writes it (digits without a leading zero, a point, two decimals,
// well within the number's precision) stands as it is: most sums of a card are.
bool SumWritten2(const std::string &Text) {
  // The lower bound also keeps the index n - 3 in range. "0.50" passes, since its zero is the only
  // digit before the point, while "00.50", "12.5" and "-1.00" fail and go through the number
  // conversion. Fifteen characters leave at most fourteen digits, which a double holds exactly
  // enough to print back unchanged.
  const size_t n = Text.size();
  if (n < 4 || n > 15 || Text[n - 3] != '.' || (Text[0] == '0' && n != 4))
    return false;
  for (size_t k = 0; k < n; ++k)
    if (k != n - 3 && (Text[k] < '0' || Text[k] > '9'))
      return false;
  return true;
}
std::string SumText2(const std::string &Text) {
  return SumWritten2(Text) ? Text : StrOfFloat(2, FloatOfStr(Text));
}

// Gives back the opening of a paragraph whose group is still open: the caller adds the format and
// the text and must close it with "\par }" or "\cell }".
std::string Par(int Align, bool InTable, bool IsPlain = true) {
  std::string r;
  RtfParBegin(IsPlain, Align, 0, 0, InTable, r);
  return r;
}

// A row of the certificate's own cells: the first declared 28 wider, as the form has it.
void RowDef(TRtfPage &Page, int Height, const std::vector<std::pair<int, int>> &Cells,
            int VAlign = 5) {
  // Cells are given by width, not by right edge. The widths of each row built this way add up to
  // 10206, as 1701 + 8505 in the title, so a change to one cell has to be made good in another or
  // the row's right end leaves the line of the others.
  std::vector<TRtfCell> cells;
  for (size_t k = 0; k < Cells.size(); ++k)
    cells.push_back({Cells[k].first + (k == 0 ? 28 : 0), Cells[k].second, 0, VAlign});
  Page.RowDefWrite(Height, cells);
}
// Writes one cell of a row already defined. Text is plain and is escaped here; Format is raw RTF
// and has to end with a blank so that the text after it isn't read as part of a control word.
void Cell(TRtfPage &Page, int Align, const char *Format, const std::string &Text) {
  // The certificates' cells are most of a print: one line buffer for them all.
  static thread_local std::string line;
  // The assignment drops what the last cell left in the buffer but can reuse its storage; being
  // thread_local, the buffer isn't shared between threads.
  line = RtfParBeginOf(true, Align, true);
  line += Format;
  // A line feed in a cell's text starts a paragraph of its own there.
  size_t from = 0;
  // "a\nb" comes out as a, "\par ", b inside the same cell. The piece after the last line feed is
  // left for the call below the loop, which takes the whole text without a copy when there was no
  // line feed.
  for (size_t at = Text.find('\n'); at != std::string::npos; at = Text.find('\n', from)) {
    RtfTextEscapeAppend(Text.substr(from, at - from), line);
    line += "\\par ";
    from = at + 1;
  }
  RtfTextEscapeAppend(from == 0 ? Text : Text.substr(from), line);
  line += "\\cell }";
  Page.Put(line);
}
void RowEnd(TRtfPage &Page) {
  static thread_local const std::string line = Par(L, true) + "\\b\\f1\\fs18 \\row }";
  Page.Put(line);
}

// A row of labels and values in turn, as the cells' kinds say: a plain cell holds a label.
struct TRowCell {
  int Width, Sides, Align;
  std::string Text;
  const char *Format = nullptr; // unset: the label or value format by the cell's kind
};
// Writes a whole row: definition, cells, end. The format falls to the cell's own if it has one,
// then to the label's for Plain sides, then to the bold value's; a small caption under a line has
// RtfTop sides and so must bring its own format, or it would print as a value.
void Row(TRtfPage &Page, int Height, const std::vector<TRowCell> &Cells, int VAlign = 5) {
  std::vector<std::pair<int, int>> defs;
  for (const TRowCell &c : Cells)
    defs.emplace_back(c.Width, c.Sides);
  RowDef(Page, Height, defs, VAlign);
  for (const TRowCell &c : Cells)
    Cell(Page, c.Align, c.Format ? c.Format : c.Sides == Plain ? LabelFormat : ValueFormat, c.Text);
  RowEnd(Page);
}

// Rtf goes out as it is, so callers escape their text first and may nest groups in it, such as an
// underlined value inside the bold heading.
void Heading(TRtfPage &Page, const std::string &Rtf, const std::string &Tabs = {}) {
  std::string begin;
  RtfParTabsBegin(true, L, 0, 0, 0, Tabs, false, begin);
  Page.Put(begin + ValueFormat + Rtf + "\\par }");
}

// The title's row has two cells, the barcode and the title text. SignLine is true for a
// certificate's first page, which also carries the sign, correction number and office.
void TitleRow(TRtfPage &Page, const TCertRtfReport &Report, const TCertRtfPerson &Person,
              bool SignLine, const TCertRtfLayout &Layout) {
  RowDef(Page, Layout.TabLines ? 0 : 992, {{1701, Plain}, {8505, Plain}}, 4);
  Page.BarcodeCellWrite(RtfBarcodeOf(Layout.Barcodes, Report.Barcode, NoBarcode));
  const auto underlined = [&Layout](const std::string &Value) {
    return Layout.TitleValuesPadded ? "{\\b\\f1\\fs18\\ul  " + Esc(Value) + " }"
                                    : "{\\b\\f1\\fs18\\ul " + Esc(Value) + "}";
  };
  // These groups stand inside a bold paragraph and would inherit its bold; "\b0" is what makes the
  // words plain where the layout asks for it.
  const std::string words = Layout.TitleWordsPlain ? "{\\b0\\f1\\fs18 " : "{\\f1\\fs18 ";
  Page.Put(Par(C, true) + ValueFormat + Esc("СПРАВКА О ДОХОДАХ ФИЗИЧЕСКОГО ЛИЦА") + "\\par " +
           Esc("за ") + underlined(Report.Year) + words + " " + Hex("год") + " " + Hex("№") + " }" +
           underlined(StrOfInt(IntOfStr(Person.Number))) + words + Esc(" от ") + "}" +
           underlined(Report.Date + " "));
  // A later page's title ends with the date's line.
  if (!SignLine) {
    Page.Put("\\cell \\row }");
    return;
  }
  // The 2017 title's paragraph closes before its sign line, whose labels stand plain outside
  // the heading's bold; the tab-line forms keep the line in the title's paragraph.
  Page.Put(Layout.TabLines ? "\\par " : "\\par }");
  const std::pair<const char *, std::string> signs[] = {
      {"Признак ", Person.Sign},
      {" номер корректировки ", Person.Correction},
      {" в ИФНС (код) ", Report.Office}};
  // Each label opens a group with words, and the value has a group of its own within it, hence the
  // two closing braces.
  for (const auto &[label, value] : signs)
    Page.Put(words + Esc(label) + "{\\b\\ul " + Esc(" " + value + " ") + "}}");
  if (!Layout.TabLines) {
    Page.Put("{\\f1\\fs18 \\cell \\row}");
    return;
  }
  // The form's name and code at the right of the title's cell.
  Page.Put("\\par }");
  Page.Put(Par(R, true) + "\\b\\f1\\fs16 " + Esc("Форма 2-НДФЛ") + "\\par \\b0 " +
           Esc("Код формы по КНД 1151078") + "\\cell \\row }");
}

// A line of labels, each followed by its value bold and underlined up to the next tab stop.
void TabLine(TRtfPage &Page, const std::string &Tabs,
             const std::vector<std::pair<std::string, std::string>> &Items) {
  // Each value's underlined group ends with a tab, so the underline runs on to the next stop even
  // under an empty value. Tabs therefore needs one stop for each item: the agent's first line has
  // four items and the stops 2835, 5670, 7938 and 10348.
  std::string line;
  RtfParTabsBegin(true, L, 0, 0, 0, Tabs, false, line);
  line += LabelFormat;
  for (const auto &[label, value] : Items)
    line += Esc(label) + "{\\b\\ul " + Esc(value) + "\\tab }";
  Page.Put(line + "\\par }");
}

void AgentLines(TRtfPage &Page, const TCertRtfReport &Report) {
  TabLine(Page, ";2835;5670;7938;R10348",
          {{"Код по ОКТМО ", Report.Oktmo},
           {"  Телефон ", Report.Phone},
           {"  ИНН ", Report.Inn},
           {"  КПП ", Report.Kpp}});
  TabLine(Page, ";R10348", {{"Налоговый агент ", Report.Agent}});
}

// The person on tab-stop lines; his status, birth date and citizenship a row of cells.
void PersonLines(TRtfPage &Page, const TCertRtfPerson &P) {
  // The address is taken by position, a name with its abbreviation beside it: 7 with 8, 10 with
  // 11, 13 with 14, 16 with 17. The highest position read is 20.
  const auto part = [&P](int Name, int Abbrev) {
    return P.Address[size_t(Name)] + " " + P.Address[size_t(Abbrev)];
  };
  TabLine(Page, ";5670;R10348",
          {{"ИНН в Российской федерации ", P.Inn}, {"  ИНН в стране гражданства ", P.InnOther}});
  TabLine(Page, ";3402;6237;R10348",
          {{"Фамилия ", P.Surname}, {"  Имя ", P.Name}, {"  Отчество <*> ", P.Patronymic}});
  std::string row, borders;
  // Each width is the distance from the edge before, the first measured from the row's left at
  // -57: 2835 + 57 = 2892, then 3402 - 2835 = 567. Change an edge and the widths on both sides of
  // it must follow.
  const int edges[] = {2835, 3402, 5387, 6521, 9640, 10222},
            widths[] = {2892, 567, 1985, 1134, 3119, 582};
  // The odd cells, which hold the values, get a line; the even ones hold labels and get none.
  for (size_t k = 0; k < 6; ++k)
    RtfCellDefAppend(0, 2, 0, 0, k % 2 == 1 ? 10 : 0, 0, widths[k], edges[k], row);
  // The definition is put as raw control words in place of RowDef. It declares six cells, so
  // exactly six Cell calls have to come before RowEnd.
  Page.Put("\\trowd \\irow0\\irowband0\\lastrow \\ts15\\trgaph57\\trleft-57"
           "\\trftsWidth1\\trpaddl57\\trpaddr57\\trpaddfl3\\trpaddfr3 " +
           row);
  Cell(Page, L, LabelFormat, "Статус налогоплательщика");
  Cell(Page, C, ValueFormat, P.Status);
  Cell(Page, R, LabelFormat, "Дата рождения");
  Cell(Page, C, ValueFormat, P.Born);
  Cell(Page, R, LabelFormat, "Гражданство (код страны)");
  Cell(Page, C, ValueFormat, P.Citizen);
  RowEnd(Page);
  TabLine(Page, ";5670;R10348",
          {{"Код документа, удостоверяющего личность ", P.DocCode},
           {"  Серия и номер документа ", P.DocNumber}});
  TabLine(Page, ";7938;R10348",
          {{"Адрес места жительства в Российской Федерации: Почтовый индекс ", P.Address[2]},
           {"  Код субъекта ", P.Address[3]}});
  TabLine(
      Page, ";3402;6237;R10348",
      {{"Район ", part(7, 8)}, {"  Город ", part(10, 11)}, {"  Населенный пункт ", part(13, 14)}});
  TabLine(Page, ";3969;5670;7938;R10348",
          {{"Улица ", part(16, 17)},
           {"  Дом ", P.Address[18]},
           {"  Корпус ", P.Address[19]},
           {"  Квартира ", P.Address[20]}});
  // A country code that is zero as a number, "000" as well as "0", prints as an empty value.
  TabLine(Page, ";2835;R10348",
          {{"Код страны проживания: ", IntOfStr(P.ResidenceCountry) == 0 ? "" : P.ResidenceCountry},
           {"  Адрес ", P.AddressOther}});
}

// The agent's or his representative's line, his name and signature, the representative's
// document.
void AgentFooter(TRtfPage &Page, const TCertRtfReport &Report) {
  Heading(Page,
          "\\par " +
              Esc("Налоговый агент (1 - налоговый агент, 2 - уполномоченный представитель): ") +
              "{\\b\\ul " + Esc(Report.SignatorySign) + "\\tab }",
          ";10206");
  // The name and the signature stand on bottom lines with a plain cell as the gap between them;
  // the row after it uses the same three widths, so that its small captions sit right under those
  // lines.
  Row(Page, 567,
      {{6804, Line, C, Report.SignatoryName, "\\b\\fs18 "},
       {567, Plain, L, ""},
       {2835, Line, C, ""}},
      5);
  Row(Page, 0,
      {{6804, RtfTop, C, "(ФИО) <*>", "\\fs14 "},
       {567, Plain, C, "", "\\fs14 "},
       {2835, RtfTop, C, "(подпись)", "\\fs14 "}},
      4);
  Heading(Page,
          "\\par " + Esc("Наименование документа, подтверждающего полномочия представителя ") +
              "{\\b\\ul " + Esc(Report.Authority) + "\\tab }",
          ";10206");
}

// Ends each page of a certificate: CertRtfWrite calls it before every page break and once more
// after the last section.
void SignatoryBlock(TRtfPage &Page, const TCertRtfReport &Report, const TCertRtfLayout &Layout) {
  if (Layout.Footer == TCertRtfLayout::TFooter::Agent) {
    AgentFooter(Page, Report);
    return;
  }
  Page.Put(Par(L, false) + "\\b\\f1\\fs18 \\par }");
  // The line feed in the label is turned by Cell into a second paragraph, so both choices stand in
  // one cell beside the single box for the sign.
  Row(Page, 425,
      {{6804, Plain, L,
        "Налоговый агент (1 - налоговый агент, правопреемник налогового агента),\n2 - "
        "представитель налогового агента (правопреемника налогового агента))"},
       {567, Line, C, Report.SignatorySign},
       {2835, Plain, L, ""}});
  Row(Page, 567,
      {{6804, Line, C, Report.SignatoryName, "\\b\\fs18 "},
       {567, Plain, L, ""},
       {2835, Line, C, ""}});
  Row(Page, 0,
      {{6804, RtfTop, C, "(ФИО) <*>", "\\fs14 "},
       {567, Plain, C, "", "\\fs14 "},
       {2835, RtfTop, C, "(подпись)", "\\fs14 "}},
      4);
  Row(Page, 425,
      {{6237, Plain, L,
        "Наименование и реквизиты документа, подтверждающего полномочия представителя "
        "налогового агента (правопреемника налогового агента)"},
       {3969, Line, C, Report.Authority}});
  Page.Put(Par(L, false) + "\\b\\f1\\fs18 \\par }");
  Row(Page, 0,
      {{2835, RtfTop, L, "<*> Отчество указывается при наличии.", "\\f1\\fs14 "},
       {7371, Plain, L, ""}});
}

// The header row of a table of the sections' own layout: bordered cells at these right edges
// and preferred widths, the headings in hexadecimal escapes, a 30-twip line after each cell that
// ends a group (the halves of the income table, the pairs of the deductions).
struct TTableHead {
  // Edges, Widths and Headings go in step, one entry for each column, and GroupEnds holds column
  // positions counted from 0. Both strings are built once and can then be put for any number of
  // tables.
  TTableHead(const std::vector<int> &Edges, const std::vector<int> &Widths,
             const std::vector<size_t> &GroupEnds, const std::vector<std::string> &Headings) {
    Cells = CertTableCells(Edges, Widths, GroupEnds, true);
    for (const std::string &h : Headings) {
      // A line feed in a heading becomes "\line", a break within the paragraph: "Код\nдохода"
      // gives two lines in one cell. The break goes before a part only when something already
      // stands ahead of it.
      std::string escaped;
      for (const std::string &part : LxSplit(h, '\n'))
        escaped += (escaped.empty() ? "" : "\\line ") + Hex(part);
      Text += Par(C, true) + "\\f1\\fs14 " + escaped + "\\cell }";
    }
  }
  std::string Cells, Text;
};
// Row carries the row's own control words, its index and band. The cell definitions come from the
// same head for header and data rows, which keeps the columns in line.
std::string TableRowDef(const char *Row, const TTableHead &Head) {
  std::string borders;
  RtfRowBorders(borders);
  return std::string("\\trowd ") + Row + "\\ts11\\trgaph57\\trleft-57" + borders +
         "\\trftsWidth1\\trftsWidthB3\\trftsWidthA3\\trpaddl57\\trpaddr57\\trpaddfl3\\trpaddfr3 " +
         Head.Cells;
}
// The head row and, where the data rows have one of their own, their row definition.
void TableHead(TRtfPage &Page, const TTableHead &Head, bool DataRowDef) {
  // With DataRowDef false the rows that follow go on under the header's definition, since RTF
  // keeps a row's properties until the next "\trowd".
  Page.Put(TableRowDef("\\irow0\\irowband0", Head));
  Page.Put(Head.Text);
  RowEnd(Page);
  if (DataRowDef)
    Page.Put(TableRowDef("\\irow1\\irowband1\\lastrow ", Head));
}

// Puts exactly five cells, half of an income table's row, whatever the line holds.
void IncomeCells(TRtfPage &Page, const TSectionLine &L5) {
  // A deduction counts as present with a code or a sum other than zero, so a code with a zero sum
  // still prints the sum as a number, while a line with neither leaves both cells empty. A zero
  // income sum is left empty as well, which keeps the rows of further deductions blank there.
  const bool deduction = !L5.DeductionCode.empty() || NumStrNonZero(L5.DeductionSum);
  Page.Put(Par(C, true) + "\\b\\f1\\fs18 " + Esc(L5.Month) + "\\cell " + Esc(L5.IncomeCode) +
           "\\cell }");
  Cell(Page, R, ValueFormat, NumStrNonZero(L5.IncomeSum) ? SumText2(L5.IncomeSum) : "");
  Cell(Page, C, ValueFormat, deduction ? L5.DeductionCode : "");
  Cell(Page, R, ValueFormat, deduction ? SumText2(L5.DeductionSum) : "");
}

void IncomeTable(TRtfPage &Page, const TSection &S, const TCertRtfLayout &Layout) {
  // Built on the first call and kept, as the columns don't depend on the certificate. Group end 4
  // puts the thicker line after the fifth column, between the two halves.
  static const TTableHead head = [] {
    const std::vector<std::string> half = {"Месяц", "Код\nдохода", "Сумма дохода", "Код\nвычета",
                                           "Сумма вычета"};
    std::vector<std::string> headings = half;
    headings.insert(headings.end(), half.begin(), half.end());
    return TTableHead({567, 1247, 2835, 3515, 5103, 5670, 6350, 7938, 8618, 10206},
                      {624, 680, 1588, 680, 1588, 567, 680, 1588, 680, 1588}, {4}, headings);
  }();
  const TCertIncomeRows rows = CertIncomeRows(S.Lines, Layout.PairsSorted);
  // The data rows' definition only before data rows: one left without a row draws the text
  // after it into the table.
  TableHead(Page, head, !rows.Rows.empty());
  // The left half runs down rows 0 to Split - 1 and the right half takes the rest. With five rows
  // and Split 3 the table's rows are 0 and 3, 1 and 4, 2 and an empty line; the empty line is
  // needed to fill the ten cells defined.
  for (size_t j = 0; j < rows.Split; ++j) {
    IncomeCells(Page, rows.Rows[j]);
    IncomeCells(Page,
                rows.Split + j < rows.Rows.size() ? rows.Rows[rows.Split + j] : TSectionLine{});
    RowEnd(Page);
  }
}

void DeductionCells(TRtfPage &Page, const std::string &Code, const std::string &Sum) {
  // The format ends with a blank, which closes the font-size word: written straight after
  // "\fs18" the sum's digits would be read as the size and the sum lost (a fault mended).
  Cell(Page, C, ValueFormat, Code);
  Cell(Page, R, ValueFormat, Sum);
}

// Month 13 marks a section line as a deduction rather than income; CertIncomeRows skips the same
// lines, so each line lands in one table only.
void DeductionTable(TRtfPage &Page, const TSection &S, const TCertRtfLayout &Layout) {
  Heading(Page, "\\par " + Esc(Layout.DeductionHeading));
  static const TTableHead head = [] {
    std::vector<std::string> headings;
    for (int i = 0; i < 4; ++i)
      headings.insert(headings.end(), {"Код\nвычета", "Сумма вычета"});
    return TTableHead({851, 2552, 3402, 5103, 5954, 7655, 8505, 10206},
                      {908, 1701, 850, 1701, 851, 1701, 850, 1701}, {1, 3, 5}, headings);
  }();
  TableHead(Page, head, false);
  int count = 0;
  for (const TSectionLine &l : S.Lines)
    if (IntOfStr(l.Month) == 13) {
      DeductionCells(Page, l.DeductionCode, SumText2(l.DeductionSum));
      if (++count % 4 == 0)
        RowEnd(Page);
    }
  // Fills the last row up to four pairs. Five deductions give a full row, then one pair and three
  // empty ones; four or eight need no filling; none gives one row of empty pairs, so the table
  // isn't left with its header alone.
  if (count == 0 || count % 4 != 0) {
    for (int k = count % 4; k < 4; ++k)
      DeductionCells(Page, "", "");
    RowEnd(Page);
  }
}

void Totals(TRtfPage &Page, const TSection &S) {
  Heading(Page, "\\par " + Esc("5. Общие суммы дохода и налога"));
  // One definition serves the four rows below it, each of them two labels with their values.
  RowDef(Page, 425, {{3402, RtfSides}, {1701, RtfSides}, {3402, RtfSides}, {1701, RtfSides}}, 2);
  const std::pair<const char *, const char *> rows[][2] = {
      {{"Общая сумма дохода", "УУ"}, {"Сумма налога удержанная", "НУ"}},
      {{"Налоговая база", "УО"}, {"Сумма налога перечисленная", "НП"}},
      {{"Сумма налога исчисленная", "НИ"},
       {"Сумма налога, излишне удержанная налоговым агентом", "НД-"}},
      {{"Сумма фиксированных авансовых платежей", "НА"},
       {"Сумма налога, не удержанная налоговым агентом", "НД+"}}};
  for (const auto &row : rows) {
    // The values are looked up by key and printed as the section holds them, without SumText2.
    // Their paragraph has a spacing of 142, which Cell has no parameter for, so it is put together
    // here.
    for (const auto &[label, key] : row) {
      Cell(Page, L, "\\fs18 ", label);
      std::string value;
      RtfParBegin(true, R, 0, 142, true, value);
      Page.Put(value + "\\b\\fs18 " + Esc(S.Value(key)) + "\\cell }");
    }
    RowEnd(Page);
  }
}

// Needs NoticeRowDef put just before: each row here has its seven cells. The caption is repeated
// for each notice of the kind.
void Notices(TRtfPage &Page, const TSection &S, const char *Kind, const std::string &Caption) {
  const auto row = [&Page, &Caption](const std::string &Number, const std::string &Date,
                                     const std::string &Office) {
    Cell(Page, L, "\\fs18 ", Caption);
    Cell(Page, R, "\\fs18 ", "N");
    Cell(Page, C, "\\b\\fs18 ", Number);
    Cell(Page, R, "\\fs18 ", "Дата");
    Cell(Page, C, "\\b\\fs18 ", Date);
    Cell(Page, R, "\\fs18 ", "Код ИФНС");
    Cell(Page, C, "\\b\\fs18 ", Office);
    RowEnd(Page);
  };
  bool any = false;
  for (const TSectionNotice &n : S.Notices)
    if (n.Kind == Kind) {
      any = true;
      row(n.Number, YMDToDateText(n.Date, YMDToDateTextRaw(n.Date)), n.Office);
    }
  // A kind without notices still gets one row with its caption and empty values, as the form shows
  // the line either way.
  if (!any)
    row("", "", "");
}

// The caption's cell, centred in its height, and the N, number, date and office cells at the
// foot of theirs.
void NoticeRowDef(TRtfPage &Page, const TCertRtfLayout &Layout) {
  // Goes straight to RowDefWrite because RowDef gives one vertical alignment to the whole row,
  // while here the caption has 2 and the rest 5. The 28 that RowDef adds to the first cell is
  // therefore added by hand.
  const int *w = Layout.NoticeWidths;
  Page.RowDefWrite(0, {{w[0] + 28, Plain, 0, 2},
                       {w[1], Plain, 0, 5},
                       {w[2], Line, 0, 5},
                       {w[3], Plain, 0, 5},
                       {w[4], Line, 0, 5},
                       {w[5], Plain, 0, 5},
                       {w[6], Line, 0, 5}});
}

// Writes one tax rate's part of the certificate. Only a section with the rate code "П" gets the
// deduction table and the notices of kinds 2 and 1; the totals and the notices of kind 3 stand in
// each section.
void SectionWrite(TRtfPage &Page, const TSection &S, const TCertRtfLayout &Layout) {
  Heading(Page,
          "\\par " + Esc("3. Доходы, облагаемые по ставке ") + "{\\b\\ul  " + Esc(S.Value("НС%")) +
              " %\\tab }",
          ";3969");
  IncomeTable(Page, S, Layout);
  if (S.RateCode == "П") {
    DeductionTable(Page, S, Layout);
    NoticeRowDef(Page, Layout);
    Notices(Page, S, "2", "Уведомление, подтверждающее право на социальный налоговый вычет:");
    Notices(Page, S, "1", "Уведомление, подтверждающее право на имущественный налоговый вычет:");
  }
  Totals(Page, S);
  // The notice definition has to be put again, as Totals has set its own in between and the
  // notices would otherwise take its four columns.
  NoticeRowDef(Page, Layout);
  Notices(Page, S, "3",
          "Уведомление, подтверждающее право на уменьшение налога на фиксированные авансовые "
          "платежи:");
}

// The person's address in Russia, part by part, and his country and address abroad.
void AddressRows(TRtfPage &Page, const TCertRtfPerson &P) {
  // Trimmed, so that a missing name and abbreviation give an empty cell instead of a lone blank,
  // and one without the other leaves no blank at its side.
  const auto part = [&P](int Name, int Abbrev) {
    return StrTrim(P.Address[size_t(Name)] + " " + P.Address[size_t(Abbrev)]);
  };
  Row(Page, 284,
      {{5670, Plain, L, "Адрес места жительства в Российской Федерации: Почтовый индекс"},
       {1134, Line, C, P.Address[2]},
       {1134, Plain, R, "Код субъекта"},
       {2268, Line, C, P.Address[3]}});
  Row(Page, 284,
      {{709, Plain, L, "Район"},
       {2693, Line, C, part(7, 8)},
       {709, Plain, R, "Город"},
       {2126, Line, C, part(10, 11)},
       {1701, Plain, R, "Населенный пункт"},
       {2268, Line, C, part(13, 14)}});
  Row(Page, 284,
      {{709, Plain, L, "Улица"},
       {3260, Line, C, part(16, 17)},
       {709, Plain, R, "Дом"},
       {992, Line, C, P.Address[18]},
       {992, Plain, R, "Корпус"},
       {1276, Line, C, P.Address[19]},
       {1134, Plain, R, "Квартира"},
       {1134, Line, C, P.Address[20]}});
  Row(Page, 284,
      {{2268, Plain, L, "Код страны проживания:"},
       {567, Line, C, IntOfStr(P.ResidenceCountry) == 0 ? "" : P.ResidenceCountry},
       {709, Plain, R, "Адрес"},
       {6662, Line, L, P.AddressOther}});
}

// The agent's and the person's lines as rows of cells: labels and values below their lines.
void AgentAndPersonRows(TRtfPage &Page, const TCertRtfReport &Report, const TCertRtfPerson &Person,
                        const TCertRtfLayout &Layout) {
  Row(Page, 284,
      {{1276, Plain, L, "Код по ОКТМО"},
       {1559, Line, C, Report.Oktmo},
       {1134, Plain, R, "Телефон"},
       {1701, Line, C, Report.Phone},
       {567, Plain, R, "ИНН"},
       {1701, Line, C, Report.Inn},
       {567, Plain, R, "КПП"},
       {1701, Line, C, Report.Kpp}});
  Row(Page, 284, {{1701, Plain, L, "Налоговый агент"}, {8505, Line, L, Report.Agent}});
  if (Layout.Reorganisation) {
    Row(Page, 284,
        {{3686, Plain, L, "Форма реорганизации (ликвидации) (код)", "\\b0\\f1\\fs18 "},
         {567, Line, C, Report.ReorgCode},
         {5953, Plain, L, ""}},
        2);
    Row(Page, 284,
        {{3686, Plain, L, "ИНН/КПП реорганизованной организации"},
         {2835, Line, C, Report.ReorgInnKpp},
         {3685, Plain, L, ""}},
        2);
  }
  Heading(Page, "\\par " + Esc("2. Данные о физическом лице - получателе дохода"));
  Row(Page, 284,
      {{2693, Plain, L, "ИНН в Российской федерации"},
       {2410, Line, C, Person.Inn},
       {2835, Plain, R, "ИНН в стране гражданства"},
       {2268, Line, C, Person.InnOther}});
  // The patronymic's caption and value share 3969 whatever the layout's caption width: 1134 leaves
  // 2835 for the value, 1400 would leave 2569, and the row keeps its full width.
  Row(Page, 284,
      {{992, Plain, L, "Фамилия"},
       {2410, Line, C, Person.Surname},
       {567, Plain, R, "Имя"},
       {2268, Line, C, Person.Name},
       {Layout.PatronymicWidth, Plain, R, Layout.PatronymicCaption},
       {2835 - (Layout.PatronymicWidth - 1134), Line, C, Person.Patronymic}});
  Row(Page, 284,
      {{2552, Plain, L, "Статус налогоплательщика"},
       {567, Line, C, Person.Status},
       {1984, Plain, R, "Дата рождения"},
       {1418, Line, C, Person.Born},
       {3118, Plain, R, "Гражданство (код страны)"},
       {567, Line, C, Person.Citizen}});
  Row(Page, 284,
      {{3827, Plain, L, "Код документа, удостоверяющего личность"},
       {709, Line, C, Person.DocCode},
       {2835, Plain, R, "Серия и номер документа"},
       {2835, Line, C, Person.DocNumber}});
  if (Layout.Address)
    AddressRows(Page, Person);
}

} // namespace

// Edges and Widths must have the same length. The result is only the cells' part of a row
// definition; the caller puts "\trowd" and the row's properties before it.
std::string CertTableCells(const std::vector<int> &Edges, const std::vector<int> &Widths,
                           const std::vector<size_t> &GroupEnds, bool Padded) {
  const auto ends = [&GroupEnds](size_t k) {
    return std::find(GroupEnds.begin(), GroupEnds.end(), k) != GroupEnds.end();
  };
  std::string cells;
  for (size_t k = 0; k < Edges.size(); ++k) {
    // A border between two cells belongs to both, so both are given the same thickness: with a
    // group end at 4, cell 4 has 30 on its right and cell 5 has 30 on its left, and the other
    // sides have 10.
    const int left = k > 0 && ends(k - 1) ? 30 : 10, right = ends(k) ? 30 : 10;
    std::string cell;
    // The padding below is inserted in front of "\cltxlrtb", so the definition written here must
    // contain that word: without it find gives npos and insert throws std::out_of_range.
    RtfCellDefAppend(0, 2, 10, left, 10, right, Widths[k], Edges[k], cell);
    // The inner margins of the form's cells, before the width.
    if (Padded)
      cell.insert(cell.find("\\cltxlrtb"), "\\clpadt57\\clpadr57\\clpadft3\\clpadfr3");
    cells += cell;
  }
  return cells;
}

// With these values a certificate is drawn as rows of cells, shows the reorganisation rows, leaves
// the address out and ends with the longer signatory block that carries the footnote on the
// patronymic. EmptyWhenNone false means that the document gets its head and end even when no
// certificate was written.
const TCertRtfLayout CertRtfHeadLayout = {
    .Appendix = {"Приложение N 1 к приказу ФНС России от 30.10.2015 №ММВ-7-11/485@",
                 "в ред. Приказа ФНС России от 17.01.2018 №ММВ-7-11/19@"},
    .AppendixGap = true,
    .Barcodes = {{1, {36, 72, ":DJJA*jabf:"}}, {2, {37, 72, "!3990-jabf!"}}},
    .TitleValuesPadded = true,
    .TitleWordsPlain = false,
    .Reorganisation = true,
    .Address = false,
    .DeductionHeading = "4. Стандартные, социальные и имущественные налоговые вычеты",
    .Footer = TCertRtfLayout::TFooter::Successor,
    .PatronymicCaption = "Отчество",
    .PatronymicWidth = 1134,
    .NoticeWidths = {3969, 567, 1701, 567, 1134, 1134, 1134},
    .TabLines = false,
    .PairsSorted = false,
    .EmptyWhenNone = false,
    .Page = {11906, 16838, 992, 709, 567, 851, 397, 397},
};

// Collects once what is the same for all certificates of a run. A nonzero "ПТ" means that the
// agent is a person: the three-part name then stands for the agent and the КПП stays empty.
TCertRtfReport CertRtfReportOf(const TI050Use &Params, const std::string &DocDate) {
  const auto t = [&Params](const char *Key) { return Params.Text(Key); };
  const bool person = Params.Int("ПТ") != 0;
  const std::string own = t("ПФ") + " " + t("ПИ") + " " + t("ПО");
  TCertRtfReport r;
  r.Year = StrOfInt(Params.Int("ГО"));
  r.Date = YMDToDateText(DocDate, "");
  r.Office = t("FNSK");
  r.Oktmo = t("ПОКТМО");
  r.Okato = t("ПОКАТО");
  r.FirstNumber = Params.Int("НС");
  r.Phone = t("Пт");
  r.Inn = t("ПИНН");
  r.Kpp = person ? "" : t("ПКПП");
  r.Agent = person ? own : t("ПН");
  r.SenderJob = t("ПОД");
  r.SenderName = t("ПОФ");
  // Takes the first character and a point; an empty name gives just the point.
  const auto initial = [](const std::string &Name) { return StrLeft(Name, 1) + "."; };
  r.Accountant = t("ПБФ") + " " + initial(t("ПБИ")) + initial(t("ПБО"));
  r.Entrepreneur = person;
  r.OfficeFns = t("ФНС");
  r.SenderName1 = t("ПОИ");
  r.SenderName2 = t("ПОО");
  r.ReorgCode = t("Ф_Ре");
  // Filled only with a nonzero reorganisation code, so a form without one gets an empty cell and
  // not a lone " / ".
  r.ReorgInnKpp = NumStrNonZero(t("Ф_Ре")) ? t("Ф_РеИНН") + " / " + t("Ф_РеКПП") : "";
  r.SignatorySign = t("Ф_П");
  const bool representative = t("Ф_П") == "2";
  // Three cases: sign "2" takes the representative's name from the "Ф_П2" keys, otherwise an
  // organisation takes the "Ф_П1" keys, and an agent who is a person signs with his own name. The
  // authority document is given in the first case only.
  r.SignatoryName = representative ? t("Ф_П2Ф") + " " + t("Ф_П2И") + " " + t("Ф_П2О")
                    : !person      ? t("Ф_П1Ф") + " " + t("Ф_П1И") + " " + t("Ф_П1О")
                                   : own;
  r.Authority = representative ? t("Ф_ПМ") : "";
  r.Barcode = Params.Int("ШКф");
  return r;
}

// Turns a section's income lines into the printed rows, sorted by month, income code and first
// deduction code, and finds where the table's right half begins. A line with several deductions
// becomes several rows.
TCertIncomeRows CertIncomeRows(const std::vector<TSectionLine> &Lines, bool PairsSorted) {
  struct TEntry {
    std::string Key;
    std::vector<TSectionLine> Pairs;
  };
  std::vector<TEntry> entries;
  for (const TSectionLine &l : Lines) {
    const int32_t month = IntOfStr(l.Month);
    if (month == 13)
      continue;
    std::string codes = l.DeductionCode, sums = l.DeductionSum, code, sum;
    // The deduction codes and sums of a line are lists parted by backslashes; without a backslash
    // find gives npos and substr takes the whole text.
    const std::string first = codes.substr(0, codes.find('\\'));
    const auto filled = [](const std::string &Text, int32_t Width) {
      return StrPadLeft(StrRight(Text, Width), '0', Width);
    };
    // Zero filling makes the text order the same as the order of the numbers: month 3, income 2000
    // and deductions "126\114" give "03\2000\126", which sorts before month 10. An empty deduction
    // code counts as "000" and comes first within its month and income code.
    TEntry e{StrPadLeft(StrOfInt(month), '0', 2) + "\\" + filled(l.IncomeCode, 4) + "\\" +
                 filled(first, 3),
             {}};
    // Runs at least once, so a line without deductions still gives its row. Codes "126\114" with
    // sums "1400\500" give a row with month, income and 126 / 1400, then one with only 114 / 500.
    // The loop ends as soon as either list runs out.
    do {
      StrSplitChar(code, codes, '\\');
      StrSplitChar(sum, sums, '\\');
      e.Pairs.push_back(e.Pairs.empty()
                            ? TSectionLine{l.Month, l.IncomeCode, l.IncomeSum, code, sum}
                            : TSectionLine{"", "", "", code, sum});
    } while (!codes.empty() && !sums.empty());
    // The first pair stays in place because it carries the month and the income. There is at least
    // one pair here, so begin() + 1 is valid. Codes and sums are compared as text, so "1000" comes
    // before "500".
    if (PairsSorted)
      std::stable_sort(e.Pairs.begin() + 1, e.Pairs.end(),
                       [](const TSectionLine &a, const TSectionLine &b) {
                         return std::tie(a.DeductionCode, a.DeductionSum) <
                                std::tie(b.DeductionCode, b.DeductionSum);
                       });
    entries.push_back(std::move(e));
  }
  // Whole lines are sorted, not rows, so further deductions stay below their income; the stable
  // sort leaves lines with equal keys in the order they came in.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const TEntry &a, const TEntry &b) { return a.Key < b.Key; });
  TCertIncomeRows r;
  std::vector<bool> further;
  for (const TEntry &e : entries)
    for (size_t k = 0; k < e.Pairs.size(); ++k) {
      r.Rows.push_back(e.Pairs[k]);
      further.push_back(k > 0);
    }
  const size_t n = r.Rows.size();
  if (n == 0)
    return r;
  // Half of the rows, rounded up: 5 rows give 3, 4 give 2, 1 gives 1. The left half is thus at
  // least as long as the right one, which IncomeTable relies on when it loops over the left half
  // alone.
  r.Split = (n - 1) / 2 + 1;
  // Moves the split past further deductions so that the right half doesn't open with a row lacking
  // its month and income. One income with three deductions gives n = 3 and a split of 2, moved on
  // to 3, and the right half stays empty.
  while (r.Split < n && further[r.Split])
    ++r.Split;
  return r;
}

namespace {

// The certificates' font table: the two text fonts, the two barcode fonts, then each text
// font's script variants numbered as the certificate form has them (178 to 196).
std::vector<TRtfFont> CertRtfFonts() {
  std::vector<TRtfFont> r = {{0, "froman", 204, 2, "02020603050405020304", "Times New Roman"},
                             {1, "fswiss", 204, 2, "020b0604020202020204", "Arial"},
                             RtfFontCodeEan13,
                             RtfFontEanGnivc};
  const std::pair<int, const char *> scripts[] = {
      {0, ""},          {238, " CE"},          {161, " Greek"},
      {162, " Tur"},    {177, " (Hebrew)"},    {178, " (Arabic)"},
      {186, " Baltic"}, {163, " (Vietnamese)"}};
  // Static because the font entries are given c_str() pointers into these strings and the table is
  // returned to the caller; a local vector would be gone by then.
  static const std::vector<std::string> names = [&scripts] {
    std::vector<std::string> n;
    for (const char *font : {"Times New Roman", "Arial"})
      for (const auto &[charset, script] : scripts)
        n.push_back(std::string(font) + script);
    return n;
  }();
  // In step with scripts by position: charset 238 is 178 for the first font and 188 for the
  // second, which is 10 higher throughout.
  const int numbers[] = {180, 178, 181, 182, 183, 184, 185, 186};
  for (size_t f = 0; f < 2; ++f)
    for (size_t k = 0; k < 8; ++k)
      r.push_back({numbers[k] + int(f) * 10, f == 0 ? "froman" : "fswiss", scripts[k].first, 2, "",
                   names[f * 8 + k].c_str()});
  return r;
}

} // namespace

void CertRtfHeadWrite(TRtfPage &Page, const TCertRtfLayout &Layout) {
  // Font 1 is Arial in the table above, and the body's "\f1" refers to it by that number, so the
  // font table can't be renumbered without the formats in this code.
  const TRtfHeadEdition h{
      .DefaultFont = 1,
      .Fonts = CertRtfFonts(),
      .Page = Layout.Page,
      .NormalSize = 20,
      // Both forms' style sheets carry heading 1 and the table grid, also where the body names
      // neither (the 2017 form's rows).
      .ExtraStyles = "{\\s1\\ql \\li0\\ri0\\keepn\\widctlpar\\outlinelevel0\\b\\fs24\\lang1049 "
                     "\\sbasedon0 \\snext0 heading 1;}" +
                     CertRtfTableGridStyle(),
      .WhiteAgain = false,
      .Title = "",
      .TitleHex = false,
      .InfoStats = "",
      .WhiteOnly = false,
      .PageNumberSize = 0,
      .DefaultTab = 708,
      .ViewScale = 100,
      .ColumnGap = 709,
      .TextFont = -1,
      .Associated = false,
      .GeneratorVersion = "11.0.5604",
      .InfoVersion = 24689,
      .XmlNamespaces = ""};
  Page.HeadWrite(h);
}

// Number is written both as the style's own number and in its "\snext", so the two agree for
// whatever number the caller asks for.
std::string CertRtfTableGridStyle(int Number) {
  const std::string line = "\\brdrs\\brdrw10 ", n = StrOfInt(Number);
  return "{\\*\\ts" + n + "\\tsrowd\\trbrdrt" + line + "\\trbrdrl" + line + "\\trbrdrb" + line +
         "\\trbrdrr" + line + "\\trbrdrh" + line + "\\trbrdrv" + line + "\\sbasedon11 \\snext" + n +
         " Table Grid;}";
}

// The break between two certificates. "\pard" stands ahead of the group to leave the table's
// paragraph settings, and the paragraphs around the break are one point high so that they take up
// hardly any room.
void CertRtfPageWrite(TRtfPage &Page) {
  Page.Put("\\pard \\ql \\li0\\ri0\\widctlpar\\faauto\\adjustright\\rin0\\lin0\\itap0 {");
  Page.Put("\\f1\\fs2 \\par\\page\\par }");
}

void CertRtfWrite(TRtfPage &Page, const TCertRtfReport &Report, const TCertRtfPerson &Person,
                  const std::vector<TSection> &Sections, const TCertRtfLayout &Layout) {
  std::string appendix;
  for (const std::string &line : Layout.Appendix)
    appendix += (appendix.empty() ? "" : "\\par ") + Esc(line);
  Page.Put(Par(R, false) + "\\f1\\fs14 " + appendix + (Layout.AppendixGap ? "\\par " : "") +
           "\\par }");
  TitleRow(Page, Report, Person, true, Layout);
  if (!Layout.TabLines)
    Row(Page, 284,
        {{2835, Plain, L, "Форма по КНД 1151078", "\\f1\\fs16 "},
         {7371, Plain, R, "Форма 2-НДФЛ", "\\b\\f1\\fs16 "}});
  Page.Put(Par(L, false) + "\\f1\\fs16 \\par }");
  Heading(Page, Esc("1. Данные о налоговом агенте"));
  if (Layout.TabLines) {
    AgentLines(Page, Report);
    Heading(Page, "\\par " + Esc("2. Данные о физическом лице - получателе дохода"));
    PersonLines(Page, Person);
  } else {
    AgentAndPersonRows(Page, Report, Person, Layout);
  }
  // Each section but the last is closed with the signatory block, a page break, the page's number
  // and a short title. After section 0 comes "Страница 2", hence k + 2. The last section leaves
  // the loop early and is closed by the call below it, which also closes a certificate without
  // sections.
  for (size_t k = 0; k < Sections.size(); ++k) {
    SectionWrite(Page, Sections[k], Layout);
    if (k + 1 == Sections.size())
      break;
    SignatoryBlock(Page, Report, Layout);
    // The break after an empty paragraph: one that opens its paragraph right after the table is
    // lost in the reader, and the next rate's page runs on on the same sheet.
    Page.Put(Par(L, false, false) + "\\f1\\fs2 \\par\\page\\par }");
    Page.Put(Par(R, false, false) + "\\f1\\fs18 " + Esc("Страница " + StrOfInt(int32_t(k + 2))) +
             "\\par }");
    TitleRow(Page, Report, Person, false, Layout);
  }
  SignatoryBlock(Page, Report, Layout);
}

// The functions hold the layout by reference, so it must live as long as the writer does.
TCertRtfWriter CertRtfWriterOf(const TCertRtfLayout &Layout) {
  return {[&Layout](TRtfPage &Page) { CertRtfHeadWrite(Page, Layout); },
          [&Layout](TRtfPage &Page, const TCertRtfReport &Report, const TCertRtfPerson &Person,
                    const std::vector<TSection> &Sections) {
            CertRtfWrite(Page, Report, Person, Sections, Layout);
          },
          Layout.EmptyWhenNone};
}

bool P050PrintAll(TFormP050 &List, TI050Use &Params, const TCertRtfLayout &Layout) {
  return P050PrintAllWith(List, Params, CertRtfWriterOf(Layout));
}

bool P050PrintAllWith(TFormP050 &List, TI050Use &Params, const TCertRtfWriter &Writer) {
  const auto &g = List.Globals;
  // The list is held while its lines and cards are read and printed, and released after the run
  // whatever its result.
  List.ListHold();
  const TCertRtfReport report = CertRtfReportOf(Params, g.Date);
  // The progress counts the lines shown; a certificate is printed once, at its first line: a
  // sort by rate or sum may part its lines, and a print at each run of them gave one person
  // two certificates (a fault mended).
  const std::vector<std::string> lines = CertificateLineCodes(*List.View);
  // The lines repeat a certificate's code once for each line shown and drive the progress; the
  // codes are used to fetch the cards, which are then found by code.
  const std::vector<std::string> codes = CertificatesInOrder(*List.View);
  const auto cards = CardsOfCodes(List.View->Use(), codes);
  const bool shown =
      RtfPrintRun({.FileName = StrCharsRemove(g.PathJob + "NDFL2.rtf", "\""),
                   .Viewer = g.Print,
                   .NameWrap = 40},
                  [&](TRtfPage &Page) {
                    // With EmptyWhenNone the head waits for the first certificate that can be
                    // written, so a run without any leaves the page untouched.
                    if (!Writer.EmptyWhenNone)
                      Writer.Head(Page);
                    bool written = false;
                    // One hidden editor for the run, loaded anew for each certificate.
                    std::unique_ptr<TP050Editor> editor;
                    std::unordered_set<std::string> seen;
                    for (size_t i = 0; i < lines.size(); ++i) {
                      List.LabelProgress->setText(CpToQt(StrOfInt(int32_t(i + 1)) + " / " +
                                                         StrOfInt(int32_t(lines.size()))));
                      // Lets the window repaint the progress label while the loop keeps the thread
                      // busy.
                      QCoreApplication::processEvents();
                      // Skips lines without a code and codes already met: insert reports false in
                      // second when the code was in the set.
                      if (lines[i].empty() || !seen.insert(lines[i]).second)
                        continue;
                      if (!editor)
                        editor.reset(List.View->EditorNew());
                      // Without an editor or a card for the code the line is passed over before
                      // anything is put on the page, and the run goes on with the next one.
                      const auto found = cards.find(lines[i]);
                      if (!editor || found == cards.end())
                        continue;
                      // The editor works on a copy of the fetched card. It has to be loaded before
                      // PrintPerson and PrintSections are called, as they give what the editor
                      // holds at that moment.
                      TLxBase card;
                      card.ItemsCopyFrom(*found->second);
                      editor->RecordToForm(card);
                      // The page break stands between certificates written: a card that could
                      // not be read would leave an empty page (a fault mended).
                      if (written)
                        CertRtfPageWrite(Page);
                      else if (Writer.EmptyWhenNone)
                        Writer.Head(Page);
                      written = true;
                      Writer.Write(Page, report, editor->PrintPerson(), editor->PrintSections());
                    }
                    // The document is ended exactly when its head was written: at once for a
                    // writer without EmptyWhenNone, or with the first certificate for one that has
                    // it.
                    if (written || !Writer.EmptyWhenNone)
                      Page.EndWrite();
                  });
  List.ListRelease();
  return shown;
}

} // namespace ndfl2
