// The 2016 form's check: the 2016.07 form's ratios without table 6.1, where this form's own
// lines read otherwise.
#include "forms/fss/FssCalc16a/Tables.h"

#include "framework/storage/LxStr.h"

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

// Label lines of the family's that this form writes otherwise, by the section's heading.
struct TLineText {
  const char *Heading, *From, *To;
};
const TLineText LineTexts[] = {
    // Table 4.2's zero rows name the cipher with "<>".
    {"Таблица 4.2.", "часть\" НЕ= 151", "часть\" <> 151 "},
};

// Table 4's ratios 7 and 8 close their first line with a bar.
const char *const ClosedLines[] = {"7 ¦", "8 ¦"};

bool HeadingIs(const fss::TRatioSection &S, const char *Start) {
  return !S.Heading.empty() && StrTrim(S.Heading.front()).rfind(Start, 0) == 0;
}

// Table 1 shows the rows a ratio looked at with their names right-aligned.
void ShownRightAligned(fss::TRatioCheck &C) {
  for (auto &[name, value] : C.Shown)
    name = StrPadLeft(name, ' ', 28);
}

void Table1Own(fss::TRatioSection &S) {
  for (fss::TRatio &r : S.Ratios) {
    if (r.Rule)
      r.Rule = [rule = r.Rule](const fss::TRatioValues &V, fss::TRatioCheck &C) {
        rule(V, C);
        ShownRightAligned(C);
      };
    if (r.Each)
      r.Each = [each = r.Each](const fss::TRatioValues &V) {
        std::vector<fss::TRatioCheck> checks = each(V);
        for (fss::TRatioCheck &c : checks)
          ShownRightAligned(c);
        return checks;
      };
  }
}

void Table4Own(fss::TRatioSection &S) {
  for (fss::TRatio &r : S.Ratios)
    for (const char *start : ClosedLines)
      if (!r.PreLabel.empty() && r.PreLabel.front().rfind(start, 0) == 0)
        r.PreLabel.front() += "¦";
}

void LinesOwn(fss::TRatioSection &S) {
  for (const TLineText &t : LineTexts) {
    if (!HeadingIs(S, t.Heading))
      continue;
    for (fss::TRatio &r : S.Ratios)
      for (std::string &line : r.PreLabel)
        if (const size_t at = line.find(t.From); at != std::string::npos)
          line.replace(at, std::string(t.From).size(), t.To);
  }
}

void Table7Own(fss::TRatioSection &S) {
  std::erase_if(S.Ratios, [](const fss::TRatio &R) {
    return !R.Counted && (R.Label.rfind("г)", 0) == 0 || R.Label.rfind("д)", 0) == 0);
  });
  size_t n = 0;
  for (fss::TRatio &r : S.Ratios)
    if (!r.Counted && n < std::size(RateLabels))
      r.Label = RateLabels[n++];
}

std::vector<fss::TRatioSection> RatiosMake() {
  std::vector<fss::TRatioSection> sections = fss::f2016::WindowRatios("2016", false);
  for (fss::TRatioSection &s : sections) {
    if (HeadingIs(s, "Таблица 1."))
      Table1Own(s);
    else if (HeadingIs(s, "Таблица 4. "))
      Table4Own(s);
    else if (HeadingIs(s, "Таблица 7."))
      Table7Own(s);
    LinesOwn(s);
  }
  return sections;
}

} // namespace

const std::vector<fss::TRatioSection> &Ratios() {
  static const std::vector<fss::TRatioSection> s = RatiosMake();
  return s;
}

} // namespace fsscalc16a
