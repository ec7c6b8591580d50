#pragma once
// Section 3 and a tax-calculation sheet's Section 1 and 3.1 parts of the 2006-2008
// declarations: Section 3 halves the tax by the contributions at most, and each 3.1 part
// shares line 050 out by its OKATO code's tax base.
#include "forms/envd/common/D060Lists10.h"

#include <functional>
#include <string>

namespace envd {

// The lists the 2006-2008 editors share with the 2009/2010 ones read only the budget codes
// of Section 1; the 2009/2010 rules of their edition table stay unused.
TD060Of2010Edition D060ListsOf2008(TD060Choices Kbk);

enum TSection3Of2008Row { t3Tax = 0, t3Contributions, t3Benefits, t3Reduction, t3Payable };

class TEFColLi_D060_3Of2008 : public TD060List {
public:
  using TD060List::TD060List;
  // Line 050 changed: the tax-calculation sheets follow.
  std::function<void()> OnPayable;
  void RowsLoad(TLxBInfo &Record);
  void RowsSave(TLxBInfo &Record) const;
  void ValueEditEnd(int Col, int Row) override;
};

enum TSection31Row { t31Okato = 0, t31AllBase, t31Base, t31Tax };

// The Section 3.1 part of a tax-calculation sheet.
class TEFColLi_D060_T3 : public TD060List {
public:
  using TD060List::TD060List;
  // Line 050 of Section 3 of the open declaration, and the sheet's Section 1 tax to set.
  std::function<int()> Payable;
  std::function<void(const std::string &Tax)> OnTax;
  void RowsLoad(TLxBInfo &Record, int Sheet);
  void RowsSave(TLxBInfo &Record, int Sheet) const;
  void ValueEditEnd(int Col, int Row) override;
};

// The Section 1 part of such a sheet: its OKATO code goes on to the 3.1 part.
class TEFColLi_D060_T1Of2008 : public TEFColLi_D060_T1 {
public:
  using TEFColLi_D060_T1::TEFColLi_D060_T1;
  std::function<void(const std::string &Okato)> OnOkato;
  // Its tax row worded as these forms word it.
  void RowsLoad(TLxBInfo &Record, int Sheet);
  void ValueEditEnd(int Col, int Row) override;
};

} // namespace envd
