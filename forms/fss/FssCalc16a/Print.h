#pragma once
// FSS4.RTF of the 2016 edition: the family's 2016 pages with the title page's order lines and
// title of this form and the separate subdivision's number boxed in every page head.
#include "forms/fss/common/FssPages2016.h"

namespace fsscalc16a {

const fss::f2016::TPrintPages &PrintPages();

} // namespace fsscalc16a
