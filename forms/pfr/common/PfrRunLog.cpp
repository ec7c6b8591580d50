/*
 * Writes the log block of a calculation's run, and can wrap a host edition so that the block
 * appears even when its window does not open. The wrapped window and the frame around it share one
 * flag: the frame clears it, runs the window, and logs the block itself if the flag is still
 * clear.
 */
#include "forms/pfr/common/PfrRunLog.h"

#include "forms/common/Host.h"
#include "forms/pfr/common/PfrCodes.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxLog.h"

#include <memory>

namespace pfr {

// The name stays empty when the host has no organisations module. The folders are logged only for
// the opening block.
void PfrRunLog(kit::THost &Host, const std::string &Ref, const std::string &Code,
               const TDocValues &Values, bool Closed) {
  std::string name;
  if (TDllOrgs08a *orgs = Host.Orgs08a())
    orgs->FindFirmNameOfCard(Code, name);
  kit::DocValuesLog(Closed ? "Отчет закрыт" : "Отчет...", Ref, Code, Values, &name, 0);
  if (Closed)
    return;
  const THeadVar &g = Host.Globals();
  const std::pair<const char *, const std::string *> paths[] = {
      {"PathApplication=", &g.PathApplication},
      {"PathSystem=", &g.PathSystem},
      {"PathARus=", &g.PathARus},
      {"PathJob=", &g.PathJob}};
  for (const auto &[line, path] : paths)
    LogWrite(1, line + *path);
  // The pointer form of dynamic_cast gives null for globals of another type, so the product
  // folders are then left out.
  if (const auto *fss = dynamic_cast<const THeadVarFss *>(&g)) {
    const std::pair<const char *, const std::string *> products[] = {
        {"PathLxsoft=", &fss->PathProducts},   {"PathMirvMain=", &fss->PathMain},
        {"PathMirvPeople=", &fss->PathPeople}, {"PathMirvTaxcard=", &fss->PathTaxCard},
        {"PathOrdel=", &fss->PathOrdel},       {"PathOrdelData=", &fss->PathOrdelData}};
    for (const auto &[line, path] : products)
      LogWrite(1, line + *path);
  }
}

// Both lambdas outlive this call, so the flag is held by shared_ptr; a reference to a local would
// dangle. An earlier Window is kept and called, while an earlier Framed is replaced.
void PfrRunLogFramed(kit::THostEdition &Edition, kit::THost &(*HostOf)(), bool PeriodPadded) {
  const auto opened = std::make_shared<bool>(false);
  Edition.Window = [Window = std::move(Edition.Window), opened](TLxBUse &Record,
                                                                TDocValues &Values) {
    *opened = true;
    return Window(Record, Values);
  };
  Edition.Framed = [HostOf, opened, PeriodPadded](TDocValues &Values, const kit::THostRun &Window) {
    *opened = false;
    const bool saved = Window(Values);
    if (!*opened) {
      // A copy, so that padding the period does not alter the caller's document.
      TDocValues logged = Values;
      if (PeriodPadded)
        logged[dvPeriod] = CodeTwoDigits(logged[dvPeriod]);
      for (const bool closed : {false, true})
        PfrRunLog(HostOf(), logged[dvFirm], HostOf().Globals().FirmCode, logged, closed);
    }
    return saved;
  };
}

} // namespace pfr
