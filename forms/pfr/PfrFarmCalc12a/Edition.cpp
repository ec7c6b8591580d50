#include "forms/pfr/PfrFarmCalc12a/Edition.h"

#include "forms/common/Host.h"
#include "forms/pfr/PfrFarmCalc12a/Tables.h"
#include "forms/pfr/common/farm/FarmHostEdition.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "framework/storage/LxIni.h"
#include "platform/ui/UiApp.h"

namespace pfrfarmcalc12a {

bool RunCalc(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  UiAppEnsure();
  pfrfarm::TFarmMain form(Host, Edition12a(), static_cast<TLxIni &>(Record), Values);
  return form.RunReport();
}

// No kind change of its own: the 2015 form's module converts this form's documents.
kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e = pfrfarm::FarmHostEdition("20151119", "PfrFarmCalc12a: ");
  e.VersionLine = kit::TVersionLine::None;
  e.Window = [HostOf](TLxBUse &Record, TDocValues &Values) {
    return RunCalc(HostOf(), Record, Values);
  };
  return e;
}

} // namespace pfrfarmcalc12a
