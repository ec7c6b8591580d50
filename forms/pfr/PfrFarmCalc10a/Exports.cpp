// PfrFarmCalc10a: the RSV-2 calculation of farm heads for 2010 and 2011 over the kit's host. It
// calls the current organisations catalogue whatever DllFirmSet names, binds the address
// directory quietly and runs the calculation window; it converts no kind.
#include "forms/common/Host.h"
#include "forms/pfr/PfrFarmCalc10a/Edition.h"

namespace pfrfarmcalc10a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace pfrfarmcalc10a

KIT_HOST_EXPORTS_NO_CHANGE(pfrfarmcalc10a::Host());
