#pragma once
// What the 2011 certificates' entry points differ in: their row of the kit's host and the kind
// changes they offer.
#include "forms/common/HostEdition.h"
#include "forms/common/KindConverter.h"

namespace kit {
class THost;
}
namespace ndfl2 {
class TI050Use;
struct TP050Commands;
} // namespace ndfl2

namespace incomecert11a {

// HostOf gives the host that runs the edition's windows: the module's own one, or a test's.
kit::THostEdition Edition(kit::THost &(*HostOf)());
// The list's commands over the document's parameters.
ndfl2::TP050Commands ListCommands(kit::THost &Host, ndfl2::TI050Use &Params);
// The changes between the 2006, 2010 and 2011 forms that this module, the change module of
// the 2010 kind, runs: they change no stored value.
TKindTable KindTable();

} // namespace incomecert11a
