// ServicePeriods07a: the older periods module's entry points, without an instance index. The
// window is that of ServicePeriods08a.
#include "framework/modules/LxExport.h"
#include "outside/ServicePeriods08a/FormPeriod.h"
#include "outside/common/OutsideModule.h"

namespace {
// Takes the slot OlderActive gives, as these entries carry no instance number. A null slot answers
// false before PeriodExecute is reached: no window opens and the caller's buffers stay untouched.
TLxBool PeriodCall(bool Simple, const std::array<char *, serviceperiods::PeriodValueCount> &Bufs) {
  const outside::TCloneSlot *slot = outside::OlderActive();
  return LxBool(slot && serviceperiods::PeriodExecute(Simple, slot->Period, Bufs));
}
} // namespace

OUTSIDE_OLDER_MODULE_EXPORTS("ServicePeriods07a: ")
OUTSIDE_OLDER_PATH_SETTER(PathApplicationSet, PathApp)
OUTSIDE_OLDER_PATH_SETTER(PathSystemSet, PathSystem)
OUTSIDE_OLDER_PATH_SETTER(PathSysDllSet, PathSysDll)
OUTSIDE_OLDER_PATH_SETTER(PeriodSet, Period)

LX_EXPORT TLxBool Execute(LX_PERIOD13_PARAMS(char *, Buf)) {
  // All 13 values are shown. The list fills the array by position, so its order must be that of
  // ValueRows.
  return LxGuard(TLxBool(0), [&] { return PeriodCall(false, {LX_PERIOD13_LIST(Buf)}); });
}

LX_EXPORT TLxBool ExecuteSimple(LX_PERIOD13_PARAMS(char *, Buf)) {
  // Simple: four values can be edited, the other nine are hidden.
  return LxGuard(TLxBool(0), [&] { return PeriodCall(true, {LX_PERIOD13_LIST(Buf)}); });
}
