#pragma once
// The contributions of a base by the columns of the form: the previous period, the three
// months, their quarter and the total since the start of the period. A month's contributions
// are the rounded contributions on the base up to and including it minus those on the base
// before it, so the months and the previous period add up to the total without drift.
#include <array>
#include <string>

namespace insurancecontrib17a {

struct TColumns {
  std::string B, M1, M2, M3, Q, Y;
};

// Rate in percent (a decimal text); Prev the previous period's base, Months the three
// monthly bases.
TColumns RunningContrib(const std::string &Rate, const std::string &Prev,
                        const std::array<std::string, 3> &Months);
// The contributions of a base at Rate percent, rounded to cents.
std::string ContribOf(const std::string &Rate, const std::string &Base);
// Column by column sums of two results.
TColumns ColumnsAdd(const TColumns &A, const TColumns &B);

} // namespace insurancecontrib17a
