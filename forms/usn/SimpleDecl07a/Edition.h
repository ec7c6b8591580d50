#pragma once
// The simplified tax declaration of the 2007 form: its row of the kit's host on Orgs07a, its
// lists' and window's tables, and the conversions with the 2006 form.
#include "forms/common/HostEdition.h"
#include "forms/common/KindConverter.h"
#include "forms/usn/common/UsnFormOlder.h"

namespace kit {
class THost;
}

namespace simpledecl07a {

extern const usn::TOlderListsEdition Lists;
extern const usn::TFormD060Of2007Edition Declaration;
TKindTable KindChanges();
// HostOf gives the host that runs the window: the module's own one, or a test's.
kit::THostEdition Edition(kit::THost &(*HostOf)());

} // namespace simpledecl07a
