// ImputedDecl18a: the imputed income tax declaration of the 2018 form over the kit's host. It
// binds the address directory beside the organisations catalogue and changes documents
// between the 2016, 2017 and 2018 kinds.
#include "forms/common/Host.h"
#include "forms/envd/ImputedDecl18a/Edition.h"

namespace imputeddecl18a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace imputeddecl18a

KIT_HOST_EXPORTS(imputeddecl18a::Host());
