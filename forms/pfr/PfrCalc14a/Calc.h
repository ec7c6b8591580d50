#pragma once
// The row buttons of the 2014 form: the family's rules with the reduced tariff's shares of
// sections 3.1 and 3.2 and the "<" totals of section 3.2.
#include "forms/pfr/common/CalcRows.h"

#include <string>
#include <vector>

namespace pfrcalc14a {

const pfr::TCalcRows &CalcRows();
std::vector<pfr::TRowButton> RowButtonsOf(const std::string &Section);

} // namespace pfrcalc14a
