#pragma once
// The titles, column heads, row names and footnotes of the 2012 form's section pages by their
// controls' names, which the print copies too.
#include "forms/pfr/common/CalcForm.h"

#include <vector>

namespace pfrcalc12a {

const std::vector<pfr::TCalcCaption> &Captions();

} // namespace pfrcalc12a
