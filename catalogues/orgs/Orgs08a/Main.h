#pragma once
// The catalogue window of Orgs08a as a card chooser, on a clone's store.
#include <cstdint>
#include <string>

namespace orgs08a {

// The body of ExecuteCard: the window with the caption (empty: the catalogue's own) opening on
// the reference; on a choice Ref names the chosen card through the levels shown.
bool CardChoose(int32_t Clone, const std::string &Caption, std::string &Ref);

} // namespace orgs08a
