/*
 * Fills in the farm forms' shared host settings for this form through FarmHostEdition, then names
 * the print file; the static host in Exports.cpp is constructed from the result.
 */
#include "forms/pfr/PfrFarmCalc10a/Edition.h"

#include "forms/common/Host.h"
#include "forms/pfr/PfrFarmCalc10a/Tables.h"
#include "forms/pfr/common/farm/FarmHostEdition.h"

namespace pfrfarmcalc10a {

// No kind change: no newer module converts this form's documents.
kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  // HostOf is passed on and not called here: a call would re-enter the initialisation of the
  // static host being built from this record.
  kit::THostEdition e = pfrfarm::FarmHostEdition(
      "20130402", "PfrFarmCalc10a: ",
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
      Edition10a, HostOf);
  e.PrintFile = "FSS4.RTF";
  return e;
}

} // namespace pfrfarmcalc10a
