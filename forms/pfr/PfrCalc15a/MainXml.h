#pragma once
// The calculation's exchange file of format 07.00: the fund's envelope around the document
// "РАСЧЕТ_ПО_СТРАХОВЫМ_ВЗНОСАМ_НА_ОПС_И_ОМС_ПЛАТЕЛЬЩИКАМИ_ПРОИЗВОДЯЩИМИ_ВЫПЛАТЫ_ФЛ_2015",
// every value read from the calculation window when the file is built.
#include "forms/pfr/common/PfrXml.h"

namespace pfrcalc15a {

class TFormMain;

class TMainXml : public pfr::TFormPfrXml {
public:
  TMainXml(TFormMain &Main, const std::string &DocumentFolder);
  void ProgressReset() override;

protected:
  void BodyBuild() override;

private:
  // Before each part: the gauge up by one, its name shown, the window's messages let through.
  void PartBegin(const std::string &Name);
  TFormMain &Main;
};

// The file command: the full check, the year and period kept for the writers, the window.
void BitBtnFileClick(TFormMain &Main);

} // namespace pfrcalc15a
