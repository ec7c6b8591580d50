#include "forms/usn/SimpleDecl05b/Edition.h"

#include "forms/fns/common/TaxHost.h"
#include "forms/usn/SimpleDecl05b/FormD051.h"
#include "forms/usn/common/UsnFamily.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/D060Use.h"

namespace simpledecl05b {

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  // The organisation, period, status, date and number go back; the year never does. No kind
  // changes into or out of the 2005 form.
  kit::THostEdition e = fns::TaxHostRowOlder(
      "20080903", "SimpleDecl05b: ",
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
      usn::UsnPrintFile, [] { return std::make_unique<THeadVarDecl>(); },
      [HostOf](TLxBUse &Record, TDocValues &Values) { return D051Run(HostOf(), Record, Values); },
      {}, HostOf);
  // Its own third family, and no recalculation flag.
  e.RecordMake = [] {
    return std::make_unique<TD060Use>(TD060Dictionary{{"Ф_*", "Информация об отправителе"},
                                                      {"Д_*", "Описание декларации"},
                                                      {"П1_*", "Показатели Раздела 1"},
                                                      {"П2_*", "Показатели Раздела 2"},
                                                      {"П3_*", "Показатели Раздела 2.1"}});
  };
  return e;
}

} // namespace simpledecl05b
