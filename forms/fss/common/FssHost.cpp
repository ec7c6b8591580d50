#include "forms/fss/common/FssHost.h"

#include "forms/common/Host.h"
#include "forms/fss/common/FssReport.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBUse.h"
#include "framework/storage/LxIni.h"
#include "platform/ui/UiApp.h"

namespace fss {

std::unique_ptr<TLxBUse> FssRecordMake() {
  return kit::SettingsRecordMake("Основные",
                                 {{"Ф_*", "Информация об отправителе"}, {"Д_*", "Документ"}});
}

bool FssReportRun(kit::THost &Host, const TFssEdition &Edition, TLxBUse &Record,
                  TDocValues &Values) {
  UiAppEnsure();
  TFssReport form(Host, Edition, static_cast<TLxIni &>(Record), Values);
  return form.RunReport();
}

kit::THostEdition FssHostEdition(const std::string &Version, const std::string &LogPrefix,
                                 kit::THost &(*HostOf)(), const TFssEdition &(*Report)(),
                                 const TKindTable &Changes) {
  kit::THostEdition e;
  e.Version = Version;
  e.LogPrefix = LogPrefix;
  e.VersionLine = kit::TVersionLine::Quoted;
  e.PrintFile = "FSS4.RTF";
  e.DllFirmDefault = "Orgs08a.dll";
  e.DllFirmKept = true;
  // The address directory is loaded quietly: the window works without address entry.
  e.Modules = {kit::HostAddrDir08a(true, false)};
  e.ProductFolders = {"Ordel/Data", "Vesk10/Data"};
  e.RecordMake = FssRecordMake;
  e.GlobalsMake = [] { return std::make_unique<THeadVarFss>(); };
  e.Window = [HostOf, Report](TLxBUse &Record, TDocValues &Values) {
    return FssReportRun(HostOf(), Report(), Record, Values);
  };
  const TKindHooks hooks = KindHooks(Changes, [HostOf] { return HostOf().Globals().FileMain; });
  e.ChangeList = hooks.VeveChangePossible;
  e.Change = hooks.VeveChange;
  return e;
}

kit::THostEdition FssHostEditionPayroll(const std::string &Version, const std::string &LogPrefix,
                                        kit::THost &(*HostOf)(), const TFssEdition &(*Report)(),
                                        const TKindTable &Changes) {
  kit::THostEdition e = FssHostEdition(Version, LogPrefix, HostOf, Report, Changes);
  e.VersionLine = kit::TVersionLine::None;
  e.ProductFolders.push_back("Mirvan/Data");
  return e;
}

} // namespace fss
