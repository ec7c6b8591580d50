#pragma once
// The form description and Section 1 of the 2004 declaration: the 2007-2008 description's
// identifier and correction rules over the 2004 rows (format 3.00003, the place of submission,
// 35 indicators), and the budget code that is a choice only while empty.
#include "forms/fns/common/SenderList0708.h"

namespace imputeddecl04c {

enum TDesc04Row {
  d4Place = 6,
};

class TEFColLi_D043_0 : public fns::TEFColLi_Desc0708 {
public:
  TEFColLi_D043_0(QWidget *Panel, fns::TD060Form &Owner, const kit::TEFColLi_Rows &Sender);
  // The rows from Record (a stored format end date shown, "17.01.2006" when none), then the
  // document identifier and the correction row.
  void RowsLoad(TLxBInfo &Record);
  void RowsSave(TLxBInfo &Record) const;
};

class TEFColLi_D043_1 : public fns::TEFColLi_D060 {
public:
  using fns::TEFColLi_D060::TEFColLi_D060;
  void RowsLoad(TLxBInfo &Record);
  void RowsSave(TLxBInfo &Record) const;
  void ValueEditEnd(int Col, int Row) override;
};

} // namespace imputeddecl04c
