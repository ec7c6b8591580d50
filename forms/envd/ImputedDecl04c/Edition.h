#pragma once
// The imputed income tax declaration of the fourth quarter of 2004: its row of the kit's host on
// Orgs07a, over a record of the 2004 key families.
#include "forms/common/HostEdition.h"
#include "framework/storage/D060Use.h"

namespace kit {
class THost;
}

namespace imputeddecl04c {

// The key families of the 2004 record: Section 2.1 beside the others.
extern const TD060Dictionary Dictionary;
// HostOf gives the host that runs the window: the module's own one, or a test's.
kit::THostEdition Edition(kit::THost &(*HostOf)());

} // namespace imputeddecl04c
