// ImputedDecl09a: the imputed income tax declaration of the 2009 form over the kit's host, on
// the older organisations catalogue.
#include "forms/common/Host.h"
#include "forms/envd/ImputedDecl09a/Edition.h"

namespace imputeddecl09a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace imputeddecl09a

KIT_HOST_EXPORTS_ORGS07A(imputeddecl09a::Host());
