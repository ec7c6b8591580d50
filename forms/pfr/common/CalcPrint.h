#pragma once
// The pieces the printed pages of the RSV-1 calculations are made of: table rows of cells with
// their widths and merges, headers with their column numbers, the forms a value is printed in,
// the box runs of the title page and its blocks.
#include "forms/common/RtfPage.h"

#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace pfr {

// A cell of a table row: its width, lines, vertical merge and text.
struct TCell {
  int Width;
  std::string Text = {};
  int Merge = 0; // 1 first of a vertical merge, 2 merged with the cell above
  int Align = RtfAlignCentre;
  int Size = 0; // 0: the table's size
  bool Bold = false;
  int Sides = RtfSides;
};
using TCells = std::vector<TCell>;

// A merged cell under the first of its merge.
inline TCell Under(int Width) { return {.Width = Width, .Merge = 2}; }

// A row of cells; Define false: the row before's definition holds, as in the column-number and
// list rows of the form.
void RowWrite(TRtfPage &P, int Height, const TCells &Cells, int Size = 16, int Left = -28,
              bool Define = true);

// A header: rows of cells in one size, then the column numbers 1 to N under the columns.
struct THeader {
  int Size;
  std::vector<TCells> Rows;
  std::vector<int> Columns;
  int NumberSize = 0; // 0: the header's size
  int Height = 284;
  int Left = -28;
};
void HeaderWrite(TRtfPage &P, const THeader &H);

// The form a value is printed in.
enum class TForm { Money, Count, Share, Text };
std::string Formed(TForm Form, const std::string &Text);
// A form letter of a row table: M money, C count, S share, T text.
TForm FormOf(char Letter);
// An alignment letter: L left, R right, C centre.
int AlignOf(char Letter);

// The runs of a row of boxes: a label, a gap, character boxes of a value, the fixed point of a
// date or code (side lines only), a value in one wide cell, a date in boxes.
TRtfRun Label(int Width, const char *Text, int Size = 16, int Align = RtfAlignRight,
              int Sides = RtfNoSides, bool Bold = false);
inline TRtfRun Space(int Width, int Sides = RtfNoSides) {
  return Label(Width, "", 16, RtfAlignLeft, Sides);
}
inline TRtfRun Boxes(int Count, int Value, int Width = 284) {
  return {.Count = Count, .Width = Width, .Value = Value};
}
inline TRtfRun Dot(int Value, int Width = 284) {
  return {.Width = Width, .Sides = RtfSideLines, .Value = Value};
}
inline TRtfRun Wide(int Width, int Value, int Align = RtfAlignCentre) {
  return {.Width = Width, .Value = Value, .Whole = true, .Align = Align};
}
// DD.MM.YYYY in boxes with the points between side lines.
inline std::vector<TRtfRun> DateBoxes(int Value) {
  return {Boxes(2, Value), Dot(Value), Boxes(2, Value), Dot(Value), Boxes(4, Value)};
}
inline TRtfBoxRow RowOf(int Height, std::vector<TRtfRun> Runs) {
  return {.Height = Height, .Runs = std::move(Runs)};
}
// Runs and lists of runs joined in order.
template <class... TParts> std::vector<TRtfRun> Runs(TParts &&...Parts) {
  std::vector<TRtfRun> r;
  (
      [&](auto &&p) {
        if constexpr (std::is_same_v<std::decay_t<decltype(p)>, TRtfRun>)
          r.push_back(p);
        else
          r.insert(r.end(), p.begin(), p.end());
      }(Parts),
      ...);
  return r;
}

// A block of the title page: a row of boxes, a paragraph, an empty paragraph, the divider, or
// the page head.
struct TBlock {
  enum { Row, Par, Gap, Divider, Head } Kind;
  TRtfBoxRow Boxes = {};
  const char *Text = "";
  TRtfText Format = {};
};
inline TBlock BlockRow(TRtfBoxRow R) { return {.Kind = TBlock::Row, .Boxes = std::move(R)}; }
inline TBlock BlockPar(const char *Text, TRtfText Format) {
  return {.Kind = TBlock::Par, .Text = Text, .Format = Format};
}
inline const TBlock Gap{.Kind = TBlock::Gap};
inline const TBlock Divider{.Kind = TBlock::Divider};

class TCalcForm;
struct TPackLine;

// The wording of the title page where the editions differ.
struct TCalcTitleWords {
  const char *Approval;    // the top right: the appendix and its resolution
  const char *NumberLabel; // the correction number's label, its hint and the reason's label
  const char *NumberHint;
  const char *ReasonLabel;
  const char *Footnote;
};
// The title page's blocks over the values TCalcPrint::TitleValues gives.
std::vector<TBlock> CalcTitleBlocks(const TCalcTitleWords &Words);

// A row of section 1: code, name, kind, the forms (M, C, S, T) and alignments (L, R, C) of its
// six value columns.
struct TCalcRow1 {
  const char *Code, *Name;
  enum { Plain, Month, PaidMonth } Kind;
  const char *Forms;
  const char *Aligns;
};
// A row of a 2.1 page: its stored row, the code printed and its name; rows 205 and 206 print a
// shared name on 205 and their own part beside it.
struct TCalcRow21 {
  const char *Row, *Printed, *Name;
  bool Bold = false;
  const char *Part = nullptr;
};
using TCalcGroups21 = std::vector<std::pair<const char *, std::vector<TCalcRow21>>>;
// The fifteen rows of section 1, the name of row 120 the edition's; the pension group of 2.1.
std::vector<TCalcRow1> CalcPrintRows1(const char *Name120);
std::pair<const char *, std::vector<TCalcRow21>> CalcPrintPension21();
// A table of 2.2 or 2.3: its box, key prefix, caption, footnote and five rows.
struct TCalcSection22 {
  const char *Ok, *Prefix, *Caption, *Footnote;
  const char *Rows[5];
};
// A row of a section 3 table: code, name and the forms of its value columns.
struct TCalcRow3 {
  const char *Code, *Name, *Forms;
};

// The head of section 1's table; the editions name the last row's four columns.
THeader CalcHeader1(const std::array<const char *, 4> &Columns4To7);

// The head of section 4's table, where the editions word it otherwise.
struct TCalcHeader4Words {
  const char *Ground, *Period, *Amounts, *Insurance, *Funded;
};
THeader CalcHeader4(const TCalcHeader4Words &Words);

class TCalcPrint;

// What the editions' prints differ in; the pages are the family's.
struct TCalcPrintEdition {
  TCalcTitleWords Title;
  // The document head the title page writes; null: the family's portrait head.
  const TRtfHeadEdition *Head = nullptr;
  std::vector<TCalcRow1> Rows1;
  THeader Header1;
  std::vector<std::string> Footnotes1;
  bool (*TariffKnown)(const std::string &Code);
  TCalcGroups21 Groups21;
  std::vector<std::string> CountRows21;
  std::vector<TCalcSection22> Sections22;
  std::string Title24;
  std::array<std::string, 2> Ground24;
  THeader Header252;
  // The section 3 pages, between 2.5 and 4.
  std::function<void(TCalcPrint &)> Section3;
  std::string Title4;
  THeader Header4;
  std::string Total4;
  std::vector<std::string> Footnotes4;
  std::string Title5;
  std::vector<std::string> Footnotes5;
};

// The file's name in the document folder: the pack number as five digits and "_R0.rtf".
std::string CalcPrintFileName(const std::string &Pach);

// "Пе&чать" of a calculation: the full check, then "<pack>_R0.rtf" written in the document
// folder and shown in the viewer.
void CalcPrintRun(TCalcForm &Form, const std::function<void(TRtfPage &, TCalcForm &)> &Write);
void CalcPrintRun(TCalcForm &Form, const TCalcPrintEdition &Edition);
// The whole print in the form's order: title, 1, 2.1, 2.2 with 2.3, 2.4, 2.5, 3, 4, 5.
void CalcPagesWrite(TRtfPage &Page, TCalcForm &Form, const TCalcPrintEdition &Edition);

// The page protocol of the calculation's print over the window it reads: the title page from
// its blocks, then each page on a page of its own with its head, numbered on from the title
// page, and its foot. A control the window lacks prints an empty text.
class TCalcPrint {
public:
  TCalcPrint(TRtfPage &P, TCalcForm &F) : P(P), F(F) {}
  TRtfPage &P;
  TCalcForm &F;

  // The trimmed text of the edit of this name.
  std::string Text(const std::string &Name) const;
  void Par(const std::string &Text, int Size, bool Bold, int Align);
  void Gaps(int Count);
  // The page break, the counter up by one, the page head and an empty paragraph.
  void PageBegin();
  // The page foot, Gap empty paragraphs, and the page's footnotes in 6 points.
  template <class TList> void PageEnd(int Gap, const TList &Footnotes) {
    FootWrite(Gap);
    for (const auto &note : Footnotes)
      Par(note, 12, false, RtfAlignLeft);
  }
  // The document head and the title page's blocks over Values; the head block is page 1.
  void Title(const std::vector<TBlock> &Blocks, const std::vector<std::string> &Values,
             const TRtfHeadEdition *Head = nullptr);
  // The packs a section 2.5 register lists; none for a register the window lacks.
  std::vector<TPackLine> Packs(const char *Register) const;

  // The title page's values, in the order of CalcTitleBlocks.
  std::vector<std::string> TitleValues() const;
  void Section1(const TCalcPrintEdition &E);
  // A page per tariff block, per 2.4 entry; 2.2 with 2.3 when either is ticked; 2.5, 4 and 5
  // when ticked.
  void Section21(const TCalcPrintEdition &E);
  void Section22And23(const TCalcPrintEdition &E);
  void Section24(const TCalcPrintEdition &E);
  void Section25(const TCalcPrintEdition &E);
  void Section4(const TCalcPrintEdition &E);
  void Section5(const TCalcPrintEdition &E);
  // A row of a section 3 table: name, code and the values of Keys, "---" centred when its
  // subsection is not ticked.
  void Row3(const THeader &H, const TCalcRow3 &R, const std::vector<std::string> &Keys,
            bool Ticked);
  // The IT companies' table, rows 341 to 344, and the register row 345 with its values aligned
  // as Align when ticked.
  void RowsIT(bool Ticked, int Align = RtfAlignCentre);
  // The page of the simplified taxation's table (rows 361 to 363) and the non-profit
  // organisations' one (371 to 375) under their captions, when either box is ticked.
  void PageUSN(const char *CaptionUSN, const char *CaptionNPO);

private:
  void FootWrite(int Gap);
};

} // namespace pfr
