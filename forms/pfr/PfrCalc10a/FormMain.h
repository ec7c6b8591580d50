#pragma once
// The calculation window of the RSV-1 2010 form on the family's frame: nine pages, the title
// page with the fund's numbers, the classifier codes, the address and the tariff, sections 1
// to 3 in four columns, the 4.1 list of disabled employees, sections 4.2 to 4.4 and 5.
#include "forms/pfr/common/CalcForm.h"

namespace pfrcalc10a {

class TFormMain : public pfr::TCalcFormOf<TFormMain> {
public:
  TFormMain(kit::THost &Host, TLxIni &Ini, TDocValues &Values);
};

const pfr::TCalcEdition &CalcEdition();

} // namespace pfrcalc10a
