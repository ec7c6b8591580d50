// FssCalc17b: Form-4 of the social insurance fund, 2017.07 edition, over the kit's host. It
// calls the current organisations catalogue whatever the register names, binds the address
// directory quietly and changes documents between the 2016.07, 2017 and 2017.07 kinds.
#include "forms/common/Host.h"
#include "forms/fss/FssCalc17b/Edition.h"

namespace fsscalc17b {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace fsscalc17b

KIT_HOST_EXPORTS(fsscalc17b::Host());
