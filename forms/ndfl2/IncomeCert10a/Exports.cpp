// IncomeCert10a: the 2-NDFL certificates of the 2010 form over the kit's host. It is also the
// change module of the 2006 kind.
#include "forms/common/Host.h"
#include "forms/ndfl2/IncomeCert10a/Edition.h"

namespace incomecert10a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace incomecert10a

KIT_HOST_EXPORTS(incomecert10a::Host());
