// SimpleDecl15a: the simplified tax declaration of the 2015 form over the kit's host. As the
// change module of the 2014 and 2015 kinds it converts documents between them.
#include "forms/common/Host.h"
#include "forms/usn/SimpleDecl15a/Edition.h"

namespace simpledecl15a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace simpledecl15a

// The system folders' setters are kept: the organisations card opened from the declaration
// finds its reference books and address data through them, which empty folders would lose.
KIT_HOST_EXPORTS(simpledecl15a::Host());
