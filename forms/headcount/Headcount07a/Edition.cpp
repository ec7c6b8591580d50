/*
 * Builds the settings and hooks by which the kit's host runs the headcount return, with the record
 * and the window taken from FormMain.
 */
#include "forms/headcount/Headcount07a/Edition.h"

#include "forms/headcount/Headcount07a/FormMain.h"
#include "framework/storage/LxBUse.h"

namespace headcount07a {

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e{
      .Version = "20141217",
      .LogPrefix = "Headcount07a: ",
      .PrintFile = "Sred.rtf",
      .Rules = {.VersionLine = kit::TVersionLine::None,
                .LogClosing = '~',
                .LogOwn = true,
                .Orgs = kit::TOrgsGeneration::Current,
                .DllFirmDefault = "Orgs08a.dll",
                .DllFirmKept = true,
                .OrgsLoadLogged = true,
                .ModulesBeforeOrgs = false,
                .RecordFile = "Main.LXB",
                .SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate, dvNumber}},
  };
  // Nothing here reads the personnel and payroll data: they are looked up and logged only.
  e.ProductFolders = {"Ordel/Data", "Pomvar/Data"};
  e.RecordMake = RecordMake;
  // HostOf is kept and called only when the window opens: Host() passes itself here while its
  // static host is still being constructed, and a call inside Edition would re-enter that
  // initialisation.
  e.Window = [HostOf](TLxBUse &Record, TDocValues &Values) {
    return RunReport(HostOf(), Record, Values);
  };
  return e;
}

} // namespace headcount07a
