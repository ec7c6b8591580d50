// IncomeCert11a: the 2-NDFL certificates of the 2011 form over the kit's host. It is also the
// change module of the 2010 kind.
#include "forms/common/Host.h"
#include "forms/ndfl2/IncomeCert11a/Edition.h"

namespace incomecert11a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace incomecert11a

KIT_HOST_EXPORTS(incomecert11a::Host());
