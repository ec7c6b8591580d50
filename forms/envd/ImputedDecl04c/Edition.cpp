/*
 * Describes this declaration to the kit's host: its settings, the document values handed back, and
 * the callbacks that make the variables, the record and the window run.
 */
#include "forms/envd/ImputedDecl04c/Edition.h"

#include "forms/envd/ImputedDecl04c/FormD043.h"
#include "forms/fns/common/TaxHost.h"
#include "framework/output/HeadVar.h"

namespace imputeddecl04c {

const TD060Dictionary Dictionary = {
    {"Ф_*", "Информация об отправителе"}, {"Д_*", "Описание декларации"},
    {"П1_*", "Показатели Раздела 1"},     {"П2_*", "Показатели Раздела 2"},
    {"П21_*", "Показатели Раздела 2.1"},  {"П3_*", "Показатели Раздела 3"}};

// HostOf is called inside the window callback, not here. Host() passes itself while its static
// host is still being built from this result, so a call at this point would re-enter that
// initialisation.
kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  // The organisation, period, status, date and number go back; the year never does.
  kit::THostEdition e = fns::TaxHostRowOlder(
      "20080903", "ImputedDecl04c: ",
      {.VersionLine = kit::TVersionLine::None,
       .LogClosing = '~',
       .LogOwn = false,
       .Orgs = kit::TOrgsGeneration::Older,
       .DllFirmDefault = "Orgs07a.dll",
       .DllFirmKept = false,
       .OrgsLoadLogged = false,
       .ModulesBeforeOrgs = false,
       .RecordFile = "Main.LXB",
       .SlotsBack = {dvFirm, dvPeriod, dvStatus, dvDate, dvNumber}},
      "USN.rtf", [] { return std::make_unique<THeadVarDecl>(); },
      [HostOf](TLxBUse &Record, TDocValues &Values) { return D043Run(HostOf(), Record, Values); },
      {}, HostOf);
  // D043Run casts the record it receives to TD060Use, so the type made here must stay that one or
  // derive from it.
  e.RecordMake = [] { return std::make_unique<TD060Use>(Dictionary); };
  return e;
}

} // namespace imputeddecl04c
