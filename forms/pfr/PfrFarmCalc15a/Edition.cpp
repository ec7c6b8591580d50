#include "forms/pfr/PfrFarmCalc15a/Edition.h"

#include "forms/common/Host.h"
#include "forms/pfr/PfrFarmCalc15a/KindChange.h"
#include "forms/pfr/PfrFarmCalc15a/Tables.h"
#include "forms/pfr/common/farm/FarmHostEdition.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxIni.h"
#include "platform/ui/UiApp.h"

namespace pfrfarmcalc15a {

bool RunCalc(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  UiAppEnsure();
  pfrfarm::TFarmMain form(Host, Edition15a(), static_cast<TLxIni &>(Record), Values);
  return form.RunReport();
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e = pfrfarm::FarmHostEdition("20170512", "PfrFarmCalc15a: ");
  e.Window = [HostOf](TLxBUse &Record, TDocValues &Values) {
    return RunCalc(HostOf(), Record, Values);
  };
  const TKindHooks hooks =
      KindHooks(KindChanges(), [HostOf] { return HostOf().Globals().FileMain; });
  e.ChangeList = hooks.VeveChangePossible;
  e.Change = hooks.VeveChange;
  return e;
}

} // namespace pfrfarmcalc15a
