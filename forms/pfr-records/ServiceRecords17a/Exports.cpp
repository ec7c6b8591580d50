// ServiceRecords17a: the pension fund's yearly SZV-STAZH report with its ODV-1 statement, 2017
// form. It exports the whole entry-point family, the templates folder and the kind change
// entries included; it converts no kind, so both kind change entries answer false.
#include "forms/common/Host.h"
#include "forms/pfr-records/ServiceRecords17a/SzvsMain.h"

namespace servicerecords17a {

kit::THost &Host() {
  static const pfrrecords::TSzvEdition table = {
      .Name = "ServiceRecords17a",
      .Version = "20180214",
      .Caption = "ПФР СЗВ-СТАЖ (2017) (Версия 2018.02.14)",
      .PrintFile = "SZVS.RTF",
      .Changes = {},
      .Window = SzvsWindowRun,
      // The 2017 checks of the person; the editor has no INN.
      .Rules = &pfrrecords::PersonRules2017,
      // " Версия=20180214" without quotes; Execute's lines are those of the SZV-M plug-in.
      .Host = {.VersionLine = kit::TVersionLine::Plain,
               .LogClosing = '~',
               .LogOwn = false,
               .Orgs = kit::TOrgsGeneration::Current,
               .DllFirmDefault = "Orgs08a.dll",
               .DllFirmKept = true,
               .OrgsLoadLogged = false,
               .ModulesBeforeOrgs = true,
               .RecordFile = "Main.LXB",
               .SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate, dvNumber}},
      .AddrDirQuiet = true,
      .AddrDirAlarm = false};
  // The periods wrapper after the address directory, before the organisations module.
  static kit::THost host([] {
    kit::THostEdition e = pfrrecords::SzvHostEdition(table, Host);
    e.Modules.push_back(PeriodsModuleBound());
    return e;
  }());
  return host;
}

} // namespace servicerecords17a

KIT_HOST_EXPORTS(servicerecords17a::Host());
