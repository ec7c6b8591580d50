#include "forms/pfr/PfrCalc14a/Run.h"

#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc14a/Check.h"
#include "forms/pfr/PfrCalc14a/FormMain.h"
#include "forms/pfr/PfrCalc14a/MainXml.h"
#include "forms/pfr/PfrCalc14a/NextPeriod.h"
#include "forms/pfr/PfrCalc14a/Print.h"
#include "forms/pfr/PfrCalc14a/Section6_14a.h"
#include "forms/pfr/common/CalcHeadVar.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/CalcLegacy.h"
#include "forms/pfr/common/section6/CalcRegisters.h"
#include "framework/storage/LxIni.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"

namespace pfrcalc14a {

bool RunCalc(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  UiAppEnsure();
  pfr::TCalcHeadVar &head = Host.GlobalsAs<pfr::TCalcHeadVar>();
  head.CalcFileNamesSet();
  head.CalcSystemFileNamesSet();
  // The products' folders are only looked up; the imports say which one is missing.
  head.ProductFoldersSet();
  pfr::TCalcModulesHold modulesHold(head);
  TFormMain form(Host, static_cast<TLxIni &>(Record), Values);
  form.setWindowTitle(CpToQt(CalcCaption));

  pfr::TCalcLegacy legacy(head, LegacyProgram, LegacyVersion);
  legacy.BaseLimit = pfr::PensionBaseLimit2014;
  legacy.TariffCheck = pfr::TariffOfCategoryCheck2014;
  TSection6_14a section6(legacy);
  pfr::TCalcRegisters registers(section6, legacy, head);
  form.Registers = registers.Registers();
  form.Check = CheckReport;
  form.OnNextPeriod = [](TFormMain &F) { NextPeriodRun(F); };
  form.OnFile = BitBtnFileClick;
  form.OnPrint = BitBtnPrintClick;
  return form.CalcRun();
}

} // namespace pfrcalc14a
