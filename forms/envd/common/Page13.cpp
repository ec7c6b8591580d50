#include "forms/envd/common/Page13.h"

#include "framework/storage/LxStr.h"

#include <algorithm>

namespace envd {

namespace {

const TLxNumRules &Num = NumRulesDigitsSigned;

std::string MonthBase13(const TPage &P, int Month) {
  const std::string &days = P[size_t(pvDays1 + Month)];
  const int d = IntOfStr(days);
  const int l = IntOfStr(MonthDaysOrDefault(days, P[size_t(pvLen1 + Month)]));
  // The base yield is read as a double first, the product taken wider and written as a double.
  const long double yield = double(Num.FloatOfStr(P[pvBaseYield]));
  const long double x = yield * Num.FloatOfStr(P[pvK1]) * Num.FloatOfStr(P[pvK2]) *
                        Num.FloatOfStr(P[size_t(pvInd1 + Month)]) * d / l;
  return Num.StrOfFloat(2, double(x));
}

} // namespace

std::string PageTaxBase13(const TPage &Page) {
  const std::string sum =
      Num.NumStrSum3(MonthBase13(Page, 0), MonthBase13(Page, 1), MonthBase13(Page, 2));
  return Num.StrOfFloat(0, Num.FloatOfStr(sum));
}

std::string PageTax13(const std::string &Base) {
  return Num.StrOfFloat(0, Num.FloatOfStr(Base) * 15 / 100);
}

bool OkunActivity(const std::string &Code) {
  const int n = IntOfStr(StrTrim(Code));
  return n >= 1 && n <= 3;
}

std::vector<std::string> OkunCodes(const std::string &List) {
  std::vector<std::string> codes;
  size_t from = 0;
  while (from <= List.size()) {
    const size_t comma = std::min(List.find(',', from), List.size());
    const std::string code = StrTrim(List.substr(from, comma - from));
    if (!code.empty())
      codes.push_back(code);
    from = comma + 1;
  }
  return codes;
}

std::vector<std::string> OkunLinesKept(const std::vector<std::string> &Lines) {
  std::vector<std::string> kept;
  for (const std::string &line : Lines)
    if (!StrTrim(line).empty())
      kept.push_back(line);
  return kept;
}

} // namespace envd
