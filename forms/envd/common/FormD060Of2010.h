#pragma once
// The declaration window of the 2009 and 2010 forms: the sender, the form description,
// Sections 1 and 3 as field lists, the Section 2 and tax-calculation sheets as lists of sheets
// each edited in a window of its own, the check and the next period.
#include "forms/envd/common/D060File10.h"
#include "forms/envd/common/D060Lists10.h"
#include "forms/envd/common/D060SheetsEdit.h"
#include "framework/ui/LxColLi.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPushButton;
class TLxBUse;

namespace kit {
class THost;
}

namespace envd {

class TFormD060Of2010 : public TD060SheetsEdit {
public:
  TFormD060Of2010(kit::THost &Host, TD060Use &Use, TDocValues &Values,
                  const TD060Of2010Edition &Edition);
  ~TFormD060Of2010() override;

  const TD060Of2010Edition &Edition;
  std::string Guid;
  std::unique_ptr<TEFColLi_D060_F> ListF;
  std::unique_ptr<TEFColLi_D060_0> List0;
  std::unique_ptr<TEFColLi_D060_1> List1;
  std::unique_ptr<TEFColLi_D060_3> List3;
  QPushButton *BitBtnPeriod = nullptr;

  TEFColLi_D060_2 &Sheet2(int Sheet);
  TEFColLi_D060_T1 &SheetT(int Sheet);

  void ListsLoad(TLxBInfo &Record);
  void ListsSave(TLxBInfo &Record);
  // Row 14 of every Section 2 sheet := Month and its reaction (the quarter's months).
  void SheetsFirstMonthSet(int Month);
  void Section3TotalsFromSection2();
  void TaxSheetsRebuild();
  bool CheckDeclaration();
  void NextPeriod();
  // The lists as the XML file reads them.
  TD060Of2010Values FileValues();

private:
  bool Fails(QWidget *Page, TLxColLi *List, int Row, const std::string &Text, bool Question,
             bool Focus = true);
};

// The window of the 2009 and 2010 forms over the host's opened record.
bool D060Of2010Run(kit::THost &Host, TLxBUse &Record, TDocValues &Values,
                   const TD060Of2010Edition &Edition);

} // namespace envd
