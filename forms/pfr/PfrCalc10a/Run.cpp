#include "forms/pfr/PfrCalc10a/Run.h"

#include "forms/pfr/PfrCalc10a/Check.h"
#include "forms/pfr/PfrCalc10a/FormMain.h"
#include "forms/pfr/PfrCalc10a/MainXml.h"
#include "forms/pfr/PfrCalc10a/NextPeriod.h"
#include "forms/pfr/common/CalcEditionEarly.h"
#include "framework/storage/LxIni.h"

#include <QPushButton>

namespace pfrcalc10a {

bool RunCalc(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  pfr::CalcRunPrepare(Host);
  TFormMain form(Host, static_cast<TLxIni &>(Record), Values);
  // The print is the edition's next step.
  form.BitBtnPrint->setEnabled(false);
  form.Check = CheckReport;
  form.OnFile = BitBtnFileClick;
  form.OnNextPeriod = [](TFormMain &F) { NextPeriodRun(F); };
  return form.CalcRun();
}

} // namespace pfrcalc10a
