#pragma once
// The calculation window of the RSV-1 2013 form on the family's frame: fifteen pages, the title
// page with OGRN, OKATO and the address, section 2.1 blocks of rows 201 to 276, the 3.1 list of
// disabled persons and the reduced tariff's sections 3.2 to 3.8.
#include "forms/pfr/common/CalcForm.h"

namespace pfrcalc13a {

class TFormMain : public pfr::TCalcFormOf<TFormMain> {
public:
  TFormMain(kit::THost &Host, TLxIni &Ini, TDocValues &Values);
};

const pfr::TCalcEdition &CalcEdition();

} // namespace pfrcalc13a
