#pragma once
// The row definitions of the pack's prints: the row's gap, left edge, width and lines, each
// cell's right edge, its undrawn sides, its merge and its vertical alignment.
#include "forms/common/RtfPage.h"

#include <string>
#include <vector>

namespace persrecords4_06a {

struct TPrintCell {
  int Edge;
  int Open = RtfNoSides; // the sides left undrawn
  int Merge = 0;         // 1 first of a vertical merge, 2 merged with the cell above
  int Bottom = 0;        // the bottom line's width where it differs from the row's
  char VAlign = 0;       // 't' top, 'c' centre, 0 the reader's own
};

struct TPrintRow {
  int Gap = 28;   // the cell gap, also the cells' left and right padding
  int Left = -28; // the row's left edge
  int Line = 15;  // the width of the row's, its inner and its cells' lines; 0: none drawn
  bool Keep = false, Header = false;
  int Width = 0;  // the row's width; 0: not given
  int Height = 0; // the row's least height; 0: not given
};

std::string PrintRowDef(const TPrintRow &Row, const std::vector<TPrintCell> &Cells);

} // namespace persrecords4_06a
