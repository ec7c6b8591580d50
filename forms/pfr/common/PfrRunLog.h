#pragma once
// The log block of a calculation's run, the organisation named by its card: under "Отчет..."
// the document as it was opened, followed by the run's folders; under "Отчет закрыт" the
// document as it is now.
#include "forms/common/HostEdition.h"

#include <string>

namespace kit {
class THost;
}

namespace pfr {

void PfrRunLog(kit::THost &Host, const std::string &Ref, const std::string &Code,
               const TDocValues &Values, bool Closed);
// Edition's window logs the run's block itself; where the window never opens (a main file that
// cannot be used), its frame logs the block, opened and closed, in its place, with the period
// in two digits where the window takes it so (TCalcSwitches::PeriodPadded).
void PfrRunLogFramed(kit::THostEdition &Edition, kit::THost &(*HostOf)(), bool PeriodPadded);

} // namespace pfr
