// FssCalc13a: Form-4 of the social insurance fund, 2013 edition, over the kit's host. It calls
// the current organisations catalogue whatever the register names, binds the address directory
// quietly, prints with the 2014 form's pages under the 2013 flags and changes documents between
// the 2011 and 2012 kinds.
#include "forms/common/Host.h"
#include "forms/fss/FssCalc13a/Edition.h"

namespace fsscalc13a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace fsscalc13a

KIT_HOST_EXPORTS(fsscalc13a::Host());
