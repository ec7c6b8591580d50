// ImputedDecl12a: the imputed income tax declaration of the 2012 form over the kit's host. It
// binds the address directory beside the organisations catalogue and changes documents of the
// 2010 kind into the 2009 and 2012 kinds.
#include "forms/common/Host.h"
#include "forms/envd/ImputedDecl12a/Edition.h"

namespace imputeddecl12a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace imputeddecl12a

KIT_HOST_EXPORTS(imputeddecl12a::Host());
