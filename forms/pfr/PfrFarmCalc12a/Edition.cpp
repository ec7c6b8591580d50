/*
 * Builds the host settings of this form by handing FarmHostEdition its particular choices,
 * together with Edition12a and the function that returns the host.
 */
#include "forms/pfr/PfrFarmCalc12a/Edition.h"

#include "forms/common/Host.h"
#include "forms/pfr/PfrFarmCalc12a/Tables.h"
#include "forms/pfr/common/farm/FarmHostEdition.h"

namespace pfrfarmcalc12a {

// No kind change of its own: the 2015 form's module converts this form's documents.
kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  // HostOf is only passed on, never called here: Host() is still initialising its static from this
  // result, and a call would re-enter that initialisation.
  kit::THostEdition e = pfrfarm::FarmHostEdition(
      "20151119", "PfrFarmCalc12a: ",
      {.VersionLine = kit::TVersionLine::None,
       .LogClosing = '~',
       .LogOwn = false,
       .Orgs = kit::TOrgsGeneration::Current,
       .DllFirmDefault = "Orgs08a.dll",
       .DllFirmKept = true,
       .OrgsLoadLogged = false,
       .ModulesBeforeOrgs = true,
       .RecordFile = "Main.LXB",
       .SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate, dvNumber}},
      Edition12a, HostOf);
  return e;
}

} // namespace pfrfarmcalc12a
