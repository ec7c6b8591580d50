#pragma once
// The entry points' table of PfrFarmCalc12a.
#include "forms/common/HostEdition.h"

namespace kit {
class THost;
}

namespace pfrfarmcalc12a {

kit::THostEdition Edition(kit::THost &(*HostOf)());

} // namespace pfrfarmcalc12a
