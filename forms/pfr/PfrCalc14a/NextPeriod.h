#pragma once
// The next period of the 2014 form: within any year but 2015, from 12 of 2014 to 03 of 2015,
// none after 03 of 2015; section 3.2 carries its previous period too.
struct TNextPeriodEdition;

namespace pfrcalc14a {

class TFormMain;

const TNextPeriodEdition &NextPeriodEdition();
// Whether the window was moved to the next period.
bool NextPeriodRun(TFormMain &Form);

} // namespace pfrcalc14a
