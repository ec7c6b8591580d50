#pragma once
// The titles, column heads, row names and footnotes of the 2015 form's section pages by their
// controls' names: the window shows them beside the cells and the print copies them.
#include "forms/pfr/common/CalcForm.h"

#include <vector>

namespace pfrcalc15a {

const std::vector<pfr::TCalcCaption> &Captions();
// The caption of a control; empty for none.
const char *CaptionOf(const std::string &Control);

} // namespace pfrcalc15a
