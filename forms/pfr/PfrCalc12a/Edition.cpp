/*
 * Fills the table the module's host is made from, joining the shared early-edition entries to this
 * form's run and kind-change hooks.
 */
#include "forms/pfr/PfrCalc12a/Edition.h"

#include "forms/pfr/PfrCalc12a/FormMain.h"
#include "forms/pfr/PfrCalc12a/KindChange.h"
#include "forms/pfr/PfrCalc12a/Run.h"
#include "forms/pfr/common/CalcEditionEarly.h"

namespace pfrcalc12a {

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  // HostOf is passed on uncalled: the host is a static still being built from this table, and
  // calling it here would re-enter that initialisation. RunLog and PeriodPadded come from
  // CalcEdition(), so window and host agree.
  return pfr::CalcHostEditionEarly(
      "20130329", "PfrCalc12a: ",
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

} // namespace pfrcalc12a
