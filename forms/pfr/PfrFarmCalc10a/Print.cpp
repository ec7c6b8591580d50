/*
 * Prints the calculation as one RTF document. PrintRun10a checks the report and then runs four
 * writers over one page object; their limits do not fall on the page breaks, so each goes on
 * exactly where the one before stopped, in places inside a table. Two kinds of rows are built
 * below: box rows made of runs, which pick their values by index from a list given with the row,
 * and text rows made of cells with paragraphs. Widths are in twips and type sizes in half-points.
 */
#include "forms/pfr/PfrFarmCalc10a/Print.h"

#include "forms/common/Host.h"
#include "forms/pfr/PfrFarmCalc10a/Tables.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "framework/output/HeadVar.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QComboBox>

namespace pfrfarmcalc10a {

using namespace pfrfarm;

namespace {

// The font's index in the table MakeHead sets. DefaultFont there is 0, so the runs and paragraphs
// here name this one themselves.
constexpr int Arial = 1;
// Rows at -57 and at -28, their first cells starting there (the page's rows stand at their left
// edges).
constexpr int At57 = -57, At28 = -28;
const char *const Note = "____________";

// Style 15 is the one RowProps refers to with \ts15, so the two numbers must agree. Each border is
// a single line of 10 twips, half a point, on the outer edges and between the cells.
std::string TableGridStyle() {
  const std::string line = "\\brdrs\\brdrw10 ";
  return "{\\*\\ts15\\tsrowd\\trbrdrt" + line + "\\trbrdrl" + line + "\\trbrdrb" + line +
         "\\trbrdrr" + line + "\\trbrdrh" + line + "\\trbrdrv" + line +
         "\\trftsWidthB3\\trpaddl108\\trpaddr108\\trpaddfl3\\trpaddft3\\trpaddfb3"
         "\\trpaddfr3\\tscellwidthfts0\\tsvertalt\\tsbrdrt\\tsbrdrl\\tsbrdrb\\tsbrdrr"
         "\\tsbrdrdgl\\tsbrdrdgr\\tsbrdrh\\tsbrdrv \\ql \\li0\\ri0\\widctlpar\\aspalpha"
         "\\aspnum\\faauto\\adjustright\\rin0\\lin0\\itap0 \\fs20\\lang1024\\langfe1024"
         "\\cgrid\\langnp1024\\langfenp1024 \\sbasedon11 \\snext15 Table Grid;}";
}

// The page is an upright A4 sheet, 11906 by 16838 twips. NormalSize counts half-points, so 24 is
// 12 pt.
TRtfHeadEdition MakeHead() {
  return {.DefaultFont = 0,
          .Fonts = RtfFontsTimesArial(),
          .Page = {11906, 16838, 1701, 850, 567, 1134, 708, 708},
          .NormalSize = 24,
          .ExtraStyles = TableGridStyle(),
          .WhiteAgain = false,
          .Title = "",
          .TitleHex = false,
          .InfoStats = "",
          .WhiteOnly = false,
          .PageNumberSize = 0,
          .DefaultTab = 709,
          .ViewScale = 90,
          .ColumnGap = 708,
          .TextFont = -1,
          .Associated = false,
          .GeneratorVersion = "11.0.5604",
          .InfoVersion = 24689,
          .XmlNamespaces = ""};
}

// Every row names the table style; rows at -57 keep 57 twips of cell margin.
std::string RowProps(int Left) {
  return Left == At57 ? "\\trgaph57\\trpaddl57\\trpaddr57\\ts15" : "\\ts15";
}

// --- the layout elements

// Count one-character boxes of Width holding value Value (-1: empty boxes).
TRtfRun Boxes(int Count, int Width, int Value = -1, int Size = 20) {
  // Value is an index into the values given with the row, not the text itself. At the default of
  // -1 the boxes stay blank, as in the column the fund's worker fills by hand.
  return {.Count = Count,
          .Width = Width,
          .Sides = RtfNoSides,
          .Value = Value,
          .Size = Size,
          .Font = Arial,
          .Dashed = RtfSides};
}
// A cell for a separator inside a boxed value, such as a hyphen. It belongs to the value like a
// box but has only its side edges, so ColumnsOf does not take it for a box.
TRtfRun Gap(int Value) {
  TRtfRun r = Boxes(1, 284, Value);
  r.Dashed = RtfSideLines;
  return r;
}
// Keeps the dashes on all four sides, by which ConfirmRow knows it from a caption and leaves it
// centred.
TRtfRun Dot(int Width) {
  TRtfRun r = Boxes(1, Width);
  r.Text = ".";
  return r;
}
// Text before, between or after boxes, its dashed sides where boxes meet it.
TRtfRun Caption(int Width, const char *Text, int Size, int Align, int Dashed = RtfNoSides,
                int Solid = RtfNoSides) {
  // Mind the order of the last two parameters: dashed sides come first, solid ones second. A solid
  // right edge alone therefore needs RtfNoSides before it, as the address labels do.
  return {.Width = Width,
          .Sides = Solid,
          .Text = Text,
          .Align = Align,
          .Size = Size,
          .Bold = false,
          .Font = Arial,
          .Dashed = Dashed};
}
// An empty cell in 6 pt, so that it does not raise its row.
TRtfRun Empty(int Width, int Dashed = RtfNoSides, int Solid = RtfNoSides) {
  return {.Width = Width, .Sides = Solid, .Size = 12, .Font = Arial, .Dashed = Dashed};
}
// A spacer's cell: no line of text taller than the row.
TRtfRun Thin(TRtfRun R) {
  R.Size = 2;
  return R;
}
// A whole value in one cell, bold 10 pt, centred.
TRtfRun Whole(int Width, int Value, int Solid, int Dashed = RtfNoSides) {
  // Here the solid sides come before the dashed ones, the other way round from Caption and Empty.
  // ConfirmRow goes by the Whole mark to set such a value at the top of its cell.
  return {.Width = Width,
          .Sides = Solid,
          .Value = Value,
          .Whole = true,
          .Font = Arial,
          .Dashed = Dashed};
}
// A Merge of 1 begins a cell that runs down over several rows, and 2 continues it in the next row.
// The continuing cell must have the same place and width as the one it continues.
TRtfRun Merged(TRtfRun R, int Merge) {
  R.Merge = Merge;
  return R;
}
// The same 4 is written out in ConfirmRow and in the heads of the confirmation block, where it
// also sets text at the top.
TRtfRun Top(TRtfRun R) {
  R.VAlign = 4;
  return R;
}

// Left serves twice, as the row's position and as the choice of its cell margins, so a caller
// cannot give a row the margins of the other kind.
TRtfBoxRow RowOf(int Height, int Left, std::vector<TRtfRun> Runs) {
  TRtfBoxRow r{.Height = Height, .Runs = std::move(Runs), .Left = Left};
  r.Extra = RowProps(Left);
  return r;
}

// The cells of a row, one a column: width and whether it is a box.
std::vector<std::pair<int, bool>> ColumnsOf(const TRtfBoxRow &Row) {
  // In a run with Pairs every second cell takes Second, or 567 less Width when Second is not set:
  // a Width of 284 gives 284, 283, 284, 283. Only dashes on all four sides make a cell count as a
  // box.
  std::vector<std::pair<int, bool>> c;
  for (const TRtfRun &r : Row.Runs)
    for (int i = 0; i < r.Count; ++i)
      c.emplace_back(r.Pairs && i % 2 == 1 ? (r.Second > 0 ? r.Second : 567 - r.Width) : r.Width,
                     r.Dashed == RtfSides);
  return c;
}

// The spacer between two box rows of one grid: dashed edges only against boxes.
TRtfBoxRow SpacerOf(const TRtfBoxRow &Above, const TRtfBoxRow &Below) {
  // Columns are matched by index and take their widths from the upper row, so both rows need the
  // same column layout. Between rows B and C the fifth column is a box above and a gap below, and
  // its spacer cell gets a top edge alone.
  const auto above = ColumnsOf(Above), below = ColumnsOf(Below);
  std::vector<TRtfRun> runs;
  for (size_t i = 0; i < above.size(); ++i)
    runs.push_back(
        Thin(Empty(above[i].first, (above[i].second ? RtfTop : 0) |
                                       (i < below.size() && below[i].second ? RtfBottom : 0))));
  return RowOf(113, Above.Left, runs);
}

// --- text rows and paragraphs

struct TPar {
  std::string Text{};
  // A value of the form: its letters stay bytes; the fixed texts' are escapes.
  bool Value = false;
  // In half-points, so the default is 8 pt.
  int Size = 16;
  bool Bold = false;
  int Align = RtfAlignCentre;
  // More text on the same line in another size.
  std::string More{};
  // Must be set together with More, whose text has no size otherwise; it is not read while More is
  // empty. More is escaped as a fixed text even when Value is set.
  int MoreSize = 0;
};
// Pars may stay empty, as in gap columns and in cells continued from the row above: CellWrite then
// puts one empty paragraph in 6 pt.
struct TTextCell {
  TRtfCell Cell;
  std::vector<TPar> Pars = {};
};

// A fixed text of the print: each Cyrillic letter the escape of its byte.
std::string Fixed(const std::string &Text) {
  std::string r;
  RtfTextHexEscape(Text, r);
  return r;
}

std::string Format(bool Bold, int Size) {
  std::string r;
  RtfCharFormat(true, Bold, true, Arial, true, Size, r);
  return r;
}

// Paragraphs are closed by \par except the last, which takes \cell and so closes the cell: three
// paragraphs end in \par, \par and \cell. A cell without paragraphs needs its \cell as well, or
// the row would hold fewer cells than its definition.
void CellWrite(TRtfPage &Page, const std::vector<TPar> &Pars) {
  if (Pars.empty()) {
    std::string par;
    RtfParBegin(true, RtfAlignCentre, 0, 0, true, par);
    Page.Put(par + Format(false, 12) + "\\cell }");
    return;
  }
  for (size_t i = 0; i < Pars.size(); ++i) {
    const TPar &p = Pars[i];
    std::string par;
    RtfParBegin(true, p.Align, 0, 0, true, par);
    std::string text = Format(p.Bold, p.Size) + (p.Value ? RtfEscaped(p.Text) : Fixed(p.Text));
    if (!p.More.empty())
      text += Format(p.Bold, p.MoreSize) + " " + Fixed(p.More);
    Page.Put(par + text + (i + 1 < Pars.size() ? "\\par }" : "\\cell }"));
  }
}

// The cells were already put one by one by CellWrite, so an empty list leaves just the end of the
// row to write.
void RowEnd(TRtfPage &Page) { Page.TextCellsWrite({}); }

// A row of text cells; without Define it takes the row definition last written.
void TextRow(TRtfPage &Page, int Height, int Left, const std::vector<TTextCell> &Cells,
             bool Define = true) {
  // Without Define the cells' own widths, borders and merges go unused and their paragraphs alone
  // are written. Their number must then be that of the definition in force.
  if (Define) {
    std::vector<TRtfCell> cells;
    for (const TTextCell &c : Cells)
      cells.push_back(c.Cell);
    Page.RowDefWrite(Height, cells, Left, RowProps(Left));
  }
  for (const TTextCell &c : Cells)
    CellWrite(Page, c.Pars);
  RowEnd(Page);
}

// Cells with single borders of Widths holding Texts in one format.
// Values: the texts are the form's values, not its own.
std::vector<TTextCell> Grid(const std::vector<int> &Widths, const std::vector<std::string> &Texts,
                            int Size, bool Bold = false, int Align = RtfAlignCentre,
                            bool Values = false) {
  // Widths decides how many cells there are: a missing text gives an empty cell, and a text beyond
  // the last width is dropped.
  std::vector<TTextCell> cells;
  for (size_t i = 0; i < Widths.size(); ++i)
    cells.push_back({{.Width = Widths[i], .Sides = RtfSides},
                     {{.Text = i < Texts.size() ? Texts[i] : std::string(),
                       .Value = Values,
                       .Size = Size,
                       .Bold = Bold,
                       .Align = Align}}});
  return cells;
}
std::vector<std::string> Numbers(int Count) {
  std::vector<std::string> n;
  for (int i = 1; i <= Count; ++i)
    n.push_back(StrOfInt(i));
  return n;
}

// Whether the letters become escapes depends here on Page.HexText, unlike in CellWrite, where each
// paragraph says so itself. A form's value printed through Par needs that switch turned off around
// it.
void Par(TRtfPage &Page, const std::string &Text, int Size, bool Bold = false,
         int Align = RtfAlignCentre, bool Underline = false) {
  Page.TextParWrite(
      Text, {.Size = Size, .Bold = Bold, .Align = Align, .Underline = Underline, .Font = Arial});
}
void EmptyPar(TRtfPage &Page, int Size = 20) { Par(Page, "", Size); }
// An empty 6-pt paragraph of the title page, its line held to 3 pt: the page is full, and a
// face wider than the form's (the one the machine has for Arial) wraps enough captions to push
// its footnotes onto a sheet of their own otherwise.
void GapPar(TRtfPage &Page) {
  std::string par;
  RtfParBegin(true, RtfAlignLeft, 0, 0, false, par);
  // The controls go in before the last character of the opening that RtfParBegin wrote. The minus
  // sign makes the height exact: 60 twips, 3 pt, even though the 6-pt type is taller; a positive
  // number would let the line grow.
  par.insert(par.size() - 1, "\\sl-60\\slmult0");
  Page.Put(par + Format(false, 12) + "\\par }");
}
// A left-aligned paragraph that ends its page: the break stands inside it, so that a full page
// takes no further line.
void LastPar(TRtfPage &Page, const std::string &Text, int Size) {
  std::string par;
  RtfParBegin(true, RtfAlignLeft, 0, 0, false, par);
  Page.Put(par + Format(false, Size) + Fixed(Text) + "\\page \\par }");
}

// --- values

std::string Amount(TFarmMain &F, const std::string &Text) {
  // Reads and writes the sum by the edition's own number rules, the ones the XML file's debt check
  // uses, and gives two decimals.
  return F.Edition.Rules.StrOfFloat(2, F.Edition.Rules.FloatOfStr(Text));
}
std::string ListDate(const std::string &Ymd) { return YMDToDateText(Ymd, Ymd); }
// substr throws when its start lies past the end, so a date cut short must not reach it: from
// "01.02" the parts are "01", "02" and an empty year.
std::string Part(const std::string &Text, size_t From, size_t Count) {
  return From < Text.size() ? Text.substr(From, Count) : std::string();
}
// The names of three edits, each followed by one blank.
std::string NamesOf(TFarmMain &F, std::initializer_list<const char *> Names) {
  std::string s;
  for (const char *n : Names)
    s += F.Text(n) + " ";
  return s;
}
std::string Pair(const TAddressParts &A, size_t Name) { return A[Name] + " " + A[Name + 1]; }

// --- shared rows

void RegistrationRowWrite(TFarmMain &F, TRtfPage &Page, int CaptionWidth, const char *PageNo) {
  // The number takes fourteen boxes and the page three, so PageNo is given with its zeros, as
  // "002". With a caption of 3062 the row is 3062 + 14 * 340 + 567 + 3 * 340 = 9409 twips wide.
  Page.BoxRowWrite(
      RowOf(340, At57,
            {Caption(CaptionWidth, "Регистрационный номер в ПФР", 20, RtfAlignCentre, RtfRight),
             Boxes(14, 340, 0), Caption(567, "Стр.", 20, RtfAlignRight, RtfSideLines),
             Boxes(3, 340, 1)}),
      {F.RegNumber(), PageNo});
}

// The attestation of a section page over Widths, the date in the third cell.
void AttestationWrite(TFarmMain &F, TRtfPage &Page, int HeadWidth, const std::vector<int> &Widths) {
  // HeadWidth is the sum of Widths, which keeps the sentence as wide as the cells under it: 3160 +
  // 3152 + 3157 = 9469, and 3160 + 3152 + 3105 = 9417 for the member page. Change them together.
  TextRow(Page, 0, At57,
          {{{.Width = HeadWidth},
            {{.Text = "Достоверность и полноту сведений, указанных на данной странице, подтверждаю",
              .Bold = true}}}});
  TextRow(Page, 0, At57,
          {{{.Width = Widths[0], .Sides = RtfBottom}},
           {{.Width = Widths[1]}},
           {{.Width = Widths[2], .Sides = RtfBottom},
            {{.Text = F.Text("EditDatePlat"), .Value = true, .Size = 20, .Bold = true}}}});
  TextRow(Page, 0, At57,
          {{{.Width = Widths[0]}, {{.Text = "(Подпись)", .Size = 12}}},
           {{.Width = Widths[1]}, {{.Size = 12}}},
           {{.Width = Widths[2]}, {{.Text = "(Дата)", .Size = 12}}}});
}

// With PageEnds the page break goes inside the footnote's own paragraph. The last page passes
// false, so that no empty sheet follows it.
void FootnoteWrite(TRtfPage &Page, const char *Text, bool PageEnds) {
  EmptyPar(Page);
  Par(Page, Note, 16, true, RtfAlignLeft);
  if (PageEnds)
    LastPar(Page, Text, 12);
  else
    Par(Page, Text, 12, false, RtfAlignLeft);
}

// The end of a section page after Pars empty paragraphs, and the head of the next.
void PageTurnWrite(TFarmMain &F, TRtfPage &Page, int Pars, int HeadWidth,
                   const std::vector<int> &Widths, const char *Footnote, const char *NextPage) {
  // The empty paragraphs push the attestation down the page. The footnote carries the page break,
  // so the registration row after it already stands on the next page and takes that page's number.
  for (int i = 0; i < Pars; ++i)
    EmptyPar(Page);
  AttestationWrite(F, Page, HeadWidth, Widths);
  FootnoteWrite(Page, Footnote, true);
  EmptyPar(Page);
  RegistrationRowWrite(F, Page, 3062, NextPage);
  EmptyPar(Page);
}

// --- the code grid: 29 columns at -28

TRtfRun GridCaption(const char *Text, int Size) {
  // This caption and MidCaption have fixed widths of 1191 and 567, so that the 284-twip boxes of
  // the four grid rows stand under one another.
  return Caption(1191, Text, Size, RtfAlignLeft, RtfRight);
}
TRtfRun MidCaption(const char *Text, int Dashed) {
  return Caption(567, Text, 10, RtfAlignRight, Dashed);
}

// The row has 1 + 15 + 1 + 12 = 29 cells. The other three grid rows fill up to 29 with empty
// cells, because SpacerOf pairs the columns of neighbouring rows by index.
TRtfBoxRow GridRowA() {
  return RowOf(284, At28,
               {GridCaption("Регистрационный номер в ТФОМС", 12), Boxes(15, 284, 0),
                MidCaption("ИНН", RtfSideLines), Boxes(12, 284, 1)});
}
TRtfBoxRow GridRowB() {
  return RowOf(284, At28,
               {GridCaption("ОГРНИП", 12), Boxes(15, 284, 0),
                MidCaption("Код по ОКАТО", RtfSideLines), Boxes(11, 284, 1), Empty(284, RtfLeft)});
}
// The runs on the left all name value 0 and hold it with its separators: 3 + 1 + 3 + 1 + 3 + 1 + 2
// = 14 cells, the length of a number like 123-456-789 00. On the right 2 + 1 + 2 + 1 + 2 = 8 cells
// hold value 1, and empty cells bring the row to 29 columns.
TRtfBoxRow GridRowC() {
  return RowOf(284, At28,
               {GridCaption("СНИЛС (страховой номер индивидуального лицевого счета)", 8),
                Boxes(3, 284, 0), Gap(0), Boxes(3, 284, 0), Gap(0), Boxes(3, 284, 0), Gap(0),
                Boxes(2, 284, 0), Empty(284, RtfLeft), MidCaption("Код по ОКВЭД", RtfRight),
                Boxes(2, 284, 1), Gap(1), Boxes(2, 284, 1), Gap(1), Boxes(2, 284, 1),
                Empty(284, RtfLeft), Empty(284), Empty(284), Empty(284)});
}
TRtfBoxRow GridRowD() {
  std::vector<TRtfRun> runs = {GridCaption("Номер контактного телефона", 12), Boxes(15, 284, 0),
                               MidCaption("Год рождения", RtfSideLines), Boxes(4, 284, 1),
                               Empty(284, RtfLeft)};
  for (int i = 0; i < 7; ++i)
    runs.push_back(Empty(284));
  return RowOf(284, At28, runs);
}

// --- the confirmation block: 4649, 134, 4680 at -57

constexpr int LeftColumn = 4649, GapColumn = 134, RightColumn = 4680;

// Each side is a list of runs that has to add up to its column, or the gap and the other side
// shift: 4129 + 275 + 276 = 4680 on the right, for instance. A side given as {} becomes one empty
// cell of the full width.
TRtfBoxRow ConfirmRow(int Height, std::vector<TRtfRun> Left, std::vector<TRtfRun> Right) {
  if (Left.empty())
    Left.push_back(Empty(LeftColumn));
  if (Right.empty())
    Right.push_back(Empty(RightColumn));
  Left.push_back(Empty(GapColumn));
  Left.insert(Left.end(), Right.begin(), Right.end());
  // Text cells stand at their top, values held whole too; boxes stay centred, the empty ones
  // and the date's "." boxes among them.
  for (TRtfRun &r : Left)
    if ((r.Value < 0 && r.Dashed != RtfSides) || r.Whole)
      r.VAlign = 4;
  return RowOf(Height, At57, Left);
}

} // namespace

const TRtfHeadEdition &PrintHead10a() {
  static const TRtfHeadEdition e = MakeHead();
  return e;
}

std::string DocumentLine(const std::string &Doc, const std::string &Ser1, const std::string &Ser2,
                         const std::string &Num, const std::string &Date,
                         const std::string &Vidan) {
  // Trimming from the inside out keeps a missing part from leaving a double blank: "Паспорт" with
  // no series, "123", "01.02.2010" and "ОВД" gives "Паспорт 123 Выдан 01.02.2010 ОВД". With all
  // parts empty the word "Выдан" still remains, so the caller itself must leave the line out when
  // there is no representative.
  return StrTrim(
      Doc + " " +
      StrTrim(Ser1 + " " +
              StrTrim(Ser2 + " " +
                      StrTrim(Num + " " + StrTrim("Выдан " + Date + " " + StrTrim(Vidan))))));
}

// The code is the item's place counted from one: the first item gives "1". With nothing chosen, or
// with no such control, it is "0".
std::string SignerCode(TFarmMain &F) {
  const auto *c = qobject_cast<QComboBox *>(F.Control("ComboBoxPlat"));
  return StrOfInt((c ? c->currentIndex() : -1) + 1);
}

void WriteTitlePageTop(TFarmMain &F, TRtfPage &Page) {
  // Both switches are set before the head and stay on for the later writers, which do not set them
  // again. HexText is lifted just for the payer's name further down.
  Page.RowsAtLeft = true;
  Page.HexText = true;
  Page.HeadWrite(PrintHead10a());
  // The approving order, right-aligned with automatic spacing.
  std::string par;
  RtfParBegin(true, RtfAlignRight, 0, 0, false, par);
  par.insert(par.size() - 1, "\\sb100\\sa100\\sbauto1\\saauto1");
  Page.Put(par + Format(false, 16) + Fixed("Приложение") + "\\line " +
           Fixed("к приказу Минздравсоцразвития России") + "\\line " +
           Fixed("от 12 ноября 2009 г. № 895н") + "\\par }");
  // The submission note on tab stops every 916 twips.
  std::string tabs;
  // Sixteen stops, 916 * 16 being 14656, joined as ";916;1832" and so on for RtfParTabsBegin.
  for (int x = 916; x <= 14656; x += 916)
    tabs += ";" + StrOfInt(x);
  // Takes finished RTF and not plain text, because the first line mixes tabs and a change to bold
  // 8 pt into it. Callers therefore pass their words through Fixed themselves.
  const auto note = [&Page, &tabs](const std::string &Rtf) {
    std::string p;
    RtfParTabsBegin(true, RtfAlignLeft, 0, 0, 0, tabs, false, p);
    Page.Put(p + Format(false, 12) + Rtf + "\\par }");
  };
  note(Fixed("Составляется и представляется ежегодно, до 1 марта года,") +
       "\\tab \\tab \\tab \\tab \\tab " + Format(true, 16) + Fixed("Форма РСВ-2 ПФР"));
  note(Fixed("следующего за отчетным, в территориальный орган Пенсионного"));
  note(Fixed("фонда Российской федерации (далее - ПФР) по месту регистрации"));
  GapPar(Page);
  RegistrationRowWrite(F, Page, 3062, "001");
  GapPar(Page);
  for (const char *line :
       {"Расчет",
        "по начисленным и уплаченным страховым взносам на обязательное пенсионное страхование",
        "в Пенсионный фонд Российской Федерации, страховыми взносами на обязательное медицинское",
        "страхование в Федеральный фонд обязательного медицинского страхования* и территориальные",
        "фонды обязательного медицинского страхования ** плательщиками страховых взносов,",
        "не производящими выплаты и иные вознаграждения физическим лицам"}) {
    // The long lines reach into the margins, slightly condensed, to stay one line each: a
    // wrapped one, with the wider face the machine may have for Arial, pushes the full title
    // page's footnotes onto a sheet of their own (the form prints on four).
    std::string par;
    RtfParBegin(true, RtfAlignCentre, -567, -567, false, par);
    Page.Put(par + "\\expnd-1\\expndtw-4" + Format(false, 20) + Fixed(line) + "\\par }");
  }
  GapPar(Page);
  // The number is filled up with zeros to match its three boxes, so correction 1 prints as 001.
  // Those boxes come in two runs of slightly different width that share value 0.
  Page.BoxRowWrite(
      RowOf(340, At57,
            {Caption(2482, "Номер корректировки", 20, RtfAlignLeft, RtfRight), Boxes(1, 354, 0),
             Boxes(2, 355, 0), Empty(2325, RtfLeft),
             Caption(2108, "Календарный год", 20, RtfAlignLeft, RtfRight), Boxes(4, 373, 1)}),
      {StrPadLeft(F.Text("EditNumKorrect"), '0', 3), F.Text("EditYear")});
  // The note's 3546 twips equal the caption and the three boxes above it, 2482 + 354 + 2 * 355,
  // and the further widths repeat that row too. The four cells at the end draw a line along the
  // bottom of the year's boxes.
  Page.BoxRowWrite(
      RowOf(0, At57,
            {Caption(3546, "(000 - исходная, 001-999 - номер корректировки)", 12, RtfAlignCentre),
             Empty(2325), Empty(2108), Top(Empty(373, RtfTop)), Top(Empty(373, RtfTop)),
             Top(Empty(373, RtfTop)), Top(Empty(373, RtfTop))}),
      {});
  GapPar(Page);
  // The payer's name is a value: its letters stay bytes.
  Page.HexText = false;
  Par(Page, NamesOf(F, {"EditNamePlatF", "EditNamePlatI", "EditNamePlatO"}), 20, true,
      RtfAlignCentre, true);
  Page.HexText = true;
  Par(Page, "(фамилия, имя, отчество плательщика страховых взносов)", 14);
  GapPar(Page);
  Page.BoxRowWrite(GridRowA(), {F.Text("EditNumTFOMS"), F.Text("EditINN")});
  Page.BoxRowWrite(SpacerOf(GridRowA(), GridRowB()), {});
  Page.BoxRowWrite(GridRowB(), {F.Text("EditOGRNIP"), F.Text("EditOKATO")});
  Page.BoxRowWrite(SpacerOf(GridRowB(), GridRowC()), {});
  Page.BoxRowWrite(GridRowC(), {F.Text("EditSNILS"), F.Text("EditOKVED")});
}

void WriteTitlePageMiddle(TFarmMain &F, TRtfPage &Page) {
  // Carries on the code grid that WriteTitlePageTop ended with row C, so nothing may be written
  // between the two calls.
  Page.BoxRowWrite(SpacerOf(GridRowC(), GridRowD()), {});
  Page.BoxRowWrite(GridRowD(), {F.Text("EditNumTel"), F.Text("EditYearBorn")});
  GapPar(Page);
  // The registration address in value cells.
  const TAddressParts &a = F.Address;
  // The label's right edge is solid, being the left side of the bordered value cell next to it.
  const auto label = [](int Width, const char *Text) {
    return Caption(Width, Text, 14, RtfAlignRight, RtfNoSides, RtfRight);
  };
  // Puts a thin spacer row above each address row, except where Spaced is false, as for the first
  // one, which already has a gap paragraph above. Every address row adds up to the spacer's 9462
  // twips, for instance 1474 + 7988.
  const auto value = [&Page](std::vector<TRtfRun> Runs, const std::vector<std::string> &Values,
                             bool Spaced = true) {
    if (Spaced)
      Page.BoxRowWrite(RowOf(113, At57, {Thin(Empty(9462))}), {});
    Page.BoxRowWrite(RowOf(284, At57, std::move(Runs)), Values);
  };
  value({label(1474, "почтовый индекс"), Whole(1418, 0, RtfSides), Empty(1642, RtfNoSides, RtfLeft),
         Caption(1642, "Адрес регистрации", 14, RtfAlignCentre), Empty(1643), Empty(1643)},
        {a[2]}, false);
  // Each index is the first of two neighbouring address parts that Pair joins: 4 prints parts 4
  // and 5, and 16 prints 16 and 17. Parts 18 to 20 are single and stand in the row after the loop.
  const std::pair<const char *, size_t> places[] = {
      {"регион", 4}, {"район", 7}, {"город", 10}, {"населенный пункт", 13}, {"улица ", 16}};
  for (const auto &[text, name] : places)
    value({label(1474, text), Whole(7988, 0, RtfSides)}, {Pair(a, name)});
  value({label(1474, "дом "), Whole(1418, 0, RtfSides),
         Caption(1642, "корпус (строение)", 14, RtfAlignRight, RtfNoSides, RtfSideLines),
         Whole(1642, 1, RtfSides),
         Caption(1643, "квартира (офис)", 14, RtfAlignRight, RtfNoSides, RtfSideLines),
         Whole(1643, 2, RtfSides)},
        {a[18], a[19], a[20]});
  GapPar(Page);
  GapPar(Page);
  TRtfBoxRow members = RowOf(284, At57,
                             {Caption(6691, "Количество членов крестьянских (фермерских) хозяйств",
                                      20, RtfAlignRight, RtfRight),
                              Boxes(6, 284, 0), Empty(1049, RtfLeft)});
  members.AtParagraph = true;
  members.ParaY = -97;
  members.TextGap = 180;
  // Filled up with zeros to the number of boxes, so 12 members print as 000012; the page and sheet
  // counts below get three places in the same way.
  Page.BoxRowWrite(members, {StrPadLeft(F.Text("EditNumber"), '0', 6)});
  Page.BoxRowWrite(
      RowOf(284, At57,
            {Caption(567, "На", 16, RtfAlignCentre, RtfRight), Boxes(3, 284, 0),
             Caption(1077, "страницах", 16, RtfAlignCentre, RtfLeft),
             Caption(5387, "с приложением подтверждающих документов или их копий на ", 16,
                     RtfAlignRight, RtfRight),
             Boxes(3, 284, 1), Caption(708, "листах", 16, RtfAlignCentre, RtfLeft)}),
      {StrPadLeft(F.Text("EditPage"), '0', 3), StrPadLeft(F.Text("EditList"), '0', 3)});
  GapPar(Page);
  // The confirmation block, rows 1 to 9; the right column is the fund worker's.
  TextRow(Page, 0, At57,
          {{{.Width = LeftColumn, .VAlign = 4},
            {{.Text = "Достоверность и полноту сведений, указанных в настоящем расчете, "
                      "подтверждаю",
              .Size = 18,
              .Bold = true}}},
           {{.Width = GapColumn}},
           {{.Width = RightColumn, .VAlign = 4},
            {{.Text = "Заполняется работником ПФР", .Size = 18, .Bold = true},
             {.Text = "Сведения о представлении расчета", .Size = 18}}}});
  TextRow(
      Page, 0, At57,
      {{{.Width = LeftColumn}, {{.Size = 12}}}, {{.Width = GapColumn}}, {{.Width = RightColumn}}});
  const auto *plat = qobject_cast<QComboBox *>(F.Control("ComboBoxPlat"));
  std::string items;
  // All items of the box are printed, one to a line, and not just the chosen one: the code cell on
  // the left tells which of them applies. Without the control the list stays empty.
  for (int i = 0; plat && i < plat->count(); ++i)
    items += (i > 0 ? "\n" : "") + QtToCp(plat->itemText(i));
  // The code and the list of kinds run down over two rows. The lower edge is left out here and
  // drawn by codeEnd in the next row, otherwise a dashed line would cross the merged cell.
  TRtfRun code = Merged(Boxes(1, 284, 0, 16), 1);
  code.Dashed = RtfTop | RtfSideLines;
  TRtfRun kinds = Merged(Empty(4365, RtfLeft), 1);
  kinds.Text = items;
  kinds.FromForm = true;
  kinds.Lines = true;
  kinds.Size = 16;
  kinds.Bold = true;
  kinds.Align = RtfAlignLeft;
  Page.BoxRowWrite(
      ConfirmRow(255, {code, kinds},
                 {Caption(4129, "Данный расчет представлен (код)", 18, RtfAlignRight, RtfRight),
                  Boxes(1, 275), Boxes(1, 276)}),
      {SignerCode(F)});
  TRtfRun codeEnd = Merged(Empty(284, RtfLeft | RtfBottom | RtfRight), 2);
  Page.BoxRowWrite(ConfirmRow(209, {codeEnd, Merged(Empty(4365, RtfLeft), 2)}, {}), {});
  // Builds the right column's rows for a count the fund's worker enters: 2752 + 276 + 2 * 275 +
  // 1102 = 4680, the full RightColumn. The boxes name no value and stay blank.
  const auto counted = [](const char *Before, int BeforeSize, const char *After) {
    return std::vector<TRtfRun>{Caption(2752, Before, BeforeSize, RtfAlignRight, RtfRight),
                                Boxes(1, 276), Boxes(2, 275),
                                Caption(1102, After, 18, RtfAlignLeft, RtfLeft)};
  };
  Page.BoxRowWrite(ConfirmRow(255, {Empty(LeftColumn, RtfBottom)}, counted("на", 18, "страницах")),
                   {});
  // The signer's name stands in a cell merged over this row and the next, so that both rows of the
  // right column fit beside it. As with the code cell, this row draws the top edge and the next
  // one the bottom.
  Page.BoxRowWrite(
      ConfirmRow(226, {Merged(Whole(LeftColumn, 0, RtfNoSides, RtfTop | RtfSideLines), 1)}, {}),
      {NamesOf(F, {"EditNamePlat0", "EditNamePlat1", "EditNamePlat2"})});
  Page.BoxRowWrite(
      ConfirmRow(255, {Merged(Empty(LeftColumn, RtfLeft | RtfBottom | RtfRight), 2)},
                 counted("с приложением подтверждающих документов или их копий на", 10, "листах")),
      {});
  Page.BoxRowWrite(ConfirmRow(0,
                              {Caption(LeftColumn, "(фамилия, имя, отчество полностью)", 12,
                                       RtfAlignCentre, RtfTop)},
                              {}),
                   {});
  // Blank boxes for a date, two for the day, two for the month and four for the year, with "."
  // cells between them. The uneven 275 and 276 make the row come out at 4680 exactly.
  Page.BoxRowWrite(
      ConfirmRow(255, {},
                 {Caption(1927, "Дата представления расчета***", 12, RtfAlignLeft, RtfRight),
                  Boxes(2, 275), Dot(275), Boxes(1, 276), Boxes(1, 275), Dot(275), Boxes(1, 276),
                  Boxes(2, 275), Boxes(1, 276)}),
      {});
}

void WriteSection1Page(TFarmMain &F, TRtfPage &Page) {
  const std::string date = F.Text("EditDatePlat");
  // Rows 10 to 14 of the confirmation block.
  TRtfRun first = Boxes(2, 273, 0), second = Boxes(2, 274, 1), third = Boxes(4, 273, 2);
  for (TRtfRun *r : {&first, &second, &third})
    r->Pairs = true;
  first.Second = 274;
  second.Second = 273;
  third.Second = 274;
  // The date is cut by position: "15.02.2011" gives "15", "02" and "2011" for values 0, 1 and 2.
  // Its own dots are skipped, since the Dot cells print them.
  Page.BoxRowWrite(
      ConfirmRow(255,
                 {Caption(638, "Подпись", 12, RtfAlignCentre), Empty(859, RtfNoSides, RtfBottom),
                  Caption(417, "Дата", 12, RtfAlignLeft, RtfRight), first, Dot(273), second,
                  Dot(274), third},
                 {}),
      {Part(date, 0, 2), Part(date, 3, 2), Part(date, 6, 4)});
  Page.BoxRowWrite(
      ConfirmRow(
          0, {Empty(638), Caption(859, "МП", 12, RtfAlignCentre), Empty(LeftColumn - 638 - 859)},
          {Empty(3374, RtfNoSides, RtfBottom), Empty(180), Empty(1126, RtfNoSides, RtfBottom)}),
      {});
  Page.BoxRowWrite(ConfirmRow(0, {},
                              {Caption(3374, "(Ф.И.О.)", 16, RtfAlignCentre), Empty(180),
                               Caption(1126, "(Подпись)", 16, RtfAlignCentre)}),
                   {});
  Page.BoxRowWrite(
      ConfirmRow(0,
                 {Caption(LeftColumn, "Документ, подтверждающий полномочия представителя", 12,
                          RtfAlignCentre, RtfBottom)},
                 {}),
      {});
  const auto *plat = qobject_cast<QComboBox *>(F.Control("ComboBoxPlat"));
  // The first item alone means that the payer signs. With nothing chosen, or with no such control,
  // the document's line is still printed.
  const bool representative = !plat || plat->currentIndex() != 0;
  // The document's parts as typed: the line trims only its composed ends, so a blank a part
  // keeps inside the line stays.
  const auto typed = [&F](const char *Name) {
    const QWidget *w = F.Control(Name);
    return w ? TextOf(w) : std::string();
  };
  Page.BoxRowWrite(
      ConfirmRow(0, {Whole(LeftColumn, 0, RtfNoSides, RtfSides)}, {}),
      {representative ? DocumentLine(typed("EditDoc"), typed("EditD_Ser1"), typed("EditD_Ser2"),
                                     typed("EditD_Num"), typed("EditD_Date"), typed("EditD_Vidan"))
                      : std::string()});
  // The title page's footnotes.
  Par(Page, Note, 12, false, RtfAlignLeft);
  for (const char *note : {"*Далее – ФФОМС.", "**Далее – ТФОМС."})
    Par(Page, note, 10, false, RtfAlignLeft);
  LastPar(Page,
          "***Указывается дата представления расчета лично или через представителя, при отправке "
          "по почте – дата отправки почтового отправления с описью вложения, при представлении в "
          "электронном виде – дата отправки, зафиксированная транспортным (почтовым) сервером "
          "удостоверяющего центра.",
          10);
  // Page 2: section 1.
  EmptyPar(Page);
  RegistrationRowWrite(F, Page, 3119, "002");
  EmptyPar(Page);
  Par(Page, "Раздел 1. Расчет по начисленным и уплаченным страховым взносам", 20, true);
  Par(Page, "(в рублях)", 12, false, RtfAlignRight);
  // The two head rows must divide at these same places: the upper one's 1437 + 1418 and 1418 +
  // 1418 each span two of the four sum columns, and its first two cells go on in the lower row by
  // Merge.
  const std::vector<int> widths = {3289, 548, 1437, 1418, 1418, 1418};
  const auto head = [](int Width, const char *Text, int Merge = 0) {
    return TTextCell{{.Width = Width, .Sides = RtfSides, .Merge = Merge},
                     {{.Text = Text, .Size = 14}}};
  };
  TextRow(Page, 370, At57,
          {head(3289, "Наименование показателя", 1), head(548, "Код строки", 1),
           head(1437 + 1418, "Страховые взносы на обязательное пенсионное страхование"),
           head(1418 + 1418, "Страховые взносы на обязательное медицинское страхование")});
  TextRow(Page, 0, At57,
          {{{.Width = 3289, .Sides = RtfSides, .Merge = 2}},
           {{.Width = 548, .Sides = RtfSides, .Merge = 2}},
           {{.Width = 1437, .Sides = RtfSides},
            {{.Text = "страховая", .Size = 14}, {.Text = "часть", .Size = 14}}},
           head(1418, "накопительная часть"),
           head(1418, "ФФОМС"),
           head(1418, "ТФОМС")});
  TextRow(Page, 0, At57, Grid(widths, Numbers(6), 14));
  static const std::vector<std::pair<const char *, std::vector<const char *>>> rows = {
      {"100",
       {"Остаток задолженности на начало расчетного периода",
        "(+) за плательщиком, (-) переплата"}},
      {"110", {"Начислено страховых взносов с начала расчетного периода"}},
      {"120", {"Доначислено страховых взносов с начала расчетного периода"}},
      {"130", {"Всего к уплате", "(с. 100 + с. 110 + с. 120)"}},
      {"140", {"Уплачено с начала расчетного периода"}},
      {"150",
       {"Остаток задолженности на конец расчетного периода", "(+) за плательщиком, (-) переплата",
        "(с. 130 – с. 140)"}}};
  for (const auto &[code, lines] : rows) {
    std::vector<TTextCell> cells = {{{.Width = widths[0], .Sides = RtfSides}},
                                    {{.Width = widths[1], .Sides = RtfSides}, {{.Text = code}}}};
    // The row's name is in 8 pt, while the lines after it, which explain a sign or a formula, are
    // in 7 pt.
    for (size_t i = 0; i < lines.size(); ++i)
      cells[0].Pars.push_back({.Text = lines[i], .Size = i == 0 ? 16 : 14, .Align = RtfAlignLeft});
    // The four sum cells follow the name and the code, hence c + 2 for the width. The cell's
    // column comes from the edition's grid, which must have at least four.
    for (size_t c = 0; c < 4; ++c)
      cells.push_back({{.Width = widths[c + 2], .Sides = RtfSides},
                       {{.Text = Amount(F, F.Cell(code, F.Edition.Grid.Columns[c])),
                         .Value = true,
                         .Size = 20,
                         .Bold = true,
                         .Align = RtfAlignRight}}});
    TextRow(Page, 0, At57, cells);
  }
  // Section 2.1: the head's periods.
  EmptyPar(Page);
  EmptyPar(Page);
  Par(Page, "Раздел 2. Данные для расчета сумм начисленных страховых взносов", 20, true);
  EmptyPar(Page);
  Par(Page, "2.1. Периоды осуществления индивидуальной трудовой деятельности*", 20, true);
  EmptyPar(Page);
  const std::vector<int> periodWidths = {567, 1985, 1985};
  TextRow(Page, 0, At57,
          Grid(periodWidths, {"№ п/п", "Дата начала периода", "Дата окончания периода"}, 16));
  TextRow(Page, 0, At57, Grid(periodWidths, Numbers(3), 16));
  TFarmList &periods = F.List(ListPeriods);
  TLxColLi &list = periods.List();
  const int lines = list.ListBox->Lines.Count();
  // Goes by the lines of the list box and turns each into its row with RowOfLine, so the print
  // follows the order shown on the screen. The first cell numbers the printed lines and not the
  // stored rows.
  for (int line = 0; line < lines; ++line) {
    const int row = list.RowOfLine(line);
    TextRow(Page, 0, At57,
            Grid(periodWidths,
                 {StrOfInt(line + 1), ListDate(periods.Value(row, "П21_Д1")),
                  ListDate(periods.Value(row, "П21_Д2"))},
                 20, true, RtfAlignCentre, true));
  }
  PageTurnWrite(F, Page, 3, 9469, {3160, 3152, 3157},
                "Главами крестьянских (фермерских) хозяйств не заполняется.", "003");
  // The member table's head.
  Par(Page, "2.2. Расчет начислений страховых взносов, подлежащих уплате", 20, true);
  Par(Page, "за главу и членов крестьянского (фермерского) хозяйства*", 20, true);
  EmptyPar(Page);
  const auto member = [](int Width, const char *Text, int Merge) {
    return TTextCell{{.Width = Width, .Sides = RtfSides, .Merge = Merge},
                     {{.Text = Text, .Size = 14}}};
  };
  TextRow(
      Page, 0, At28,
      {member(397, "№ п/п", 1),
       member(2268, "Ф.И.О. члена крестьянского (фермерского) хозяйства", 1),
       member(907, "СНИЛС", 1), member(907, "Год рождения", 1),
       member(907, "Дата начала периода", 1), member(1024, "Дата окончания периода", 1),
       member(1474, "Начислено страховых взносов на обязательное пенсионное страхование, руб.", 0),
       member(1474, "Начислено страховых взносов на обязательное медицинское страхование, руб.",
              0)});
  // The first six cells continue those of the row above. The last four, 737 each, split its two
  // headings of 1474 into the four contributions.
  std::vector<TTextCell> lower;
  for (int w : {397, 2268, 907, 907, 907, 1024})
    lower.push_back({{.Width = w, .Sides = RtfSides, .Merge = 2}});
  for (const char *t : {"страховая часть", "накопительная часть", "ФФОМС", "ТФОМС"})
    lower.push_back(member(737, t, 0));
  TextRow(Page, 0, At28, lower);
  // WriteMembersAndSection3 begins with rows that do not define themselves, so no other row may be
  // written after this definition and before that call. The widths here and there must stay the
  // same list.
  std::vector<TRtfCell> body;
  for (int w : {397, 2268, 907, 907, 907, 1024, 737, 737, 737, 737})
    body.push_back({.Width = w, .Sides = RtfSides});
  // The numbering row and the member rows take this definition.
  Page.RowDefWrite(0, body, At28, RowProps(At28));
}

// Starts inside the member table, under the head and the row definition that WriteSection1Page
// left, and ends the document.
void WriteMembersAndSection3(TFarmMain &F, TRtfPage &Page) {
  const std::vector<int> widths = {397, 2268, 907, 907, 907, 1024, 737, 737, 737, 737};
  TextRow(Page, 0, At28, Grid(widths, Numbers(10), 14), false);
  TFarmList &members = F.List(ListMembers);
  TLxColLi &list = members.List();
  const int lines = list.ListBox->Lines.Count();
  for (int line = 0; line < lines; ++line) {
    const int row = list.RowOfLine(line);
    const auto v = [&members, row](const char *Key) { return members.Value(row, Key); };
    // The names are trimmed from the inside out, so a missing patronymic leaves no blank at the
    // end. The sums are printed as the list holds them, without passing through Amount.
    std::vector<TTextCell> cells =
        Grid(widths,
             {StrOfInt(line + 1),
              StrTrim(v("П22_И0") + " " + StrTrim(v("П22_И1") + " " + StrTrim(v("П22_И2")))),
              v("П22_НС"), v("П22_ГР"), ListDate(v("П22_Д1")), ListDate(v("П22_Д2")), v("П22_СЧ"),
              v("П22_НЧ"), v("П22_Ф"), v("П22_Т")},
             16, true, RtfAlignCentre, true);
    // Cells 6 to 9 are the four contributions; the columns before them stay centred.
    for (size_t i = 6; i < cells.size(); ++i)
      cells[i].Pars[0].Align = RtfAlignRight;
    TextRow(Page, 0, At28, cells, false);
  }
  // The label spans the six columns before the sums, 397 + 2268 + 3 * 907 + 1024 = 6410, which
  // puts the totals right under their columns. This row defines itself, ending the use of the
  // shared definition.
  std::vector<TTextCell> total = {
      {{.Width = 6410, .Sides = RtfTop | RtfRight},
       {{.Text = "Итого выплат", .Bold = true, .Align = RtfAlignRight}}}};
  // The list's totals 8 to 11 are also the ones the XML file writes, so the paper and the file
  // agree.
  for (int column = 8; column <= 11; ++column)
    total.push_back(
        {{.Width = 737, .Sides = RtfSides},
         {{.Text = members.Total(column), .Value = true, .Bold = true, .Align = RtfAlignRight}}});
  TextRow(Page, 0, At28, total);
  PageTurnWrite(F, Page, 2, 9417, {3160, 3152, 3105},
                "* Представляется главами крестьянских (фермерских) хозяйств.", "004");
  // Page 4: section 3, the debt at the end of 2009.
  Par(Page,
      "Раздел 3. Сведения о состоянии задолженности (переплаты) на обязательное пенсионное "
      "страхование, образовавшейся по состоянию на 31 декабря 2009 года*",
      20, true);
  Par(Page, "(в рублях)", 12, false, RtfAlignRight);
  const std::vector<int> w3 = {5046, 624, 1871, 1871};
  TextRow(Page, 0, At57,
          Grid(w3,
               {"Наименование показателя", "Код строки", "На страховую часть пенсии",
                "На накопительную часть пенсии"},
               16));
  TextRow(Page, 0, At57, Grid(w3, Numbers(4), 16));
  static const std::pair<const char *, std::vector<TPar>> rows[] = {
      {"510",
       {{.Text = "Остаток задолженности на начало расчетного периода",
         .Size = 18,
         .Align = RtfAlignLeft,
         .More = "(+) задолженность, (-) переплата",
         .MoreSize = 16}}},
      {"520",
       {{.Text = "Уплачено с начала расчетного периода", .Size = 18, .Align = RtfAlignLeft}}},
      {"530",
       {{.Text = "Остаток задолженности на конец отчетного периода",
         .Size = 18,
         .Align = RtfAlignLeft},
        {.Text = "(+) задолженность, (-) переплата", .Size = 18, .Align = RtfAlignLeft}}}};
  for (const auto &[code, caption] : rows) {
    std::vector<TTextCell> cells = {
        {{.Width = w3[0], .Sides = RtfSides}, caption},
        {{.Width = w3[1], .Sides = RtfSides}, {{.Text = code, .Size = 18}}}};
    // The width is looked up before the new cell is added: with two cells in place the first pass
    // takes w3[2] and the second w3[3].
    for (const char *column : {"3", "4"})
      cells.push_back({{.Width = w3[cells.size()], .Sides = RtfSides},
                       {{.Text = Amount(F, F.Cell(code, column)),
                         .Value = true,
                         .Size = 20,
                         .Bold = true,
                         .Align = RtfAlignRight}}});
    TextRow(Page, 0, At57, cells);
  }
  for (int i = 0; i < 4; ++i)
    EmptyPar(Page);
  AttestationWrite(F, Page, 9469, {3160, 3152, 3157});
  // This is the last page, so its footnote carries no page break.
  FootnoteWrite(Page,
                "* Представляется плательщиками страховых взносов при наличии "
                "задолженности (переплаты).",
                false);
  EmptyPar(Page);
  // Closes the RTF document, so anything more to print has to go before this call.
  Page.EndWrite();
}

void PrintRun10a(TFarmMain &F) {
  // When the check refuses the report, nothing is printed and the button is not set busy.
  if (!CheckReport(F))
    return;
  const THeadVar &g = F.Host.Globals();
  F.ButtonBusyRun(F.BitBtnPrint, [&] {
    // The order is fixed: the first writer puts out the document's head and sets the page
    // switches, the second continues its code grid, the third goes on within the confirmation
    // block and leaves the row definition the fourth starts with, and the fourth ends the
    // document.
    RtfPrintRun({.FileName = g.FilePrint, .Viewer = g.Print}, [&F](TRtfPage &Page) {
      WriteTitlePageTop(F, Page);
      WriteTitlePageMiddle(F, Page);
      WriteSection1Page(F, Page);
      WriteMembersAndSection3(F, Page);
    });
  });
}

} // namespace pfrfarmcalc10a
