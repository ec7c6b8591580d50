#pragma once
// The host table of PfrCalc12a: what its entry points differ in from every other plug-in's.
#include "forms/common/HostEdition.h"

namespace kit {
class THost;
}

namespace pfrcalc12a {

// HostOf gives the module's one host, made from this table.
kit::THostEdition Edition(kit::THost &(*HostOf)());

} // namespace pfrcalc12a
