// PfrCalc13a: the RSV-1 calculation of the 2013 form over the kit's host. It calls the current
// organisations catalogue whatever DllFirmSet names, binds the reference books and the address
// directory quietly, runs the calculation window and converts documents of the 2012 form.
#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc13a/Edition.h"

namespace pfrcalc13a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace pfrcalc13a

KIT_HOST_EXPORTS(pfrcalc13a::Host());
