// MonthlyRecords17a: the pension fund's monthly SZV-M report, 2017 form, used for the months from
// April 2016 on. It exports the whole entry-point family, the templates folder and the kind
// change entries included.
#include "forms/common/Host.h"
#include "forms/pfr-records/common/szv/SzvMain.h"

namespace monthlyrecords17a {

kit::THost &Host() {
  static const pfrrecords::TSzvEdition table = {
      .Name = "MonthlyRecords17a",
      .Version = "20180620",
      .Caption = "ПФР СЗВ-М (2016) (Версия 2018.06.20)",
      .PrintFile = "SZVM.RTF",
      .Changes = {{"MonthlyRecords16a", "MonthlyRecords17a"},
                  {"MonthlyRecords17a", "MonthlyRecords16a"}},
      .Window = pfrrecords::SzvmWindowRun,
      .Rules = &pfrrecords::PersonRules2017,
      // " Версия=20180620" without quotes; Execute writes its own lines into the register's
      // log and none about the organisations module.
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
      // Loaded quietly and never called: the plug-in works without it.
      .AddrDirQuiet = true,
      .AddrDirAlarm = false};
  static kit::THost host(pfrrecords::SzvHostEdition(table, Host));
  return host;
}

} // namespace monthlyrecords17a

KIT_HOST_EXPORTS(monthlyrecords17a::Host());
