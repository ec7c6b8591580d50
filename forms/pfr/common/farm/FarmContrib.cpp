/*
 * Cuts periods into part months and whole months, computes each fund's contribution on each piece,
 * and collects report lines and totals. ContributionsOfPeriods drives this: PeriodSpans gives the
 * pieces, PartOf computes one fund on one piece, and the part rounded to four decimals goes into a
 * line and into the fund's running total. The year table stands apart, since bases and rates
 * arrive with the funds.
 */
#include "forms/pfr/common/farm/FarmContrib.h"

#include "framework/storage/LxDate.h"

namespace pfrfarm {

std::string FarmDivider() { return std::string(30, '='); }

// Spans come as first part month, last part month, then the whole months between, not in calendar
// order. 20150315 to 20150620 gives March 17/31, June 20/30 and two whole months, "4" to "5".
// Months are compared without their year, so both dates must lie in one calendar year.
std::vector<TFarmSpan> PeriodSpans(const std::string &Start, const std::string &End) {
  const int ys = IntOfStr(StrLeft(Start, 4)), ye = IntOfStr(StrLeft(End, 4));
  // Clamping the offset keeps substr from throwing on a text that is too short; the piece is then
  // empty.
  std::string ms = Start.substr(std::min<size_t>(4, Start.size()), 2);
  std::string me = End.substr(std::min<size_t>(4, End.size()), 2);
  const int ds = IntOfStr(Start.substr(std::min<size_t>(6, Start.size()), 2));
  const int de = IntOfStr(End.substr(std::min<size_t>(6, End.size()), 2));
  std::vector<TFarmSpan> spans;
  // A period inside one month is counted in days even when it fills the month: all of March is
  // 31/31.
  if (ms == me) {
    spans.push_back(
        {.From = ms, .To = me, .Days = de - ds + 1, .MonthDays = MonthDaysOf(ys, IntOfStr(ms))});
    return spans;
  }
  if (ds != 1) {
    const int n = MonthDaysOf(ys, IntOfStr(ms));
    spans.push_back({.From = ms, .To = ms, .Days = n - ds + 1, .MonthDays = n});
    ms = StrOfInt(IntOfStr(ms) + 1);
  }
  if (const int n = MonthDaysOf(ye, IntOfStr(me)); n != de) {
    spans.push_back({.From = me, .To = me, .Days = de, .MonthDays = n});
    me = StrOfInt(IntOfStr(me) - 1);
  }
  // Adjacent part months leave nothing between: 15 March to 20 April ends with ms 4 and me 3.
  if (IntOfStr(me) >= IntOfStr(ms))
    spans.push_back(
        {.Whole = true, .From = ms, .To = me, .Months = IntOfStr(me) - IntOfStr(ms) + 1});
  return spans;
}

namespace {

long double PartOf(const TFarmFund &Fund, const TFarmSpan &Span, const TLxNumRules &Rules) {
  const long double b = Rules.FloatOfStr(Fund.Base) * Fund.Factor;
  const long double r = Rules.FloatOfStr(Fund.Rate);
  // A whole span carries MonthDays 0, so it has to return before the division by n.
  if (Span.Whole) {
    const long double k = Span.Months;
    return Fund.Order == TFarmOrder::RateFirst ? b * r / 100 * k : k * (b * r / 100);
  }
  const long double d = Span.Days, n = Span.MonthDays;
  return Fund.Order == TFarmOrder::RateFirst ? b * r / 100 * d / n : d * (b * r / 100) / n;
}

} // namespace

TFarmContrib ContributionsOfPeriod(const std::string &Start, const std::string &End,
                                   const std::vector<TFarmFund> &Funds, const TLxNumRules &Rules) {
  return ContributionsOfPeriods({{Start, End}}, Funds, false, Rules);
}

TFarmContrib ContributionsOfPeriods(const std::vector<std::pair<std::string, std::string>> &Periods,
                                    const std::vector<TFarmFund> &Funds, bool Numbered,
                                    const TLxNumRules &Rules) {
  TFarmContrib c;
  std::vector<std::string> totals(Funds.size());
  for (size_t p = 0; p < Periods.size(); ++p) {
    const auto &[start, end] = Periods[p];
    c.Lines.push_back(FarmDivider());
    c.Lines.push_back((Numbered ? "Период-" + StrOfInt(int(p) + 1) + ": " : "Период: ") +
                      YMDToDateText(start, start) + "-" + YMDToDateText(end, end));
    for (const TFarmSpan &s : PeriodSpans(start, end)) {
      if (s.Whole)
        c.Lines.push_back("Полных месяцев=" + StrOfInt(s.Months) + " (" + s.From + "-" + s.To +
                          ")");
      else
        c.Lines.push_back("Месяц=" + s.From + " Дней=" + StrOfInt(s.Days) + "/" +
                          StrOfInt(s.MonthDays));
      for (size_t f = 0; f < Funds.size(); ++f) {
        const std::string part = Rules.StrOfFloat(4, PartOf(Funds[f], s, Rules));
        c.Lines.push_back(Funds[f].Label + "=" + part);
        // The rounded text is added, not the raw value, so the total agrees with the printed
        // parts.
        totals[f] = Rules.NumStrAdd(totals[f], part);
      }
    }
  }
  c.Lines.push_back(FarmDivider());
  for (size_t f = 0; f < Funds.size(); ++f) {
    c.Totals.push_back(Rules.StrOfFloat(2, Rules.FloatOfStr(totals[f])));
    c.Lines.push_back("ИТОГО " + Funds[f].Label + "=" + c.Totals.back());
  }
  return c;
}

namespace {
// clang-format off
const TFarmYear YearTable[] = {
    {.Year = 2010, .Mrot = "4330", .PensionFactor = 0},
    {.Year = 2011, .Mrot = "4330", .PensionFactor = 0},
    {.Year = 2012, .Mrot = "4611", .Pension = "26", .PensionYoung = "20", .Funded = "0",
     .FundedYoung = "6", .Medical = "5.1"},
    {.Year = 2013, .Mrot = "5205", .Pension = "26", .PensionYoung = "20", .Funded = "0",
     .FundedYoung = "6", .Medical = "5.1", .PensionFactor = 2},
    {.Year = 2014, .Mrot = "5554", .Pension = "26", .PensionYoung = "26", .Funded = "0",
     .FundedYoung = "0", .Medical = "5.1"},
    {.Year = 2015, .Mrot = "5965", .Pension = "26", .PensionYoung = "26", .Funded = "0",
     .FundedYoung = "0", .Medical = "5.1"},
    {.Year = 2016, .Mrot = "6204", .Pension = "26", .PensionYoung = "26", .Funded = "0",
     .FundedYoung = "0", .Medical = "5.1"},
};
// clang-format on
} // namespace

std::span<const TFarmYear> FarmYears() { return YearTable; }

// The result points into the storage behind Years and is valid no longer than that. A row found
// may still have PensionFactor 0, as 2010 does, so callers must test that too.
const TFarmYear *FarmYearOf(std::span<const TFarmYear> Years, int Year) {
  for (const TFarmYear &y : Years)
    if (y.Year == Year)
      return &y;
  return nullptr;
}

} // namespace pfrfarm
