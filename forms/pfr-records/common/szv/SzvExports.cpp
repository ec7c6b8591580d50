/*
 * Turns a plug-in's edition table into the host edition the kit runs: plain values are passed on,
 * and the record, the globals, the window and the framed run become callbacks the host calls
 * later.
 */
#include "forms/pfr-records/common/szv/SzvExports.h"

#include "forms/common/Host.h"
#include "forms/pfr-records/common/szv/SzvGlobals.h"
#include "forms/pfr-records/common/szv/SzvMainForm.h"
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
  kit::THostEdition e{.Version = Edition.Version,
                      .LogPrefix = Edition.Name + ": ",
                      .PrintFile = Edition.PrintFile,
                      .Rules = Edition.Host};
  e.Modules = {kit::HostAddrDir08a(Edition.AddrDirQuiet, Edition.AddrDirAlarm)};
  e.RecordMake = RecordMake;
  // A copy of its own, so the globals callback does not depend on the table.
  const std::string print = Edition.PrintFile;
  e.GlobalsMake = [print] { return SzvGlobalsMake(print); };
  // The window callback keeps a pointer to the table, which must therefore outlive the host
  // edition.
  const TSzvEdition *edition = &Edition;
  e.Window = [edition, Host](TLxBUse &Record, TDocValues &Values) {
    // Without a window function the answer is false, the same as a document not saved. Host is
    // called here, when a window is wanted, not while the edition is being built.
    return edition->Window && edition->Window(Host(), Record, Values, *edition);
  };
  e.Framed = [Host](TDocValues &Values, const kit::THostRun &Run) {
    return SzvReportFramed(Host(), Values, Run);
  };
  kit::HostChangesSet(e, Edition.Changes);
  return e;
}

} // namespace pfrrecords
