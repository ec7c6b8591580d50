#pragma once
// The pieces of the printed certificates of the 2005 and 2006 forms: Arial paragraphs, values
// in bold (and underlined outside the tables), tables of bordered cells whose lines are heavy
// after the cells named, and entries of a few cells put several to a row.
#include <string>
#include <vector>

class TRtfPage;

namespace ndfl2 {

// Arial 7 pt (the headings of the tables and the approval note) and 9 pt (the body).
inline constexpr char CertRtfSmall[] = "\\fs14", CertRtfNormal[] = "\\fs18";

// A value, escaped: bold, and underlined unless told otherwise.
std::string CertRtfValue(const std::string &Text, bool Underlined = true);
std::string CertRtfBold(const std::string &Text);
// A paragraph of Align ("\\ql", "\\qc", "\\qr") and Size with its tab stops.
void CertRtfPar(TRtfPage &Page, const char *Align, const char *Size, const std::string &Text,
                const std::string &Tabs = "");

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

} // namespace ndfl2
