#include "forms/pfr/PfrCalc12a/Captions.h"

#include "forms/pfr/common/CalcPrintEarly.h"

namespace pfrcalc12a {

const std::vector<pfr::TCalcCaption> &Captions() {
  static const std::vector<pfr::TCalcCaption> captions = [] {
    // The section 3 pages of the 2012 order, the head of section 4, section 5.
    std::vector<pfr::TCalcCaption> c = pfr::CalcCaptions3Early();
    c.push_back({"TabSheetR4", "LabelR4a",
                 "Раздел 4. Суммы доначисленных страховых взносов с начала расчетного периода"});
    const auto &five = pfr::CalcCaptions5Early();
    c.insert(c.end(), five.begin(), five.end());
    return c;
  }();
  return captions;
}

} // namespace pfrcalc12a
