#pragma once
// The globals of PfrCalc15a are the family's calculation globals.
#include "forms/pfr/common/CalcHeadVar.h"

namespace pfrcalc15a {

using THeadVar = pfr::TCalcHeadVar;

} // namespace pfrcalc15a
