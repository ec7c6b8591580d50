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

// A value, escaped: bold, and underlined unless told otherwise.
std::string CertRtfValue(const std::string &Text, bool Underlined = true);
std::string CertRtfBold(const std::string &Text);
// A paragraph of Align ("\\ql", "\\qc", "\\qr") and Size with its tab stops.
void CertRtfPar(TRtfPage &Page, const char *Align, const char *Size, const std::string &Text,
                const std::string &Tabs = "");
// The same in the body's size.
void CertRtfBody(TRtfPage &Page, const char *Align, const std::string &Text,
                 const std::string &Tabs = "");

// The tab stops of a numbered label followed by its value right-aligned at the margin after an
// underlined gap, and of two such labels and values on one line.
inline constexpr char CertRtfTabsOne[] = "\\tx425\\tqr\\tldul\\tx10206",
                      CertRtfTabsTwo[] = "\\tx426\\tqr\\tldul\\tx4961\\tx5103\\tqr\\tldul\\tx10206";
// A numbered label and its value so, in the body's size.
void CertRtfLine(TRtfPage &Page, const char *No, const std::string &Label,
                 const std::string &Value);

struct TCertRtfCell {
  std::string Text;
  const char *Align;
};
// One table row: the cells' right edges, the edges after which the line is 30 twips, the
// cells' texts with their alignments.
void CertRtfRow(TRtfPage &Page, const std::vector<int> &Edges, const std::vector<size_t> &Heavy,
                const std::vector<TCertRtfCell> &Cells, const char *Size);
// Entries of Width cells, Per a row; the last row filled with empty entries, and one row of
// empty entries when there is none.
void CertRtfGroups(TRtfPage &Page, const std::vector<int> &Edges, const std::vector<size_t> &Heavy,
                   const std::vector<std::vector<TCertRtfCell>> &Items, size_t Per, size_t Width);

// The one section of a certificate of one rate (an empty one for none).
const TSection &CertRtfSection(const std::vector<TSection> &Sections);
// The address part at Name with its abbreviation after a blank.
std::string CertRtfNamed(const TCertRtfPerson &Person, size_t Name);
// Item No, the address in the country of residence: its code (none for 0) and the address.
void CertRtfAbroad(TRtfPage &Page, const TCertRtfPerson &Person, const std::string &No);

// The person's heading, taxpayer number and full name (items 2, 2.1 and 2.2).
void CertRtfPersonNames(TRtfPage &Page, const TCertRtfPerson &Person);
// The row of the person's status, sex (Sex: the form has it), birth date and citizenship,
// numbered on from 2.3.
void CertRtfPersonRow(TRtfPage &Page, const TCertRtfPerson &Person, bool Sex);
// Section 3 at the rate's percent Rate, its lines of months two to a row (the month headed over
// both halves, or over the first only), then the heading of section 4 and item 4.1 with the
// deductions without month four to a row.
void CertRtfLineTables(TRtfPage &Page, const std::string &Rate,
                       const std::vector<TSectionLine> &Lines, bool MonthTwice);
// Items 5.5 to 5.10 of the section's values: the past years' taxes, the debts and the tax passed
// for collection.
void CertRtfPastTaxes(TRtfPage &Page, const TSection &Section);
// The certificate's close: the signature's paragraph with its tab stops, and the seal's place.
void CertRtfClose(TRtfPage &Page, const std::string &Signature, const std::string &Tabs);

} // namespace ndfl2
