// FssCalc14a: Form-4 of the social insurance fund, 2014 edition, over the kit's host. It calls
// the current organisations catalogue whatever the register names, binds the address directory
// quietly and changes documents between the 2014 kind and its older neighbours without
// converting them.
#include "forms/common/Host.h"
#include "forms/fss/FssCalc14a/Edition.h"

namespace fsscalc14a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace fsscalc14a

KIT_HOST_EXPORTS(fsscalc14a::Host());
