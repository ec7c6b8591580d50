/*
 * Joins this form's host settings with its calculation run and kind change hooks; the run log and
 * period padding come from CalcEdition, so window and host agree.
 */
#include "forms/pfr/PfrCalc13a/Edition.h"

#include "forms/pfr/PfrCalc13a/FormMain.h"
#include "forms/pfr/PfrCalc13a/KindChange.h"
#include "forms/pfr/PfrCalc13a/Run.h"
#include "forms/pfr/common/CalcEditionEarly.h"

namespace pfrcalc13a {

// HostOf is passed on uncalled: Host() builds its static from this result, and calling it here
// would re-enter that unfinished initialisation.
kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  return pfr::CalcHostEditionEarly(
      "20140331", "PfrCalc13a: ",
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
      HostOf, RunCalc, KindChangeHooks, CalcEdition().RunLog, CalcEdition().PeriodPadded);
}

} // namespace pfrcalc13a
