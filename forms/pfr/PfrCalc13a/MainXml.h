#pragma once
// The 2013 calculation's exchange file of format 07.00: the fund's envelope around the document
// "РАСЧЕТ_ПО_СТРАХОВЫМ_ВЗНОСАМ_НА_ОПС_И_ОМС_ПЛАТЕЛЬЩИКАМИ_СВ_ПРОИЗВОДЯЩИМИ_ВЫПЛАТЫ_ФЛ_НАЧИНАЯ_С_2013_ГОДА",
// every value read from the calculation window when the file is built.
#include "forms/pfr/common/CalcXml.h"

namespace pfrcalc13a {

class TFormMain;

// The 2013 tables: envelope, document, the subsections 3.2 to 3.8 with fixed rows, section 5.
const pfr::TCalcXmlEdition &XmlEdition();

// The writer window: the title page, section 1 and the signer at indent 0 with the address and
// OGRN; section 2.1 by age group, 2.2 and 2.3, section 3 with the 3.1 and 3.5 lists, section 4
// as its list holds it and section 5. The gauge runs to 8.
class TSpisXml : public pfr::TFormPfrXml {
public:
  TSpisXml(TFormMain &Main, const std::string &DocumentFolder);
  void ProgressReset() override;

protected:
  void BodyBuild() override;

private:
  void Step(const std::string &Label);
  TFormMain &Main;
};

// "Ф&айл": the full check, then the window.
void BitBtnFileClick(TFormMain &Main);

} // namespace pfrcalc13a
