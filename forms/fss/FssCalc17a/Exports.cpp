// FssCalc17a: Form-4 of the social insurance fund, 2017 (first half-year) edition, over the kit's
// host. It calls the current organisations catalogue whatever the register names, binds the address
// directory quietly and changes documents between the 2016.07, 2016 and 2017 kinds.
#include "forms/common/Host.h"
#include "forms/fss/FssCalc17a/Edition.h"

namespace fsscalc17a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace fsscalc17a

KIT_HOST_EXPORTS(fsscalc17a::Host());
