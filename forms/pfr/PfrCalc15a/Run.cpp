/*
 * Assembles one run of the calculation window: globals and file paths first, then the form, then
 * the legacy, section 6 and register objects that serve it. The commands for the file, the check,
 * the print and the next period are plugged in as functions before CalcRun takes control, and its
 * result becomes the run's.
 */
#include "forms/pfr/PfrCalc15a/Run.h"

#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc15a/Check.h"
#include "forms/pfr/PfrCalc15a/FormMain.h"
#include "forms/pfr/PfrCalc15a/HeadVar.h"
#include "forms/pfr/PfrCalc15a/Legacy.h"
#include "forms/pfr/PfrCalc15a/MainXml.h"
#include "forms/pfr/PfrCalc15a/NextPeriod.h"
#include "forms/pfr/PfrCalc15a/Print.h"
#include "forms/pfr/PfrCalc15a/section6/Section6_15a.h"
#include "forms/pfr/common/legacy/Kard.h"
#include "forms/pfr/common/legacy/KardUse.h"
#include "forms/pfr/common/legacy/KardView.h"
#include "forms/pfr/common/section6/Register.h"
#include "forms/pfr/common/section6/RegisterUse.h"
#include "framework/modules/DllRefBooks10a.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"

namespace pfrcalc15a {

bool RunCalc(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  UiAppEnsure();
  THeadVar &head = Host.GlobalsAs<THeadVar>();
  head.CalcFileNamesSet();
  head.CalcSystemFileNamesSet();
  // The products' folders are only looked up; the imports say which one is missing (house
  // decision 4).
  head.ProductFoldersSet();
  pfr::TCalcModulesHold modulesHold(head, Host);
  // static_cast makes no test, so Record has to be a TLxIni underneath.
  TFormMain form(Host, static_cast<TLxIni &>(Record), Values);
  form.setWindowTitle(CpToQt(CalcCaption));

  // Section6 is built on legacy, and registers on both, so they are declared in this order and
  // destroyed in reverse after CalcRun has returned.
  TLegacy15a legacy(head);
  TSection6_15a section6(legacy);
  pfr::TCalcRegisters registers(section6, legacy, head);
  form.Registers = registers.Registers();
  form.OnFile = BitBtnFileClick;
  form.Check = CheckReport;
  form.OnPrint = BitBtnPrintClick;
  form.OnNextPeriod = [](TFormMain &F) { NextPeriodRun(F); };
  return form.CalcRun();
}

} // namespace pfrcalc15a
