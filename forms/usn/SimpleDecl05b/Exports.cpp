// SimpleDecl05b: the simplified tax declaration of the 2005 form over the kit's host, on the
// older organisations catalogue; it changes no kind.
#include "forms/common/Host.h"
#include "forms/usn/SimpleDecl05b/Edition.h"

namespace simpledecl05b {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace simpledecl05b

KIT_HOST_EXPORTS_ORGS07A_NO_CHANGE(simpledecl05b::Host());
