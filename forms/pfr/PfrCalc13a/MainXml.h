#pragma once
// The 2013 calculation's exchange file of format 07.00: the fund's envelope around the document
// "РАСЧЕТ_ПО_СТРАХОВЫМ_ВЗНОСАМ_НА_ОПС_И_ОМС_ПЛАТЕЛЬЩИКАМИ_СВ_ПРОИЗВОДЯЩИМИ_ВЫПЛАТЫ_ФЛ_НАЧИНАЯ_С_2013_ГОДА",
// every value read from the calculation window when the file is built.
#include "forms/pfr/common/CalcXmlEarly.h"

namespace pfrcalc13a {

class TFormMain;

// The 2013 tables: section 1 of five contributions with row 121, section 2.1 by age group with
// 2.2 and 2.3, the certificates of a 3.1 person, section 4 with its basis and six amounts.
const pfr::TCalcXmlEarlyEdition &XmlEdition();

// The writer window over the 2013 tables.
class TSpisXml : public pfr::TCalcXmlEarly {
public:
  TSpisXml(TFormMain &Main, const std::string &DocumentFolder);
};

// "Ф&айл": the full check, then the window.
void BitBtnFileClick(TFormMain &Main);

} // namespace pfrcalc13a
