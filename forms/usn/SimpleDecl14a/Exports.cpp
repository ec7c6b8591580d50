// SimpleDecl14a: the simplified tax declaration of the 2014 form over the kit's host. As the
// change module of the 2013 kind it changes documents between the 2013 and 2014 kinds; nothing
// stored is carried over.
#include "forms/common/Host.h"
#include "forms/usn/SimpleDecl14a/Edition.h"

namespace simpledecl14a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace simpledecl14a

// The system folders' setters are kept: the organisations card opened from the declaration
// finds its reference books and address data through them, which empty folders would lose.
KIT_HOST_EXPORTS(simpledecl14a::Host());
