#pragma once
// What the farm calculations' entry points share: the current organisations catalogue kept
// whatever DllFirmSet names, the address directory bound quietly, the card "Основные" of
// Main.LXB, the print file and the other products' folders, only looked up.
#include "forms/common/HostEdition.h"

namespace pfrfarm {

kit::THostEdition FarmHostEdition(const std::string &Version, const std::string &LogPrefix);

} // namespace pfrfarm
