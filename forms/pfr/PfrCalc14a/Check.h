#pragma once
// The control check of the 2014 calculation: the title page of the 2014 form with its years
// 2014 and 2015 and the page count of its sections, section 1 against the sections 2, its
// totals rows and the sections that explain its columns 6 and 7, sections 2.1 to 2.5, then the
// reduced tariffs' sections 3.1 to 3.6 and sections 4 and 5. Full is set for "Сохранить"; the
// pack-list buttons run it without the comparisons with the pack registers.
namespace pfrcalc14a {

class TFormMain;

bool CheckReport(TFormMain &Form, bool Full);
// The number of pages the calculation prints; the section 2.5 registers learn their first
// pages on the way.
int PageCount(TFormMain &Form);

} // namespace pfrcalc14a
