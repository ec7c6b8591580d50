#include "forms/pfr/PfrCalc12a/Edition.h"

#include "forms/pfr/PfrCalc12a/KindChange.h"
#include "forms/pfr/PfrCalc12a/Run.h"
#include "forms/pfr/common/CalcEditionEarly.h"

namespace pfrcalc12a {

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e = pfr::CalcHostEditionEarly(HostOf, RunCalc, KindChangeHooks);
  e.Version = "20130329";
  e.LogPrefix = "PfrCalc12a: ";
  return e;
}

} // namespace pfrcalc12a
