// IncomeCert06a: the 2-NDFL certificates of the 2006 form over the kit's host; the 2010 module
// changes its documents' kind, it changes none itself.
#include "forms/common/Host.h"
#include "forms/ndfl2/IncomeCert06a/Edition.h"

namespace incomecert06a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace incomecert06a

KIT_HOST_EXPORTS_NO_CHANGE(incomecert06a::Host());
