#include "forms/pfr/PfrCalc10a/Run.h"

#include "forms/pfr/PfrCalc10a/Check.h"
#include "forms/pfr/PfrCalc10a/FormMain.h"
#include "forms/pfr/PfrCalc10a/NextPeriod.h"
#include "forms/pfr/common/CalcEditionEarly.h"
#include "framework/storage/LxIni.h"

#include <QPushButton>

namespace pfrcalc10a {

bool RunCalc(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  pfr::CalcRunPrepare(Host);
  TFormMain form(Host, static_cast<TLxIni &>(Record), Values);
  // The print and the file are the edition's next step.
  form.BitBtnPrint->setEnabled(false);
  form.BitBtnFile->setEnabled(false);
  form.Check = CheckReport;
  form.OnNextPeriod = [](TFormMain &F) { NextPeriodRun(F); };
  return form.CalcRun();
}

} // namespace pfrcalc10a
