// PersRecords6_10a: the pension fund's SZV-6-1 and SZV-6-2 records of the 2010 form, reporting
// years 2010 to 2012, in packs with the ADV-6-2 inventory. No document of this kind is
// converted by this plug-in (the 2013 records take it over by its code). It exports the
// pension record plug-ins' family: no templates folder, both kind change entries.
#include "forms/pfr-records/PersRecords6_10a/Plugin2010.h"

namespace persrecords6_10a {

namespace {

// The entry points' rules of the pension record plug-ins' project unit: Execute defines and
// enables its log first and logs the organisations module's loading and unloading; LogEnable
// and LogDisable write no line of their own; DllFirmSet keeps "Orgs08a.dll".
kit::THostEdition HostEdition2010(kit::THost &(*HostOf)()) {
  return pfrpacks::PacksHostEdition(
      Plugin2010(),
      {.VersionLine = kit::TVersionLine::None,
       .LogClosing = '~',
       .LogOwn = true,
       .Orgs = kit::TOrgsGeneration::Current,
       .DllFirmDefault = "Orgs08a.dll",
       .DllFirmKept = true,
       .OrgsLoadLogged = true,
       .ModulesBeforeOrgs = false,
       .RecordFile = "Rekv.LXB",
       .SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate, dvNumber}},
      HostOf);
}

} // namespace

kit::THost &Host() {
  static kit::THost host(HostEdition2010(Host));
  return host;
}

} // namespace persrecords6_10a

KIT_HOST_EXPORTS_NO_TEMPLATES(persrecords6_10a::Host());
