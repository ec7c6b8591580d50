// PfrCalc10a: the RSV-1 calculation of the 2010 form over the kit's host. It binds the
// reference books and the address directory quietly and runs the calculation window; it
// changes no kind (the 2012 form's module converts its documents).
#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc10a/Edition.h"

namespace pfrcalc10a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace pfrcalc10a

KIT_HOST_EXPORTS_NO_CHANGE(pfrcalc10a::Host());
