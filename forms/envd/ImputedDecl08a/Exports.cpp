// ImputedDecl08a: the imputed income tax declaration of the 2008 form over the kit's host, on
// the older organisations catalogue.
#include "forms/common/Host.h"
#include "forms/envd/ImputedDecl08a/Edition.h"

namespace imputeddecl08a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace imputeddecl08a

KIT_HOST_EXPORTS_ORGS07A(imputeddecl08a::Host());
