#include "forms/fss/FssCalc17b/Edition.h"

#include "forms/common/Host.h"
#include "forms/fss/FssCalc17b/FormMain.h"
#include "forms/fss/FssCalc17b/Tables.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBUse.h"

namespace fsscalc17b {

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e;
  e.Version = "20180405";
  e.LogPrefix = "FssCalc17b: ";
  e.VersionLine = kit::TVersionLine::Quoted;
  e.PrintFile = "FSS4.RTF";
  e.DllFirmDefault = "Orgs08a.dll";
  e.DllFirmKept = true;
  // The address directory is loaded quietly: the window works without address entry.
  e.Modules = {kit::HostAddrDir08a(true, false)};
  e.ProductFolders = {"Ordel/Data", "Vesk10/Data"};
  e.RecordMake = RecordMake;
  e.GlobalsMake = [] { return std::make_unique<THeadVarFss>(); };
  e.Window = [HostOf](TLxBUse &Record, TDocValues &Values) {
    return RunReport(HostOf(), Record, Values);
  };
  const TKindHooks hooks =
      KindHooks(KindChanges(), [HostOf] { return HostOf().Globals().FileMain; });
  e.ChangeList = hooks.VeveChangePossible;
  e.Change = hooks.VeveChange;
  return e;
}

} // namespace fsscalc17b
