#pragma once
// The calculation window of the RSV-1 2015 form: the title page, section 1, sections 2.1 to
// 2.5, 3.1 to 3.3, 4, 5 and the section 6 page on the family's frame.
#include "forms/pfr/PfrCalc15a/Lists.h"
#include "forms/pfr/common/CalcForm.h"

namespace pfrcalc15a {

using pfr::PaddedNumber;
using pfr::TPackLine;
using pfr::TPackRegister;

class TFormMain : public pfr::TCalcFormOf<TFormMain> {
public:
  TFormMain(kit::THost &Host, TLxIni &Ini, TDocValues &Values);
};

// The 2015 window's pages, stored order, lists and buttons.
const pfr::TCalcEdition &CalcEdition();

} // namespace pfrcalc15a
