#pragma once
// The address directory's check of an address.
#include "framework/modules/DllAddrDir08a.h"

#include <string>
#include <vector>

namespace addrdir08a {

// The faults of an address, one message each; none for a sound one. An empty address passes.
std::vector<std::string> AddressCheck(const TAddressParts &Parts);

} // namespace addrdir08a
