/*
 * Fills the host table from literals and from two switches of CalcEdition(), RunLog and
 * PeriodPadded, so the host and the window take these from one place.
 */
#include "forms/pfr/PfrCalc10a/Edition.h"

#include "forms/pfr/PfrCalc10a/FormMain.h"
#include "forms/pfr/PfrCalc10a/Run.h"
#include "forms/pfr/common/CalcEditionEarly.h"

namespace pfrcalc10a {

// HostOf must not be called in here: Host() builds its static from this result.
kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  // The 2012 form's module converts these documents; this one converts none.
  return pfr::CalcHostEditionEarly(
      "20120404", "PfrCalc10a: ",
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
      HostOf, RunCalc, nullptr, CalcEdition().RunLog, CalcEdition().PeriodPadded);
}

} // namespace pfrcalc10a
