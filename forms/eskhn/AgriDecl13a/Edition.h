#pragma once
// The agricultural tax declaration of the 2013 form: its row of the kit's host and its kind
// conversions.
#include "forms/common/HostEdition.h"

namespace kit {
class THost;
}

namespace agridecl13a {

// HostOf gives the host that runs the window: the module's own one, or a test's.
kit::THostEdition Edition(kit::THost &(*HostOf)());

} // namespace agridecl13a
