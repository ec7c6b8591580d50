// AgriDecl13a: the agricultural tax declaration of the 2013 form over the kit's host. As the
// change module of the older kind it changes documents between that kind and the 2013 one;
// nothing stored is carried over.
#include "forms/common/Host.h"
#include "forms/eskhn/AgriDecl13a/Edition.h"

namespace agridecl13a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace agridecl13a

// The system folders' setters are kept: the organisations card opened from the declaration
// finds its reference books and address data through them, which empty folders would lose.
KIT_HOST_EXPORTS(agridecl13a::Host());
