#pragma once
// The row buttons of the 2010 form: the row totals of sections 1, 2, 3 and 5, the "<" buttons
// that add a row's previous period and months into its total, the shares of sections 4.2 to
// 4.4, the contributions of section 2 at the rates of 2010 and 2011, and section 1's accruals
// taken from sections 2 and 3.
#include "forms/pfr/common/CalcForm.h"

#include <string>
#include <vector>

namespace pfrcalc10a {

// The six rates of a year and tariff code: pension insurance and funded parts of the older and
// the younger, then the two medical funds; false, with the fallback, for another year.
using TRates = std::array<std::string, 6>;
bool RatesOf(int Year, int Code, TRates &Rates);

// The buttons of a page by its name ("1", "2", "3", "5" for 4.2 ...) and their run.
std::vector<pfr::TRowButton> RowButtonsOf(const std::string &Page);
// The contribution buttons of section 2, under their columns.
std::vector<pfr::TColumnButton> ColumnButtonsOf(const std::string &Page);
bool RowButtonRun(pfr::TCalcForm &Form, const std::string &Name);
// Section 1's rows 110, 11B and 111 to 113 from rows 24x, 34x and 39x, then row 114.
void Section1AccrualsFill(pfr::TCalcForm &Form);
// The question, then Section1AccrualsFill.
void Button1_From2_3Click(pfr::TCalcForm &Form);

} // namespace pfrcalc10a
