#pragma once
// K1 of the imputed income tax by year, one table per edition; THeadVarDecl answers it.
#include "framework/output/HeadVar.h"

namespace envd {

// The 2017 and 2018 forms: 2015 to 2017 "1.798", then one coefficient a year.
const THeadVarDecl::TK1Table &K1Table1718();

} // namespace envd
