// ImputedDecl13a: the imputed income tax declaration of the 2013 form over the kit's host. It
// binds the address directory beside the organisations catalogue and changes documents between
// the 2012 and 2013 kinds.
#include "forms/common/Host.h"
#include "forms/envd/ImputedDecl13a/Edition.h"

namespace imputeddecl13a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace imputeddecl13a

KIT_HOST_EXPORTS(imputeddecl13a::Host());
