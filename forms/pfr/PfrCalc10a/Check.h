#pragma once
// The check of the 2010 calculation before it is saved: the title page in its own order with
// the fund's numbers and classifier codes, the page count by the section 2 sheet, the tariff
// codes against the year on both lists, then the income rows of sections 4.3 and 4.4 brought
// to whole roubles with their shares recomputed.
#include <string>

namespace pfrcalc10a {

class TFormMain;

// The pages of the printed calculation: 9 with section 2 on a sheet of its own, else 8.
int PageCount(TFormMain &Form);
// The finding of a tariff code against the year; empty when it fits.
std::string TariffOfYear(const std::string &Item, int Year);
// True when no finding stopped the check.
bool CheckReport(TFormMain &Form, bool Full);

} // namespace pfrcalc10a
