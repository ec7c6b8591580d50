#pragma once
// The reporting period of a legacy pack as the fund's files give it: a period code and the
// first and last day of that period.
#include <string>

namespace pfrlegacy {

// (year, period in months "3".."12" or "03".."12") -> the half-year 1 or 2 for 2010, else the
// quarter 1 to 4; empty for a period that is no quarter's end.
std::string LegacyPeriodCode(const std::string &Year, const std::string &Months);
// YYYYMMDD of the period's first and last day; empty for a code the year does not have.
std::string PeriodBeginOfCode(const std::string &Year, const std::string &Code);
std::string PeriodEndOfCode(const std::string &Year, const std::string &Code);

} // namespace pfrlegacy
