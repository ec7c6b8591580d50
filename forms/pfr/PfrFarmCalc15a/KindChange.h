#pragma once
// Documents of the RSV-2 kinds of 2012 and 2015 convert into each other.
#include "forms/common/KindConverter.h"

namespace pfrfarmcalc15a {

TKindTable KindChanges();

} // namespace pfrfarmcalc15a
