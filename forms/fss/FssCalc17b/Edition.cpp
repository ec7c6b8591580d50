/*
 * Builds the row that describes this edition to the kit's host: the family's common row takes the
 * edition's settings, its window table and its kind changes, and the log block is added last.
 */
#include "forms/fss/FssCalc17b/Edition.h"

#include "forms/common/Host.h"
#include "forms/fss/FssCalc17b/FormMain.h"
#include "forms/fss/FssCalc17b/Tables.h"
#include "forms/fss/common/FssHost.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBUse.h"

namespace fsscalc17b {

// HostOf is only handed on here, never called: Host() initialises its static from this function's
// result, so a call at this point would re-enter that unfinished initialisation.
kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e =
      fss::FssHostEdition("20180405", "FssCalc17b: ",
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
                          HostOf, ReportEdition, KindChanges(),
                          // The reference and address file names too.
                          fss::TRunFileNames::WithSystemAndAddress);
  fss::FssHostLogBlockAdd(e, HostOf);
  return e;
}

} // namespace fsscalc17b
