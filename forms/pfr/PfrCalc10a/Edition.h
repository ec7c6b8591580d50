#pragma once
// The host table of PfrCalc10a: what its entry points differ in from every other plug-in's.
#include "forms/common/HostEdition.h"

namespace kit {
class THost;
}

namespace pfrcalc10a {

// HostOf gives the module's one host, made from this table.
kit::THostEdition Edition(kit::THost &(*HostOf)());

} // namespace pfrcalc10a
