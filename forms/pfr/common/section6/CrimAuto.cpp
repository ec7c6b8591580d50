/*
 * Turns a person's payment and service records into values for a card, handling amounts and dates
 * as text throughout. DedUzavMonthsRead produces the monthly figures that CrimMonthsSplit divides
 * at the limit into sixteen amounts. PersonPeriodsOf reads the service rows in the form
 * StagOfQuarter filters by quarter. No state is kept between calls.
 */
#include "forms/pfr/common/section6/CrimAuto.h"

#include "forms/common/RowStore.h"
#include "forms/pfr/common/section6/CrimUse.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"

namespace pfr {

namespace {

std::string Money(const std::string &Text) {
  return StrTrim(StrOfFloat(2, FloatOfStr(StrTrim(Text))));
}

} // namespace

TDedUzavMonths DedUzavMonthsRead(const TDedUzavPerson &Person) {
  TDedUzavMonths m;
  const std::array<std::string, 12> totals = Person.Months("ИТ");
  for (size_t i = 0; i < 12; ++i) {
    m.T[i] = Money(totals[i]);
    m.E[i] = "0.00";
    m.C[i] = "0.00";
  }
  // Exclusions add up over all the groups returned, unlike the contract sums below.
  for (const TMonthGroup &g : Person.Groups("ПФРФк", "ПФРФ"))
    for (size_t i = 0; i < 12; ++i)
      m.E[i] = NumStrAdd(m.E[i], StrTrim(g.Months[i]));
  // Only the contracts' group counts; a later group of the code replaces an earlier one.
  for (const TMonthGroup &g : Person.Groups("ФССк", "ФСС"))
    if (g.Kind == "9.3.2")
      for (size_t i = 0; i < 12; ++i)
        m.C[i] = Money(g.Months[i]);
  return m;
}

// P must be at least 3, or the month index falls below January; at 3 the earlier months are empty.
// With P 6, limit 1000, an earlier base of 900 and 200 in each month, the excesses are 100, 200,
// 200 and the bases 100, 0, 0.
std::array<std::string, 16> CrimMonthsSplit(const TDedUzavMonths &M, int P,
                                            const std::function<std::string()> &LimitOf) {
  std::array<std::string, 16> a;
  std::string v = "0.00", b = "0.00", d = "0.00", x;
  for (int m = 0; m < P - 3; ++m) {
    v = NumStrAdd(v, M.T[size_t(m)]);
    b = NumStrAdd(b, NumStrSub(M.T[size_t(m)], M.E[size_t(m)]));
    d = NumStrAdd(d, M.C[size_t(m)]);
  }
  std::string running = b, assigned;
  if (NumStrCompare(running, LimitOf()) > 0) {
    x = NumStrDiff3(running, LimitOf(), assigned);
    b = NumStrSub(b, x);
  }
  a = {Money(v), Money(b), Money(d), Money(x)};
  std::string before = a[3];
  for (int k = 1; k <= 3; ++k) {
    const size_t m = size_t(P - 3 + k - 1);
    std::string bk = NumStrSub(M.T[m], M.E[m]), xk;
    running = NumStrAdd(running, bk);
    // Excess already given to earlier periods is taken off, so a month gets only its own part of
    // the overrun.
    assigned = NumStrAdd(assigned, before);
    if (NumStrCompare(running, LimitOf()) > 0) {
      xk = NumStrDiff3(running, LimitOf(), assigned);
      bk = NumStrSub(bk, xk);
    }
    const size_t at = size_t(4 * k);
    a[at] = M.T[m];
    a[at + 1] = bk;
    a[at + 2] = M.C[m];
    a[at + 3] = xk;
    before = xk;
  }
  return a;
}

std::array<std::string, 16> CrimMonthsSplit(const TDedUzavMonths &M, int P,
                                            const std::string &Limit) {
  return CrimMonthsSplit(M, P, [&Limit] { return Limit; });
}

// Dates are compared as text, so they must all be in one year-month-day form that sorts by time.
TStagFill StagOfQuarter(const std::vector<TServicePeriod> &Person, const std::string &QuarterStart,
                        const std::string &QuarterEnd, bool Cancelling) {
  TStagFill fill;
  if (Cancelling)
    return fill;
  fill.Dismissed = true;
  for (const TServicePeriod &p : Person) {
    const std::string start = StrTrim(p[spStart]);
    std::string end = StrTrim(p[spFinish]);
    if (end.empty()) {
      fill.Dismissed = false; // still employed
      end = QuarterEnd;
    }
    if (start > end)
      continue;
    // Checked before the overlap, so a period lying wholly after the quarter also clears the mark.
    if (end > QuarterEnd)
      fill.Dismissed = false;
    if (start <= QuarterEnd && end >= QuarterStart) {
      TServicePeriod taken;
      // Copied from the stored period, so an open end stays empty instead of becoming QuarterEnd.
      for (size_t i = 0; i < taken.size(); ++i)
        taken[i] = StrTrim(p[i]);
      fill.Periods.push_back(taken);
    }
  }
  if (fill.Periods.empty())
    fill.Dismissed = false;
  return fill;
}

std::vector<TServicePeriod> PersonPeriodsOf(TLxBInfo &Person) {
  TRowKeys keys;
  for (const char *k : StagKeys)
    keys.push_back({k});
  TRowStore store(TRowGroup{keys});
  store.Load(Person);
  std::vector<TServicePeriod> periods;
  for (int r = 0; r < store.Count(); ++r) {
    TServicePeriod p;
    const TRowStore::TRow row = store.Row(r);
    // Cells go over by position, so StagKeys must follow the field order of TServicePeriod; absent
    // cells stay empty.
    for (size_t i = 0; i < p.size() && i < row.size(); ++i)
      p[i] = row[i];
    periods.push_back(p);
  }
  return periods;
}

} // namespace pfr
