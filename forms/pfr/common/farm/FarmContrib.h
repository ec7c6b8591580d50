#pragma once
// The fixed contributions of a farm household's member for a part of a year: the months of the
// period walked as the calculators of the RSV-2 editions walk them (a first and a last part
// month by their days, the whole months between), each fund's part computed in extended
// floating point in its own operand order, parts summed as decimal texts, and the report lines
// the calculator shows. The yearly legal constants are tables of the editions.
#include "framework/storage/LxStr.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace pfrfarm {

// One step of the month walk: a part month (Days of MonthDays) or Months whole months, with
// the month texts as the walk has them ("03", then "4" once the first part month is taken).
struct TFarmSpan {
  bool Whole = false;
  std::string From = {}, To = {};
  int Days = 0, MonthDays = 0, Months = 0;
};
// The walk of Start to End ("YYYYMMDD").
std::vector<TFarmSpan> PeriodSpans(const std::string &Start, const std::string &End);

// How a fund's part is written: "B × R ÷ 100 × d ÷ n" or "d × (B × R ÷ 100) ÷ n" (whole months
// "B × R ÷ 100 × k" or "k × (B × R ÷ 100)"). The two orders round differently.
enum class TFarmOrder { RateFirst, DaysFirst };

// One fund of a calculation: the label of its lines, its base (the minimum wage times Factor)
// and rate in per cent. The order is each edition's own, as its Part writes the formula: no
// default stands in for it.
struct TFarmFund {
  std::string Label;
  std::string Base;
  std::string Rate;
  TFarmOrder Order;
  int Factor = 1;
};

struct TFarmContrib {
  std::vector<std::string> Lines;  // from the first line of "=" to the last total
  std::vector<std::string> Totals; // per fund, two decimals
};

// The period's parts of every fund (four decimals), their totals and the report lines.
TFarmContrib ContributionsOfPeriod(const std::string &Start, const std::string &End,
                                   const std::vector<TFarmFund> &Funds,
                                   const TLxNumRules &Rules = NumRulesHalfUp);
// The same over several periods with common totals, each headed "Период-n: " when Numbered.
TFarmContrib ContributionsOfPeriods(const std::vector<std::pair<std::string, std::string>> &Periods,
                                    const std::vector<TFarmFund> &Funds, bool Numbered,
                                    const TLxNumRules &Rules = NumRulesHalfUp);

// The legal constants of a year: minimum wage, pension rates of those born before 1967 and of
// the younger (insurance and funded part), the medical rate, the pension base as a multiple of
// the minimum wage (0: the year is not calculated), and a member's contributions for the whole
// year.
struct TFarmYear {
  int Year = 0;
  std::string Mrot = {};
  std::string Pension = {}, PensionYoung = {};
  std::string Funded = {}, FundedYoung = {};
  std::string Medical = {};
  int PensionFactor = 1;
  std::string FullPension = {}, FullMedical = {};
};
// The constants of 2010 to 2016 (2010 and 2011 with their minimum wage only).
std::span<const TFarmYear> FarmYears();
// The row of Year; null for a year the table does not hold.
const TFarmYear *FarmYearOf(std::span<const TFarmYear> Years, int Year);

// Thirty "=", the divider of the calculators' reports.
std::string FarmDivider();

} // namespace pfrfarm
