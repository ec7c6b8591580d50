#pragma once
// What the 2011 certificates' entry points differ in: their row of the kit's host and the kind
// changes they offer.
#include "forms/common/HostEdition.h"
#include "forms/common/KindConverter.h"

namespace kit {
class THost;
}

namespace incomecert11a {

// HostOf gives the host that runs the edition's windows: the module's own one, or a test's.
kit::THostEdition Edition(kit::THost &(*HostOf)());
// The changes between the 2006, 2010 and 2011 forms that this module, the change module of
// the 2010 kind, runs: they change no stored value.
TKindTable KindTable();

} // namespace incomecert11a
