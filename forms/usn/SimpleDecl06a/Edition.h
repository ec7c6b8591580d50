#pragma once
// The simplified tax declaration of the 2006 form: its row of the kit's host on Orgs07a and its
// lists' and window's tables.
#include "forms/common/HostEdition.h"
#include "forms/usn/common/UsnFormOlder.h"

namespace kit {
class THost;
}

namespace simpledecl06a {

extern const usn::TOlderListsEdition Lists;
extern const usn::TFormD060Of2007Edition Declaration;
// HostOf gives the host that runs the window: the module's own one, or a test's.
kit::THostEdition Edition(kit::THost &(*HostOf)());

} // namespace simpledecl06a
