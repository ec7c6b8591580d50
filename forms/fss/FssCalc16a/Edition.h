#pragma once
// What the 2016 Form-4 plug-in's entry points and window differ in: its row of the kit's host
// and its report edition.
#include "forms/common/HostEdition.h"
#include "forms/fss/common/FssReport.h"
#include "forms/fss/common/FssRun.h"

namespace kit {
class THost;
}

namespace fsscalc16a {

// HostOf gives the host that runs the edition's window: the module's own one, or a test's.
kit::THostEdition Edition(kit::THost &(*HostOf)());
// The window's table and the runs of its bottom buttons.
const fss::TFssEdition &ReportEdition();
const fss::TFssRunEdition &RunEdition();

} // namespace fsscalc16a
