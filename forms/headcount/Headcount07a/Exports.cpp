// Headcount07a: the average headcount return over the kit's host. It keeps its own log
// writer for the whole of Execute, calls the current organisations catalogue whatever the
// register names, and converts no other kind.
#include "forms/common/Host.h"
#include "forms/headcount/Headcount07a/Edition.h"

namespace headcount07a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace headcount07a

KIT_HOST_EXPORTS(headcount07a::Host());
