// IncomeCert15a: the 2-NDFL certificates of the 2015 form over the kit's host. It is also the
// change module of the 2013 kind.
#include "forms/common/Host.h"
#include "forms/ndfl2/IncomeCert15a/Edition.h"

namespace incomecert15a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace incomecert15a

KIT_HOST_EXPORTS(incomecert15a::Host());
