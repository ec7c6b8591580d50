#pragma once
// The catalogue window of Orgs07a as a card chooser, on the module-wide store.
#include "catalogues/orgs/common/MainUse.h"

#include <string>

namespace orgs07a {

// The body of ExecuteCard: the window on the reference's group and card; Ref becomes the
// chosen card's reference on true.
bool CardChoose(orgs::TMainUse &Store, const std::string &Caption, std::string &Ref);

} // namespace orgs07a
