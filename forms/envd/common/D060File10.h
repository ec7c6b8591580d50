#pragma once
// The 2009 and 2010 declarations as the tax service's XML files of formats 5.01 and 5.02 in
// windows-1251, every tag, attribute and tag end on a line of its own: the envelope of the
// sender tab, then "ЕНВД" with the budget code, each tax-calculation sheet's OKATO holding the
// Section 2 sheets of that OKATO in sheet order, and Section 3.
#include "forms/common/XmlStyles.h"
#include "forms/envd/common/D060Lists10.h"
#include "forms/fns/common/TaxFileWindow.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class THeadVar;

namespace envd {

// The lists' values as the editor holds them, rows by number.
struct TD060Of2010Values {
  std::vector<std::string> Sender; // rows sType .. sAgentFirm
  std::vector<std::string> Desc;   // rows d0Program .. d0Place
  std::string Kbk;                 // Section 1 row 0
  struct TTax {
    std::string Okato, Sum;
  };
  std::vector<TTax> Tax;
  std::vector<std::vector<std::string>> Sheets; // Section 2 rows 0 .. s2Tax
  std::array<std::string, 6> R3;
};

extern const TXmlTable D060Table10;
TXmlData D060Data10(const TD060Of2010Edition &Edition, const TD060Of2010Values &Values);

// The file window: the file named by the form description's identifier; the barcode hand-off
// names the receiving office (sender row 2).
class TFormD060File10 : public fns::TTaxFileWindow {
public:
  TFormD060File10(QWidget *Owner, const TD060Of2010Edition &Edition,
                  std::function<TD060Of2010Values()> Values, const THeadVar &Globals);
  void ProgressReset() override;
  // The label emptied; the gauge steps six times as the file is written.
  void FileBuild() override;

protected:
  std::string FileWrite() override;

private:
  const TD060Of2010Edition &Edition;
  std::function<TD060Of2010Values()> Values;
};

} // namespace envd
