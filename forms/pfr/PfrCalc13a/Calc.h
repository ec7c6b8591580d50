#pragma once
// The row buttons of the 2013 form: section 1 in columns 3 to 7 with row 145 and the
// accruals of the 2013 block, sections 2.2 and 2.3 of rows 280 and 290, and the reduced
// tariff's shares of sections 3.2 to 3.8.
#include "forms/pfr/common/CalcRows.h"

#include <string>
#include <vector>

namespace pfrcalc13a {

const pfr::TCalcRows &CalcRows();
std::vector<pfr::TRowButton> RowButtonsOf(const std::string &Section);
// "Взять начисления из Разделов 2" after its question's "Взять".
void AccrualsFromSections2(pfr::TCalcForm &Form);

} // namespace pfrcalc13a
