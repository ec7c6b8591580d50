#pragma once
// The imputed income tax declaration of the 2009 form: its row of the kit's host on Orgs07a,
// the table its editor differs by, and its kind conversions.
#include "forms/common/HostEdition.h"
#include "forms/common/KindConverter.h"
#include "forms/envd/common/D060Lists10.h"

namespace kit {
class THost;
}

namespace imputeddecl09a {

extern const envd::TD060Of2010Edition Declaration;
TKindTable KindChanges();
// HostOf gives the host that runs the window: the module's own one, or a test's.
kit::THostEdition Edition(kit::THost &(*HostOf)());

} // namespace imputeddecl09a
