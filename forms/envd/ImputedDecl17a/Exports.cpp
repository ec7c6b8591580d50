// ImputedDecl17a: the imputed income tax declaration of the 2017 form over the kit's host. It
// binds the address directory beside the organisations catalogue and changes documents
// between the 2015, 2016 and 2017 kinds.
#include "forms/common/Host.h"
#include "forms/envd/ImputedDecl17a/Edition.h"

namespace imputeddecl17a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace imputeddecl17a

KIT_HOST_EXPORTS(imputeddecl17a::Host());
