#pragma once
// What the 2017.07 Form-4 plug-in's entry points differ in: its row of the kit's host.
#include "forms/common/HostEdition.h"

namespace kit {
class THost;
}

namespace fsscalc17b {

// HostOf gives the host that runs the edition's window: the module's own one, or a test's.
kit::THostEdition Edition(kit::THost &(*HostOf)());

} // namespace fsscalc17b
