#pragma once
// What the 2005 certificates' entry points differ in: the older organisations module, no kind
// change, and the year never given back.
#include "forms/common/HostEdition.h"

namespace kit {
class THost;
}

namespace incomecert05a {

// HostOf gives the host that runs the edition's windows: the module's own one, or a test's.
kit::THostEdition Edition(kit::THost &(*HostOf)());

} // namespace incomecert05a
