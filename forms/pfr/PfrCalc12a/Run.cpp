#include "forms/pfr/PfrCalc12a/Run.h"

#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc12a/Check.h"
#include "forms/pfr/PfrCalc12a/FormMain.h"
#include "forms/pfr/PfrCalc12a/NextPeriod.h"
#include "forms/pfr/common/CalcHeadVar.h"
#include "framework/storage/LxIni.h"
#include "platform/ui/UiApp.h"

namespace pfrcalc12a {

bool RunCalc(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  UiAppEnsure();
  pfr::TCalcHeadVar &head = Host.GlobalsAs<pfr::TCalcHeadVar>();
  head.CalcFileNamesSet();
  head.CalcSystemFileNamesSet();
  // The products' folders are only looked up; the imports say which one is missing.
  head.ProductFoldersSet();
  TFormMain form(Host, static_cast<TLxIni &>(Record), Values);
  // The print and the file are the edition's next step.
  form.BitBtnPrint->setEnabled(false);
  form.BitBtnFile->setEnabled(false);
  form.Check = CheckReport;
  form.OnNextPeriod = [](TFormMain &F) { NextPeriodRun(F); };
  return form.CalcRun();
}

} // namespace pfrcalc12a
