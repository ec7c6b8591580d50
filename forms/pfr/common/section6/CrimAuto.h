#pragma once
// The automatic fill of a person card from the import's two records: the person's periods of
// service that touch the quarter with the dismissed mark, and the payments of the year split
// into the months of the reporting period at the pension base limit.
#include "forms/common/FundsReaders.h"
#include "framework/modules/DllServicePeriods08a.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class TLxBInfo;

namespace pfr {

// A person's monthly totals T, the sums excluded from the base E and the civil-law contract
// sums C (index 0 = January), each a two-decimal text.
struct TDedUzavMonths {
  std::array<std::string, 12> T, E, C;
};
TDedUzavMonths DedUzavMonthsRead(const TDedUzavPerson &Person);

// The 16 amounts of a 6.4 category entry in key order (total, base, contracts, excess for the
// earlier months, then for each month of the quarter) of the period P (3, 6, 9 or 12): the
// excess goes to the month in which the base running from January passes Limit and to every
// later month in full. LimitOf is asked at every comparison with the limit and every excess
// taken from it, as the limit's own warning for a year it does not know is given each time.
std::array<std::string, 16> CrimMonthsSplit(const TDedUzavMonths &Months, int P,
                                            const std::function<std::string()> &LimitOf);
std::array<std::string, 16> CrimMonthsSplit(const TDedUzavMonths &Months, int P,
                                            const std::string &Limit);

// The person's periods of service that share a day with the quarter, in the person's order,
// and whether the person left in it: some period lies in the quarter, each has an end and none
// ends after the quarter. A cancelling card takes none and is never marked.
struct TStagFill {
  std::vector<TServicePeriod> Periods;
  bool Dismissed = false;
};
TStagFill StagOfQuarter(const std::vector<TServicePeriod> &Person, const std::string &QuarterStart,
                        const std::string &QuarterEnd, bool Cancelling);
// The periods of service of a person record (the card's keys С1 ... СДк), in stored order.
std::vector<TServicePeriod> PersonPeriodsOf(TLxBInfo &Person);

} // namespace pfr
