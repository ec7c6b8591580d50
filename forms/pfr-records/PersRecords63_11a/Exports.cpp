// PersRecords63_11a: the pension fund's SZV-6-3 records ("Сведения о сумме выплат и иных
// вознаграждений") of 2010 to 2012, month by month for each insured person, grouped in packs
// with the ADV-6-4 inventory. No document of this kind is converted into another, none into it.
#include "forms/pfr-records/PersRecords63_11a/Plugin63.h"

namespace persrecords63_11a {

kit::THost &Host() {
  static kit::THost host(pfrpacks::PacksHostEdition(Plugin63(), Host));
  return host;
}

} // namespace persrecords63_11a

// No templates folder: the register skips the setter.
KIT_HOST_EXPORTS_NO_TEMPLATES(persrecords63_11a::Host());
