#pragma once
// What the 2015 Form-4 plug-in's entry points and window differ in: its row of the kit's host
// and its report edition.
#include "forms/common/HostEdition.h"
#include "forms/fss/common/FssReport.h"
#include "forms/fss/common/FssRun.h"

namespace kit {
class THost;
}

namespace fsscalc15a {

// HostOf gives the host that runs the edition's window: the module's own one, or a test's.
kit::THostEdition Edition(kit::THost &(*HostOf)());
// The window: the 2016 form's with table 6 by column and without the budget tick's key.
const fss::TFssEdition &ReportEdition();
// The runs of the bottom buttons: the print unchecked, the XML file.
const fss::TFssRunEdition &RunEdition();

} // namespace fsscalc15a
