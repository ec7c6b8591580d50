#pragma once
// The calculation window of the RSV-1 2014 form on the family's frame: sixteen pages, the
// reduced tariff's sections 3.1 to 3.6 with the activity list of 3.4.
#include "forms/pfr/common/CalcForm.h"

namespace pfrcalc14a {

class TFormMain : public pfr::TCalcFormOf<TFormMain> {
public:
  TFormMain(kit::THost &Host, TLxIni &Ini, TDocValues &Values);
};

const pfr::TCalcEdition &CalcEdition();

} // namespace pfrcalc14a
