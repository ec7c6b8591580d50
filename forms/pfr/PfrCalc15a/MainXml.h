#pragma once
// The calculation's exchange file of format 07.00: the fund's envelope around the document
// "РАСЧЕТ_ПО_СТРАХОВЫМ_ВЗНОСАМ_НА_ОПС_И_ОМС_ПЛАТЕЛЬЩИКАМИ_ПРОИЗВОДЯЩИМИ_ВЫПЛАТЫ_ФЛ_2015",
// every value read from the calculation window when the file is built.
#include "forms/pfr/common/CalcXml.h"

namespace pfrcalc15a {

class TFormMain;

// The 2015 file: zero amounts of sections 1 and 4 left out, the medical rows of 2.1 written
// under the codes 210 to 215 from the rows 210 to 216, section 3 of three subsections.
const pfr::TCalcXmlEdition &XmlEdition();

class TMainXml : public pfr::TCalcXml {
public:
  TMainXml(TFormMain &Main, const std::string &DocumentFolder);
};

// The file command: the full check, the year and period kept for the writers, the window.
void BitBtnFileClick(TFormMain &Main);

} // namespace pfrcalc15a
