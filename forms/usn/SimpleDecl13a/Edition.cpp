#include "forms/usn/SimpleDecl13a/Edition.h"

#include "forms/common/Host.h"
#include "forms/usn/SimpleDecl13a/Editor13.h"
#include "forms/usn/common/UsnFamily.h"
#include "forms/usn/common/UsnHost.h"
#include "framework/storage/D060Use.h"

namespace simpledecl13a {

TKindTable KindChanges() {
  using usn::UsnKindOnly;
  return {.Lists = {{"SimpleDecl10a", {"SimpleDecl13a", "SimpleDecl09a"}},
                    {"SimpleDecl13a", {"SimpleDecl10a"}}},
          .Pairs = {UsnKindOnly("SimpleDecl10a", "SimpleDecl09a"),
                    UsnKindOnly("SimpleDecl10a", "SimpleDecl13a"),
                    UsnKindOnly("SimpleDecl13a", "SimpleDecl10a")}};
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e;
  e.Version = "20150120";
  e.LogPrefix = "SimpleDecl13a (20150120): ";
  e.VersionLine = kit::TVersionLine::None;
  e.PrintFile = usn::UsnPrintFile;
  e.DllFirmDefault = "Orgs08a.dll";
  e.DllFirmKept = true;
  e.RecordMake = [] {
    return std::make_unique<TD060Use>(TD060Dictionary{{"Ф_*", "Информация об отправителе"},
                                                      {"Д_*", "Описание декларации"},
                                                      {"П1_*", "Показатели Раздела 1"},
                                                      {"П2_*", "Показатели Раздела 2"}});
  };
  e.SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate};
  e.Window = [HostOf](TLxBUse &Record, TDocValues &Values) {
    return Run13(HostOf(), Record, Values);
  };
  const TKindHooks hooks =
      KindHooks(KindChanges(), [HostOf] { return HostOf().Globals().FileMain; });
  e.ChangeList = hooks.VeveChangePossible;
  e.Change = hooks.VeveChange;
  return e;
}

} // namespace simpledecl13a
