#pragma once
// RSV2.RTF of the 2015 form: its title page and the layouts of its section tables.
#include "forms/pfr/common/farm/FarmRtf.h"

namespace pfrfarmcalc15a {

void TitlePageWrite(pfrfarm::TFarmMain &F, TRtfPage &Page);
void CalcPrintWrite(pfrfarm::TFarmMain &F, TRtfPage &Page);

} // namespace pfrfarmcalc15a
