// SimpleDecl07a: the simplified tax declaration of the 2007 form over the kit's host, on the
// older organisations catalogue; it turns 2006 documents into 2007 ones and back.
#include "forms/common/Host.h"
#include "forms/usn/SimpleDecl07a/Edition.h"

namespace simpledecl07a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace simpledecl07a

KIT_HOST_EXPORTS_ORGS07A(simpledecl07a::Host());
