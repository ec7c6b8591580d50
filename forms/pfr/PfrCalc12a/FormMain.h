#pragma once
// The calculation window of the RSV-1 2012 form on the family's frame: thirteen pages, the
// title page with OGRN, OKATO and the address, section 1 in three columns, one section 2
// record per tariff, the 3.1 list of disabled persons, sections 3.2 to 3.8, 4 and 5.
#include "forms/pfr/common/CalcForm.h"

namespace pfrcalc12a {

class TFormMain : public pfr::TCalcFormOf<TFormMain> {
public:
  TFormMain(kit::THost &Host, TLxIni &Ini, TDocValues &Values);
};

const pfr::TCalcEdition &CalcEdition();

} // namespace pfrcalc12a
