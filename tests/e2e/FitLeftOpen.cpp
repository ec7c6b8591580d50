// The roads whose windows still cut a heading or a value at their opening size: the windows
// wider than 1366 pixels, the older pension cards placed by pixels. They list what is cut;
// every other road fails on it.
#include <set>
#include <string>

namespace tolm::e2e {

bool FitLeftOpen(const std::string &Suite) {
  static const std::set<std::string> Open = {
      "FssCalc16bRoadTest",
      "FssCalc17aRoadTest",
      "FssCalc17bRoadTest",
      "LegacyPacksRoadTest",
      "PersRecords63RoadTest",
      "PersRecords64RoadTest",
      "PersRecords6RoadTest",
      "PfrCalcRoadTest",
      "PfrFarmCalc12aRoadTest",
      "PfrFarmCalcRoadTest",
  };
  return Open.count(Suite) != 0;
}

} // namespace tolm::e2e
