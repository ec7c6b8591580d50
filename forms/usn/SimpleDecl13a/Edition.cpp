/*
 * Describes this declaration to the kit's host: the log and organisation settings, the record's
 * line groups, the print routine and the editor to run. Exports.cpp builds its single host from
 * this row, and the editor is reached through a lambda that fetches the host at the time of the
 * call.
 */
#include "forms/usn/SimpleDecl13a/Edition.h"

#include "forms/common/Host.h"
#include "forms/fns/common/TaxHost.h"
#include "forms/usn/SimpleDecl13a/Editor13.h"
#include "forms/usn/common/UsnFamily.h"
#include "forms/usn/common/UsnHost.h"

namespace simpledecl13a {

TKindTable KindChanges() {
  using usn::UsnKindOnly;
  // Each target in a list has its own pair below; a new target needs both entries.
  return {.Lists = {{"SimpleDecl10a", {"SimpleDecl13a", "SimpleDecl09a"}},
                    {"SimpleDecl13a", {"SimpleDecl10a"}}},
          .Pairs = {UsnKindOnly("SimpleDecl10a", "SimpleDecl09a"),
                    UsnKindOnly("SimpleDecl10a", "SimpleDecl13a"),
                    UsnKindOnly("SimpleDecl13a", "SimpleDecl10a")}};
}

// HostOf must not be called while the row is built: the host's static is still being constructed
// from it then, and the call would enter that initialisation again.
kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  return fns::TaxHostRow(
      "20150120", "SimpleDecl13a (20150120): ",
      {.VersionLine = kit::TVersionLine::None,
       .LogClosing = '~',
       .LogOwn = false,
       .Orgs = kit::TOrgsGeneration::Current,
       .DllFirmDefault = "Orgs08a.dll",
       .DllFirmKept = true,
       .OrgsLoadLogged = false,
       .ModulesBeforeOrgs = false,
       .RecordFile = "Main.LXB",
       // The correction number travels in the status slot; the number goes back as it came.
       .SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate}},
      usn::UsnPrintFile,
      {{"Ф_*", "Информация об отправителе"},
       {"Д_*", "Описание декларации"},
       {"П1_*", "Показатели Раздела 1"},
       {"П2_*", "Показатели Раздела 2"}},
      [HostOf](TLxBUse &Record, TDocValues &Values) { return Run13(HostOf(), Record, Values); },
      KindChanges(), HostOf);
}

} // namespace simpledecl13a
