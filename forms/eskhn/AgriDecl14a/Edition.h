#pragma once
// The agricultural tax declaration of the 2014 form: its row of the kit's host, its editor's
// texts and its kind conversions.
#include "forms/common/HostEdition.h"
#include "forms/eskhn/common/EshnEditor.h"

namespace kit {
class THost;
}

namespace agridecl14a {

const eskhn::TEshnEdition &Declaration();
// HostOf gives the host that runs the window: the module's own one, or a test's.
kit::THostEdition Edition(kit::THost &(*HostOf)());

} // namespace agridecl14a
