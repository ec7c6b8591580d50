#pragma once
// The titles, column heads, row names and footnotes of the 2013 form's section pages by their
// controls' names, which the print copies too.
#include "forms/pfr/common/CalcForm.h"

#include <vector>

namespace pfrcalc13a {

const std::vector<pfr::TCalcCaption> &Captions();
// The caption the window shows on a control of its section pages; empty for none.
const char *CaptionOf(const std::string &Control);

} // namespace pfrcalc13a
