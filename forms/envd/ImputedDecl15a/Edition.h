#pragma once
// The imputed income tax declaration of the 2015 form: its row of the kit's host, its
// editor's tables and its kind conversions.
#include "forms/common/HostEdition.h"
#include "forms/common/KindConverter.h"
#include "forms/envd/common/D060Edition.h"

namespace kit {
class THost;
}

namespace imputeddecl15a {

extern const envd::TD060Edition Declaration;
TKindTable KindChanges();
// HostOf gives the host that runs the window: the module's own one, or a test's.
kit::THostEdition Edition(kit::THost &(*HostOf)());

} // namespace imputeddecl15a
