// PfrCalc15a: the RSV-1 calculation of the 2015 form over the kit's host. It calls the current
// organisations catalogue whatever DllFirmSet names, binds the reference books and the address
// directory quietly, runs the calculation window and converts documents of the 2014 and 2015
// forms into each other.
#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc15a/Edition.h"

namespace pfrcalc15a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace pfrcalc15a

KIT_HOST_EXPORTS(pfrcalc15a::Host());
