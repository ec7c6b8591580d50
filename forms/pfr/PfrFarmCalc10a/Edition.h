#pragma once
// The entry points' table of PfrFarmCalc10a.
#include "forms/common/HostEdition.h"

namespace kit {
class THost;
}

namespace pfrfarmcalc10a {

kit::THostEdition Edition(kit::THost &(*HostOf)());
// The calculation window over the opened card.
bool RunCalc(kit::THost &Host, TLxBUse &Record, TDocValues &Values);

} // namespace pfrfarmcalc10a
