#pragma once
// The print of the 2012 calculation: "RSV1.RTF" in the document folder on the family's pages,
// with the 2013 page head and document head, the title page of the 2012 order, section 1 in
// three columns, a tariff page of rows 201 to 276 a record, section 3 with one certificate a
// disabled person, and section 4 of three amounts.
#include "forms/pfr/common/CalcPrint.h"

namespace pfrcalc12a {

class TFormMain;

const pfr::TCalcPrintEdition &PrintEdition();
// "Пе&чать": the full check, then the file written and shown in the viewer.
void BitBtnPrintClick(TFormMain &Form);

} // namespace pfrcalc12a
