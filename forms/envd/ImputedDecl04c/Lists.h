#pragma once
// The form description, Section 1 and Section 3 of the 2004 declaration: the description is a
// row of the 2007-2008 description list's table; the budget code is a choice only while empty;
// the tax less the contributions (at most half of it) and the benefits is payable in Section 1.
#include "forms/fns/common/SenderList0708.h"

namespace imputeddecl04c {

enum TDesc04Row {
  d4Place = 6,
};

// The 2004 form description: format 3.00003 from 01.11.2004, the fourth quarter, the place of
// submission, the format end date "17.01.2006" at every load (a stored one is not read; a date
// typed over it reaches the file of the same run), 35 indicators.
extern const fns::TDesc0708Edition Description;

class TEFColLi_D043_1 : public fns::TEFColLi_D060 {
public:
  using fns::TEFColLi_D060::TEFColLi_D060;
  void RowsLoad(TLxBInfo &Record);
  void RowsSave(TLxBInfo &Record) const;
  void ValueEditEnd(int Col, int Row) override;
};

enum TSection3Row {
  t4Tax = 0,
  t4Contributions = 1,
  t4Counted = 2,
  t4Benefits = 3,
  t4BenefitsOwn = 4,
  t4Payable = 5,
};

class TEFColLi_D043_3 : public fns::TEFColLi_D060 {
public:
  using fns::TEFColLi_D060::TEFColLi_D060;
  // Where the payable goes (its line 030), without that list's reaction.
  TEFColLi_D043_1 *Section1 = nullptr;
  void RowsLoad(TLxBInfo &Record);
  void RowsSave(TLxBInfo &Record) const;
  void ValueEditEnd(int Col, int Row) override;
};

} // namespace imputeddecl04c
