#pragma once
// A kind change between neighbouring Form-4 forms that takes the document as it stands: no key
// is converted, and the user is told to look the document over.
#include "forms/common/KindConverter.h"

#include <string>

namespace fss {

TKindPair FssKindOnly(const std::string &From, const std::string &To);

} // namespace fss
