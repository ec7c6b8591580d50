#pragma once
// What the tests of the sections' recount share: a few codes of the books and a section made
// of its rate, lines and entered values.
#include "forms/ndfl2/common/Recount.h"

#include <map>

namespace ndfl2 {

// Income 2000 at any resident rate, dividends 1010, and the deductions 126 (standard),
// 311 (property), 320 (social), 601 (other) and 999 (no class).
class TRecountBooks : public TCodeBooks {
public:
  std::string IncomeTax(const std::string &Code) const override {
    return Code == "1010" ? "ДЫ" : Code == "2000" ? "ПНЦВ" : "";
  }
  std::string IncomeReduction(const std::string &) const override { return ""; }
  std::string DeductionTax(const std::string &) const override { return "П"; }
  std::string DeductionReduction(const std::string &Code) const override {
    static const std::map<std::string, std::string> red = {
        {"126", "С"}, {"311", "И"}, {"320", "Ц"}, {"601", "Ф"}};
    const auto it = red.find(Code);
    return it == red.end() ? "" : it->second;
  }
};

inline TSection SectionOf(const std::string &Rate, const std::string &Percent,
                          std::vector<TSectionLine> Lines,
                          std::vector<std::pair<std::string, std::string>> Values = {}) {
  TSection s;
  s.RateCode = Rate;
  s.Values = std::move(Values);
  s.ValueSet("НС%", Percent);
  s.Lines = std::move(Lines);
  return s;
}

} // namespace ndfl2
