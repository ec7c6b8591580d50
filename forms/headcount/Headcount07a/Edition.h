#pragma once
// What the headcount return's entry points differ in: its row of the kit's host.
#include "forms/common/HostEdition.h"

namespace kit {
class THost;
}

namespace headcount07a {

// HostOf gives the host that runs the edition's window: the module's own one, or a test's.
kit::THostEdition Edition(kit::THost &(*HostOf)());

} // namespace headcount07a
