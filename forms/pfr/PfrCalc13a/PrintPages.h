#pragma once
// The pages of the 2013 print that are the form's own: the title page of the 2012 order with
// OKATO, OGRN and the registration address, and section 3 with each of its eight subsections on
// a page of its own when ticked.
#include "forms/pfr/common/CalcPrint.h"

namespace pfrcalc13a {

void TitlePage(pfr::TCalcPrint &p);
void Section3(pfr::TCalcPrint &p);

} // namespace pfrcalc13a
