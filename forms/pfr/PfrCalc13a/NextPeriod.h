#pragma once
// The next period of the 2013 form: within the year only, the correction number kept; the
// previous-period columns of section 1, the 2.1 blocks (row 261 kept), the 3.1 persons and
// section 3.3 take their totals.
struct TNextPeriodEdition;

namespace pfrcalc13a {

class TFormMain;

const TNextPeriodEdition &NextPeriodEdition();
// Whether the window was moved to the next period.
bool NextPeriodRun(TFormMain &Form);

} // namespace pfrcalc13a
