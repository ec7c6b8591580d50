#pragma once
// What the two person card editors of the legacy packs compute, apart from their windows: the
// share of the pack's payments a card gets, the proposal of a new service period, the address line,
// and the contributions of the calculation tabs.
#include "forms/pfr/common/legacy/Rates.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/modules/DllServicePeriods08a.h"

#include <array>
#include <string>
#include <vector>

namespace pfrlegacy {

// Amount x Paid / Accrued, two decimals; "0.00" when the accrued total is zero.
std::string PaidShare(const std::string &Amount, const std::string &Paid,
                      const std::string &Accrued);

// A new period: the selected one's values (none: all empty) from Begin to End; when the list
// has periods it starts the day after the latest end, an open end counting as End.
TServicePeriod PeriodProposal(const std::vector<TServicePeriod> &Periods,
                              const TServicePeriod *Selected, const std::string &Begin,
                              const std::string &End);

// The address line of a person card: names with a capital first letter, abbreviations and
// the house, building and flat labels in lower case.
std::string PersonAddressLine(const TAddressParts &Parts);

// The 6-1 calculation of one rate over the three months and the quarter: each month is the
// rate on the running sum less the months before, the quarter the rate on its own amount.
std::array<std::string, 4> MonthlyContrib(const std::array<std::string, 3> &Months,
                                          const std::string &Quarter, const std::string &Rate);

// The 6-4 calculation of one rate over the up-to-limit column (before, month 1 to 3, quarter,
// year): before, the three monthly differences of the running amounts from the start of the
// year, the quarter less before, the year.
std::array<std::string, 6> YearlyContrib(const std::array<std::string, 6> &Std,
                                         const std::string &Rate);

// The 6-4 import's months at the yearly base limit: the payments, the part up to the limit
// and the excess of each month of the period. FromJanuary: the year's months before the period
// are the previous row (SumB, StdB, UxxB) and the limit counts the base from January; else
// the previous row stays empty and the base counts from the period's first month.
struct TLimitSplit {
  std::array<std::string, 3> Sum, Std, Uxx;
  std::string SumB, StdB, UxxB;
};
TLimitSplit LimitSplit(const TPayrollContrib &Payroll, const std::string &Limit,
                       bool FromJanuary = false);

// The SZV-6-3 import's twelve months at the yearly base limit: each month's base is its income
// less its exempt sum; the running total of the bases goes up to Limit and what passes it is the
// month's excess; the taxable sum is the base less the excess, never below 0.00. An unlimited
// category has no excess.
struct TMonthsSplit {
  std::array<std::string, 12> Taxable, Excess;
};
TMonthsSplit MonthsLimitSplit(const std::array<std::string, 12> &Income,
                              const std::array<std::string, 12> &Exempt, const std::string &Limit,
                              bool Unlimited);

} // namespace pfrlegacy
