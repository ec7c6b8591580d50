#pragma once
// The pension contribution rate of a payer category within the base limit, by year, and the
// accrual of a card's section 6.5 from its category sums.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pfr {

// The rate in percent of the category code (exact text) in the year: the 2014 column for
// 2014, the 2015 column for 2015 to YearLast. 2010 to 2013 and any other year have none:
// false, after the box "Сообщение" when Show is set.
bool PfrRatesOfCategory(const std::string &Year, const std::string &Code, bool Show,
                        std::string &Rate, int32_t YearLast = 2016);

// One category entry as the accrual takes it: its code and its bases of the earlier months
// and of the three months of the quarter.
struct TAccrualEntry {
  std::string Code;
  std::array<std::string, 4> Bases;
};
// The contributions on the year's cumulative base less those on the earlier months' base,
// each rounded to two decimals on its own, summed over the rated entries; empty when no
// entry has a rate.
std::string AccrualCompute(const std::string &Year, const std::vector<TAccrualEntry> &Entries,
                           bool Show, int32_t YearLast = 2016);

} // namespace pfr
