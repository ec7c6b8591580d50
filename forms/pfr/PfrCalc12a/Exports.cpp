// PfrCalc12a: the RSV-1 calculation of the 2012 form over the kit's host. It calls the current
// organisations catalogue whatever DllFirmSet names, binds the reference books and the address
// directory quietly, runs the calculation window and converts documents of the 2010 form.
#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc12a/Edition.h"

namespace pfrcalc12a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace pfrcalc12a

KIT_HOST_EXPORTS(pfrcalc12a::Host());
