#pragma once
// The next period of the 2012 form within its year: the totals since the start of the year
// become the earlier periods' of section 1, of every section 2 record, of the 3.1 persons and of
// section 3.3.
struct TNextPeriodEdition;

namespace pfrcalc12a {

class TFormMain;

const TNextPeriodEdition &NextPeriodEdition();
bool NextPeriodRun(TFormMain &Form);

} // namespace pfrcalc12a
