#pragma once
// The 2010 calculation's exchange file of format 07.00: the fund's envelope around the document
// "РАСЧЕТ_ПО_СТРАХОВЫМ_ВЗНОСАМ_НА_ОПС_И_ОМС_ПЛАТЕЛЬЩИКАМИ_ПРОИЗВОДЯЩИМИ_ВЫПЛАТЫ_ФЛ", one element
// table over the values read from the calculation window when the file is built: every line
// flush left but those of sections 4.3 and 4.4, amounts in whole roubles.
#include "forms/common/XmlStyles.h"
#include "forms/pfr/common/PfrXml.h"

#include <string>

namespace pfrcalc10a {

class TFormMain;

// The amounts' decimals of the file; rows 430 and the shares name their own.
inline constexpr int AmountDecimals = 0;

const pfr::TPfrEnvelope &XmlEnvelope();
// The document's elements in the format's order, and the values they read from the window.
const TXmlTable &XmlTable();
TXmlData XmlData(TFormMain &Main);

// The writer window of the 2010 file.
class TSpisXml : public pfr::TFormPfrXml {
public:
  TSpisXml(TFormMain &Main, const std::string &DocumentFolder);

protected:
  void BodyBuild() override;

private:
  TFormMain &Main;
};

// "Ф&айл": the full check, then the window.
void BitBtnFileClick(TFormMain &Main);

} // namespace pfrcalc10a
