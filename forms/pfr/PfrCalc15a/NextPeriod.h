#pragma once
// The next period of the calculation on the kit's command: within a year the previous-period
// columns take the totals, at a new year they start from zero and section 1 opens with the
// closing balance.
namespace pfrcalc15a {

class TFormMain;

// Whether the window was moved to the next period.
bool NextPeriodRun(TFormMain &Form);

} // namespace pfrcalc15a
