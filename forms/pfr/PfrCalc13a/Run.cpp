#include "forms/pfr/PfrCalc13a/Run.h"

#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc13a/Check.h"
#include "forms/pfr/PfrCalc13a/FormMain.h"
#include "forms/pfr/PfrCalc13a/MainXml.h"
#include "forms/pfr/PfrCalc13a/NextPeriod.h"
#include "forms/pfr/PfrCalc13a/Print.h"
#include "forms/pfr/common/CalcHeadVar.h"
#include "framework/storage/LxIni.h"
#include "platform/ui/UiApp.h"

namespace pfrcalc13a {

bool RunCalc(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  UiAppEnsure();
  pfr::TCalcHeadVar &head = Host.GlobalsAs<pfr::TCalcHeadVar>();
  head.CalcFileNamesSet();
  head.CalcSystemFileNamesSet();
  // The products' folders are only looked up; the imports say which one is missing.
  head.ProductFoldersSet();
  TFormMain form(Host, static_cast<TLxIni &>(Record), Values);
  form.Check = CheckReport;
  form.OnPrint = BitBtnPrintClick;
  form.OnNextPeriod = [](TFormMain &F) { NextPeriodRun(F); };
  form.OnFile = BitBtnFileClick;
  return form.CalcRun();
}

} // namespace pfrcalc13a
