/*
 * Reads the repeated service-period group of a person card and returns records that hold the
 * stored texts beside usable dates. PackPeriodsOf keeps what overlaps the given period,
 * PackPeriodsAll takes the lot, and both run through PeriodsWalk, whose take step trims, tests,
 * clips and reports a period. Dates are compared as plain text, which gives calendar order as long
 * as they are YYYYMMDD.
 */
#include "forms/pfr/common/legacy/PackPeriods.h"

#include "framework/storage/LxStr.h"

#include <algorithm>

namespace pfrlegacy {

std::string TPackPeriod::Value(const char *Key) const {
  for (size_t i = 0; i < PeriodGroupKeys.size(); ++i)
    if (std::string(PeriodGroupKeys[i]) == Key)
      return Values[i];
  return {};
}

bool PeriodOverlaps(const std::string &S, const std::string &E, const std::string &Begin,
                    const std::string &End) {
  const auto within = [](const std::string &X, const std::string &A, const std::string &B) {
    return A <= X && X <= B;
  };
  // Touching ends count: 20110331..20110630 overlaps 20110101..20110331. The last two tests catch
  // S..E lying wholly inside Begin..End, where neither Begin nor End falls in it.
  return within(Begin, S, E) || within(End, S, E) || within(S, Begin, End) || within(E, Begin, End);
}

namespace {

std::vector<TPackPeriod> PeriodsWalk(TLxBInfo &Card, const std::string &Begin,
                                     const std::string &End, bool FirstOnly, bool All,
                                     const TPackPeriodSeen &Seen = {}) {
  std::vector<TPackPeriod> periods;
  const auto take = [&](TPackPeriod p) {
    p.RawStart = StrTrim(p.Values[0]);
    p.RawEnd = StrTrim(p.Values[1]);
    if (Seen && p.RawEnd.empty())
      Seen(p, true);
    const std::string e = p.RawEnd.empty() ? End : p.RawEnd;
    // A start after its own end is dropped even where the overlap test would pass.
    if (!All && (p.RawStart > e || !PeriodOverlaps(p.RawStart, e, Begin, End)))
      return;
    p.Start = std::max(p.RawStart, Begin);
    p.End = std::min(e, End);
    if (Seen)
      Seen(p, false);
    periods.push_back(std::move(p));
  };
  if (FirstOnly) {
    if (StrTrim(Card.FieldGet("С1", "")).empty())
      return periods;
    TPackPeriod p;
    p.Values[0] = Card.FieldGet("С1", "");
    p.Values[1] = Card.FieldGet("С2", "");
    take(std::move(p));
    return periods;
  }
  std::string names;
  for (const char *k : PeriodGroupKeys)
    names += std::string(k) + '\0';
  Card.TabsClear();
  Card.TabsDefine(names);
  for (bool more = Card.TabsLink(); more; more = Card.TabsLinkNext()) {
    TPackPeriod p;
    for (size_t i = 0; i < PeriodGroupKeys.size(); ++i)
      p.Values[i] = Card.TabFieldGet(PeriodGroupKeys[i], "");
    take(std::move(p));
  }
  Card.TabsClear();
  return periods;
}

} // namespace

std::vector<TPackPeriod> PackPeriodsOf(TLxBInfo &Card, const std::string &Begin,
                                       const std::string &End, bool FirstOnly,
                                       const TPackPeriodSeen &Seen) {
  return PeriodsWalk(Card, Begin, End, FirstOnly, false, Seen);
}

std::vector<TPackPeriod> PackPeriodsAll(TLxBInfo &Card) {
  // With these bounds the clipping leaves a start as it is, and an empty end comes out as
  // 99999999.
  return PeriodsWalk(Card, "", "99999999", false, true);
}

} // namespace pfrlegacy
