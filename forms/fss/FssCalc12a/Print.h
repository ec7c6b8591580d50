#pragma once
// FSS4.RTF of the 2012 form: the family's 2014 pages with the 2012 form's flags and order line.
#include "forms/fss/common/FssPages2014.h"

namespace fsscalc12a {

const fss::f2014::TPrintFlags &PrintFlags();

} // namespace fsscalc12a
