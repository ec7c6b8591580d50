// PfrFarmCalc12a: the RSV-2 calculation of farm heads for 2012 to 2014 over the kit's host. It
// calls the current organisations catalogue whatever DllFirmSet names, binds the address
// directory quietly and runs the calculation window; it converts no kind.
#include "forms/common/Host.h"
#include "forms/pfr/PfrFarmCalc12a/Edition.h"

namespace pfrfarmcalc12a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace pfrfarmcalc12a

KIT_HOST_EXPORTS_NO_CHANGE(pfrfarmcalc12a::Host());
