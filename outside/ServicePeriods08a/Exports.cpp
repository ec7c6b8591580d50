// ServicePeriods08a: the periods module's entry points, each instance with its folders and the
// reporting period it was told.
#include "framework/modules/LxExport.h"
#include "outside/ServicePeriods08a/FormPeriod.h"
#include "outside/common/OutsideModule.h"

namespace {
// Clone picks the slot whose Period goes to the window. With no slot for it the && stops there, so
// the answer is false, no window opens and Bufs are not touched.
TLxBool PeriodCall(int32_t Clone, bool Simple,
                   const std::array<char *, serviceperiods::PeriodValueCount> &Bufs) {
  const outside::TCloneSlot *slot = outside::CloneActive(Clone);
  return LxBool(slot && serviceperiods::PeriodExecute(Simple, slot->Period, Bufs));
}
} // namespace

OUTSIDE_MODULE_EXPORTS("ServicePeriods08a: ")
OUTSIDE_PATH_SETTER(PathAppSet, PathApp)
OUTSIDE_PATH_SETTER(PathSystemSet, PathSystem)
OUTSIDE_PATH_SETTER(PathSysDllSet, PathSysDll)
OUTSIDE_PATH_SETTER(PeriodSet, Period)

LX_EXPORT TLxBool Execute(int32_t Clone, LX_PERIOD13_PARAMS(char *, Buf)) {
  // The full window, over the period last held in this instance's slot.
  return LxGuard(TLxBool(0), [&] { return PeriodCall(Clone, false, {LX_PERIOD13_LIST(Buf)}); });
}

LX_EXPORT TLxBool ExecuteSimple(int32_t Clone, LX_PERIOD13_PARAMS(char *, Buf)) {
  // Differs from Execute by the flag alone: the caller still passes all 13 buffers, hidden values
  // included.
  return LxGuard(TLxBool(0), [&] { return PeriodCall(Clone, true, {LX_PERIOD13_LIST(Buf)}); });
}
