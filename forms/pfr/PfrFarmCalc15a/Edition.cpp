/*
 * Builds the entry points' table of this form: the shared farm edition with the form's own
 * settings, then the two kind-change hooks laid over it.
 */
#include "forms/pfr/PfrFarmCalc15a/Edition.h"

#include "forms/common/Host.h"
#include "forms/pfr/PfrFarmCalc15a/KindChange.h"
#include "forms/pfr/PfrFarmCalc15a/Tables.h"
#include "forms/pfr/common/farm/FarmHostEdition.h"
#include "framework/output/HeadVar.h"

namespace pfrfarmcalc15a {

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e = pfrfarm::FarmHostEdition(
      "20170512", "PfrFarmCalc15a: ",
      {.VersionLine = kit::TVersionLine::Quoted,
       .LogClosing = '~',
       .LogOwn = false,
       .Orgs = kit::TOrgsGeneration::Current,
       .DllFirmDefault = "Orgs08a.dll",
       .DllFirmKept = true,
       .OrgsLoadLogged = false,
       .ModulesBeforeOrgs = true,
       .RecordFile = "Main.LXB",
       .SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate, dvNumber}},
      Edition15a, HostOf);
  // HostOf is called inside the lambda and not here, because Edition runs while the static in Host
  // is still being constructed and a call now would re-enter that initialisation.
  const TKindHooks hooks =
      KindHooks(KindChanges(), [HostOf] { return HostOf().Globals().FileMain; });
  e.ChangeList = hooks.VeveChangePossible;
  e.Change = hooks.VeveChange;
  return e;
}

} // namespace pfrfarmcalc15a
