#pragma once
// FSS4.RTF of the 2016.07 edition: the family's 2016 pages with the title page's order lines of
// this form and the window's caption of the headcount.
#include "forms/fss/common/FssPages2016.h"

namespace fsscalc16b {

const fss::f2016::TPrintPages &PrintPages();

} // namespace fsscalc16b
