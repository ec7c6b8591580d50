#include "forms/ndfl2/common/CertRtfOld.h"

#include "forms/common/RtfPage.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxStr.h"

#include <algorithm>

namespace ndfl2 {

std::string CertRtfValue(const std::string &Text, bool Underlined) {
  std::string escaped;
  RtfTextEscape(Text, escaped);
  return std::string("{\\b") + (Underlined ? "\\ul" : "") + " " + escaped + "}";
}

std::string CertRtfBold(const std::string &Text) { return "{\\b " + Text + "}"; }

void CertRtfPar(TRtfPage &Page, const char *Align, const char *Size, const std::string &Text,
                const std::string &Tabs) {
  Page.Put(std::string("\\pard\\plain") + Align + Tabs + "\\f1" + Size + " " + Text + "\\par");
}

void CertRtfRow(TRtfPage &Page, const std::vector<int> &Edges, const std::vector<size_t> &Heavy,
                const std::vector<TCertRtfCell> &Cells, const char *Size) {
  const auto heavy = [&Heavy](size_t Edge) {
    return std::find(Heavy.begin(), Heavy.end(), Edge) != Heavy.end();
  };
  std::string def = "\\trowd\\trgaph57\\trleft-57";
  for (size_t i = 0; i < Edges.size(); ++i)
    def += std::string("\\clvertalc\\clbrdrt\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10") +
           "\\clbrdrl\\brdrs\\brdrw" + (heavy(i) ? "30" : "10") + "\\clbrdrr\\brdrs\\brdrw" +
           (heavy(i + 1) ? "30" : "10") + "\\cellx" + StrOfInt(Edges[i]);
  Page.Put(def);
  std::string cells;
  for (const TCertRtfCell &c : Cells)
    cells +=
        std::string("\\pard\\plain\\intbl") + c.Align + "\\f1" + Size + " " + c.Text + "\\cell";
  Page.Put(cells + "\\row");
}

void CertRtfGroups(TRtfPage &Page, const std::vector<int> &Edges, const std::vector<size_t> &Heavy,
                   const std::vector<std::vector<TCertRtfCell>> &Items, size_t Per, size_t Width) {
  std::vector<TCertRtfCell> row;
  const auto close = [&] {
    while (row.size() < Per * Width)
      row.push_back({"", "\\qc"});
    CertRtfRow(Page, Edges, Heavy, row, CertRtfNormal);
    row.clear();
  };
  for (const auto &item : Items) {
    row.insert(row.end(), item.begin(), item.end());
    if (row.size() == Per * Width)
      close();
  }
  if (!row.empty() || Items.empty())
    close();
}

} // namespace ndfl2
