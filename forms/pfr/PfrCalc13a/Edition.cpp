#include "forms/pfr/PfrCalc13a/Edition.h"

#include "forms/pfr/PfrCalc13a/KindChange.h"
#include "forms/pfr/PfrCalc13a/Run.h"
#include "forms/pfr/common/CalcEditionEarly.h"

namespace pfrcalc13a {

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e = pfr::CalcHostEditionEarly(HostOf, RunCalc, KindChangeHooks);
  e.Version = "20140331";
  e.LogPrefix = "PfrCalc13a: ";
  return e;
}

} // namespace pfrcalc13a
