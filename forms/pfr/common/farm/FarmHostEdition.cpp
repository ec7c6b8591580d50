#include "forms/pfr/common/farm/FarmHostEdition.h"

#include "framework/output/HeadVar.h"
#include "framework/storage/LxBUse.h"

namespace pfrfarm {

kit::THostEdition FarmHostEdition(const std::string &Version, const std::string &LogPrefix) {
  kit::THostEdition e;
  e.Version = Version;
  e.LogPrefix = LogPrefix;
  e.VersionLine = kit::TVersionLine::Quoted;
  e.PrintFile = "RSV2.RTF";
  e.DllFirmDefault = "Orgs08a.dll";
  e.DllFirmKept = true;
  e.Modules = {kit::HostAddrDir08a(true, false)};
  e.ProductFolders = {"Main",  "People",     "TaxCard", "Mirv",
                      "Ordel", "Ordel/Data", "Mirvan",  "Mirvan/Data"};
  e.RecordMake = [] {
    return kit::SettingsRecordMake("Основные",
                                   {{"Ф_*", "Информация об отправителе"}, {"Д_*", "Документ"}});
  };
  e.GlobalsMake = [] { return std::make_unique<THeadVarFss>(); };
  return e;
}

} // namespace pfrfarm
