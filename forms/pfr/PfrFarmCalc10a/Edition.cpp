#include "forms/pfr/PfrFarmCalc10a/Edition.h"

#include "forms/common/Host.h"
#include "forms/pfr/PfrFarmCalc10a/Tables.h"
#include "forms/pfr/common/farm/FarmHostEdition.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "framework/storage/LxIni.h"
#include "platform/ui/UiApp.h"

namespace pfrfarmcalc10a {

bool RunCalc(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  UiAppEnsure();
  pfrfarm::TFarmMain form(Host, Edition10a(), static_cast<TLxIni &>(Record), Values);
  return form.RunReport();
}

// No kind change: no newer module converts this form's documents.
kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e = pfrfarm::FarmHostEdition("20130402", "PfrFarmCalc10a: ");
  e.VersionLine = kit::TVersionLine::None;
  e.PrintFile = "FSS4.RTF";
  e.Window = [HostOf](TLxBUse &Record, TDocValues &Values) {
    return RunCalc(HostOf(), Record, Values);
  };
  return e;
}

} // namespace pfrfarmcalc10a
