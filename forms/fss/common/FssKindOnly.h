#pragma once
// A kind change between neighbouring Form-4 forms that takes the document as it stands: no key
// is converted, and the user is told to look the document over.
#include "forms/common/KindConverter.h"

#include <string>

namespace fss {

TKindPair FssKindOnly(const std::string &From, const std::string &To);
// A change that is not offered yet: refused with its box, the kind stays.
TKindPair FssKindRefused(const std::string &From, const std::string &To);
// The changes between the 2011 and 2012 kinds that the 2013 and 2012 modules serve: each is
// offered the other, 2011 becomes 2012 as it stands, 2012 is refused 2011.
const TKindTable &FssKinds11a12a();

} // namespace fss
