// FssCalc11a: Form-4 of the social insurance fund, 2011 edition, over the kit's host. Its
// documents pass to the 2012 kind unconverted; both modules answer the same kind changes.
#include "forms/common/Host.h"
#include "forms/fss/FssCalc11a/Edition.h"

namespace fsscalc11a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace fsscalc11a

KIT_HOST_EXPORTS(fsscalc11a::Host());
