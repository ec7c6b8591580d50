#pragma once
// The next period of a calculation on the kit's command: within a year the previous-period
// columns take the totals, at a new year they start from zero and section 1 opens with the
// closing balance; the section 2.1 and 2.4 entries and the students carry the same way, and
// packs kept in the section 2.5 registers are told.
#include <string>
#include <vector>

struct TNextPeriodEdition;
class TRowStore;

namespace pfr {

class TCalcForm;

// Every row of a store: the previous-period key Prefix + row + "K3b" of each row takes its
// total (Prefix + row + "K3"), or "0.00" at a new year.
void StoreCarry(TRowStore &Store, const std::string &Prefix, const std::vector<std::string> &Rows,
                bool NewYear);

// Every row of a list of persons: the previous period's key takes the total's value.
void PersonsCarry(TRowStore &Store, const std::string &Total, const std::string &Previous);

// Whether the window was moved to the next period. Rows21 and Rows24 are the rows of the
// section 2.1 blocks and 2.4 entries whose previous period carries.
bool CalcNextPeriodRun(const TNextPeriodEdition &Edition, TCalcForm &Form,
                       const std::vector<std::string> &Rows21,
                       const std::vector<std::string> &Rows24);

// The 2012 and 2013 forms move within the year only: the edition of their section 1 columns
// (rows 110 and 140 into 11B and 14B) and section 3.3, and its run with the rows of the
// section 2 records that carry and the 3.1 persons' totals into their earlier periods, over the
// edition's Wording (its messages and number rules).
TNextPeriodEdition CalcNextPeriodInYear(TNextPeriodEdition Wording,
                                        const std::vector<std::string> &Columns);
bool CalcNextPeriodInYearRun(const TNextPeriodEdition &Edition, TCalcForm &Form,
                             const std::vector<std::string> &Rows2);

} // namespace pfr
