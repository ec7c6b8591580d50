/*
 * Builds the printed RTF report of a farm calculation from what the window currently holds.
 * FarmPrintRun is the way in: it lets the edition's check refuse, then has FarmPrintWrite put the
 * document head, the caller's Write callback and the document end onto one TRtfPage. The section 1
 * and list writers produce whole table pages, while the small helpers give texts, runs and rows
 * for forms made of boxes. Tables are described by Edges, the running right edges of their
 * columns, which CellsOf, SpanRowWrite and FarmHeadWrite turn into cell widths. Output is
 * sequential, so each row's definition must be written before its texts.
 */
#include "forms/pfr/common/farm/FarmRtf.h"

#include "forms/common/Host.h"
#include "forms/pfr/common/PfrRtf.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "framework/output/HeadVar.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace pfrfarm {

namespace {
// Every text of the calculation's print stands in Arial.
constexpr int FarmFont = 1;
} // namespace

// The 28 added here is the same amount that the table helpers below add to the first cell of a
// row.
const TRtfPageHead FarmPageHead = pfr::PfrRtfPageHeadOf(3402 + 28, 1418, 3, false);

void FarmPageNextWrite(TFarmMain &F, TRtfPage &Page) {
  Page.PageNextWrite(FarmPageHead, {FarmBoxText(TFarmBox::RegNumber, F.RegNumber())});
}

void FarmPageFootWrite(TRtfPage &Page) { pfr::RtfPageFootWrite(Page); }

// Except for RegNumber, the value is trimmed first. The padded kinds go through a number, so
// leading zeros are rebuilt rather than added to: "07" as Padded3 gives "007". Padded3 treats an
// empty value as a number too, where Padded3OrNot leaves three blanks.
std::string FarmBoxText(TFarmBox Box, const std::string &Value) {
  const std::string t = StrTrim(Value);
  const auto padded = [&t](int N) { return StrPadLeft(StrOfInt(IntOfStr(t)), '0', N); };
  switch (Box) {
  case TFarmBox::RegNumber:
    // Takes Value itself, not the trimmed copy, so blanks at its ends count towards the 14 places.
    return RtfFilled(Value, {.Length = 14, .Fill = ' '});
  case TFarmBox::Padded3:
    return padded(3);
  case TFarmBox::Padded4:
    return padded(4);
  case TFarmBox::Dashes12:
    return RtfFilled(t, {.Length = 12, .Fill = '-'});
  case TFarmBox::Dashes15:
    return RtfFilled(t, {.Length = 15, .Fill = '-'});
  case TFarmBox::Dashes6:
    return RtfFilled(t, {.Length = 6, .Fill = '-'});
  case TFarmBox::Blanks9:
    return RtfFilled(t, {.Length = 9, .Fill = ' '});
  case TFarmBox::Padded3OrNot:
    return t.empty() ? std::string(3, ' ') : padded(3);
  case TFarmBox::Date10: {
    // A text that is no valid date comes back empty and is printed as ten blanks, which keeps the
    // field's length.
    const std::string text = YMDToDateText(t, "");
    return text.empty() ? std::string(10, ' ') : RtfFilled(text, {.Length = 10, .Fill = ' '});
  }
  }
  return t;
}

TRtfRun FarmLabel(int Width, const char *Text, int Align, int Size) {
  return {.Width = Width,
          .Sides = RtfNoSides,
          .Text = Text,
          .Align = Align,
          .Size = Size,
          .Bold = false};
}

TRtfRun FarmBoxes(int Count, int Value, int Sides) {
  return {.Count = Count, .Width = 284, .Pairs = true, .Sides = Sides, .Value = Value};
}

TRtfRun FarmGap(int Width) { return {.Width = Width, .Sides = RtfNoSides}; }

TRtfRun FarmWhole(int Width, int Value, int Align) {
  return {.Width = Width, .Sides = RtfSides, .Value = Value, .Whole = true, .Align = Align};
}

// The widths 6265 and 3402 add up to 9667, the same total as the row of FarmHalves.
TRtfBoxRow FarmNotesRow(int Height, const std::string &Left, const std::string &Right) {
  return {.Height = Height,
          .Runs = {{.Width = 6237 + 28,
                    .Sides = RtfNoSides,
                    .Text = Left,
                    .Align = RtfAlignLeft,
                    .Size = 14,
                    .Bold = false,
                    .Lines = true},
                   {.Width = 3402,
                    .Sides = RtfNoSides,
                    .Text = Right,
                    .Align = RtfAlignRight,
                    .Size = 14,
                    .Bold = false,
                    .Lines = true}}};
}

void FarmSmall(TRtfPage &Page, const std::string &Text, int Align) {
  Page.TextParWrite(Text, {.Size = 12, .Align = Align});
}

// Empty fields are skipped together with their separator, so "A", "" and "B" give "A B" with a
// single blank.
std::string FarmJoined(TFarmMain &F, std::initializer_list<const char *> Names) {
  std::string s;
  for (const char *n : Names) {
    const std::string part = F.Text(n);
    if (!part.empty())
      s += (s.empty() ? "" : " ") + part;
  }
  return s;
}

std::string FarmCodeBox(TFarmMain &F, const char *Combo) {
  std::string code;
  ComboCodeGet(qobject_cast<QComboBox *>(F.Control(Combo)), "", code);
  code = StrTrim(code);
  // An empty code becomes one blank, so the caller always gets at least one character.
  return code.empty() ? " " : code;
}

// Prints the position of the chosen item counted from 1: index 2 gives "3". No selection (index
// -1) and a control that is no combo box both give "1".
std::string FarmItemBox(TFarmMain &F, const char *Combo) {
  const auto *c = qobject_cast<QComboBox *>(F.Control(Combo));
  return StrOfInt((c ? std::max(0, c->currentIndex()) : 0) + 1);
}

void FarmFramed(TRtfPage &Page, int Width, int Height, const std::string &Text) {
  Page.RowDefWrite(Height, {{.Width = Width + 28, .Sides = RtfSides}});
  Page.TextCellsWrite({{.Align = RtfAlignCentre, .Size = 20, .Bold = true, .Text = Text}});
}

void FarmHalves(TRtfPage &Page, const std::string &Left, const std::string &Right, int Height,
                int Split, int Size, bool Bold) {
  // A "\n" of a text breaks its line inside the cell.
  const auto half = [&](int Width, int Sides, const std::string &Text) {
    return TRtfRun{.Width = Width,
                   .Sides = Sides,
                   .Text = Text,
                   .Align = RtfAlignCentre,
                   .Size = Size,
                   .Bold = Bold,
                   .Lines = true};
  };
  // Split moves the dividing line without changing the row's width: 4000 gives 4028 and 5639,
  // together 9667. The line itself is the right side of the left half, as the right half has no
  // sides.
  Page.BoxRowWrite(
      {.Height = Height, .Runs = {half(Split + 28, RtfRight, Left), half(9639 - Split, 0, Right)}},
      {});
}

namespace {

// Turns running right edges into widths, with 28 more for the first cell: edges 500, 1200, 2000
// give 528, 700, 800. The edges must therefore ascend.
std::vector<TRtfCell> CellsOf(const std::vector<int> &Edges, int Sides = RtfSides) {
  std::vector<TRtfCell> cells;
  int left = 0;
  for (size_t i = 0; i < Edges.size(); ++i) {
    cells.push_back({.Width = Edges[i] - left + (i == 0 ? 28 : 0), .Sides = Sides});
    left = Edges[i];
  }
  return cells;
}

// Parses the text and formats it again by the edition's own rules, so an amount kept as typed
// still prints with two decimals.
std::string Amount2(const TFarmMain &F, const std::string &Text) {
  return F.Edition.Rules.StrOfFloat(2, F.Edition.Rules.FloatOfStr(Text));
}

void Caption(TRtfPage &Page, const std::string &Text) {
  Page.ParWrite(12);
  Page.TextParWrite(Text, {.Size = 20, .Bold = true, .Align = RtfAlignCentre});
  Page.ParWrite(12);
}

// One row of a table whose cells may span columns: Spans gives each cell's columns.
void SpanRowWrite(TRtfPage &Page, const std::vector<int> &Edges, int Height,
                  const std::vector<std::pair<int, TRtfCellText>> &Cells,
                  int FirstSides = RtfSides) {
  // Keeps only the edge where each cell ends: spans 2 and 1 over edges 500, 1200, 2000 leave 1200
  // and 2000, hence widths 1228 and 800. There must be at least one cell, each span must be 1 or
  // more, and their sum must not exceed the number of Edges, or the index leaves the vector.
  std::vector<int> edges;
  int column = 0;
  for (const auto &[span, text] : Cells) {
    column += span;
    edges.push_back(Edges[size_t(column - 1)]);
  }
  std::vector<TRtfCell> cells = CellsOf(edges);
  // Only the first cell may differ in its borders; the list's total row uses this for its caption
  // cell.
  cells.front().Sides = FirstSides;
  Page.RowDefWrite(Height, cells);
  std::vector<TRtfCellText> texts;
  for (const auto &c : Cells)
    texts.push_back(c.second);
  Page.TextCellsWrite(texts);
}

void NumberingRowWrite(TRtfPage &Page, const std::vector<int> &Edges, int Size, int Height) {
  std::vector<std::pair<int, TRtfCellText>> cells;
  for (size_t i = 0; i < Edges.size(); ++i)
    cells.push_back({1, {.Align = RtfAlignCentre, .Size = Size, .Text = StrOfInt(int(i) + 1)}});
  SpanRowWrite(Page, Edges, Height, cells);
}

} // namespace

// Writes the head one table row at a time. In every row the head cells must cover each column
// exactly once: widths are laid side by side, so an uncovered column would pull the cells after it
// to the left.
void FarmHeadWrite(TRtfPage &Page, const std::vector<int> &Edges,
                   const std::vector<TFarmHeadCell> &Head, int Rows, int Size,
                   const std::vector<int> &Heights) {
  for (int row = 0; row < Rows; ++row) {
    // Each column of the row belongs to the head cell that covers it; a cell that began in an
    // earlier row is merged with the one above.
    std::vector<const TFarmHeadCell *> covering;
    for (const TFarmHeadCell &c : Head)
      if (row >= c.Row && row < c.Row + c.Rows)
        covering.push_back(&c);
    // The cells stand in the order of their columns.
    std::sort(covering.begin(), covering.end(),
              [](const TFarmHeadCell *a, const TFarmHeadCell *b) { return a->Column < b->Column; });
    std::vector<TRtfCell> cells;
    std::vector<TRtfCellText> texts;
    for (const TFarmHeadCell *c : covering) {
      // With edges 500, 1200, 2000 a cell at column 1 spanning two columns runs from 500 to 2000
      // and is 1500 wide.
      const int edge = Edges[size_t(c->Column + c->Columns - 1)];
      const int start = c->Column == 0 ? 0 : Edges[size_t(c->Column - 1)];
      // Merge is 0 for a cell of one row, 1 in the row where a taller cell begins and 2 in the
      // rows it continues through.
      cells.push_back({.Width = edge - start + (c->Column == 0 ? 28 : 0),
                       .Sides = RtfSides,
                       .Merge = c->Rows == 1    ? 0
                                : row == c->Row ? 1
                                                : 2});
      // A continued cell still adds an empty text, so that texts and cells stay equal in number.
      texts.push_back(
          {.Align = RtfAlignCentre, .Size = Size, .Text = row == c->Row ? c->Text : ""});
    }
    // When there are fewer heights than rows the last one repeats: 300, 500 over three rows gives
    // 300, 500, 500. No heights at all means 0 for every row.
    Page.RowDefWrite(Heights.empty() ? 0 : Heights[std::min(size_t(row), Heights.size() - 1)],
                     cells);
    Page.TextCellsWrite(texts);
  }
}

// P.Edges needs two columns for the caption and the code, then one for each column of the
// edition's grid, since every data row is written with that many cells.
void FarmSection1PageWrite(TFarmMain &F, TRtfPage &Page, const TFarmSection1Print &P) {
  FarmPageNextWrite(F, Page);
  // The title the window shows over the grid.
  Caption(Page, F.Edition.Grid.Heading.empty() ? P.Heading : F.Edition.Grid.Heading);
  Page.TextParWrite("(руб. коп.)", {.Size = 16, .Align = RtfAlignRight});
  // The heads the window shows over the grid, unless the print gives its own.
  if (P.Head.empty()) {
    // FarmGridHeads receives rows by reference, so it has to run before FarmHeadWrite uses rows as
    // the number of head rows.
    int rows = 0;
    std::vector<TFarmHeadCell> head;
    for (const TFarmGridHead &h : FarmGridHeads(F.Edition.Grid, rows))
      head.push_back({h.Text, h.Row, h.Rows, h.Column, h.Columns});
    FarmHeadWrite(Page, P.Edges, head, rows, 16, P.HeadHeights);
  } else
    FarmHeadWrite(Page, P.Edges, P.Head, P.HeadRows, 16, P.HeadHeights);
  NumberingRowWrite(Page, P.Edges, 16, P.NumberHeight);
  for (const auto &[row, caption] : F.Edition.Grid.Rows) {
    // The captions as the window shows them: the row's label, its code label or code button.
    const auto shown = [&F](const std::string &Name, const std::string &Default) {
      const QWidget *w = F.Control(Name);
      if (const auto *l = qobject_cast<const QLabel *>(w))
        return QtToCp(l->text());
      if (const auto *b = qobject_cast<const QPushButton *>(w))
        return QtToCp(b->text());
      return Default;
    };
    // The code is looked for in the label, then in the button, and falls back to the row's own
    // key.
    const std::string code =
        shown("Label" + F.CellKey(row, "2"), shown("Button" + F.CellKey(row, "2"), row));
    std::vector<std::pair<int, TRtfCellText>> cells = {
        {1,
         {.Align = RtfAlignLeft,
          .Size = 16,
          .Text = shown("Label" + F.CellKey(row, "1"), caption)}},
        {1, {.Align = RtfAlignCentre, .Size = 16, .Text = code}}};
    // Fixed cells print their text as it stands, centred; only the others are treated as amounts,
    // so a fixed mark is not turned into a number.
    for (const std::string &c : F.Edition.Grid.Columns)
      cells.push_back({1, F.Fixed(row, c) ? TRtfCellText{.Align = RtfAlignCentre,
                                                         .Size = 20,
                                                         .Bold = true,
                                                         .Text = F.Cell(row, c)}
                                          : TRtfCellText{.Align = RtfAlignRight,
                                                         .Size = 20,
                                                         .Bold = true,
                                                         .Text = Amount2(F, F.Cell(row, c))}});
    SpanRowWrite(Page, P.Edges, P.RowHeight, cells);
  }
  Page.ParWrite(12);
  FarmPageFootWrite(Page);
  Page.PageWrite(2);
}

// Prints nothing when the list is not ticked. A ticked list without rows still gets its head,
// total row and foot.
void FarmListPagesWrite(TFarmMain &F, TRtfPage &Page, const TFarmListPrint &P) {
  if (!F.Ticked(P.List))
    return;
  TFarmList &list = F.List(P.List);
  // Opens each page of the list. With BreakBefore the page break is written here, the first page
  // included; otherwise it follows the foot of the page just filled, and the first page relies on
  // the text before it having ended its page.
  const auto head = [&] {
    if (P.BreakBefore)
      Page.PageWrite(2);
    FarmPageNextWrite(F, Page);
    // The title the window shows over the list.
    const std::string &shown = F.Edition.Lists[P.List].Heading;
    Caption(Page, shown.empty() ? P.Heading : shown);
    FarmHeadWrite(Page, P.Edges, P.Head, P.HeadRows, P.HeadSize, P.HeadHeights);
    NumberingRowWrite(Page, P.Edges, P.HeadSize, P.NumberHeight);
  };
  head();
  TLxColLi &l = list.List();
  // Counts printed rows, not lines of the list box, because lines without a row are skipped. Both
  // the printed number and the page breaks depend on it.
  int number = 0;
  for (int line = 0; line < l.ListBox->Lines.Count(); ++line) {
    const int row = l.RowOfLine(line);
    if (row < 0)
      continue;
    // Tested before a row is written, so a new page opens only when another row follows: with
    // PerPage 20, twenty rows stay on one page and the twenty-first starts the next. PerPage must
    // not be 0, as it is the divisor.
    if (number > 0 && number % P.PerPage == 0) {
      Page.ParWrite(12);
      FarmPageFootWrite(Page);
      if (!P.BreakBefore)
        Page.PageWrite(2);
      head();
    }
    ++number;
    // Each entry of P.Cells closes exactly one cell, so P.Cells must have as many entries as
    // P.Edges.
    Page.RowDefWrite(P.RowHeight, CellsOf(P.Edges));
    for (const TFarmPrintCell &c : P.Cells) {
      std::string text;
      switch (c.Kind) {
      case TFarmCellKind::Number:
        text = StrOfInt(number);
        break;
      case TFarmCellKind::Text:
        text = list.Value(row, c.Keys[0]);
        break;
      case TFarmCellKind::Date: {
        const std::string ymd = list.Value(row, c.Keys[0]);
        text = ymd.empty() ? ymd : YMDToDateTextRaw(ymd);
        break;
      }
      case TFarmCellKind::Sum:
        text = Amount2(F, list.Value(row, c.Keys[0]));
        break;
      case TFarmCellKind::Year:
        text = FarmPadded(list.Value(row, c.Keys[0]), 4);
        break;
      // Three values share one cell: the first two end a paragraph and the third ends the cell.
      // They are aligned left, centre and right in turn, and c.Align is not used.
      case TFarmCellKind::Names: {
        const int aligns[] = {RtfAlignLeft, RtfAlignCentre, RtfAlignRight};
        for (size_t i = 0; i < 3; ++i) {
          std::string par, format;
          RtfParBegin(true, aligns[i], 0, 0, true, par);
          RtfCharFormat(true, true, true, FarmFont, true, c.Size, format);
          Page.Put(par + format + RtfEscaped(list.Value(row, c.Keys[i])) +
                   (i < 2 ? "\\par }" : "\\cell }"));
        }
        // Goes on to the next print cell, past the shared output below, which would otherwise
        // close a second cell for this column.
        continue;
      }
      }
      std::string par, format;
      RtfParBegin(true, c.Align, 0, 0, true, par);
      RtfCharFormat(true, true, true, FarmFont, true, c.Size, format);
      Page.Put(par + format + RtfEscaped(text) + "\\cell }");
    }
    // Passes no texts, because the loop above has already put them into the row.
    Page.TextCellsWrite({});
  }
  // TotalSpan plus the number of P.Totals should make up the table's columns: with ten edges and
  // three totals the caption spans seven.
  std::vector<std::pair<int, TRtfCellText>> total = {
      {P.TotalSpan,
       {.Align = RtfAlignRight, .Size = P.TotalSize, .Bold = true, .Text = P.TotalText}}};
  for (int column : P.Totals) {
    const std::string t = list.Total(column);
    total.push_back({1,
                     {.Align = RtfAlignRight,
                      .Size = P.TotalSize,
                      .Bold = true,
                      .Text = P.TotalsSum ? Amount2(F, t) : t}});
  }
  SpanRowWrite(Page, P.Edges, P.TotalHeight, total, P.TotalSides);
  Page.ParWrite(12);
  FarmPageFootWrite(Page);
  if (P.ParAfter)
    Page.ParWrite(12);
}

void FarmPrintWrite(TFarmMain &F, TRtfPage &Page,
                    const std::function<void(TFarmMain &, TRtfPage &)> &Write) {
  // Built once, on the first print, and shared by later ones, so nothing that depends on F may go
  // into it.
  static const TRtfHeadEdition head{.DefaultFont = 1,
                                    .Fonts = RtfFontsTimesArial(),
                                    .Page = RtfA4Portrait,
                                    .NormalSize = 20,
                                    .ExtraStyles = "",
                                    .WhiteAgain = false,
                                    .Title = "",
                                    .TitleHex = false,
                                    .InfoStats = "",
                                    .WhiteOnly = false,
                                    .PageNumberSize = 0,
                                    .DefaultTab = 708,
                                    .ViewScale = 100,
                                    .ColumnGap = 708,
                                    .TextFont = FarmFont,
                                    .Associated = false,
                                    .GeneratorVersion = "11.0.5604",
                                    .InfoVersion = 24689,
                                    .XmlNamespaces = ""};
  Page.HeadWrite(head);
  Write(F, Page);
  pfr::RtfEndWrite(Page);
}

// The edition's check runs before the print is started, so a refusal leaves the print file
// untouched. An edition without a check prints at once.
void FarmPrintRun(TFarmMain &F, const std::function<void(TFarmMain &, TRtfPage &)> &Write) {
  if (F.Edition.Check && !F.Edition.Check(F))
    return;
  const THeadVar &g = F.Host.Globals();
  F.ButtonBusyRun(F.BitBtnPrint, [&] {
    RtfPrintRun({.FileName = g.FilePrint, .Viewer = g.Print, .Log = TRtfPrintLog::Closed},
                [&](TRtfPage &Page) { FarmPrintWrite(F, Page, Write); });
  });
}

} // namespace pfrfarm
