#pragma once
// What the 2010 certificates' entry points differ in: their row of the kit's host and the kind
// changes they offer.
#include "forms/common/HostEdition.h"
#include "forms/common/KindConverter.h"

namespace kit {
class THost;
}

namespace incomecert10a {

// HostOf gives the host that runs the edition's windows: the module's own one, or a test's.
kit::THostEdition Edition(kit::THost &(*HostOf)());
// The changes between the 2006 and 2010 forms: allowed both ways, no stored value changed.
TKindTable KindTable();

} // namespace incomecert10a
