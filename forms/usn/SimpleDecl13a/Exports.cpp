// SimpleDecl13a: the simplified tax declaration of the 2013 form over the kit's host. As the
// change module of the older kinds it changes documents without converting them.
#include "forms/common/Host.h"
#include "forms/usn/SimpleDecl13a/Edition.h"

namespace simpledecl13a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace simpledecl13a

// The system folders' setters are kept: the organisations card opened from the declaration
// finds its reference books and address data through them, which empty folders would lose.
KIT_HOST_EXPORTS(simpledecl13a::Host());
