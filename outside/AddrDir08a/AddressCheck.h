#pragma once
// The address directory's check of an address.
#include "framework/modules/DllAddrDir08a.h"

#include <string>
#include <vector>

namespace addrdir08a {

// The faults of an address, one message each; none for a sound one. An empty address passes.
std::vector<std::string> AddressCheck(const TAddressParts &Parts);
// The check of the parts as the Verify entries get them: true for a sound address; Text gets
// the faults joined by Separator.
bool AddressVerify(const std::array<const char *, AddressPartCount> &Parts,
                   const std::string &Separator, std::string &Text);

} // namespace addrdir08a
