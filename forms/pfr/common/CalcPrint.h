#pragma once
// The pieces the printed pages of the RSV-1 calculations are made of: table rows of cells with
// their widths and merges, headers with their column numbers, the forms a value is printed in,
// the box runs of the title page and its blocks.
#include "forms/common/RtfPage.h"
#include "forms/pfr/common/PfrRtf.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace pfr {

class TCalcForm;

// A cell of a table row: its width, lines, vertical merge and text.
struct TCell {
  int Width;
  std::string Text = {};
  int Merge = 0; // 1 first of a vertical merge, 2 merged with the cell above
  int Align = RtfAlignCentre;
  int Size = 0; // 0: the table's size
  bool Bold = false;
  int Sides = RtfSides;
  bool Lines = false; // each "\n" starts a new line of the cell
  int Line = 0;       // exact line spacing in twips; 0: the font's own
};
using TCells = std::vector<TCell>;

// A merged cell under the first of its merge.
inline TCell Under(int Width) { return {.Width = Width, .Merge = 2}; }

// A row of cells; Define false: the row before's definition holds, as in the column-number and
// list rows of the form. Extra: further properties of its definition. EdgesFrom: where the
// cells' right edges run on from; none: the row's left edge.
void RowWrite(TRtfPage &P, int Height, const TCells &Cells, int Size = 16, int Left = -28,
              bool Define = true, const std::string &Extra = {}, std::optional<int> EdgesFrom = {});

// A header: rows of cells in one size, then the column numbers 1 to N under the columns.
struct THeader {
  int Size;
  std::vector<TCells> Rows;
  std::vector<int> Columns;
  int NumberSize = 0; // 0: the header's size
  int Height = 284;
  int Left = -28;
  int NumbersHeight = -1;            // the column numbers' row; -1: Height, 0: as tall as its line
  int FirstHeight = -1;              // the first row; -1: Height, 0: as tall as its lines
  std::optional<int> EdgesFrom = {}; // as RowWrite takes it
};
void HeaderWrite(TRtfPage &P, const THeader &H);

// The form a value is printed in.
// Whole is the leading digits as a whole number ("2.6" gives 2), Count the number rounded.
enum class TForm { Money, Count, Whole, Share, Text };
std::string Formed(const TCalcForm &F, TForm Form, const std::string &Text);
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
  enum { Row, Par, Gap, Divider, Head, Break } Kind;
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
// A title page that ends with its own break: an Arial 6-point paragraph holding the break; the
// page that follows then writes none before its head.
inline const TBlock Break{.Kind = TBlock::Break};

struct TPackLine;

// The title page's values as TCalcPrint::TitleValues gives them, by their index.
namespace title {
enum : int {
  vKorrect,
  vPeriod,
  vYear,
  vKorrTip,
  vLikvid,
  vFirmName,
  vINN,
  vOKVED,
  vKPP,
  vTel,
  vZFace,
  vSrChisl,
  vPage,
  vList,
  vPlat,
  vFIO1,
  vUpolnUL,
  vDate,
  vDoc,
  vClerkDate,
  vEmpty,
  vCount
};
} // namespace title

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
// The legal header of the 2014 order with Approval on its right, its row's left edge at -57
// (as At57 sets a row); Lined false: without lines, its cells 57 twips apart, its texts at the
// top of their cells (as Unlined makes a row).
TRtfBoxRow CalcLegalHeader(const char *Approval, bool Lined);
void CalcLegalHeaderAt57(TRtfBoxRow &Row);
void CalcLegalHeaderUnlined(TRtfBoxRow &Row);
// Legal, "Форма РСВ-1 ПФР", the first page head and "РАСЧЕТ" with its words, in 2014's.
std::vector<TBlock> CalcTitleOpening(TRtfBoxRow Legal);

// A row of section 1: code, name, kind, the forms (M, C, S, T) and alignments (L, R, C) of its
// six value columns.
struct TCalcRow1 {
  const char *Code, *Name;
  enum { Plain, Month, PaidMonth } Kind;
  const char *Forms;
  const char *Aligns;
};
// A row of a 2.1 page: its stored row, the code printed and its name; rows with a part print
// their shared name once, in a cell merged down the run of rows of that name, and their own part
// beside it (205 and 206; 201 to 203 of 2013 ...). Bold: the name's cell.
struct TCalcRow21 {
  const char *Row, *Printed, *Name;
  bool Bold = false;
  const char *Part = nullptr;
};
using TCalcGroups21 = std::vector<std::pair<const char *, std::vector<TCalcRow21>>>;
// The fifteen rows of section 1, the name of row 120 the edition's; the pension group of 2.1.
std::vector<TCalcRow1> CalcPrintRows1(const char *Name120);
std::pair<const char *, std::vector<TCalcRow21>> CalcPrintPension21();
// The name the shared reduced-tariff tables print for a row of page R34, R36 or R37 ("341",
// "345" ...); empty for another.
std::string CalcPrintRowName3(const std::string &Page, const std::string &Row);
// A table of 2.2 or 2.3: its box, key prefix, caption, footnote and rows, the last a count;
// the rows' names (none: the family's five) and the table's head (none: the family's).
struct TCalcSection22 {
  const char *Ok, *Prefix, *Caption, *Footnote;
  std::vector<const char *> Rows;
  std::vector<std::string> Names = {};
  std::vector<TCells> Head = {};
};
// A row of a section 3 table: code, name and the forms of its value columns.
struct TCalcRow3 {
  const char *Code, *Name, *Forms;
};

// The head of section 1's table; the editions name the last row's four columns.
THeader CalcHeader1(const std::array<const char *, 4> &Columns4To7);
// The shared name of section 1's three month rows.
extern const char *const CalcMonths1Name;
// The family's head of a 2.1 page: 6 points, its rows 284 high.
THeader CalcHeader21();
// The head of a 2.4 entry's table, the family's words.
THeader CalcHeader24();

// The head of section 4's table, where the editions word it otherwise.
struct TCalcHeader4Words {
  const char *Ground, *Period, *Amounts, *Insurance, *Funded;
};
THeader CalcHeader4(const TCalcHeader4Words &Words);

class TCalcPrint;

// The page head row of every page: the registration number and the page number.
using TCalcPageHead = void (*)(TRtfPage &Page, const std::string &RegNum, int32_t PageNumber);

// The widths and sizes of section 1's table: the name (split into the shared name and the
// month's where the rows are months), the code and the value columns (none given: 1134 each).
struct TCalcLayout1 {
  int Name = 2296, Common = 1162, Month = 1134, Code = 567;
  std::vector<int> Values = {};
  int NameSize = 14, UnitSize = 14, ValueSize = 18;
  // The month's name beside the shared name of the last three months' rows.
  int MonthAlign;
  // Empty paragraphs between the page foot and the footnotes.
  int FootGap = 2;
  // A spacer between the title and the unit line; without default, each edition says.
  bool TitleSpaced;
};

// The sizes of a 2.1 page: the unit line, the names, the codes, the values; the empty
// paragraphs after the foot; its top row: an empty lead cell (0: none), the title's cell and
// the tariff code's label (its width read only without Code21FormEdges). Without defaults, so
// that an edition which leaves one out does not build.
struct TCalcLayout21 {
  int UnitSize, NameSize, CodeSize, ValueSize, FootGap;
  int NameLine; // exact line spacing of the names in twips; 0: the font's own
  const char *Title;
  int TitleLead, TitleWidth, CodeLabelWidth;
};

// The sizes and words of section 5 where the editions differ; without defaults, so that an
// edition which leaves one out does not build.
struct TCalcLayout5 {
  // The students' head rows, in half-points.
  int HeadSize;
  int CertificateAlign;
  // The register's head row, in half-points.
  int RegisterSize;
  const char *Name501;
  int Name501Size;
  // The sides of the first cells of the register's rows.
  int RegisterLeadSides;
  // The sides of the total row's first cell; -1: those of section 4's total.
  int TotalLeadSides;
};

// The activities of a mass-media payer and its register row: the head's size, the register
// row's name and captions, whether the values print when the section is not ticked ("---") and
// whether they print trimmed.
struct TCalcActivities {
  int HeadSize = 12;
  const char *Register = "Сведения из реестра СМИ <****>";
  const char *Date = "Дата внесения в реестр СМИ", *Number = "№ записи в реестре СМИ";
  bool Ticked;
  bool Trimmed;
  // The register's two cells 2268 wide from 5103, its name and code within the first half; false:
  // under the income and share columns.
  bool RegisterHalves;
  // The size of the totals row's caption, in half-points.
  int TotalLabelSize;
};

// The print's switches each edition decides in its own file; without defaults, so that an
// edition which leaves one out does not build.
struct TCalcPrintSwitches {
  // The unit line "(руб. коп.)" over a 2.4 entry's table.
  bool Unit24;
  // Whether the list's lead columns of section 4 print trimmed; false: as stored.
  bool Lead4Trimmed;
  // The size of a pack's file name in the rows of the 2.5.1 table, in half-points.
  int PackName251Size;
  // How a 2.5.2 row prints its number of persons: Whole or Count.
  TForm Persons252;
  // A 2.4 page's rows on the 2014 form's edges: the first ground's text with its left side, the
  // basis labels 2013, 3119 and 3686 wide between side lines, each box 283; false: the ground
  // text without sides, labels 2268, 2835 and 3712, boxes 284.
  bool Basis24FormEdges;
  // The simplified taxation's table (rows 361 to 363), whose rows start at the margin: its cells
  // end at the form's edges 5670, 6804 and 9639; false: they run on from the margin to 9667.
  bool Table36FormEdges;
  // A 2.1 page's title row on the form's edges: the code's label to 9072, its two boxes 284 and
  // 283 wide; false: the label as wide as the layout gives, both boxes 284.
  bool Code21FormEdges;
  // Section 5's sizes, alignments and sides.
  TCalcLayout5 Layout5;
  // A 2.1 page's sizes and top row.
  TCalcLayout21 Layout21;
  // Section 4's list rows in bold; false: regular (the total row is bold either way).
  bool Rows4Bold;
  // The size of section 4's list and total rows, in half-points.
  int Size4;
  // An empty paragraph of the page's own before each page foot, beside the foot's own spacer;
  // false: the foot's spacer alone.
  bool FootSpaced;
  // The empty paragraphs between the page foot and the footnotes of the list pages (3.1, 3.5,
  // 4 and 5).
  int ListFootGap;
  // An empty paragraph between a list's totals row and the register rows under it (3.5, 5);
  // false: the register's rows run on under the totals.
  bool RegisterSpaced;
  // A 2.1 block's counts of persons print as its dialog shows them once their integer fields
  // have reformatted them (the digits before any point: "3.7" prints 3); false: the stored
  // text in whole form (4).
  bool Counts21Normalized;
};

// What the editions' prints differ in; the pages are the family's.
struct TCalcPrintEdition : TCalcPrintSwitches {
  explicit TCalcPrintEdition(const TCalcPrintSwitches &Switches) : TCalcPrintSwitches(Switches) {}

  // The print file in the document folder; empty: "<pack>_R0.rtf".
  std::string FileName = {};
  // Null: the family's page head.
  TCalcPageHead PageHead = nullptr;
  // The title page; null: the family's from Title.
  std::function<void(TCalcPrint &)> TitlePage = {};
  TCalcTitleWords Title;
  // The document head the title page writes; null: the family's portrait head.
  const TRtfHeadEdition *Head = nullptr;
  // The size of the footnotes under the page foots.
  int FootnoteSize = 12;
  std::vector<TCalcRow1> Rows1;
  THeader Header1;
  TCalcLayout1 Layout1 = {};
  std::vector<std::string> Footnotes1;
  bool (*TariffKnown)(const std::string &Code);
  TCalcGroups21 Groups21;
  std::vector<std::string> CountRows21;
  // The 2.1 page's caption (empty: none), its table's head (none: the family's) and its
  // footnotes.
  std::string Caption21 = "2.1. Расчет страховых взносов по тарифу <*>";
  THeader Header21 = {};
  std::vector<std::string> Footnotes21 = {
      "<*> Представляется плательщиками страховых взносов отдельно по каждому тарифу, "
      "применяемому в отношении выплат застрахованным лицам."};
  std::vector<TCalcSection22> Sections22;
  std::string Title24;
  // The name of a 2.4 row by its code; unset: the family's five names.
  std::function<std::string(const std::string &Row)> Name24 = {};
  std::array<std::string, 2> Ground24;
  // The head of a 2.4 entry's table; none: the family's.
  THeader Header24 = {};
  THeader Header252;
  // The section 3 pages, between 2.5 and 4.
  std::function<void(TCalcPrint &)> Section3;
  std::string Title4;
  THeader Header4;
  // The list's text columns before the year and month and its amounts (none: the family's
  // nine).
  std::vector<std::string> Lead4 = {"R4_Осн", "R4_Код"};
  std::vector<std::string> Amounts4 = {};
  std::string Total4;
  // The sides of the first cell of the total rows of sections 4 and 5.
  int TotalLeadSides = RtfSides;
  std::vector<std::string> Footnotes4;
  std::string Title5;
  std::vector<std::string> Footnotes5;
};

// The file's name in the document folder: the pack number as five digits and "_R0.rtf".
std::string CalcPrintFileName(const std::string &Pach);

// "Пе&чать" of a calculation: the full check, then "<pack>_R0.rtf" written in the document
// folder and shown in the viewer.
// FileName: the file in the document folder; empty: CalcPrintFileName of the pack number.
void CalcPrintRun(TCalcForm &Form, const std::function<void(TRtfPage &, TCalcForm &)> &Write,
                  const std::string &FileName = {});
void CalcPrintRun(TCalcForm &Form, const TCalcPrintEdition &Edition);
// The whole print in the form's order: title, 1, 2.1, 2.2 with 2.3, 2.4, 2.5, 3, 4, 5.
void CalcPagesWrite(TRtfPage &Page, TCalcForm &Form, const TCalcPrintEdition &Edition);

// The page protocol of the calculation's print over the window it reads: the title page from
// its blocks, then each page on a page of its own with its head, numbered on from the title
// page, and its foot. A control the window lacks prints an empty text.
// The heads of the IT register's date and number over row 345's cells, on the page and on its
// tab.
extern const char *const CalcRegisterHeads345[2];

class TCalcPrint {
public:
  TCalcPrint(TRtfPage &P, TCalcForm &F) : P(P), F(F) {}
  TRtfPage &P;
  TCalcForm &F;
  TCalcPageHead PageHead = RtfPageHeadWrite;
  int FootnoteSize = 12;
  bool Table36FormEdges = false;
  bool FootSpaced = true;
  int ListFootGap = 1;
  bool RegisterSpaced = true;
  // The page before ended with its own break.
  bool PageEnded = false;
  // Where the cells of the simplified taxation's table run on from.
  std::optional<int> Table36Edges() const {
    return Table36FormEdges ? std::optional<int>(-28) : std::nullopt;
  }

  // The trimmed text of the edit of this name.
  std::string Text(const std::string &Name) const;
  void Par(const std::string &Text, int Size, bool Bold, int Align);
  void Gaps(int Count);
  // The page break (unless the page before ended with its own), the counter up by one, the page
  // head and an empty paragraph.
  void PageBegin();
  // The page foot (after an empty paragraph of the page's own where the edition has one, unless
  // Bare), Gap empty paragraphs, and the page's footnotes in 6 points.
  template <class TList> void PageEnd(int Gap, const TList &Footnotes, bool Bare = false) {
    FootWrite(Gap, Bare);
    for (const auto &note : Footnotes)
      Par(note, FootnoteSize, false, RtfAlignLeft);
  }
  // The page head of this page number.
  void PageHeadWrite(int32_t Page);
  // The document head and the title page's blocks over Values; the head block is page 1.
  void Title(const std::vector<TBlock> &Blocks, const std::vector<std::string> &Values,
             const TRtfHeadEdition *Head = nullptr);
  // The packs a section 2.5 register lists; none for a register the window lacks.
  std::vector<TPackLine> Packs(const char *Register) const;

  // The title page's values, in the order of CalcTitleBlocks.
  std::vector<std::string> TitleValues() const;
  // The INN in its twelve boxes: a legal entity's to ten characters and an individual's to
  // twelve with blanks, then dashes to twelve.
  std::string InnBoxes() const;
  void Section1(const TCalcPrintEdition &E);
  // A page per tariff block, per 2.4 entry; 2.2 with 2.3 when either is ticked; 2.5, 4 and 5
  // when ticked.
  void Section21(const TCalcPrintEdition &E);
  void Section22And23(const TCalcPrintEdition &E);
  void Section24(const TCalcPrintEdition &E);
  void Section25(const TCalcPrintEdition &E);
  void Section4(const TCalcPrintEdition &E);
  void Section5(const TCalcPrintEdition &E);
  // A row of a section 3 table, Height twips high: name, code and the values of Keys, "---"
  // centred when its subsection is not ticked.
  void Row3(const THeader &H, const TCalcRow3 &R, const std::vector<std::string> &Keys, bool Ticked,
            int Height);
  // The IT companies' table, rows 341 to 344, and the register row 345 with its values aligned
  // as Align when ticked; the rows and the name of 345 the edition's where given.
  void RowsIT(bool Ticked, int Align = RtfAlignCentre, const std::vector<TCalcRow3> *Rows = nullptr,
              const char *Name345 = nullptr);
  // The page of the simplified taxation's table (rows 361 to 363) and the non-profit
  // organisations' one (371 to 375) under their captions, when either box is ticked.
  void PageUSN(const char *CaptionUSN, const char *CaptionNPO);
  // The activities of a mass-media payer with their shares of the list's total, and the row of
  // its register entry.
  void Activities(const TCalcActivities &A);

private:
  void FootWrite(int Gap, bool Bare);
};

} // namespace pfr
