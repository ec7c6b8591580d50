// PersRecords4_06a: the pension fund's SZV-4 individual records with the ADV-11 statement,
// over the kit's host of the older generation: the organisations module Orgs07a and no
// templates folder.
#include "forms/common/Host.h"
#include "forms/pfr-records/PersRecords4_06a/Edition.h"

namespace persrecords4_06a {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace persrecords4_06a

KIT_HOST_EXPORTS_NO_TEMPLATES(persrecords4_06a::Host());
