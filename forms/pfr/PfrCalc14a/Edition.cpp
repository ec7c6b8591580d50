#include "forms/pfr/PfrCalc14a/Edition.h"

#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc14a/FormMain.h"
#include "forms/pfr/PfrCalc14a/KindChange.h"
#include "forms/pfr/PfrCalc14a/Run.h"
#include "forms/pfr/common/CalcHeadVar.h"
#include "forms/pfr/common/PfrRunLog.h"
#include "framework/storage/LxBUse.h"

#include <memory>

namespace pfrcalc14a {

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e{
      .Version = "20150710",
      .LogPrefix = "PfrCalc14a: ",
      .PrintFile = "RSV1.RTF",
      .Rules = {.VersionLine = kit::TVersionLine::TwoLines,
                .LogClosing = ':',
                .LogOwn = false,
                .Orgs = kit::TOrgsGeneration::Current,
                .DllFirmDefault = "Orgs08a.dll",
                .DllFirmKept = true,
                .OrgsLoadLogged = false,
                .ModulesBeforeOrgs = true,
                .RecordFile = "Main.LXB",
                .SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate, dvNumber}},
  };
  e.Modules = {kit::HostRefBooks10a(true, false), kit::HostAddrDir08a(true, false)};
  // The calculation is the one settings card "Основные" of Main.LXB.
  e.RecordMake = [] {
    return kit::SettingsRecordMake("Основные",
                                   {{"Ф_*", "Информация об отправителе"}, {"Д_*", "Документ"}});
  };
  e.GlobalsMake = [] { return std::make_unique<pfr::TCalcHeadVar>(); };
  e.Window = [HostOf](TLxBUse &Record, TDocValues &Values) {
    return RunCalc(HostOf(), Record, Values);
  };
  // The window logs the run's block; a main file that cannot be used is logged as a run too.
  pfr::PfrRunLogFramed(e, HostOf, CalcEdition().PeriodPadded);
  // One converter over the plug-in's globals, made at its first use.
  const auto hooks = [HostOf]() -> const TKindHooks & {
    static const TKindHooks h = KindChangeHooks(HostOf().GlobalsAs<pfr::TCalcHeadVar>());
    return h;
  };
  e.ChangeList = [hooks](const std::string &Kind, const std::string &Separator, std::string &List) {
    return hooks().VeveChangePossible(Kind, Separator, List);
  };
  e.Change = [hooks](const std::string &OldKind, const std::string &NewKind) {
    return hooks().VeveChange(OldKind, NewKind);
  };
  return e;
}

} // namespace pfrcalc14a
