#pragma once
// The prints of the legacy packs as tables of blocks: gaps, rows of cells given by their right
// edges (each a fixed text or a value by its index) and paragraphs, written through the kit's
// RTF page.
#include "forms/common/RtfPage.h"

#include <optional>
#include <string>
#include <vector>

namespace pfrlegacy {

// One cell of a row: its right edge, its lines, a fixed text or a value.
struct TRtfCellOf {
  int Edge;
  int Sides = RtfNoSides;
  const char *Text = "";
  int Value = -1;
  int Align = RtfAlignLeft;
  bool Bold = false;
  int Size = 20;
  int Merge = 0;         // as TRtfCell
  int VAlign = 2;        // as TRtfCell
  const char *Lead = ""; // of a value: a plain text before it, the value then underlined
  const char *Tabs = ""; // of a label: its tab stops, as TRtfRun
  int Font = -1;         // the document's font of this cell alone; -1: the blocks' font
  // Of a value of several lines: each line's alignment, as TRtfRun has them.
  std::vector<int> LineAligns = {};
};

// A block of the body: a gap (an empty paragraph of Gap half-points), a row, or a paragraph.
struct TRtfBlock {
  int Gap = 0;
  std::vector<TRtfCellOf> Cells = {};
  const char *Par = nullptr; // a paragraph's fixed text
  int Align = RtfAlignLeft;
  bool Bold = false;
  int Size = 20;
  int Height = 0;         // of a row, as TRtfBoxRow
  const char *Extra = ""; // of a row, as TRtfBoxRow
  int Spacing = 0;        // of a paragraph's letters, in twips
  // Of a row written at its edges: its own left edge, where it differs from the others'.
  std::optional<int> Left{};
  // Of a row: the space kept inside its cells' sides, where it differs from the kit's 28.
  std::optional<int> CellGap{};
  // Of a paragraph: each "\n" of its text a line break inside it.
  bool LineBreaks = false;
};

inline TRtfBlock BlockGap(int Points) { return {.Gap = Points * 2}; }
inline TRtfBlock BlockRow(std::vector<TRtfCellOf> Cells, int Height = 0) {
  return {.Cells = std::move(Cells), .Height = Height};
}
inline TRtfBlock BlockPar(const char *Text, int Align, bool Bold, int Points) {
  return {.Par = Text, .Align = Align, .Bold = Bold, .Size = Points * 2};
}
// One paragraph of several lines, each "\n" a line break.
inline TRtfBlock BlockParLines(const char *Text, int Align, bool Bold, int Points) {
  return {.Par = Text, .Align = Align, .Bold = Bold, .Size = Points * 2, .LineBreaks = true};
}
// A paragraph whose letters stand 1 point apart.
inline TRtfBlock BlockParSpaced(const char *Text, int Align, bool Bold, int Points) {
  return {.Par = Text, .Align = Align, .Bold = Bold, .Size = Points * 2, .Spacing = 20};
}
inline TRtfCellOf CellText(int Edge, const char *Text, int Align = RtfAlignLeft,
                           int Sides = RtfNoSides, int Points = 10) {
  return {Edge, Sides, Text, -1, Align, false, Points * 2};
}
inline TRtfCellOf CellValue(int Edge, int Value, int Sides = RtfBottom, int Align = RtfAlignLeft) {
  return {Edge, Sides, "", Value, Align, true};
}
// A framed bold value of its own size.
inline TRtfCellOf CellValueOf(int Edge, int Value, int Points, int Align = RtfAlignLeft) {
  return {Edge, RtfSides, "", Value, Align, true, Points * 2};
}
inline TRtfCellOf CellBox(int Edge, int Value) {
  return {Edge, RtfSides, "", Value, RtfAlignCentre, true};
}
inline TRtfCellOf CellEmpty(int Edge, int Sides = RtfNoSides) { return {Edge, Sides}; }

// The styles "heading 3", "Plain Text" and its character style "Plain Text Char", as RTF.
extern const char *const LegacyPlainTextStyles;
// The portrait A4 head of the packs' prints: Times New Roman by default, Arial and Courier New,
// Normal at 12 points, margins 1134 but at the top, and the information group's title; every
// text set in Arial, white once more after the sixteen colours and the styles "heading 3" and
// "Plain Text"; Mincho: the font table of TLegacyRules::HeadFontsMincho.
TRtfHeadEdition LegacyPacksRtfHead(int MarginTop, const std::string &Title, bool Mincho);
// The packs' font table: Times New Roman, Arial and Courier New; Mincho: that of
// TLegacyRules::HeadFontsMincho.
std::vector<TRtfFont> LegacyPacksRtfFonts(bool Mincho);

// Writes the blocks; a row's first cell starts at Left; the texts in Font (-1: the document's
// default font).
void RtfBlocksWrite(TRtfPage &Page, const std::vector<TRtfBlock> &Blocks,
                    const std::vector<std::string> &Values, int Left = -57, int Font = -1);
// Writes the blocks with each row defined from the margin (RtfRowDef's left 0, written
// \trleft-28), its first cell one cell gap wider than its edge, every cell at its Edge.
void RtfBlocksWriteFromMargin(TRtfPage &Page, const std::vector<TRtfBlock> &Blocks,
                              const std::vector<std::string> &Values, int Font = -1);
// Writes the blocks as a form measures them: each row's left edge Left twips from the margin
// (a block's own Left where it has one) and its cells' right edges at their Edge, with the
// kit's cell gap of 28 twips.
void RtfBlocksWriteAt(TRtfPage &Page, const std::vector<TRtfBlock> &Blocks,
                      const std::vector<std::string> &Values, int Left, int Font = -1);

} // namespace pfrlegacy
