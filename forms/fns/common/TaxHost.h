#pragma once
// The kit host's row that the tax declarations on TD060Use share: the organisations module,
// the declaration record with the families of its dictionary (beyond К), the slots given back
// and the kind conversions; an edition gives its version, log prefix and lines, its print
// file's name and its window.
#include "forms/common/HostEdition.h"
#include "forms/common/KindConverter.h"
#include "framework/storage/D060Use.h"

namespace kit {
class THost;
}

namespace fns {

// HostOf gives the host that runs the window: the module's own one, or a test's.
kit::THostEdition TaxHostRow(std::string Version, std::string LogPrefix, kit::THostRules Rules,
                             std::string PrintFile, TD060Dictionary Dictionary,
                             kit::THostWindow Window, TKindTable Changes, kit::THost &(*HostOf)());

// The older row: the declaration record on TD060Use's own dictionary and the edition's globals.
kit::THostEdition TaxHostRowOlder(std::string Version, std::string LogPrefix, kit::THostRules Rules,
                                  std::string PrintFile,
                                  std::function<std::unique_ptr<THeadVar>()> GlobalsMake,
                                  kit::THostWindow Window, TKindTable Changes,
                                  kit::THost &(*HostOf)());

} // namespace fns
