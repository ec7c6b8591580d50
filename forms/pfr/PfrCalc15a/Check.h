#pragma once
// The control check of the calculation: the title page, section 1 against the sections 2 and
// 4, the tariff lists, section 2.5 against its registers, sections 3 to 5. Full is set for
// "Сохранить", "Пе&чать" and "Фа&йл"; the pack-list buttons run it without the comparisons
// with the pack registers.
namespace pfrcalc15a {

class TFormMain;

bool CheckReport(TFormMain &Form, bool Full);
// The number of pages the calculation prints; the section 2.5 registers learn their first
// pages on the way.
int PageCount(TFormMain &Form);

} // namespace pfrcalc15a
