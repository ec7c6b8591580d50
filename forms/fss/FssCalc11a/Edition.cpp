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
  kit::THostEdition e =
      fss::FssHostEdition("20120331", "FssCalc11a: ", HostOf, ReportEdition, KindChanges());
  // LogEnable and LogDisable are counted without lines of their own.
  e.VersionLine = kit::TVersionLine::None;
  // The payroll product's totals feed table 2.
  e.ProductFolders.push_back("Mirvan/Data");
  return e;
}

} // namespace fsscalc11a
