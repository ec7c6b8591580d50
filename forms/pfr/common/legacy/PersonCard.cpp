/*
 * Computes the values of a person card from plain texts: a share of payments, a proposed service
 * period, an address line, contributions at a rate, and splits at a yearly limit. The functions
 * keep no state between calls and do not call one another; LimitSplit works on the month rows that
 * PayrollContribCalc fills. Amounts pass in and out as decimal text. Contributions and limits are
 * worked on running totals, each month being what its total adds to the one before, so the months
 * agree with their sum.
 */
#include "forms/pfr/common/legacy/PersonCard.h"

#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

#include <algorithm>

namespace pfrlegacy {

std::string PaidShare(const std::string &Amount, const std::string &Paid,
                      const std::string &Accrued) {
  if (!NumStrNonZero(Accrued))
    return "0.00";
  // Multiplies before dividing and cuts to two decimals once, at the end: 1000 with 50 paid of 200
  // accrued gives 250.00.
  return AmountText(FloatOfStr(Amount) * FloatOfStr(Paid) / FloatOfStr(Accrued));
}

TServicePeriod PeriodProposal(const std::vector<TServicePeriod> &Periods,
                              const TServicePeriod *Selected, const std::string &Begin,
                              const std::string &End) {
  TServicePeriod p{};
  if (Selected) {
    p = *Selected;
  } else {
    p[spStart] = Begin;
    p[spFinish] = End;
  }
  if (Periods.empty())
    return p;
  // An open period runs to the period's end: no later end is looked for.
  std::string latest;
  for (const TServicePeriod &x : Periods) {
    if (x[spFinish].empty()) {
      latest = End;
      break;
    }
    // Year-first dates of equal width sort as text in date order, so the greatest text is the
    // latest end. Ends 20110115 and 20110215 with End 20110331 propose 20110216 to 20110331.
    latest = std::max(latest, x[spFinish]);
  }
  // Empty here only when an open period met an empty End; the proposal then keeps the dates it
  // has.
  if (!latest.empty()) {
    p[spStart] = YMDPlusDays(latest, 1, p[spStart]);
    p[spFinish] = End;
  }
  return p;
}

std::string PersonAddressLine(const TAddressParts &Parts) {
  // clang-format off
  static const TAddressLineRows rows = {{
      {0, 1, -1, 1, -1, ""},
      {1, 0, -1, 2, -1, ""},
      {2, 2, 3, 4, 5, ""},     {3, 2, 6, 7, 8, ""},     {4, 2, 9, 10, 11, ""},
      {5, 2, 12, 13, 14, ""},  {6, 2, 15, 16, 17, ""},
      {7, -2, -1, 18, -1, "д."}, {8, -2, -1, 19, -1, "корп."}, {9, -2, -1, 20, -1, "кв."},
  }};
  // clang-format on
  TAddressParts parts = Parts;
  // Region to street: code, name, abbreviation.
  for (size_t i = 3; i < 18; i += 3) {
    // Lowered first, then capitalised, so a name stored all in capitals keeps just its first one.
    // The abbreviation is only lowered; the code at i stays as stored.
    parts[i + 1] = StrFirstUpper(StrToLower(parts[i + 1]));
    parts[i + 2] = StrToLower(parts[i + 2]);
  }
  return AddressLineOf(parts, ", ", false, rows);
}

std::array<std::string, 4> MonthlyContrib(const std::array<std::string, 3> &Months,
                                          const std::string &Quarter, const std::string &Rate) {
  const long double r = FloatOfStr(Rate);
  std::array<std::string, 4> c;
  long double running = 0;
  std::string before = "0";
  for (size_t m = 0; m < 3; ++m) {
    running += FloatOfStr(Months[m]);
    // The rate goes on the running sum, not on the month, so that rounding does not pile up: three
    // months of 100.04 at 10 percent give 30.01 together, where rating them one by one would give
    // 30.00.
    const std::string upTo = AmountText(running * r / 100);
    c[m] = AmountText(FloatOfStr(NumStrSub(upTo, before)));
    before = upTo;
  }
  // Rated on the Quarter passed in, which is not checked against the three months.
  c[3] = AmountText(FloatOfStr(Quarter) * r / 100);
  return c;
}

std::array<std::string, 6> YearlyContrib(const std::array<std::string, 6> &Std,
                                         const std::string &Rate) {
  const long double r = FloatOfStr(Rate);
  auto rated = [&](long double x) { return AmountText(x * r / 100); };
  const long double b = FloatOfStr(Std[0]);
  const std::string before = rated(b);
  std::array<std::string, 4> upTo; // months 1 to 3, then the quarter
  long double running = b;
  for (size_t m = 0; m < 3; ++m) {
    running += FloatOfStr(Std[m + 1]);
    upTo[m] = rated(running);
  }
  // The quarter too is a difference of amounts counted from the start of the year, so it equals
  // the sum of the three months whenever Std[4] is the sum of their bases.
  upTo[3] = rated(b + FloatOfStr(Std[4]));
  auto diff = [](const std::string &a, const std::string &c) {
    return AmountText(FloatOfStr(NumStrSub(a, c)));
  };
  return {before,
          diff(upTo[0], before),
          diff(upTo[1], upTo[0]),
          diff(upTo[2], upTo[1]),
          diff(upTo[3], before),
          rated(FloatOfStr(Std[5]))};
}

TLimitSplit LimitSplit(const TPayrollContrib &Payroll, const std::string &Limit, bool FromJanuary) {
  TLimitSplit s;
  std::string stdBefore = "0.00", uxxBefore = "0.00", baseBefore = "0.00";
  if (FromJanuary) {
    baseBefore = Payroll.BeforeS;
    s.SumB = Payroll.BeforeP;
    // A base equal to the limit takes the second branch: StdB is the whole limit and UxxB is zero.
    if (NumStrCompare(baseBefore, Limit) < 0) {
      s.StdB = baseBefore;
      s.UxxB = "0.00";
    } else {
      s.StdB = AmountText(FloatOfStr(Limit));
      s.UxxB = AmountText(FloatOfStr(NumStrSub(baseBefore, Limit)));
    }
    stdBefore = s.StdB;
    uxxBefore = s.UxxB;
  }
  // A 2010 payroll carries six months; only the first three have a place here. E and S are read by
  // the same index, so they must be as long as P.
  for (size_t m = 0; m < 3 && m < Payroll.P.size(); ++m) {
    s.Sum[m] = Payroll.P[m];
    // S starts from zero at the period's first month, so the base before the period is added to
    // compare with a limit counted from January.
    const std::string running = AmountText(FloatOfStr(NumStrAdd(baseBefore, Payroll.S[m])));
    if (NumStrCompare(running, Limit) < 0)
      s.Std[m] = AmountText(FloatOfStr(Payroll.P[m]) - FloatOfStr(Payroll.E[m]));
    else {
      // The crossing month gets what is left of the limit. With limit 100 and bases 60, 60, 60 the
      // running base is 60, 120, 180, Std is 60, 40, 0 and Uxx is empty, 20, 60.
      s.Std[m] = NumStrSub(Limit, stdBefore);
      s.Uxx[m] = NumStrSub(NumStrSub(running, Limit), uxxBefore);
    }
    stdBefore = NumStrAdd(stdBefore, s.Std[m]);
    // Uxx stays empty, not zero, for months below the limit, and there is nothing to add for them.
    if (!s.Uxx[m].empty())
      uxxBefore = NumStrAdd(uxxBefore, s.Uxx[m]);
  }
  return s;
}

TMonthsSplit MonthsLimitSplit(const std::array<std::string, 12> &Income,
                              const std::array<std::string, 12> &Exempt, const std::string &Limit,
                              bool Unlimited) {
  TMonthsSplit s;
  const long double limit = FloatOfStr(Limit);
  long double running = 0;
  for (size_t m = 0; m < 12; ++m) {
    // The limit counts the bases, not the incomes: counted on the incomes, a month past the
    // limit with exempt sums would be taxable below zero. Whole kopecks, so that the running
    // total does not drift.
    const long double base = FloatOfStr(AmountText(FloatOfStr(Income[m]) - FloatOfStr(Exempt[m])));
    long double excess = 0;
    if (!Unlimited) {
      running += base;
      if (running > limit) {
        excess = running - limit;
        // Held at the limit, so that the next month's excess is its own and not the sum so far:
        // limit 100 with bases 60, 60, 60 gives excesses 0, 20, 60.
        running = limit;
      }
    }
    s.Excess[m] = AmountText(excess);
    s.Taxable[m] = AmountText(std::max<long double>(base - excess, 0));
  }
  return s;
}

} // namespace pfrlegacy
