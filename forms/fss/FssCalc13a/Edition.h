#pragma once
// What the 2013 Form-4 plug-in's entry points and window differ in: its row of the kit's host
// and its report edition.
#include "forms/common/HostEdition.h"
#include "forms/fss/common/FssReport.h"

namespace kit {
class THost;
}

namespace fsscalc13a {

// HostOf gives the host that runs the edition's window: the module's own one, or a test's.
kit::THostEdition Edition(kit::THost &(*HostOf)());
// The window of the 2013 form.
const fss::TFssEdition &ReportEdition();

} // namespace fsscalc13a
