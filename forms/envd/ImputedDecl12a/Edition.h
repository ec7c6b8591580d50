#pragma once
// The imputed income tax declaration of the 2012 form: its row of the kit's host, its tables and
// its kind conversions from the 2010 form.
#include "forms/common/HostEdition.h"
#include "forms/common/KindConverter.h"
#include "forms/envd/common/D060Edition.h"

namespace kit {
class THost;
}

namespace imputeddecl12a {

extern const envd::TD060Edition Declaration;
TKindTable KindChanges();
// HostOf gives the host that runs the window: the module's own one, or a test's.
kit::THostEdition Edition(kit::THost &(*HostOf)());

} // namespace imputeddecl12a
