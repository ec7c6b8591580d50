// ExtraContrib16a: the 2016 edition of the DSV-3 register: the kind change to and from the 2011
// one, the 2016 print, the fund's namespace on the file.
#include "forms/common/Host.h"
#include "forms/pfr-records/common/dsv3/Dsv3Main.h"

namespace extracontrib16a {

kit::THost &Host() {
  static kit::THost host(pfrrecords::Dsv3HostEdition(pfrrecords::Dsv3Edition16a, Host));
  return host;
}

} // namespace extracontrib16a

// No templates folder: the register skips the setter.
KIT_HOST_EXPORTS_NO_TEMPLATES(extracontrib16a::Host());
