#include "forms/pfr/PfrFarmCalc12a/Edition.h"

#include "forms/common/Host.h"
#include "forms/pfr/PfrFarmCalc12a/Tables.h"
#include "forms/pfr/common/farm/FarmHostEdition.h"

namespace pfrfarmcalc12a {

// No kind change of its own: the 2015 form's module converts this form's documents.
kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e =
      pfrfarm::FarmHostEdition("20151119", "PfrFarmCalc12a: ", Edition12a, HostOf);
  e.VersionLine = kit::TVersionLine::None;
  return e;
}

} // namespace pfrfarmcalc12a
