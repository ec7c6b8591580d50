#pragma once
// The simplified tax declaration of the 2005 form: its row of the kit's host on Orgs07a, with
// the record's dictionary naming Section 2.1.
#include "forms/common/HostEdition.h"

namespace kit {
class THost;
}

namespace simpledecl05b {

// HostOf gives the host that runs the window: the module's own one, or a test's.
kit::THostEdition Edition(kit::THost &(*HostOf)());

} // namespace simpledecl05b
