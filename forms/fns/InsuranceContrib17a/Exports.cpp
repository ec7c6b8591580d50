// InsuranceContrib17a: the insurance contributions calculation of the 2017 form over the kit's
// host. It calls the current organisations catalogue whatever the register names and converts
// no other kind.
#include "forms/common/Host.h"
#include "forms/fns/InsuranceContrib17a/Edition.h"

namespace insurancecontrib17a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace insurancecontrib17a

KIT_HOST_EXPORTS_NO_CHANGE(insurancecontrib17a::Host());
