#pragma once
// The calculation's exchange file of format 07.00: the fund's envelope around the document
// "РАСЧЕТ_ПО_СТРАХОВЫМ_ВЗНОСАМ_НА_ОПС_И_ОМС_ПЛАТЕЛЬЩИКАМИ_ПРОИЗВОДЯЩИМИ_ВЫПЛАТЫ_ФЛ_2014",
// every value read from the calculation window when the file is built.
#include "forms/pfr/common/CalcXml.h"

namespace pfrcalc14a {

class TFormMain;

// The 2014 file: section 1's blocks named for 2014, every amount written (zeros too), the
// medical rows 210 to 215 under their own codes, section 3 of six subsections with the 3.4
// activity list, section 4 under its 2014 name. Its window is pfr::TCalcXml over this table.
const pfr::TCalcXmlEdition &XmlEdition();

// "Фа&йл": the full check, the year and period kept for the writers, the window.
void BitBtnFileClick(TFormMain &Main);

} // namespace pfrcalc14a
