// FssCalc16a: Form-4 of the social insurance fund, 2016 edition, over the kit's host. It calls
// the current organisations catalogue whatever the register names, binds the address directory
// quietly and changes documents of the 2016 kind into the 2015 kind.
#include "forms/common/Host.h"
#include "forms/fss/FssCalc16a/Edition.h"

namespace fsscalc16a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace fsscalc16a

KIT_HOST_EXPORTS(fsscalc16a::Host());
