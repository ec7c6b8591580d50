// The 2016 form's check: the family's ratios as the 2016 and older forms word them, with this
// form's table 7 rate ratios.
#include "forms/fss/FssCalc16a/Tables.h"
#include "forms/fss/common/Fss2016Edition.h"

#include <algorithm>

namespace fsscalc16a {

namespace {

// Table 7's rate ratios in the family's order once the table 6.1 cases are gone: the relief
// is the only condition this form names.
const char *const RateLabels[] = {
    "а) Если раздел \"СКЕ/ИФ\" ОТСУТСТВУЕТ и признак \"Льгота 60%\" НЕ установлен:\rИз табл.6 "
    "гр.5 ((стр.3 - стр.4 + (0.6 * стр.4)) * стр.9 / 100) +/- 1 рубль",
    "а) Если раздел \"СКЕ/ИФ\" ОТСУТСТВУЕТ и признак \"Льгота 60%\" НЕ установлен:\rИз табл.6 "
    "гр.6 ((стр.3 - стр.4 + (0.6 * стр.4)) * стр.9 / 100) +/- 1 рубль",
    "а) Если раздел \"СКЕ/ИФ\" ОТСУТСТВУЕТ и признак \"Льгота 60%\" установлен:\rИз табл.6 ((0.6 "
    "* стр.3 гр.5) * стр.9 / 100) +/- 1 рубль",
    "а) Если раздел \"СКЕ/ИФ\" ОТСУТСТВУЕТ и признак \"Льгота 60%\" установлен:\rИз табл.6 ((0.6 "
    "* стр.3 гр.6) * стр.9 / 100) +/- 1 рубль",
    "а) Если раздел \"СКЕ/ИФ\" ОТСУТСТВУЕТ и признак \"Льгота 60%\" НЕ установлен:\rИз табл.6 "
    "гр.3 ((стр.3 - стр.4 + (0.6 * стр.4)) * стр.9 / 100) +/- 1 рубль",
    "а) Если раздел \"СКЕ/ИФ\" ОТСУТСТВУЕТ и признак \"Льгота 60%\" установлен:\rИз табл.6 ((0.6 "
    "* стр.3 гр.3) * стр.9 / 100) +/- 1 рубль",
};

void Table7Own(fss::TRatioSection &S) {
  std::erase_if(S.Ratios, [](const fss::TRatio &R) {
    return !R.Counted && (R.Label.rfind("г)", 0) == 0 || R.Label.rfind("д)", 0) == 0);
  });
  size_t n = 0;
  for (fss::TRatio &r : S.Ratios)
    if (!r.Counted && n < std::size(RateLabels))
      r.Label = RateLabels[n++];
  // Ratios 9 and 10 show the rows they looked at right-aligned, as table 1's ratios 14 and 15.
  for (fss::TRatio &r : S.Ratios)
    if (r.Counted && (r.No == "9" || r.No == "10"))
      r.Rule = [rule = r.Rule](const fss::TRatioValues &V, fss::TRatioCheck &C) {
        rule(V, C);
        C.ShownRight = true;
      };
}

std::vector<fss::TRatioSection> RatiosMake() {
  std::vector<fss::TRatioSection> sections = fss::f2016::EarlyRatios("2016");
  for (fss::TRatioSection &s : sections)
    if (fss::f2016::SectionIs(s, "Таблица 7."))
      Table7Own(s);
  return sections;
}

} // namespace

const std::vector<fss::TRatioSection> &Ratios() {
  static const std::vector<fss::TRatioSection> s = RatiosMake();
  return s;
}

} // namespace fsscalc16a
