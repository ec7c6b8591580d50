#pragma once
// The 2012 calculation's exchange file of format 07.00: the fund's envelope around the document
// "РАСЧЕТ_ПО_СТРАХОВЫМ_ВЗНОСАМ_НА_ОПС_И_ОМС_ПЛАТЕЛЬЩИКАМИ_СВ_ПРОИЗВОДЯЩИМИ_ВЫПЛАТЫ_ФЛ_НАЧИНАЯ_С_2012_ГОДА",
// every value read from the calculation window when the file is built.
#include "forms/pfr/common/CalcXmlEarly.h"

namespace pfrcalc12a {

class TFormMain;

// The 2012 tables: section 1 of three contributions without row 121, a block per tariff record
// without 2.2 and 2.3, one certificate a 3.1 person, section 4 of three amounts.
const pfr::TCalcXmlEarlyEdition &XmlEdition();

// The writer window over the 2012 tables.
class TSpisXml : public pfr::TCalcXmlEarly {
public:
  TSpisXml(TFormMain &Main, const std::string &DocumentFolder);
};

// "Ф&айл": the full check, then the window.
void BitBtnFileClick(TFormMain &Main);

} // namespace pfrcalc12a
