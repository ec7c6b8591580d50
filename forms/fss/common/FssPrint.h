#pragma once
// The print FSS4.RTF of the Form-4 editions on the kit's RTF page kit: the page head with the
// registration number, the page number and the subordination code in boxes, the attestation
// under every page, and table pages written from an edition's layout tables: each printed row
// a list of cells with their widths, texts and formats.
#include "forms/common/RtfPage.h"

#include <functional>
#include <string>
#include <vector>

namespace fss {

// The document head of the 2014, 2016 and 2017 forms' prints (their pages' kit writes them
// alike): A4 portrait, margins 1134 and 567, Arial by default, Normal at 10 pt.
extern const TRtfHeadEdition FssRtfHead;

// What heads and closes every page.
struct TFssPageValues {
  std::string RegNum, Separate, SubCode; // as the window shows them
  std::string Date;                      // the document's date, YYYYMMDD
  // The separate subdivision's number after a "/" in boxes of its own, filled with "0", and
  // "Стр." between lines left and right (the 2016 form), or in open cells filled with blanks
  // and "Стр." with its right line only.
  bool SeparateBoxed = false;
  // The 2011 form's frame: the head's rows as high as their text, the attestation in 8 pt and
  // no date in its line.
  bool Frame2011 = false;
};

TRtfPageHead FssPageHead(bool Portrait, bool SeparateBoxed = false, int ParSize = 12,
                         int Height = 340);
TRtfPageFoot FssPageFoot(bool Portrait, bool Frame2011 = false);

// One cell of a printed row; each "\n" of its text starts a new line of the cell. A cell that
// continues a vertical merge (Merge 2) prints nothing of its own.
struct TPrintCell {
  int Width;
  std::string Text = {};
  int Align = RtfAlignLeft;
  int Size = 16;
  bool Bold = false;
  int Sides = RtfSides;
  int Merge = 0;
  int VAlign = 2;
  int Indent = 0;
  int Declared = 0; // the width the cell declares apart from its edge's distance; 0: Width
};
struct TPrintRow {
  int Height = 284;
  std::vector<TPrintCell> Cells;
  // No row definition of its own: the row before's serves it (the same cells and height).
  bool Reused = false;
};

// Whether two rows define the same cells: widths, lines, merges and vertical alignment.
bool SameLayout(const TPrintRow &A, const TPrintRow &B);

class TFssPrint {
public:
  TFssPrint(TRtfPage &Page, TFssPageValues Values) : Page(Page), Values(std::move(Values)) {}
  TRtfPage &Page;
  TFssPageValues Values;
  // The page head of the next page (the first: page 1).
  void HeadWrite(bool Portrait, bool First = false);
  void FootWrite(bool Portrait);
  // A page break after an empty 1-pt paragraph, the break carried by what follows: a reader
  // that moves the break onto the next table leaves no empty paragraph of the default size
  // behind on a full sheet, which would bring a blank sheet of its own.
  void BreakWrite();
  // Whether the next page starts with an empty 1-pt paragraph after the break.
  bool ParAfterBreak = false;
  // A table caption: its number right-aligned in 8 pt, its title centred in bold 10 pt.
  void CaptionWrite(const std::string &Number, const std::string &Title, bool Units = true);
  void RowsWrite(const std::vector<TPrintRow> &Rows);
};

} // namespace fss
