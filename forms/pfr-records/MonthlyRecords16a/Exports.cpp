// MonthlyRecords16a: the 2016 edition of the SZV-M report: the 2017 plug-in under its own name,
// with the person validation of 2016. It exports the whole entry-point family, the templates
// folder and the kind change entries included.
#include "forms/common/Host.h"
#include "forms/pfr-records/common/szv/SzvMain.h"

namespace monthlyrecords16a {

kit::THost &Host() {
  static const pfrrecords::TSzvEdition table = {
      .Name = "MonthlyRecords16a",
      .Version = "20180620",
      .Caption = "ПФР СЗВ-М (2016) (Версия 2018.06.20)",
      .PrintFile = "SZVM.RTF",
      .Changes = {{"MonthlyRecords16a", "MonthlyRecords17a"},
                  {"MonthlyRecords17a", "MonthlyRecords16a"}},
      .Window = pfrrecords::SzvmWindowRun,
      .Rules = &pfrrecords::PersonRules2016,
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
  static kit::THost host(pfrrecords::SzvHostEdition(table, Host));
  return host;
}

} // namespace monthlyrecords16a

KIT_HOST_EXPORTS(monthlyrecords16a::Host());
