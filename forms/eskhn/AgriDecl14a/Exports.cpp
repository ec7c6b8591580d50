// AgriDecl14a: the agricultural tax declaration of the 2014 form over the kit's host. As the
// change module of the 2013 kind it converts documents between the 2013 and 2014 kinds and
// changes 2013 documents into the older kind.
#include "forms/common/Host.h"
#include "forms/eskhn/AgriDecl14a/Edition.h"

namespace agridecl14a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace agridecl14a

// The system folders' setters are kept: the organisations card opened from the declaration
// finds its reference books and address data through them, which empty folders would lose.
KIT_HOST_EXPORTS(agridecl14a::Host());
