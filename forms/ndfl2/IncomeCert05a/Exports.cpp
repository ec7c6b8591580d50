// IncomeCert05a: the 2-NDFL certificates of the 2005 form over the kit's host, with the older
// organisations module; it converts no kind and loads no system module.
#include "forms/common/Host.h"
#include "forms/ndfl2/IncomeCert05a/Edition.h"

namespace incomecert05a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace incomecert05a

KIT_HOST_EXPORTS_NO_SYSDLL_NO_CHANGE(incomecert05a::Host());
