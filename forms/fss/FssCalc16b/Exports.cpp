// FssCalc16b: Form-4 of the social insurance fund, 2016.07 edition, over the kit's host. It
// calls the current organisations catalogue whatever the register names, binds the address
// directory quietly and changes documents between the 2016 and 2016.07 kinds and from the 2016
// kind into the 2015 kind.
#include "forms/common/Host.h"
#include "forms/fss/FssCalc16b/Edition.h"

namespace fsscalc16b {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace fsscalc16b

KIT_HOST_EXPORTS(fsscalc16b::Host());
