#pragma once
// The printed calculation of the farm calculations: the print run over the kit's RTF page kit
// (the check first, the file rewritten, the viewer), the page head with the registration number
// and the page counter, the page foot, the character-box values of the title page, and the
// section pages: section 1 read from the window's cells and labels, the list sections 20 rows
// a page with their caption and header repeated and the totals row after the last. An edition
// gives its title page and the layouts of its tables.
#include "forms/common/RtfPage.h"

#include <functional>
#include <string>
#include <vector>

namespace pfrfarm {

class TFarmMain;

// The head row of every page: the number in 14 cells, "Стр." and three page boxes.
extern const TRtfPageHead FarmPageHead;
// The page counter counts on, then the head.
void FarmPageNextWrite(TFarmMain &F, TRtfPage &Page);
void FarmPageFootWrite(TRtfPage &Page);

// The title page's box values, as each is brought to its boxes.
enum class TFarmBox {
  RegNumber, // first 14 characters, blanks after
  Padded3,   // the integer with leading zeros
  Padded4,
  Dashes12, // the trimmed text filled with "-"
  Dashes15,
  Dashes6,
  Blanks9,      // the trimmed text filled with blanks
  Padded3OrNot, // three blanks for an empty text
  Date10,       // a YYYYMMDD date as DD.MM.YYYY, ten blanks when it is no date
};
std::string FarmBoxText(TFarmBox Box, const std::string &Value);

// The form's notes above the title page: two borderless cells of small lines ("\n" between
// them), the left one left-aligned and 6237 wide, the right one right-aligned.
TRtfBoxRow FarmNotesRow(int Height, const std::string &Left, const std::string &Right);
// The runs and paragraphs the title pages are made of: a label without borders, Count boxes
// 283 and 284 twips wide in turn holding the characters of value Value, an empty gap, a framed
// cell of Width holding value Value whole (bold 10 points), a small paragraph.
TRtfRun FarmLabel(int Width, const char *Text, int Align = RtfAlignLeft, int Size = 16);
TRtfRun FarmBoxes(int Count, int Value, int Sides = RtfSides);
TRtfRun FarmGap(int Width);
TRtfRun FarmWhole(int Width, int Value, int Align = RtfAlignLeft);
void FarmSmall(TRtfPage &Page, const std::string &Text, int Align = RtfAlignLeft);
// The trimmed texts of the edits joined by single blanks, empty ones left out.
std::string FarmJoined(TFarmMain &F, std::initializer_list<const char *> Names);
// The box of a list's code: the trimmed code, a blank for none; the box of a list's item:
// its number from 1.
std::string FarmCodeBox(TFarmMain &F, const char *Combo);
std::string FarmItemBox(TFarmMain &F, const char *Combo);
// A bordered cell across Width holding Text, centred bold 10 points.
void FarmFramed(TRtfPage &Page, int Width, int Height, const std::string &Text);
// The two halves of the confirmation block: Left and Right in one row Height high (0: as high as
// its text) split at the edge Split and ending at the right margin, centred.
void FarmHalves(TRtfPage &Page, const std::string &Left, const std::string &Right, int Height,
                int Split = 5103, int Size = 16, bool Bold = true);

// A header cell of a section table: its text, first row and rows down (merged), first column
// and columns across.
struct TFarmHeadCell {
  std::string Text;
  int Row, Rows, Column, Columns;
};

// How a list column is printed: the row number, a list key as it is, a date moved into
// DD.MM.YYYY, an amount with two decimals, the three names as three paragraphs of one cell.
// A year as four digits with leading zeros.
enum class TFarmCellKind { Number, Text, Date, Sum, Names, Year };
struct TFarmPrintCell {
  TFarmCellKind Kind;
  std::vector<const char *> Keys = {};
  int Align = RtfAlignCentre;
  int Size = 16;
};

struct TFarmListPrint {
  size_t List;
  std::string Heading = {};        // where the window's list page shows no title over the list
  std::vector<int> Edges;          // right edges of the columns
  std::vector<TFarmHeadCell> Head; // over HeadRows rows
  // What each edition's pages word apart, decided by each: the head's rows and size, the
  // rows' height and how many stand on a page, the totals row's height, text size and sums.
  int HeadRows;
  int HeadSize;
  std::vector<int> HeadHeights;      // one a head row (0: as high as its text)
  int NumberHeight;                  // the row that numbers the columns
  std::vector<TFarmPrintCell> Cells; // one a column
  int RowHeight;
  int TotalSpan; // columns under "Итого"
  std::string TotalText = "Итого";
  int TotalSides; // the borders of the cell under "Итого"
  int TotalHeight;
  int TotalSize;
  std::vector<int> Totals; // the list columns of the totals
  bool TotalsSum;          // rewritten with two decimals
  bool BreakBefore;        // every page starts with a page break
  bool ParAfter;           // an empty paragraph after the last page's foot
  int PerPage;
};

struct TFarmSection1Print {
  std::string Heading = {}; // where the window shows no title over section 1
  std::vector<int> Edges;
  // Heads of the print's own over HeadRows rows; none: the heads the window shows over the
  // grid, in the rows they take there.
  std::vector<TFarmHeadCell> Head;
  int HeadRows;
  std::vector<int> HeadHeights; // one a head row; the last serves the rows after it
  int NumberHeight;             // 0: as high as its text
  int RowHeight;
};

// A table head of merged cells.
void FarmHeadWrite(TRtfPage &Page, const std::vector<int> &Edges,
                   const std::vector<TFarmHeadCell> &Head, int Rows, int Size,
                   const std::vector<int> &Heights);
void FarmSection1PageWrite(TFarmMain &F, TRtfPage &Page, const TFarmSection1Print &P);
// The pages of a list; nothing for a list whose presence tick is clear.
void FarmListPagesWrite(TFarmMain &F, TRtfPage &Page, const TFarmListPrint &P);

// The whole document: the head (every run of text in Arial by name, not by the default font
// alone), Write's pages, the end.
void FarmPrintWrite(TFarmMain &F, TRtfPage &Page,
                    const std::function<void(TFarmMain &, TRtfPage &)> &Write);
// "Пе&чать": the check, then the document written into the print file and shown.
void FarmPrintRun(TFarmMain &F, const std::function<void(TFarmMain &, TRtfPage &)> &Write);

} // namespace pfrfarm
