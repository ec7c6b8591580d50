/*
 * Writes the frame that repeats on the Form-4 pages and turns an edition's layout tables into
 * table rows of the RTF page. TFssPrint keeps a reference to the page and the texts of the head;
 * HeadWrite and FootWrite have FssPageHead and FssPageFoot describe the frame and hand that to the
 * page. A printed page takes one HeadWrite, its captions and rows, one FootWrite, then BreakWrite
 * before the next. The page number lives in the page's own counter, so heads must be written in
 * page order.
 */
#include "forms/fss/common/FssPrint.h"

#include "framework/output/LxRtf.h"
#include "framework/storage/LxDate.h"

#include <algorithm>

namespace fss {

const TRtfHeadEdition FssRtfHead{.DefaultFont = 1,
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
                                 .TextFont = -1,
                                 .Associated = false,
                                 .GeneratorVersion = "11.0.5604",
                                 .InfoVersion = 24689,
                                 .XmlNamespaces = ""};

namespace {

TRtfRun Label(int Width, const std::string &Text, int Sides) {
  return {.Width = Width,
          .Sides = Sides,
          .Text = Text,
          .Align = RtfAlignRight,
          .Size = 16,
          .Bold = false};
}
// Value is the place of the boxes' text among the head's values, the same place its filling has in
// FssPageHead's Fills.
TRtfRun Boxes(int Count, int Value, int Sides = RtfSides) {
  return {.Count = Count, .Sides = Sides, .Value = Value};
}

} // namespace

TRtfPageHead FssPageHead(bool Portrait, bool SeparateBoxed, int ParSize, int Height) {
  // The whole extra width of a landscape page goes into the cell of "Стр."; the foot grows by the
  // same 6067 twips, from 9667 to 15734.
  const int w = Portrait ? 0 : 6067;
  TRtfPageHead head;
  const TRtfRun separator = SeparateBoxed
                                ? TRtfRun{.Sides = RtfSideLines, .Text = "/", .Bold = false}
                                : TRtfRun{.Sides = RtfLeft, .Text = "", .Bold = false};
  head.Rows = {
      {Height,
       {Label(2296, "Регистрационный номер страхователя", RtfRight), Boxes(10, 0), separator,
        Boxes(10, 1, SeparateBoxed ? RtfSides : RtfNoSides),
        Label(567 + w, "Стр.", SeparateBoxed ? RtfSideLines : RtfRight), Boxes(3, 2)},
       ParSize},
      {Height, {Label(2296, "Код подчиненности", RtfRight), Boxes(5, 3)}, ParSize},
  };
  // Registration number, separate subdivision's number, page, subordination code.
  head.Fills = {
      {10, '0', false}, {10, SeparateBoxed ? '0' : ' ', false}, {3, '0', true}, {5, '0', false}};
  // Value 2 is the page number. HeadWrite passes three texts, which serve values 0, 1 and 3.
  head.PageValue = 2;
  return head;
}

TRtfPageFoot FssPageFoot(bool Portrait, bool Frame2011) {
  const int l = Portrait ? 2268 : 5103, t = Portrait ? 2268 : 5500;
  TRtfPageFoot foot;
  // Rows start 28 twips left of the margin, so the first cell is that much wider: in portrait 2296
  // + 3 * 1701 + 2268 = 9667.
  foot.Widths = {l + 28, 1701, 1701, 1701, t};
  foot.LineAlign = RtfAlignCentre;
  if (Frame2011) {
    foot.HeadingSize = 16;
    foot.LineHeight = 0;
    foot.LineSize = 16;
    foot.LineBold = false;
  }
  return foot;
}

// Moves the page's counter before the head prints it, so a page must call this once; First starts
// again at 1 whatever was counted before.
void TFssPrint::HeadWrite(bool Portrait, bool First) {
  if (First)
    Page.PageCounter = 1;
  else
    ++Page.PageCounter;
  Page.PageHeadWrite(
      FssPageHead(Portrait, Values.SeparateBoxed, Page.ParSize, Values.Frame2011 ? 0 : 340),
      {Values.RegNum, Values.Separate, Values.SubCode});
}

void TFssPrint::FootWrite(bool Portrait) {
  Page.PageFootWrite(FssPageFoot(Portrait, Values.Frame2011),
                     Values.Frame2011 ? std::string() : YMDToDateText(Values.Date, ""));
}

void TFssPrint::BreakWrite() {
  std::string par;
  RtfParBegin(true, RtfAlignLeft, 0, 0, false, par);
  Page.Put(par);
  // RTF counts \fs in half-points, so 2 is 1 pt. The brace in the text below closes the
  // paragraph's group, which keeps the tiny size from the text that follows.
  Page.Put("\\fs2 ");
  // The 2015 and 2016 pages take no empty line after the break: behind their table 1 pages,
  // which fill their sheets, the viewer would turn it into a blank sheet.
  Page.Put(ParAfterBreak ? "\\par \\page \\par}" : "\\par \\page }");
}

void TFssPrint::CaptionWrite(const std::string &Number, const std::string &Title, bool Units) {
  Page.TextParWrite(Number, {.Size = 16, .Align = RtfAlignRight});
  Page.TextParWrite(Title, {.Size = 20, .Bold = true, .Align = RtfAlignCentre});
  if (Units)
    Page.TextParWrite("(руб. коп.)", {.Size = 16, .Align = RtfAlignRight});
}

// Text, alignment, size, boldness and indent are left out because they belong to a cell's
// paragraph, not to the row definition. Rows with different numbers of cells are never the same.
bool SameLayout(const TPrintRow &A, const TPrintRow &B) {
  return A.Height == B.Height &&
         std::equal(A.Cells.begin(), A.Cells.end(), B.Cells.begin(), B.Cells.end(),
                    [](const TPrintCell &a, const TPrintCell &b) {
                      return a.Width == b.Width && a.Sides == b.Sides && a.Merge == b.Merge &&
                             a.VAlign == b.VAlign && a.Declared == b.Declared;
                    });
}

void TFssPrint::RowsWrite(const std::vector<TPrintRow> &Rows) {
  for (const TPrintRow &row : Rows) {
    TRtfBoxRow box{row.Height, {}};
    // Taken over unchecked: a row may be marked Reused only where SameLayout holds with the row
    // before it.
    box.Reused = row.Reused;
    for (const TPrintCell &c : row.Cells)
      box.Runs.push_back({.Width = c.Width,
                          .Sides = c.Sides,
                          .Text = c.Merge == 2 ? std::string() : c.Text,
                          .Align = c.Align,
                          .Size = c.Size,
                          .Bold = c.Bold,
                          .Merge = c.Merge,
                          .VAlign = c.VAlign,
                          .Indent = c.Indent,
                          .Lines = true,
                          .Declared = c.Declared});
    Page.BoxRowWrite(box, {});
  }
}

} // namespace fss
