#pragma once
// The print of the 2013 calculation: "RSV1.RTF" in the document folder on the family's pages,
// with the 2013 page head and document head, the title page of the 2012 order with OKATO, OGRN
// and the registration address, the captions the window shows, section 2.1 of rows 201 to 276,
// 2.2 and 2.3 of six rows, section 3 of eight subsections each on a page of its own, and the
// 2013 sections 4 and 5.
#include "forms/pfr/common/CalcPrint.h"

namespace pfrcalc13a {

class TFormMain;

const pfr::TCalcPrintEdition &PrintEdition();
// "Пе&чать": the full check, then the file written and shown in the viewer.
void BitBtnPrintClick(TFormMain &Form);

} // namespace pfrcalc13a
