#include "forms/fns/IncomeCalc16a/Edition.h"

#include "forms/fns/IncomeCalc16a/FormD060.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBUse.h"

namespace incomecalc16a {

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e;
  e.Version = "20180208";
  e.LogPrefix = "IncomeCalc16a: ";
  e.VersionLine = kit::TVersionLine::Plain;
  e.DllFirmDefault = "Orgs08a.dll";
  e.DllFirmKept = true;
  // The payroll folders are looked up by the window (THeadVarIncome), never made: the window
  // opens without them and the import says what is missing.
  e.GlobalsMake = [] { return std::make_unique<THeadVarIncome>(); };
  e.RecordMake = RecordMake;
  // The correction number travels in the status slot; the number goes back as it came.
  e.SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate};
  e.Window = [HostOf](TLxBUse &Record, TDocValues &Values) {
    return RunWindow(HostOf(), Record, Values);
  };
  return e;
}

} // namespace incomecalc16a
