// PersRecords6_10a: the pension fund's SZV-6-1 and SZV-6-2 records of the 2010 form, reporting
// years 2010 to 2012, in packs with the ADV-6-2 inventory. No document of this kind is
// converted by this plug-in (the 2013 records take it over by its code).
#include "forms/pfr-records/PersRecords6_10a/Plugin2010.h"

namespace persrecords6_10a {

kit::THost &Host() {
  static kit::THost host(pfrpacks::PacksHostEdition(Plugin2010(), Host));
  return host;
}

} // namespace persrecords6_10a

KIT_HOST_EXPORTS(persrecords6_10a::Host());
