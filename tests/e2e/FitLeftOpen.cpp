// The roads whose windows still cut a heading or a value at their opening size.
#include <set>
#include <string>

namespace tolm::e2e {

bool FitLeftOpen(const std::string &Suite) {
  static const std::set<std::string> Open = {};
  return Open.count(Suite) != 0;
}

} // namespace tolm::e2e
