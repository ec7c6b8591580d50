#pragma once
// What the 2006 certificates' entry points differ in: their row of the kit's host.
#include "forms/common/HostEdition.h"

namespace kit {
class THost;
}

namespace incomecert06a {

// HostOf gives the host that runs the edition's windows: the module's own one, or a test's.
kit::THostEdition Edition(kit::THost &(*HostOf)());

} // namespace incomecert06a
