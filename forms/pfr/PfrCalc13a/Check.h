#pragma once
// The check of the 2013 calculation before it is saved: the title page, section 1 against the
// 2.1 blocks and sections 2.2 and 2.3, its row formulas, the additional tariff's head counts,
// the reduced tariffs' sections 3.1 to 3.8 against their codes, sections 4 and 5.
namespace pfrcalc13a {

class TFormMain;

// The pages of the printed calculation.
int PageCount(TFormMain &Form);
// True when no finding stopped the check.
bool CheckReport(TFormMain &Form, bool Full);

} // namespace pfrcalc13a
