// MonthlyRecords16a: the 2016 edition of the SZV-M report: the 2017 plug-in under its own name,
// with the person validation of 2016.
#include "forms/common/Host.h"
#include "forms/pfr-records/common/szv/SzvMain.h"

namespace monthlyrecords16a {

kit::THost &Host() {
  static const pfrrecords::TSzvEdition table =
      pfrrecords::SzvmEdition("MonthlyRecords16a", pfrrecords::PersonRules2016);
  static kit::THost host(pfrrecords::SzvHostEdition(table, Host));
  return host;
}

} // namespace monthlyrecords16a

KIT_HOST_EXPORTS(monthlyrecords16a::Host());
