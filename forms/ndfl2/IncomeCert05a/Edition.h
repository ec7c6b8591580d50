#pragma once
// What the 2005 certificates' entry points differ in: the older organisations module, no kind
// change, and the year never given back.
#include "forms/common/HostEdition.h"

namespace kit {
class THost;
}
namespace ndfl2 {
class TI050Use;
struct TP050Commands;
} // namespace ndfl2

namespace incomecert05a {

// HostOf gives the host that runs the edition's windows: the module's own one, or a test's.
kit::THostEdition Edition(kit::THost &(*HostOf)());
// The list's commands over the document's parameters.
ndfl2::TP050Commands ListCommands(kit::THost &Host, ndfl2::TI050Use &Params);

} // namespace incomecert05a
