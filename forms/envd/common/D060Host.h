#pragma once
// The kit host's row that every edition of the imputed income tax declaration shares: version,
// note file, modules, globals, slots, the window and the kind conversions; an edition gives its
// tables, its log prefix and its conversion table.
#include "forms/common/HostEdition.h"
#include "forms/common/KindConverter.h"
#include "forms/envd/common/D060Edition.h"

namespace kit {
class THost;
}

namespace envd {

// HostOf gives the host that runs the window: the module's own one, or a test's.
kit::THostEdition D060HostEdition(const TD060Edition &Edition, TKindTable Changes,
                                  kit::THost &(*HostOf)());
// The same with another form's window in place of the 2015-2018 editor; an empty one opens none.
kit::THostEdition D060HostEdition(const TD060Edition &Edition, TKindTable Changes,
                                  kit::THost &(*HostOf)(), kit::THostWindow Window);

} // namespace envd
