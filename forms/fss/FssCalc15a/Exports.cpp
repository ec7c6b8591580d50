// FssCalc15a: Form-4 of the social insurance fund, 2015 edition, over the kit's host. It calls
// the current organisations catalogue whatever the register names, binds the address directory
// quietly and changes documents of the 2015 kind into the 2014 kind.
#include "forms/common/Host.h"
#include "forms/fss/FssCalc15a/Edition.h"

namespace fsscalc15a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace fsscalc15a

KIT_HOST_EXPORTS(fsscalc15a::Host());
