// SimpleDecl06a: the simplified tax declaration of the 2006 form over the kit's host, on the
// older organisations catalogue; it changes no kind (SimpleDecl07a turns its documents into
// 2007 ones and back).
#include "forms/common/Host.h"
#include "forms/usn/SimpleDecl06a/Edition.h"

namespace simpledecl06a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace simpledecl06a

KIT_HOST_EXPORTS_ORGS07A_NO_CHANGE(simpledecl06a::Host());
