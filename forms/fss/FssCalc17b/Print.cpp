#include "forms/fss/FssCalc17b/Print.h"

#include "forms/common/Host.h"
#include "forms/fss/FssCalc17b/FormMain.h"
#include "forms/fss/FssCalc17b/Tables.h"
#include "forms/fss/common/FssPages2017.h"
#include "forms/fss/common/FssReport.h"
#include "forms/fss/common/Razdel61.h"

namespace fsscalc17b {

namespace {

// The 2017 pages as this edition prints them: with the budget box and rows 1.1 and 14.1.
const fss::TFss2017Pages &PrintPages() {
  static const fss::TFss2017Pages pages{.Headings = Headings()};
  return pages;
}

} // namespace

void Fss4Write(TRtfPage &Page, const std::map<std::string, std::string> &Values,
               const std::vector<std::vector<std::string>> &Rows11) {
  fss::Fss2017Write(Page, PrintPages(), Values, Rows11);
}

void PrintRun(fss::TFssReport &R) {
  if (!CheckReport(R, false))
    return;
  const THeadVar &g = R.Host.Globals();
  const auto values = R.ValuesByKey();
  const auto rows = R.Razdel61 ? R.Razdel61->Rows() : std::vector<std::vector<std::string>>{};
  RtfPrintRun({g.FilePrint, g.Print, 0, true},
              [&](TRtfPage &Page) { Fss4Write(Page, values, rows); });
}

} // namespace fsscalc17b
