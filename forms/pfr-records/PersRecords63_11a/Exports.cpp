// PersRecords63_11a: the pension fund's SZV-6-3 records ("Сведения о сумме выплат и иных
// вознаграждений") of 2010 to 2012, month by month for each insured person, grouped in packs
// with the ADV-6-4 inventory. No document of this kind is converted into another, none into it.
#include "forms/pfr-records/PersRecords63_11a/Plugin63.h"

namespace persrecords63_11a {

// Execute defines and enables its log first and logs the organisations module's loading and
// unloading; LogEnable and LogDisable write no line of their own.
const kit::THostRules Rules = {.VersionLine = kit::TVersionLine::None,
                               .LogClosing = '~',
                               .LogOwn = true,
                               .Orgs = kit::TOrgsGeneration::Current,
                               .DllFirmDefault = "Orgs08a.dll",
                               .DllFirmKept = true,
                               .OrgsLoadLogged = true,
                               .ModulesBeforeOrgs = false,
                               .RecordFile = "Rekv.LXB",
                               .SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate, dvNumber}};

kit::THost &Host() {
  static kit::THost host(pfrpacks::PacksHostEdition(Plugin63(), Rules, Host));
  return host;
}

} // namespace persrecords63_11a

// No templates folder: the register skips the setter.
KIT_HOST_EXPORTS_NO_TEMPLATES(persrecords63_11a::Host());
