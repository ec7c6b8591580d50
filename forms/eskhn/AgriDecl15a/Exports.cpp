// AgriDecl15a: the agricultural tax declaration of the 2015 form over the kit's host. As the
// change module of the 2014 and 2015 kinds it converts documents between them and into 2013.
#include "forms/common/Host.h"
#include "forms/eskhn/AgriDecl15a/Edition.h"

namespace agridecl15a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace agridecl15a

// The system folders' setters are kept: the organisations card opened from the declaration
// finds its reference books and address data through them, which empty folders would lose.
KIT_HOST_EXPORTS(agridecl15a::Host());
