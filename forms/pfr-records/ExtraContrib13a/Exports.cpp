// ExtraContrib13a: the 2011 edition of the DSV-3 register: no kind change, the 2011 print, no
// namespace on the file.
#include "forms/common/Host.h"
#include "forms/pfr-records/common/dsv3/Dsv3Main.h"

namespace extracontrib13a {

kit::THost &Host() {
  static kit::THost host(pfrrecords::Dsv3HostEdition(pfrrecords::Dsv3Edition13a, Host));
  return host;
}

} // namespace extracontrib13a

// No templates folder: the register skips the setter.
KIT_HOST_EXPORTS_NO_TEMPLATES(extracontrib13a::Host());
