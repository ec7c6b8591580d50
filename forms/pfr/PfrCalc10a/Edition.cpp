#include "forms/pfr/PfrCalc10a/Edition.h"

#include "forms/pfr/PfrCalc10a/Run.h"
#include "forms/pfr/common/CalcEditionEarly.h"

namespace pfrcalc10a {

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  // The 2012 form's module converts these documents; this one converts none.
  kit::THostEdition e = pfr::CalcHostEditionEarly(HostOf, RunCalc, nullptr);
  e.Version = "20120404";
  e.LogPrefix = "PfrCalc10a: ";
  return e;
}

} // namespace pfrcalc10a
