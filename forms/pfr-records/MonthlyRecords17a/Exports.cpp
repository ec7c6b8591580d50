// MonthlyRecords17a: the pension fund's monthly SZV-M report, 2017 form, used for the months from
// April 2016 on.
#include "forms/common/Host.h"
#include "forms/pfr-records/common/szv/SzvMain.h"

namespace monthlyrecords17a {

kit::THost &Host() {
  static const pfrrecords::TSzvEdition table =
      pfrrecords::SzvmEdition("MonthlyRecords17a", pfrrecords::PersonRules2017);
  static kit::THost host(pfrrecords::SzvHostEdition(table, Host));
  return host;
}

} // namespace monthlyrecords17a

KIT_HOST_EXPORTS(monthlyrecords17a::Host());
