#pragma once
// The next period of the 2010 form within its year: the totals reached so far become the
// previous period's of sections 1 to 3, 4.2 (its head counts from the last month) and of the
// 4.1 list. A period that is no item moves to "03".
struct TNextPeriodEdition;

namespace pfrcalc10a {

class TFormMain;

const TNextPeriodEdition &NextPeriodEdition();
bool NextPeriodRun(TFormMain &Form);

} // namespace pfrcalc10a
