// IncomeCert17a: the 2-NDFL certificates of the 2017 form over the kit's host. It is also the
// change module of the 2015 and 2017 kinds.
#include "forms/common/Host.h"
#include "forms/ndfl2/IncomeCert17a/Edition.h"

namespace incomecert17a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace incomecert17a

KIT_HOST_EXPORTS(incomecert17a::Host());
