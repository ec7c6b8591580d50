// ImputedDecl15a: the imputed income tax declaration of the 2015 form over the kit's host. It
// binds the address directory beside the organisations catalogue and changes documents
// between the 2012, 2013 and 2015 kinds.
#include "forms/common/Host.h"
#include "forms/envd/ImputedDecl15a/Edition.h"

namespace imputeddecl15a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace imputeddecl15a

KIT_HOST_EXPORTS(imputeddecl15a::Host());
