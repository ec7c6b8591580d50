// IncomeCalc16a: the 6-NDFL calculation of the 2016 form over the kit's host. It calls the
// current organisations catalogue whatever the register names, loads no address directory and
// converts no other kind.
#include "forms/common/Host.h"
#include "forms/fns/IncomeCalc16a/Edition.h"

namespace incomecalc16a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace incomecalc16a

KIT_HOST_EXPORTS_NO_CHANGE(incomecalc16a::Host());
