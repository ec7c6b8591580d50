#pragma once
// What the contributions calculation's entry points differ in: its row of the kit's host.
#include "forms/common/HostEdition.h"

namespace kit {
class THost;
}

namespace insurancecontrib17a {

// HostOf gives the host that runs the window: the module's own one, or a test's.
kit::THostEdition Edition(kit::THost &(*HostOf)());

} // namespace insurancecontrib17a
