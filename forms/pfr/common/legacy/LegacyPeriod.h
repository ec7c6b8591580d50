#pragma once
// The reporting period of a legacy pack as the fund's files give it: a period code and the
// first and last day of that period.
#include <cstdint>
#include <string>

namespace pfrlegacy {

// (year, period in months "3".."12" or "03".."12") -> the half-year 1 or 2 for 2010, else the
// quarter 1 to 4; empty for a period that is no quarter's end.
std::string LegacyPeriodCode(const std::string &Year, const std::string &Months);
// YYYYMMDD of the period's first and last day; empty for a code the year does not have.
std::string PeriodBeginOfCode(const std::string &Year, const std::string &Code);
std::string PeriodEndOfCode(const std::string &Year, const std::string &Code);
// The first month of the months a card's amounts belong to, as the payroll import fills them:
// for 2010 1 (period "3" or "6") or 7, else 1, 4, 7 for "3", "6", "9" and 10 for any other (a
// year reported whole keeps its last quarter's months).
int32_t PeriodFirstMonth(const std::string &Year, const std::string &Months);

} // namespace pfrlegacy
