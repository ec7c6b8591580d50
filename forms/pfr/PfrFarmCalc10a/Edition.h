#pragma once
// The entry points' table of PfrFarmCalc10a.
#include "forms/common/HostEdition.h"

namespace kit {
class THost;
}

namespace pfrfarmcalc10a {

kit::THostEdition Edition(kit::THost &(*HostOf)());

} // namespace pfrfarmcalc10a
