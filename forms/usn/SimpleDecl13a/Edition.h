#pragma once
// The simplified tax declaration of the 2013 form: its row of the kit's host and its kind
// changes, none of which converts anything.
#include "forms/common/HostEdition.h"
#include "forms/common/KindConverter.h"

namespace kit {
class THost;
}

namespace simpledecl13a {

TKindTable KindChanges();
kit::THostEdition Edition(kit::THost &(*HostOf)());

} // namespace simpledecl13a
