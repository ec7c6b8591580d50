#pragma once
// The row buttons of sections 1, 2.2, 2.3 and 3: each computes the row named on it (or, for
// "<", the total beside it) from other cells of the window.
#include "forms/pfr/common/CalcForm.h"

#include <array>
#include <string>
#include <vector>

namespace pfrcalc15a {

class TFormMain;

using pfr::TRowButton;

// The buttons of a section ("1", "R22", "R23", "R34", "R36", "R37").
std::vector<TRowButton> RowButtonsOf(const std::string &Section);

// Section 1: a row as the sum (or, with Minus, the difference) of other rows in some columns;
// the check recomputes the same rules.
struct TSumRule {
  const char *Button;
  const char *Row;
  std::vector<const char *> Plus;
  const char *Minus;
  std::vector<const char *> Columns;
  const char *Focus;
};
const std::vector<TSumRule> &SumRules();
// The value a rule gives for a column of the window.
std::string SumRuleValue(const TFormMain &Form, const TSumRule &Rule, const std::string &Column);
// The form's column number of a section 1 column suffix ("2a" is 3, "7" is 8).
int Section1ColumnNumber(const std::string &Column);
// The sums of rows 244, 250, 256, 262 and 268 in the columns K3, K3b, K4, K5, K6 of the last
// section 2.4 block of a basis code; empty texts when no block has it.
std::array<std::string, 5> Razdel24Totals(const TFormMain &Form, int Code);

// Runs the button Name over the window's cells; false for a name no rule has.
bool RowButtonRun(TFormMain &Form, const std::string &Name);

// Section 1 from the sections 2 ("Вз&ять начисления из Разделов 2" after its question).
void Razdel1FromRazdel2(TFormMain &Form);
// The button's question, then Razdel1FromRazdel2.
void ButtonR1_R2Click(TFormMain &Form);

// Part / Total x 100 with five decimals; a zero total gives "0.00000" for a zero part and
// "100.00000" otherwise.
std::string IncomeShare(const std::string &Total, const std::string &Part);

} // namespace pfrcalc15a
