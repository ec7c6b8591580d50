#pragma once
// The print of the 2014 calculation: "<pack>_R0.rtf" in the document folder on the family's
// pages, with the 2014 form's wording, its medical rows 210 to 215, the 2014 footnotes and its
// section 3 of six subsections on three pages (3.1 with 3.2, 3.3 with the 3.4 activities, 3.5
// with 3.6), a page printed when either of its boxes is ticked.
#include "forms/pfr/common/CalcForm.h"
#include "forms/pfr/common/CalcPrint.h"

namespace pfrcalc14a {

class TFormMain;

const pfr::TCalcPrintEdition &PrintEdition();
// The head of the last three months over the month columns of the 2014 tables, on the tabs
// and on the pages.
extern const char *const MonthsHead;
// The names of the rows and the headings of the pages, which the window shows and the print
// writes.
std::string RowCaption(const std::string &Page, const std::string &Row);
const std::vector<pfr::TCalcCaption> &PageCaptions();
// "Пе&чать": the full check, then the file written and shown in the viewer.
void BitBtnPrintClick(TFormMain &Form);

} // namespace pfrcalc14a
