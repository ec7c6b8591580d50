#pragma once
// The entry points' table of PfrFarmCalc15a.
#include "forms/common/HostEdition.h"

namespace kit {
class THost;
}

namespace pfrfarmcalc15a {

kit::THostEdition Edition(kit::THost &(*HostOf)());

} // namespace pfrfarmcalc15a
