#pragma once
// The pages of FSS4.RTF of the 2014 and 2013 forms (the form of the order of 19.03.2013
// No. 107n): the order in which the print writes them by the twelve presence ticks, and the page
// writers as layout tables over the family's page kit, with the flags where the 2013 form
// differs. The title page and table 6 are the 2015 form's too.
#include "forms/fss/common/FssPages2016.h"
#include "framework/storage/LxStr.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace fss {
class TFssReport;
}

namespace fss::f2014 {

using f2016::TPrintLead;
using f2016::TPrintValues;

enum class TPrintPage {
  None, // the break that stands for an absent table 5
  Title,
  Table1,
  Table2,
  Table3,
  Table31,
  Table4,
  Table41,
  Table42,
  Table43,
  Table44,
  Table45,
  Table5,
  Tables6And7,
  Tables8And9,
  Table10
};
using TPrintStep = f2016::TPrintStepOf<TPrintPage>;

// Where the 2012 form's table 6 differs: its unit before the table's number, and the section's
// title as that form words it (empty: the later forms'); where the 2015 form's does: the head of
// the resulting tariff (empty: the 2014 form's) and the code's caption left-aligned.
struct TTable6Form {
  std::string Unit; // "(руб. коп.)"
  std::string Section;
  std::string ResultHead;
  // Whether the OKVED code's caption above the table stands left-aligned.
  bool BandLeft;
  // Row 5 under row 4's definition, its cells being row 4's, or with one of its own.
  bool Row5Reused;
  // The head rows' continued cells at 6 pt like their texts (the 2011 and 2014 forms), or at 8 pt.
  bool HeadsSmallThroughout;
};

// A table of named lines over the values keyed Key + line + Col + column, from column 3 on:
// its number, title paragraphs, the right edges of its columns (name, code, values), the heads
// of the value columns (with Group, the first stands alone and Group heads the others), the
// lines' names (those of Indented indented), whether values print trimmed, and the footnote;
// the heights of the head rows and of the lines (0: as the text needs) and the size of the
// names and codes.
struct TGrid {
  const char *Number;
  std::vector<const char *> Title;
  bool Units;
  std::vector<int> Edges;
  std::vector<const char *> Head;
  const char *Group;
  std::string Key, Col;
  std::vector<const char *> Lines;
  std::vector<int> Indented = {};
  bool Trimmed = false;
  const char *Note = nullptr;
  std::vector<std::string> Notes = {};
  int FirstNote = 0; // the number of the first note's label ("_Down" + number)
  const char *CodeHead = "Код строки";
  int HeadHeight = 284, LineHeight = 284, NameSize = 16;
  const char *UnitText = "(руб. коп.)    "; // before the number, with Units
  // Bold rows across the table before the lines they name.
  std::vector<std::pair<int, const char *>> Groups = {};
};

// The page of a grid: the head, the grid with More rows after its lines, the foot and the notes.
// HeadsSmall: the print description's rule for the head rows' continued cells.
void GridPageWrite(TFssPrint &P, bool HeadsSmall, const TGrid &G, const TPrintValues &Values,
                   const std::vector<TPrintRow> &More = {});

// The captions of a register entry's date and number (keys Key + "3", Key + "4").
std::vector<TCellCaption> RegisterCaptions(const std::string &Key);
// The accredited organisations' register as line 5 of a grid of the four right Edges: the head
// of its date and number, then Name and the values of Key + "3" and Key + "4".
std::vector<TPrintRow> RegisterRows(const std::vector<int> &Edges, const std::string &Name,
                                    const std::string &Key, const TPrintValues &Values);

// Table 10's words: its title, the heads of its columns and groups in the order of the 2014
// form's, and the names of its two lines.
struct TTable10Words {
  const char *Title;
  std::array<const char *, 10> Head;
  std::array<const char *, 2> Names;
  // The head rows' continued cells at the heads' size (each row one run), or at 8 pt.
  bool HeadsSmallThroughout;
};
// The 2013 form's table 10, of the workplaces' attestation.
const TTable10Words &Table10Of2013();

// Where the 2013 form's pages differ: an OKATO row of 11 boxes after the name, table 3's rows
// (8, or 7), the page of table 4.5 and table 10's footnote.
struct TPrintFlags {
  bool Okato;
  int Table3Rows;
  bool Table45;
  bool Table10Note;
  // Table 10's words where the form has its own (none: the 2014 form's).
  const TTable10Words *Table10;
  // The title page's order when it is not the 2014 form's.
  const f2016::TPrintPages *Title;
  // The OKVED codes in boxes above tables 1 and 6 (the 2012 form has them on the title only).
  bool OkvedBands;
  TTable6Form Table6;
  // The 2012 form's wording of tables 3, 3.1, 4, 4.1 and 8.
  bool Wording2012;
  // Table 4.3's head of the line codes ("Код строк", or "Код строки" as the 2013 form heads all
  // of tables 4 to 4.4), in the window and in the print, which reads the window's caption.
  const char *Table43CodeHead;
  // The window captions table 7's payment orders as table 1's ("дата, N платеж. поруч."), or as
  // the later form's.
  bool Table7OrdersAsTable1;
  // The window's table 6 groups the payments' columns under their head and puts the three
  // months under "В том числе:", as the 2011 to 2013 forms have it.
  bool Table6Grouped;
  // The 2012 form's layout: the OKATO boxes at the right of their row, the title's date boxes
  // 284 and 283 wide by turns, table 1's lines 13 and 14 to the grid's right edge.
  bool Layout2012;
  // The title's date boxes 284 and 283 wide by turns on a form without the 2012 layout.
  bool DatePairs;
  // Table 1's lines laid out as the line before them under its row definition.
  bool Table1RowsReused;
  // Table 1's line 4 opens merges of its code and sum that line 5 opens anew (the 2014 print
  // marks them), or stands without merge marks.
  bool Table1Line4Merged;
  // Table 1's line 6 sub-line values declared 1162 wide at their edge 3119 (the 2012 and 2014
  // prints), or their 1134.
  bool Table1Line6Declared1162;
  // Table 7's lines whose cells repeat the line before them under its row definition, or every
  // line with one of its own.
  bool Table7RowsReused;
  // Table 7's codes and sums at the foot in every line, the cells continuing their merges
  // included (the 2011 and 2014 forms), or centred where they continue a merge.
  bool Table7MergesAtFoot;
  // Table 2's lines under the definition of its numbers' row, or the first line opening one of
  // its own.
  bool Table2LinesUnderNumbers;
  // The footnote of table 4.2 where the form words it otherwise (empty: the 2014 form's).
  std::string Table42Note;
  // The pages printed whatever they hold, in this order (none: the pages of the ticks).
  std::vector<TPrintPage> Always;
  // The 2011 form's OKPO, OKOPF and OKFS boxes where the later title pages have blanks.
  bool TitleCodes;
  // The 2011 form's title rows all as high as their text, its two signers and the fund's code
  // of five boxes, and its page frame (FssPrint's Frame2011).
  bool TitleAutoRows;
  bool Form2011;
  // Table 3.1's title and footnote where the form words them otherwise (empty: the later
  // forms').
  std::string Table31Title, Table31Note;
  // How table 3.1's amounts are read and written with their two decimals: the plug-in's own
  // pair of number conversions.
  const TLxNumRules *Table31Num;
  // The pages of tables 4 and 4.1 where the form has its own (none: the later forms').
  std::function<void(TFssPrint &, const TPrintFlags &, const TPrintValues &)> Table4Page,
      Table41Page;
  // The grids of tables 4 and 4.1 where the form has its own (none: the later forms'); the
  // window's tabs and the print word them alike.
  const TGrid *Table4Grid, *Table41Grid;
  // The window's table 5 headed as the form's labels: "В том числе" over the five kinds, the
  // columns' heads with the form's word breaks ("число получа- телей").
  bool Table5AsLabelled;
  // The window captions table 2's counts as the 2011 to 2013 forms do: beside their rows'
  // names ("число случаев", "количество получателей") with "Расходы" over the expenses.
  bool CellsCaptioned;
  // Table 4.2's register entry's date and number each under the caption the print heads its
  // column with, the line named as printed.
  bool RegisterCaptioned;
  // The alignment of the fund's three empty sheet boxes on the title page.
  int TitleSheetBoxesAlign;
  // Every empty cell of the title page in its row's group style (the 2011 form), where the
  // later forms write them centred, bold, 10 pt.
  bool TitleEmptiesStyled;
  // The continued (empty) cells of the head rows of tables 2, 3, 3.1, 4 to 4.4 and 5 at 6 pt like
  // the heads' texts (each head row one run), or at 8 pt.
  bool HeadsSmall;
};

// The title page's order of the 2012 and 2011 forms (of 28.02.2011).
const f2016::TPrintPages &TitlePages2012();
// The accreditation's footnote of table 4.2 as the 2012 and 2013 forms word it.
extern const char *const Table42NoteOf2012;

// Table 6's title as the 2011 to 2015 forms word it, on the page and on its tab.
extern const char *const Table6Title;

// Table 6's form of F, section II under the title of the 2011 to 2014 forms where F gives none.
TTable6Form Table6Of(const TPrintFlags &F);

// The steps of the print for the ticks that Ticked answers by key ("R1T2ok", ...).
std::vector<TPrintStep> PrintSequence(const std::function<bool(const std::string &Key)> &Ticked,
                                      const TPrintFlags &F = {});

// Where the title page of the 2014 and 2013 forms differs from the 2015 form's: the notice of
// the 15th, the termination caption underlined, spacers of 6 pt, the address lines and the
// counts as high as their text, "стр." and "листах" right-aligned; and the 2013 form's OKATO
// row after the name.
struct TTitleForm {
  bool Form2014;
  bool Okato;
  // The 2012 form: the OKATO caption and boxes at the right, the date boxes 284 and 283 wide
  // by turns.
  bool Form2012;
  // The date boxes 284 and 283 wide by turns on another form too (the 2014 and 2015 forms).
  bool DatePairs;
  // The 2011 form: the OKPO, OKOPF and OKFS codes in boxes at the right of the KPP, OGRN and
  // telephone rows.
  bool Codes2011;
  // The 2011 form: every row as high as its text, the boxed ones too; two signers.
  bool AutoRows;
  bool TwoSigners;
  // Whether the termination mark has its row (none on the 2011 form).
  bool Termination;
  // The size of the telephone's caption: 8 pt on the 2011 form, 6 pt on the later ones.
  int PhoneSize;
  // The alignment of the fund's three empty sheet boxes (left on the 2011 form).
  int SheetBoxesAlign;
  // Every empty cell in its row's group style (the 2011 form).
  bool EmptiesStyled;
};
// The title page of the 2014 and 2015 forms under the order of E.
void TitlePageWrite(TFssPrint &P, const f2016::TPrintPages &E, const TPrintValues &Values,
                    const TTitleForm &F);
// Table 6 by column under its heading and the OKVED code of section II, as the 2014 and 2015
// forms have it; the page head and foot are the caller's. With NumberLine (the 2014 form) the
// code's caption stands left-aligned and the table's title above the line of its unit and
// number; else its number stands above the title.
// Table 6's head (name, code, the payments, their parts, the tariff, the discount, the
// surcharge with its date and percent, the resulting tariff) and its lines' names, as the
// print words them.
f2016::TTableTexts Table6Texts(const std::string &ResultHead = {});
void Table6Write(TFssPrint &P, const TPrintValues &Values, bool NumberLine, const TTable6Form &F,
                 bool Band);

// The rows of the lists the print reads: table 3.1's disabled persons and table 4.5's patents,
// in the lists' order, each with the texts of its totals line.
struct TPrintLists {
  std::vector<std::vector<std::string>> Rows31, Rows45;
  std::vector<std::string> Totals31, Totals45;
};
// The 2014 form's order of 19.03.2013 at the top of the title page.
const f2016::TPrintPages &TitlePages();
// The whole document: the pages of PrintSequence over the values by key (a tick is a
// non-empty value) and the lists.
void DocumentWrite(TRtfPage &Page, const TPrintFlags &F, const TPrintValues &Values,
                   const TPrintLists &Lists);
// FSS4.RTF of the window.
void PrintWrite(TRtfPage &Page, const TPrintFlags &F, const TFssReport &R);

} // namespace fss::f2014
