// PfrFarmCalc15a: the RSV-2 calculation of farm heads for 2015 and 2016 over the kit's host. It
// calls the current organisations catalogue whatever DllFirmSet names, binds the address
// directory quietly, runs the calculation window and converts documents of the 2012 and 2015
// RSV-2 kinds into each other.
#include "forms/common/Host.h"
#include "forms/pfr/PfrFarmCalc15a/Edition.h"

namespace pfrfarmcalc15a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace pfrfarmcalc15a

KIT_HOST_EXPORTS(pfrfarmcalc15a::Host());
