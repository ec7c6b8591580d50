// ImputedDecl06a: the imputed income tax declaration of the 2006 form over the kit's host, on
// the older organisations catalogue; it converts no kinds.
#include "forms/common/Host.h"
#include "forms/envd/ImputedDecl06a/Edition.h"

namespace imputeddecl06a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace imputeddecl06a

KIT_HOST_EXPORTS_ORGS07A_NO_CHANGE(imputeddecl06a::Host());
