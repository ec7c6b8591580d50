#pragma once
// FSS4.RTF of the 2011 form: all ten pages on every print, over the family's 2014 pages with
// the 2012 form's flags, the title's classifier codes and the 2011 tables 4 and 4.1.
#include "forms/fss/common/FssPages2014.h"

namespace fsscalc11a {

const fss::f2014::TPrintFlags &PrintFlags();
// The name of table 4.1's line 5, the accredited organisations' register.
const char *RegisterName();

} // namespace fsscalc11a
