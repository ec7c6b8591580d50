// IncomeCert13a: the 2-NDFL certificates of the 2013 form over the kit's host. It is also the
// change module of the 2011 kind.
#include "forms/common/Host.h"
#include "forms/ndfl2/IncomeCert13a/Edition.h"

namespace incomecert13a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace incomecert13a

KIT_HOST_EXPORTS(incomecert13a::Host());
