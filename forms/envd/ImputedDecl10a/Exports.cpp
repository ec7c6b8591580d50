// ImputedDecl10a: the imputed income tax declaration of the 2010 form over the kit's host, on
// the older organisations catalogue.
#include "forms/common/Host.h"
#include "forms/envd/ImputedDecl10a/Edition.h"

namespace imputeddecl10a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace imputeddecl10a

KIT_HOST_EXPORTS_ORGS07A(imputeddecl10a::Host());
