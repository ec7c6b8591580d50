#include "forms/fss/FssCalc15a/Edition.h"

#include "forms/common/Host.h"
#include "forms/fss/FssCalc15a/Print.h"
#include "forms/fss/FssCalc15a/Tables.h"
#include "forms/fss/common/Fss2016.h"
#include "forms/fss/common/Fss2016Edition.h"
#include "forms/fss/common/FssHost.h"
#include "forms/fss/common/FssRun.h"

#include <algorithm>

namespace fsscalc15a {

namespace {

fss::TFssEdition EditionMake() {
  fss::TFssEdition e = fss::f2016::WindowEdition(false);
  e.BefOK = false;
  e.Cells = Cells();
  e.Pages = fss::f2016::Pages(Cells());
  e.RowCalcs = RowCalcs();
  // Table 5's total is the form's row 9.
  e.RowCalcCaption = [](const std::string &Button) {
    return Button == "ButtonR1T5s9c2" ? std::string("9") : fss::f2016::RowCalcCaption(Button);
  };
  e.Check = [](fss::TFssReport &R, bool Show) { return fss::FssCheckRun(R, RunEdition(), Show); };
  e.Import = [](fss::TFssReport &R) { fss::f2016::ImportRun(R, RowCalcs(), Cells(), Import()); };
  // The budget tick is shown disabled and read by nothing: it is not stored.
  std::erase_if(e.Ticks, [](const fss::TTitleKey &K) { return K.Key == "T6Budjet"; });
  e.Print = [](fss::TFssReport &R) { fss::FssPrintRun(R, RunEdition()); };
  e.Xml = [](fss::TFssReport &R) { fss::FssXmlRun(R, RunEdition()); };
  // The step only prepares the window: the report is not marked changed. "12" has no
  // successor and no newer form refuses one.
  e.NextPeriod = [](fss::TFssReport &R, bool) {
    fss::FssNextPeriodRun2017(R, NextPeriod(), {}, false, false);
  };
  return e;
}

} // namespace

const fss::TFssEdition &ReportEdition() {
  static const fss::TFssEdition e = EditionMake();
  return e;
}

const fss::TFssRunEdition &RunEdition() {
  static const fss::TFssRunEdition e{
      .Gate = Gate(),
      .CorrectionNotice = false,
      .Ratios = &Ratios(),
      .F4 = &F4Edition(),
      .RowCalcs = &RowCalcs(),
      .Cells = &Cells(),
      .PageCountSet = false,
      // The print takes the window as it stands, unchecked.
      .PrintChecks = false,
      .PrintLogAlways = true,
      .PrintWrite = [](TRtfPage &Page,
                       const fss::TFssReport &R) { fss::f2016::PrintWrite(Page, PrintPages(), R); },
  };
  return e;
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  return fss::FssHostEdition("20160329", "FssCalc15a: ", HostOf, ReportEdition, KindChanges());
}

} // namespace fsscalc15a
