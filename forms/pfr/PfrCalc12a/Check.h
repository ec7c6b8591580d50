#pragma once
// The check of the 2012 calculation before it is saved: the title page of 2012, section 1's
// row formulas and the hint about row 145, the reduced tariffs' sections 3.1 to 3.8 against
// the section 2 codes, section 4 against row 120 and section 5.
namespace pfrcalc12a {

class TFormMain;

// The pages of the printed calculation.
int PageCount(TFormMain &Form);
// True when no finding stopped the check.
bool CheckReport(TFormMain &Form, bool Full);

} // namespace pfrcalc12a
