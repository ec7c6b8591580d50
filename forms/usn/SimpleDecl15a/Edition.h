#pragma once
// The simplified tax declaration of the 2015 form: its row of the kit's host, its editor's
// tables and its kind conversions.
#include "forms/common/HostEdition.h"
#include "forms/common/KindConverter.h"
#include "forms/usn/common/UsnEdition.h"

namespace kit {
class THost;
}

namespace simpledecl15a {

const usn::TUsnEdition &Declaration();
TKindTable KindChanges();
// HostOf gives the host that runs the window: the module's own one, or a test's.
kit::THostEdition Edition(kit::THost &(*HostOf)());

} // namespace simpledecl15a
