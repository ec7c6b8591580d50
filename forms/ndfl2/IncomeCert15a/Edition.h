#pragma once
// What the 2015 certificates' entry points differ in: their row of the kit's host, the kind
// changes they offer and the list's commands.
#include "forms/common/HostEdition.h"
#include "forms/common/KindConverter.h"

namespace kit {
class THost;
}
namespace ndfl2 {
class TI050Use;
struct TP050Commands;
} // namespace ndfl2

namespace incomecert15a {

// HostOf gives the host that runs the edition's windows: the module's own one, or a test's.
kit::THostEdition Edition(kit::THost &(*HostOf)());
// The changes between the 2011, 2013 and 2015 forms that this module, the change module of
// the 2013 kind, runs; the 2017 kind is not one of them.
TKindTable KindTable();
// The list's commands over the document's parameters.
ndfl2::TP050Commands ListCommands(kit::THost &Host, ndfl2::TI050Use &Params);

} // namespace incomecert15a
