#include "catalogues/orgs/Orgs07a/Main.h"

namespace orgs07a {

// The catalogue window has not landed yet: nothing can be chosen.
bool CardChoose(orgs::TMainUse &Store, const std::string &Caption, std::string &Ref) {
  return false;
}

} // namespace orgs07a
