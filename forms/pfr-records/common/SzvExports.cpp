/*
 * Turns an edition's table into the host edition that the host runs: plain values are copied over,
 * and behaviour is handed in as lambdas. The lambdas for the globals and the kind changes own
 * copies of what they use. The window's lambda keeps only a pointer to the edition, so that table
 * must outlive the result.
 */
#include "forms/pfr-records/common/SzvExports.h"

#include "forms/common/Host.h"
#include "forms/pfr-records/common/SzvGlobals.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"

namespace pfrrecords {

namespace {

std::unique_ptr<TLxBUse> RecordMake() {
  auto ini = std::make_unique<TLxIni>();
  ini->CardCode = "Основные";
  ini->OnFieldsDefine = [](TLxIni &, TLxBase &Record) {
    Record.FieldSet("Ф_*", "Информация об отправителе");
    Record.FieldSet("Д_*", "Документ");
  };
  return ini;
}

} // namespace

kit::THostEdition SzvHostEdition(const TSzvEdition &Edition, kit::THost &(*Host)()) {
  kit::THostEdition e;
  e.Version = Edition.Version;
  e.LogPrefix = Edition.Name + ": ";
  e.VersionLine = kit::TVersionLine::Plain;
  e.PrintFile = Edition.PrintFile;
  e.DllFirmDefault = "Orgs08a.dll";
  e.DllFirmKept = true;
  // Loaded quietly and never called: the plug-in works without it.
  e.Modules = {kit::HostAddrDir08a(true, false)};
  e.RecordMake = RecordMake;
  e.SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate, dvNumber};
  const std::string print = Edition.PrintFile;
  e.GlobalsMake = [print] { return SzvGlobalsMake(print); };
  const TSzvEdition *edition = &Edition;
  // An edition with no window function answers false before Host is called.
  e.Window = [edition, Host](TLxBUse &Record, TDocValues &Values) {
    return edition->Window && edition->Window(Host(), Record, Values, *edition);
  };
  const auto changes = Edition.Changes;
  // With the changes {A, B} and {A, C} and the separator ";", kind A gives "B;C". A kind with no
  // change answers false and leaves List as it was.
  e.ChangeList = [changes](const std::string &Kind, const std::string &Separator,
                           std::string &List) {
    std::string list;
    for (const auto &[from, to] : changes)
      if (from == Kind)
        list += (list.empty() ? "" : Separator) + to;
    if (list.empty())
      return false;
    List = list;
    return true;
  };
  e.Change = [changes](const std::string &OldKind, const std::string &NewKind) {
    for (const auto &[from, to] : changes)
      if (from == OldKind && to == NewKind)
        return true;
    return false;
  };
  // Runs last, so an edition can replace whatever was set above.
  if (Edition.Extra)
    Edition.Extra(e);
  return e;
}

} // namespace pfrrecords
