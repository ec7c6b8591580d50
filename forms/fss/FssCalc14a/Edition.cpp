#include "forms/fss/FssCalc14a/Edition.h"

#include "forms/fss/FssCalc14a/Tables.h"
#include "forms/fss/common/Fss2014.h"
#include "forms/fss/common/FssHost.h"

namespace fsscalc14a {

const fss::TFssEdition &ReportEdition() {
  static const fss::TFssEdition e = [] {
    fss::TFssEdition w = fss::f2014::WindowEdition(Cells());
    w.Import = [](fss::TFssReport &R) { fss::f2014::ImportRun(R, Import()); };
    return w;
  }();
  return e;
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e =
      fss::FssHostEdition("20150403", "FssCalc14a: ", HostOf, ReportEdition, KindChanges());
  e.VersionLine = kit::TVersionLine::TwoLines;
  e.LogClosing = ':';
  // The payroll product's totals feed table 2.
  e.ProductFolders.push_back("Mirvan/Data");
  return e;
}

} // namespace fsscalc14a
