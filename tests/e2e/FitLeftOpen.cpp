// The roads whose windows still cut a heading or a value at their opening size: the long code
// lists of the tax declarations' sender and section pages, the windows wider than 1366 pixels,
// the older pension cards placed by pixels. They list what is
// cut; every other road fails on it.
#include <set>
#include <string>

namespace tolm::e2e {

bool FitLeftOpen(const std::string &Suite) {
  static const std::set<std::string> Open = {
      "AgriDeclRoadTest",
      "ImputedDecl12aRoadTest",
      "ImputedDecl13aRoadTest",
      "ImputedDecl15aRoadTest",
      "ImputedDecl16aRoadTest",
      "ImputedDecl17aRoadTest",
      "ImputedDecl18aRoadTest",
      "ImputedDeclOlderKindsRoadTest",
      "IncomeCalcRoadTest",
      "IncomeCert05aRoadTest",
      "SimpleBookRoadTest",
      "SimpleDeclRoadTest",
      "WheelInTheListRoadTest",
      "Windows/WheelRoadTest",
  };
  return Open.count(Suite) != 0;
}

} // namespace tolm::e2e
