/*
 * Turns lists of blocks into RTF on a TRtfPage and supplies the head, fonts and styles such prints
 * open with. The three public writers differ only in where a row starts and how its cells are
 * placed; each hands over to BlocksWrite, which takes the blocks in order and sends a gap, a
 * paragraph or a row to the page. A cell holds fixed text or an index into Values, so the block
 * tables stay apart from a document's data.
 */
#include "forms/pfr/common/legacy/LegacyRtf.h"

#include "forms/pfr/common/PfrRtf.h"

namespace pfrlegacy {

// The \f1 and \f2 here are positions in the font table, so the order of LegacyPacksRtfFonts must
// stay in step with them. Styles 15 and 16 name each other through \slink: renumbering one means
// changing both.
const char *const LegacyPlainTextStyles =
    "{\\s3\\ql \\sb240\\sa60\\keepn\\outlinelevel2\\b\\f1\\fs26 \\sbasedon0 \\snext0 "
    "heading 3;}{\\s15\\qj \\fi567\\sb120\\f2\\fs20 \\sbasedon0 \\snext15 \\slink16 "
    "Plain Text;}{\\*\\cs16 \\additive \\f2 \\slink15 Plain Text Char;}";

std::vector<TRtfFont> LegacyPacksRtfFonts(bool Mincho) {
  return Mincho ? pfr::PfrRtfFontsMincho() : RtfFontsTimesArial({RtfFontCourierNew});
}

TRtfHeadEdition LegacyPacksRtfHead(int MarginTop, const std::string &Title, bool Mincho) {
  return {.DefaultFont = 0,
          .Fonts = LegacyPacksRtfFonts(Mincho),
          .Page = {11906, 16838, 1134, 1134, MarginTop, 1134, 709, 709},
          .NormalSize = 24,
          .ExtraStyles = LegacyPlainTextStyles,
          .WhiteAgain = true,
          .Title = Title,
          .TitleHex = false,
          .InfoStats = "",
          .WhiteOnly = false,
          .PageNumberSize = 0,
          .DefaultTab = 708,
          .ViewScale = 100,
          .ColumnGap = 708,
          .TextFont = 1,
          .Associated = false,
          .GeneratorVersion = "11.0.5604",
          .InfoVersion = 24689,
          .XmlNamespaces = ""};
}

namespace {

// At: the rows at Left and their cells at their edges; Margin: the rows from the margin, each
// cell at its edge; else the cells run on from Left, each edge Left + 28 twips off the given
// one (29 short at the usual -57).
void BlocksWrite(TRtfPage &Page, const std::vector<TRtfBlock> &Blocks,
                 const std::vector<std::string> &Values, int Left, int Font, bool At,
                 bool Margin = false) {
  // The page's own setting is put back after the last block, so the different writers can follow
  // one another on one page.
  const bool rowsAtLeft = Page.RowsAtLeft;
  Page.RowsAtLeft = At;
  for (const TRtfBlock &b : Blocks) {
    // Gap is tested before Par, and Par before the cells: a block with a positive Gap writes
    // nothing else, and one with neither is taken as a row.
    if (b.Gap > 0) {
      Page.ParWrite(b.Gap);
    } else if (b.Par) {
      Page.TextParWrite(b.Par, {.Size = b.Size,
                                .Bold = b.Bold,
                                .Align = b.Align,
                                .Font = Font,
                                .Spacing = b.Spacing,
                                .LineBreaks = b.LineBreaks});
    } else {
      // A block's own Left counts only for rows written at their edges; the other two modes ignore
      // it.
      const int left = At ? b.Left.value_or(Left) : Left;
      TRtfBoxRow row{.Height = b.Height,
                     .Runs = {},
                     .ParAfter = 0,
                     .Left = left,
                     .Extra = b.Extra,
                     .Gap = b.CellGap.value_or(28)};
      // The first cell's width counts from the cell gap after the row's edge.
      int edge = At ? left + 28 : -28;
      if (At || Margin)
        row.EdgesFrom = edge;
      for (const TRtfCellOf &c : b.Cells) {
        // Edges are absolute but a run takes a width, so the previous edge is subtracted. Edges
        // 1000 and 3000 counted from -28 give 1028 and 2000; written at Left 100 the count starts
        // at 128 and the first width is 872.
        row.Runs.push_back({.Width = c.Edge - edge,
                            .Sides = c.Sides,
                            .Value = c.Value,
                            .Whole = true,
                            .Text = c.Text,
                            .Align = c.Align,
                            .Size = c.Size,
                            .Bold = c.Bold,
                            .Font = c.Font >= 0 ? c.Font : Font,
                            .Merge = c.Merge,
                            .VAlign = c.VAlign,
                            .Lead = c.Lead,
                            .Tabs = c.Tabs,
                            .LineAligns = c.LineAligns});
        // A value of several lines stands in the cell as paragraphs of their own.
        const size_t v = size_t(c.Value);
        if (c.Value >= 0 && v < Values.size() && Values[v].find('\n') != std::string::npos) {
          row.Runs.back().Value = -1;
          row.Runs.back().Text = Values[v];
          row.Runs.back().Lines = true;
        }
        // The next width starts here, so a row's cells must be listed from left to right: a
        // smaller Edge after a larger one would give a negative width.
        edge = c.Edge;
      }
      Page.BoxRowWrite(row, Values);
    }
  }
  Page.RowsAtLeft = rowsAtLeft;
}

} // namespace

void RtfBlocksWrite(TRtfPage &Page, const std::vector<TRtfBlock> &Blocks,
                    const std::vector<std::string> &Values, int Left, int Font) {
  BlocksWrite(Page, Blocks, Values, Left, Font, false);
}

void RtfBlocksWriteFromMargin(TRtfPage &Page, const std::vector<TRtfBlock> &Blocks,
                              const std::vector<std::string> &Values, int Font) {
  BlocksWrite(Page, Blocks, Values, 0, Font, false, true);
}

void RtfBlocksWriteAt(TRtfPage &Page, const std::vector<TRtfBlock> &Blocks,
                      const std::vector<std::string> &Values, int Left, int Font) {
  BlocksWrite(Page, Blocks, Values, Left, Font, true);
}

} // namespace pfrlegacy
