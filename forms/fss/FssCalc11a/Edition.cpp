#include "forms/fss/FssCalc11a/Edition.h"

#include "forms/fss/FssCalc11a/Check.h"
#include "forms/fss/FssCalc11a/Tables.h"
#include "forms/fss/common/FssHost.h"

namespace fsscalc11a {

const fss::TFssEdition &ReportEdition() {
  static const fss::TFssEdition e = [] {
    fss::TFssEdition w = WindowEdition();
    w.Check = CheckRun;
    w.Import = [](fss::TFssReport &R) { fss::f2014::ImportRun(R, Import()); };
    return w;
  }();
  return e;
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  return fss::FssHostEditionPayroll("20120331", "FssCalc11a: ", HostOf, ReportEdition,
                                    KindChanges());
}

} // namespace fsscalc11a
