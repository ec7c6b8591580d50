// ImputedDecl04c: the imputed income tax declaration of the fourth quarter of 2004 over the kit's
// host, on the older organisations catalogue; it converts no kinds.
#include "forms/common/Host.h"
#include "forms/envd/ImputedDecl04c/Edition.h"

namespace imputeddecl04c {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace imputeddecl04c

KIT_HOST_EXPORTS_ORGS07A_NO_CHANGE(imputeddecl04c::Host());
