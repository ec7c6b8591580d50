#pragma once
// FSS4.RTF of the 2014 form: the family's 2014 pages with the 2014 form's flags.
#include "forms/fss/common/FssPages2014.h"

namespace fsscalc14a {

const fss::f2014::TPrintFlags &PrintFlags();

} // namespace fsscalc14a
