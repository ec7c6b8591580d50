#pragma once
// Pieces of RTF control text from which the print units assemble their documents. Each
// routine gives its text through Result; integers are written in decimal.
#include <string>

// A backslash before each "\", "{" and "}"; every other byte, cp1251 letters included, as is.
void RtfTextEscape(const std::string &Text, std::string &Result);
// The same as a value; and with each "\n" of the text written as a paragraph break "\par ".
std::string RtfEscaped(const std::string &Text);
std::string RtfLinesEscaped(const std::string &Text);
// As RtfTextEscape, with every byte above 127 written as the escape \'xx of its code, for the
// fixed captions that documents hold in that form.
void RtfTextHexEscape(const std::string &Text, std::string &Result);
// The four cell borders in the order top, left, bottom, right; width 0 is no border. A side
// whose bit is set in Dashed (1 top, 2 left, 4 bottom, 8 right) is drawn dashed.
void RtfCellBorders(int Top, int Left, int Bottom, int Right, std::string &Result, int Dashed = 0);
// One table cell: Merge 1 first of a vertical merge, 2 merged with the one above; VAlign 4
// top, 5 bottom, any other centre.
void RtfCellDef(int Merge, int VAlign, int Top, int Left, int Bottom, int Right, int Width,
                int CellX, std::string &Result, int Dashed = 0);
// The same appended to Result.
void RtfCellDefAppend(int Merge, int VAlign, int Top, int Left, int Bottom, int Right, int Width,
                      int CellX, std::string &Result, int Dashed = 0);
// A table row; its left edge is 28 twips left of Left, which offsets the cell gap. Gap: the
// space kept inside the cells' sides (the cell gap and the left and right paddings); WidthKind:
// the row's preferred width kind (\trftsWidth).
void RtfRowDef(int Height, int Left, std::string &Result, int Gap = 28, int WidthKind = 3);
// Single borders of width 10 around the row and on its inner lines.
void RtfRowBorders(std::string &Result);
// The escaped text appended to Result.
void RtfTextEscapeAppend(const std::string &Text, std::string &Result);
// The start of a paragraph (Align 1 right, 2 centre, 3 justified, other left), opening a
// group that the caller closes after the paragraph's text.
void RtfParBegin(bool Plain, int Align, int LeftIndent, int RightIndent, bool InTable,
                 std::string &Result);
// RtfParBegin without indents, kept for the program's run.
const std::string &RtfParBeginOf(bool Plain, int Align, bool InTable);
// As RtfParBegin, with a first-line indent and tab stops. Tabs is a list led by its separator;
// an item "C..." is a centred stop, "D..." a decimal one, "R..." a right one, any other a plain
// stop at the whole item; empty items are skipped.
void RtfParTabsBegin(bool Plain, int Align, int LeftIndent, int RightIndent, int FirstIndent,
                     const std::string &Tabs, bool InTable, std::string &Result);
// Bold, font index and size in half-points, each only when its flag is set, then a blank;
// nothing at all when no flag is set.
void RtfCharFormat(bool SetBold, bool Bold, bool SetFont, int Font, bool SetSize, int Size,
                   std::string &Result);
// The field that shows the number of the page it stands on.
void RtfPageField(std::string &Result);
