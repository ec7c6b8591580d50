#pragma once
// RSV2.RTF of the 2012 form: its title page with the payer's address and the layouts of its
// section tables.
#include "forms/pfr/common/farm/FarmRtf.h"

namespace pfrfarmcalc12a {

void TitlePageWrite(pfrfarm::TFarmMain &F, TRtfPage &Page);
void CalcPrintWrite(pfrfarm::TFarmMain &F, TRtfPage &Page);

} // namespace pfrfarmcalc12a
