/*
 * Opens the calculation window on a record, wires in this form's check, print, next period and
 * file actions, and returns the run's result.
 */
#include "forms/pfr/PfrCalc12a/Run.h"

#include "forms/pfr/PfrCalc12a/Check.h"
#include "forms/pfr/PfrCalc12a/FormMain.h"
#include "forms/pfr/PfrCalc12a/MainXml.h"
#include "forms/pfr/PfrCalc12a/NextPeriod.h"
#include "forms/pfr/PfrCalc12a/Print.h"
#include "forms/pfr/common/CalcEditionEarly.h"
#include "framework/storage/LxIni.h"

namespace pfrcalc12a {

bool RunCalc(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  pfr::CalcRunPrepare(Host);
  // The cast is unchecked: the caller must pass a record that really is a TLxIni.
  TFormMain form(Host, static_cast<TLxIni &>(Record), Values);
  form.Check = CheckReport;
  form.OnPrint = BitBtnPrintClick;
  form.OnNextPeriod = [](TFormMain &F) { NextPeriodRun(F); };
  form.OnFile = BitBtnFileClick;
  return form.CalcRun();
}

} // namespace pfrcalc12a
