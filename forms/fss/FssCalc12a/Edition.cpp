#include "forms/fss/FssCalc12a/Edition.h"

#include "forms/fss/FssCalc12a/Check.h"
#include "forms/fss/FssCalc12a/Tables.h"
#include "forms/fss/common/Fss2012.h"
#include "forms/fss/common/FssHost.h"

namespace fsscalc12a {

const fss::TFssEdition &ReportEdition() {
  static const fss::TFssEdition e = [] {
    fss::TFssEdition w = fss::f2012::WindowEdition();
    w.Check = CheckRun;
    w.Import = [](fss::TFssReport &R) { fss::f2014::ImportRun(R, Import()); };
    return w;
  }();
  return e;
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e =
      fss::FssHostEdition("20130617", "FssCalc12a: ", HostOf, ReportEdition, KindChanges());
  // LogEnable and LogDisable are counted without lines of their own.
  e.VersionLine = kit::TVersionLine::None;
  // The payroll product's totals feed table 2.
  e.ProductFolders.push_back("Mirvan/Data");
  return e;
}

} // namespace fsscalc12a
