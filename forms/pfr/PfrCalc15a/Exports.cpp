// PfrCalc15a: the RSV-1 calculation of the 2015 form over the kit's host. It calls the current
// organisations catalogue whatever DllFirmSet names, binds the reference books and the address
// directory quietly, and converts documents of the 2014 and 2015 forms into each other.
#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc15a/HeadVar.h"
#include "forms/pfr/PfrCalc15a/KindChange.h"
#include "framework/storage/LxBUse.h"

namespace pfrcalc15a {

kit::THost &Host();

namespace {

// One converter over the plug-in's globals, made at its first use.
const TKindHooks &Hooks() {
  static const TKindHooks hooks = KindChangeHooks(Host().GlobalsAs<THeadVar>());
  return hooks;
}

kit::THostEdition Edition() {
  kit::THostEdition e;
  e.Version = "20170215";
  e.LogPrefix = "PfrCalc15a: ";
  e.VersionLine = kit::TVersionLine::Quoted;
  e.PrintFile = "RSV1.RTF";
  e.Modules = {kit::HostRefBooks10a(true, false), kit::HostAddrDir08a(true, false)};
  // The calculation is the one settings card "Основные" of Main.LXB.
  e.RecordMake = [] { return kit::SettingsRecordMake("Основные", {}); };
  e.GlobalsMake = [] { return std::make_unique<THeadVar>(); };
  e.ChangeList = [](const std::string &Kind, const std::string &Separator, std::string &List) {
    return Hooks().VeveChangePossible(Kind, Separator, List);
  };
  e.Change = [](const std::string &OldKind, const std::string &NewKind) {
    return Hooks().VeveChange(OldKind, NewKind);
  };
  return e;
}

} // namespace

kit::THost &Host() {
  static kit::THost host(Edition());
  return host;
}

} // namespace pfrcalc15a

KIT_HOST_EXPORTS(pfrcalc15a::Host());
