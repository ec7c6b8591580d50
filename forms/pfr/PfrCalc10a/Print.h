#pragma once
// The print of the 2010 calculation: "RSV1.RTF" in the document folder, seven page writers on
// one page counter: the title page with the fund's numbers, sections 1 and 2 (section 2 on a
// page of its own when "Лист" is ticked), section 3, the 4.1 list with 4.2, 4.3, 4.4 and the
// section 5 page that closes the document. Every value is the window's text as it stands.
#include "forms/pfr/common/CalcPrint.h"

namespace pfrcalc10a {

class TFormMain;

// The whole document on an open page.
void PagesWrite(TRtfPage &Page, pfr::TCalcForm &Form);
// The name of a row of a section page ("R1", "2", "3", "5" for 4.2) as the print names it;
// empty for the other pages.
std::string RowCaption(const std::string &Page, const std::string &Row);
// "Пе&чать": the full check, then the file written and shown in the viewer.
void BitBtnPrintClick(TFormMain &Form);

} // namespace pfrcalc10a
