// ImputedDecl07a: the imputed income tax declaration of the 2007 form over the kit's host, on
// the older organisations catalogue.
#include "forms/common/Host.h"
#include "forms/envd/ImputedDecl07a/Edition.h"

namespace imputeddecl07a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace imputeddecl07a

KIT_HOST_EXPORTS_ORGS07A(imputeddecl07a::Host());
