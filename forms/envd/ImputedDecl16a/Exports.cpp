// ImputedDecl16a: the imputed income tax declaration of the 2016 form over the kit's host. It
// binds the address directory beside the organisations catalogue and changes documents
// between the 2013, 2015 and 2016 kinds.
#include "forms/common/Host.h"
#include "forms/envd/ImputedDecl16a/Edition.h"

namespace imputeddecl16a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace imputeddecl16a

KIT_HOST_EXPORTS(imputeddecl16a::Host());
