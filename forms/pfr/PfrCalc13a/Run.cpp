/*
 * Opens the calculation window on the given record and values, and returns what its run returns;
 * the handlers are set first because the run starts on the last line.
 */
#include "forms/pfr/PfrCalc13a/Run.h"

#include "forms/pfr/PfrCalc13a/Check.h"
#include "forms/pfr/PfrCalc13a/FormMain.h"
#include "forms/pfr/PfrCalc13a/MainXml.h"
#include "forms/pfr/PfrCalc13a/NextPeriod.h"
#include "forms/pfr/PfrCalc13a/Print.h"
#include "forms/pfr/common/CalcEditionEarly.h"
#include "framework/storage/LxIni.h"

namespace pfrcalc13a {

bool RunCalc(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  pfr::CalcRunPrepare(Host);
  // The cast is unchecked: Record must really be a TLxIni.
  TFormMain form(Host, static_cast<TLxIni &>(Record), Values);
  form.Check = CheckReport;
  form.OnPrint = BitBtnPrintClick;
  form.OnNextPeriod = [](TFormMain &F) { NextPeriodRun(F); };
  form.OnFile = BitBtnFileClick;
  return form.CalcRun();
}

} // namespace pfrcalc13a
