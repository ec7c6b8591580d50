#pragma once
// The kit host's row of the agricultural tax declarations of 2014 and 2015: version, log lines,
// the organisations module, the declaration record, the window and the kind conversions.
#include "forms/common/HostEdition.h"
#include "forms/common/KindConverter.h"
#include "forms/eskhn/common/EshnEditor.h"

namespace kit {
class THost;
}

namespace eskhn {

// HostOf gives the host that runs the window: the module's own one, or a test's.
kit::THostEdition EshnHostEdition(const TEshnEdition &Edition, TKindTable Changes,
                                  kit::THost &(*HostOf)());

} // namespace eskhn
