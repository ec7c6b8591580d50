/*
 * Assembles the settings a farm calculation's entry point hands to the host, with callbacks that
 * make the record, the globals and the window when called.
 */
#include "forms/pfr/common/farm/FarmHostEdition.h"

#include "forms/pfr/common/farm/FarmMain.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBUse.h"
#include "framework/storage/LxIni.h"
#include "platform/ui/UiApp.h"

namespace pfrfarm {

kit::THostEdition FarmHostEdition(const std::string &Version, const std::string &LogPrefix,
                                  const kit::THostRules &Rules, const TFarmEdition &(*Window)(),
                                  kit::THost &(*HostOf)()) {
  kit::THostEdition e{
      .Version = Version, .LogPrefix = LogPrefix, .PrintFile = "RSV2.RTF", .Rules = Rules};
  // Both functions are needed for a window; with either missing, e.Window stays unset. They are
  // called at each opening, not here.
  if (Window && HostOf)
    e.Window = [Window, HostOf](TLxBUse &Record, TDocValues &Values) {
      // Qt needs its application object before a widget is constructed.
      UiAppEnsure();
      // The cast is unchecked: the record passed in must really be a TLxIni.
      TFarmMain form(HostOf(), Window(), static_cast<TLxIni &>(Record), Values);
      return form.RunReport();
    };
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
