#pragma once
// The pages of FSS4.RTF of the 2017 forms as layout tables: the title page, table 1, table 1.1
// on landscape pages of 15 rows, table 2 with its halves side by side, tables 3 and 4 on one
// page and table 5. The editions differ in the budget box of the title page and in rows 1.1 and
// 14.1 of table 2; the 2016 forms take tables 1, 1.1 and 2 as their tables 6, 6.1 and 7.
#include "forms/common/RtfPage.h"
#include "forms/fss/common/FssPrint.h"
#include "forms/fss/common/FssPrintCells.h"
#include "forms/fss/common/FssReport.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fss {

struct TFss2017Pages {
  bool Budget;                    // the budget organisation box and its legend
  bool Rows11;                    // table 2 rows 1.1 and 14.1
  std::vector<THeading> Headings; // the pages' heading labels, whose captions head the tables
  // Tables 1 and 2 as the 2016 forms' tables 6 and 7 have them: the bands above table 1's
  // caption, the rows' names in place of the 2017 form's (table 2's by code), the caption over
  // the months, and the empty paragraphs before the foot of a portrait page.
  std::function<void(TFssPrint &, const std::map<std::string, std::string> &)> Table1Bands;
  std::vector<std::string> Table1Names;
  std::string Table1Months;
  std::map<std::string, std::string> Table2Names;
  // The alignment of the payment orders' head "дата", "№ плат. поруч." in table 2.
  int Table2OrderHeadAlign;
  // The vertical alignment of the code and sum cells of table 2's two head rows (2 centre,
  // 5 bottom as the body's).
  int Table2HeadCodeVAlign;
  // The width that the line text of lines 10 and 11 declares beside "в том числе"; 0: its
  // edge's distance.
  int Table2Among10Declared;
  // Tables 3 and 4's rows (name, indented) where the form words them otherwise.
  std::vector<std::pair<std::string, bool>> Table3Names, Table4Names;
  int ClosePars;
  // Table 5 as the 2016 forms' table 10 has it: the head's captions (name, code, workplaces,
  // assessed workplaces, their total, their classes, workers to examine, workers examined) and
  // the two rows' names; none: the 2017 form's.
  std::vector<std::string> Table5Head;
  std::vector<std::string> Table5Names;
  // Table 5's second line under the first line's row definition, or with one of its own;
  // table 1.1's lines under its numbers row's, or each with one of its own; table 3's
  // numbers row and lines under its heading's, or each with one of its own.
  bool Table5LineReused, Table11RowsReused, Table3RowsReused;
  // Table 1's and table 2's lines whose cells repeat the line before them under its row
  // definition, or every line with one of its own.
  bool Table1RowsReused, Table2RowsReused;
  // The order the form was given by, at the top right of the title page.
  std::vector<std::string> Order;
  // Whether an empty paragraph follows the title page's title (LabelTop1).
  bool TopGap;
  // Whether each address line stands trimmed as a whole (the city's and the locality's pairs
  // each trimmed too), or as its parts join with a blank.
  bool AddressWhole;
  // The title page's caption of the working disabled persons' count.
  std::string DisabledCaption;
  cells::TTitleAddress Address;
  // The alignment of "листах" after the sheets' boxes in the signature block.
  int SignSheetsAlign;
  // Whether an empty paragraph follows the pages' and the sheets' rows of the headcount block,
  // or the block stands closed and one follows its last row only.
  bool HeadcountGaps;
  // The right edge of the postcode row's last empty cell, beside "Адрес регистрации" (the
  // margin, or short of it).
  int PostcodeRowEnd;
  // Whether table 1.1's landscape section begins with the 1-pt paragraph's size and the section
  // break on one line.
  bool LandscapeBreakJoined;
  // Whether the landscape section ends with the 1-pt size on a line of its own, before the
  // section break and before the empty paragraph's end (RtfPage's LandscapeEndSplit).
  bool LandscapeEndSplit;
  // Whether each page after a page break starts with an empty 1-pt paragraph.
  bool ParAfterBreak;
};

// The caption the form gives row Row ("1", "1.1", ...) of table Table (1 to 5) on one line;
// empty for a row it does not name.
std::string Fss2017RowCaption(int Table, const std::string &Row);
// The window's table pages headed as the print heads them from the same labels: table 1's
// months under their common head, table 3's sum without the print's unit, table 5's counts
// under their two levels of heads, its column heads and its rows' names.
void Fss2017PagesHeadedAsPrinted(std::vector<TCellPage> &Pages, const TFss2017Pages &Print);
// Table 1's row names as the 2016 forms (their table 6) and the 2017 first half-year form word
// them, after the articles 20.1 and 20.2 of the law of 24 July 1998.
const std::vector<std::string> &Table1NamesOf2016();
// Table 2's row names, by code, where those forms (their table 7) word them otherwise.
const std::map<std::string, std::string> &Table2NamesOf2016();
// Tables 3 and 4's rows (name, "\n" before its second line; indented) as those forms (their
// tables 8 and 9) word them.
const std::vector<std::pair<std::string, bool>> &Table3NamesOf2016();
const std::vector<std::pair<std::string, bool>> &Table4NamesOf2016();

// Table 1's page, table 1.1's landscape pages of 15 rows (the landscape section is the
// caller's) and table 2's page.
void Fss2017Table1Write(TFssPrint &P, const TFss2017Pages &Pages,
                        const std::map<std::string, std::string> &Values);
void Fss2017Table11Write(TFssPrint &P, const TFss2017Pages &Pages,
                         const std::vector<std::vector<std::string>> &Rows);
void Fss2017Table2Write(TFssPrint &P, const TFss2017Pages &Pages,
                        const std::map<std::string, std::string> &Values);
// Table 5's page with the footnote below its foot.
void Fss2017Table5Write(TFssPrint &P, const TFss2017Pages &Pages,
                        const std::map<std::string, std::string> &Values);

// The whole document over the values by key and the table 1.1 rows in key order.
void Fss2017Write(TRtfPage &Page, const TFss2017Pages &Pages,
                  const std::map<std::string, std::string> &Values,
                  const std::vector<std::vector<std::string>> &Rows11);

} // namespace fss
