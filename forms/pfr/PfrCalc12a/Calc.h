#pragma once
// The row buttons of the 2012 form: section 1 in columns 3 to 5 without buttons for rows 120
// and 145, the reduced tariff's shares of sections 3.2 to 3.8, and section 1 taken from the
// section 2 records.
#include "forms/pfr/common/CalcRows.h"

#include <string>
#include <vector>

namespace pfrcalc12a {

const pfr::TCalcRows &CalcRows();
std::vector<pfr::TRowButton> RowButtonsOf(const std::string &Section);
// "Взять начисления из Разделов 2" after its question's "Взять": rows 110, 11B and 111 to 113
// emptied, each record's rows 250 + 252, 251 and 276 added to columns 3, 4 and 5, row 114
// recomputed.
void AccrualsFromSection2(pfr::TCalcForm &Form);

} // namespace pfrcalc12a
