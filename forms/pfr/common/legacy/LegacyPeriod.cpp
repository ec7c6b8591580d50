#include "forms/pfr/common/legacy/LegacyPeriod.h"

#include "framework/storage/LxStr.h"

#include <array>

namespace pfrlegacy {

namespace {

struct TPeriodDays {
  const char *Begin, *End;
};

// 2010 was reported by half-years, the later years by quarters.
constexpr std::array<TPeriodDays, 2> HalfYears = {{{"0101", "0630"}, {"0701", "1231"}}};
constexpr std::array<TPeriodDays, 4> Quarters = {
    {{"0101", "0331"}, {"0401", "0630"}, {"0701", "0930"}, {"1001", "1231"}}};

const TPeriodDays *DaysOf(const std::string &Year, const std::string &Code) {
  const int32_t n = IntOfStr(StrTrim(Code));
  if (IntOfStr(Year) == 2010)
    return n >= 1 && n <= 2 ? &HalfYears[size_t(n - 1)] : nullptr;
  return n >= 1 && n <= 4 ? &Quarters[size_t(n - 1)] : nullptr;
}

} // namespace

std::string LegacyPeriodCode(const std::string &Year, const std::string &Months) {
  const int32_t m = IntOfStr(StrTrim(Months));
  if (m < 3 || m > 12 || m % 3 != 0)
    return "";
  // 2010: the half-year the months end in, as the dates are (fault mended: months / 6 gave a
  // restored pack's "9" the first half-year beside the second's dates, and its "3" none).
  return StrOfInt(IntOfStr(Year) == 2010 ? (m + 5) / 6 : m / 3);
}

std::string PeriodBeginOfCode(const std::string &Year, const std::string &Code) {
  const TPeriodDays *d = DaysOf(Year, Code);
  return d ? Year + d->Begin : "";
}

int32_t PeriodFirstMonth(const std::string &Year, const std::string &Months) {
  const int32_t m = IntOfStr(StrTrim(Months));
  if (IntOfStr(Year) == 2010)
    return m == 3 || m == 6 ? 1 : 7;
  return m == 3 || m == 6 || m == 9 ? m - 2 : 10;
}

std::string PeriodEndOfCode(const std::string &Year, const std::string &Code) {
  const TPeriodDays *d = DaysOf(Year, Code);
  return d ? Year + d->End : "";
}

} // namespace pfrlegacy
