#pragma once
// The pieces of the printed certificates of the 2005 and 2006 forms: Arial paragraphs, values
// in bold (and underlined outside the tables), tables of bordered cells whose lines are heavy
// after the cells named, and entries of a few cells put several to a row.
#include <string>
#include <vector>

class TRtfPage;

namespace ndfl2 {

struct TCertRtfPerson;
struct TSection;
struct TSectionLine;

// Arial 7 pt (the headings of the tables and the approval note) and 9 pt (the body).
inline constexpr char CertRtfSmall[] = "\\fs14", CertRtfNormal[] = "\\fs18";

// The page of the printed certificate: A4 upright with its margins.
void CertRtfHead(TRtfPage &Page);
// The same with the styles "heading 1" and "Table Grid", for a form whose approval note and
// title stand in the heading style.
void CertRtfHeadStyled(TRtfPage &Page);

// A value, escaped: bold, and underlined unless told otherwise. In the paragraphs and cells
// below it stays cp1251 text, while the form's own texts around it are written as escapes.
std::string CertRtfValue(const std::string &Text, bool Underlined = true);
std::string CertRtfBold(const std::string &Text);
// A paragraph of Align ("\\ql", "\\qc", "\\qr") and Size with its tab stops.
void CertRtfPar(TRtfPage &Page, const char *Align, const char *Size, const std::string &Text,
                const std::string &Tabs = "");
// A paragraph in the style "heading 1", bold only where Text says so.
void CertRtfHeading(TRtfPage &Page, const char *Align, const char *Size, const std::string &Text);
// The same in the body's size.
void CertRtfBody(TRtfPage &Page, const char *Align, const std::string &Text,
                 const std::string &Tabs = "");

// The tab stops of a numbered label followed by its value right-aligned at the margin after an
// underlined gap, and of two such labels and values on one line.
inline constexpr char CertRtfTabsOne[] = "\\tx425\\tqr\\tx10206",
                      CertRtfTabsTwo[] = "\\tx426\\tqr\\tx4961\\tx5103\\tqr\\tx10206";
// The underlined tab before such a value: the underline fills the gap up to it.
inline constexpr char CertRtfGap[] = "{\\ul\\tab}";
// A numbered label and its value so, in the body's size.
void CertRtfLine(TRtfPage &Page, const char *No, const std::string &Label,
                 const std::string &Value);

struct TCertRtfCell {
  std::string Text;
  const char *Align;
};
// How a table's rows are written: each with its own definition, or (Shared) the data rows on
// one definition, the last-row variant of the heading's, or (OnHeading) on the heading row's
// definition itself; in both the latter each row ended in a bold 9 pt group.
enum class TCertRtfRows { Own, Shared, OnHeading };
// The definition of a row: the cells' right edges, the edges after which the line is 30 twips,
// the lines of each cell (RtfTop | RtfLeft | RtfBottom | RtfRight; none given: all four).
std::string CertRtfRowDef(const std::vector<int> &Edges, const std::vector<size_t> &Heavy,
                          const std::vector<int> &Sides = {}, bool Last = false);
// One table row of the cells' texts with their alignments, on Def.
void CertRtfRowOn(TRtfPage &Page, const std::string &Def, const std::vector<TCertRtfCell> &Cells,
                  const char *Size, TCertRtfRows Rows = TCertRtfRows::Own);
void CertRtfRow(TRtfPage &Page, const std::vector<int> &Edges, const std::vector<size_t> &Heavy,
                const std::vector<TCertRtfCell> &Cells, const char *Size,
                TCertRtfRows Rows = TCertRtfRows::Own);
// Entries of Width cells, Per a row; the last row filled with empty entries, and one row of
// empty entries when there is none.
void CertRtfGroups(TRtfPage &Page, const std::vector<int> &Edges, const std::vector<size_t> &Heavy,
                   const std::vector<std::vector<TCertRtfCell>> &Items, size_t Per, size_t Width,
                   TCertRtfRows Rows = TCertRtfRows::Own);

// The one section of a certificate of one rate (an empty one for none).
const TSection &CertRtfSection(const std::vector<TSection> &Sections);
// The address part at Name with its abbreviation after a blank, which stands also when the
// abbreviation is empty.
std::string CertRtfNamed(const TCertRtfPerson &Person, size_t Name);
// Item No, the address in the country of residence: its code (none for 0) and the address.
void CertRtfAbroad(TRtfPage &Page, const TCertRtfPerson &Person, const std::string &No);
// The notice date of 4.3: as the editor shows it (also one that is no date), else the stored
// date of the section as DD.MM.YYYY (empty for one that is no date).
std::string CertRtfNoticeDate(const TCertRtfPerson &Person, const TSection &Section);

// The person's heading, taxpayer number and full name (items 2, 2.1 and 2.2).
void CertRtfPersonNames(TRtfPage &Page, const TCertRtfPerson &Person);
// The row of the person's status, sex (Sex: the form has it), birth date and citizenship,
// numbered on from 2.3: labels with lines on their sides (the first on its right alone when
// FirstOpen), the values boxed.
void CertRtfPersonRow(TRtfPage &Page, const TCertRtfPerson &Person, bool Sex,
                      bool FirstOpen = false);
// How an edition lays out section 3 and item 4.1.
struct TCertRtfTables {
  bool MonthTwice;           // the month headed over both halves of section 3, or the first
  bool RateUnderlined;       // the rate in section 3's heading
  bool DeductionsUnderlined; // item 4.1's codes and sums
  // The rows of section 3 and of item 4.1.
  TCertRtfRows Rows, DeductionRows;
};
// Section 3 at the rate's percent Rate, its lines of months two to a row, then the heading of
// section 4 and item 4.1 with the deductions without month four to a row.
void CertRtfLineTables(TRtfPage &Page, const std::string &Rate,
                       const std::vector<TSectionLine> &Lines, const TCertRtfTables &Layout);
// Items 5.5 to 5.10 of the section's values: the past years' taxes, the debts and the tax passed
// for collection.
void CertRtfPastTaxes(TRtfPage &Page, const TSection &Section);
// The certificate's close: the signature's paragraph with its tab stops, and the seal's place,
// its text in a group of its own when Grouped (the document then ends "}}").
void CertRtfClose(TRtfPage &Page, const std::string &Signature, const std::string &Tabs,
                  bool Grouped = false);

} // namespace ndfl2
