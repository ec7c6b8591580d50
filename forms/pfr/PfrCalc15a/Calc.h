#pragma once
// The row buttons of sections 1, 2.2, 2.3 and 3 of the 2015 form over the family's rule
// engine: the rule tables and the section 3 shares of this edition.
#include "forms/pfr/common/CalcRows.h"

#include <array>
#include <string>
#include <vector>

namespace pfrcalc15a {

class TFormMain;

using pfr::IncomeShare;
using pfr::TRowButton;
using pfr::TSumRule;

// The 2015 rule tables.
const pfr::TCalcRows &CalcRows();

// The buttons of a section ("1", "R22", "R23", "R34", "R36", "R37").
std::vector<TRowButton> RowButtonsOf(const std::string &Section);
const std::vector<TSumRule> &SumRules();
std::string SumRuleValue(const TFormMain &Form, const TSumRule &Rule, const std::string &Column);
// The form's column number of a section 1 column suffix ("2a" is 3, "7" is 8).
int Section1ColumnNumber(const std::string &Column);
std::array<std::string, 5> Razdel24Totals(const TFormMain &Form, int Code);

// Runs the button Name over the window's cells; false for a name no rule has.
bool RowButtonRun(TFormMain &Form, const std::string &Name);

// Section 1 from the sections 2 ("Вз&ять начисления из Разделов 2" after its question).
void Razdel1FromRazdel2(TFormMain &Form);
void ButtonR1_R2Click(TFormMain &Form);

} // namespace pfrcalc15a
