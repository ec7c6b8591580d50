/*
 * Opens the calculation window over one document's card, gives it this form's check, print, file
 * and next-period handlers, then hands back the result of its run.
 */
#include "forms/pfr/PfrCalc10a/Run.h"

#include "forms/pfr/PfrCalc10a/Check.h"
#include "forms/pfr/PfrCalc10a/FormMain.h"
#include "forms/pfr/PfrCalc10a/MainXml.h"
#include "forms/pfr/PfrCalc10a/NextPeriod.h"
#include "forms/pfr/PfrCalc10a/Print.h"
#include "forms/pfr/common/CalcEditionEarly.h"
#include "framework/storage/LxIni.h"

namespace pfrcalc10a {

bool RunCalc(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  pfr::CalcRunPrepare(Host);
  // The cast is unchecked: Record has to be a TLxIni.
  TFormMain form(Host, static_cast<TLxIni &>(Record), Values);
  form.Check = CheckReport;
  form.OnPrint = BitBtnPrintClick;
  form.OnFile = BitBtnFileClick;
  form.OnNextPeriod = [](TFormMain &F) { NextPeriodRun(F); };
  return form.CalcRun();
}

} // namespace pfrcalc10a
