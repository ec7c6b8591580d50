#pragma once
// What the farm calculations' entry points share: the current organisations catalogue kept
// whatever DllFirmSet names, the address directory bound quietly, the card "Основные" of
// Main.LXB, the print file and the other products' folders, only looked up.
#include "forms/common/HostEdition.h"

namespace kit {
class THost;
}

namespace pfrfarm {

struct TFarmEdition;

// With the window: the calculation window of Window() over the opened card, on the host HostOf
// gives.
kit::THostEdition FarmHostEdition(const std::string &Version, const std::string &LogPrefix,
                                  const kit::THostRules &Rules,
                                  const TFarmEdition &(*Window)() = nullptr,
                                  kit::THost &(*HostOf)() = nullptr);

} // namespace pfrfarm
