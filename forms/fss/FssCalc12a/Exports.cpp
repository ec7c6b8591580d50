// FssCalc12a: Form-4 of the social insurance fund, 2012 edition, over the kit's host. It calls
// the current organisations catalogue whatever the register names, binds the address directory
// quietly and changes documents between the 2011 and 2012 kinds without converting them.
#include "forms/common/Host.h"
#include "forms/fss/FssCalc12a/Edition.h"

namespace fsscalc12a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace fsscalc12a

KIT_HOST_EXPORTS(fsscalc12a::Host());
