/*
 * Turns a card's repeated groups into plain rows and then into periods of service cut to one
 * quarter. CrimQuarterPeriods reads the StagKeys rows through CrimGroupsOf, trims their values,
 * and drops or clips each row by comparing dates as text, which orders YYYYMMDD correctly. Start
 * and End of a result hold the clipped dates, while Values keeps the dates as the card has them.
 */
#include "forms/pfr/common/section6/CrimPeriods.h"

#include "forms/common/RowStore.h"
#include "forms/pfr/common/section6/CrimUse.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"

namespace pfr {

std::vector<std::vector<std::string>> CrimGroupsOf(TLxBInfo &Card,
                                                   std::span<const char *const> Keys) {
  TRowKeys keys;
  for (const char *k : Keys)
    keys.push_back({k});
  TRowStore store(TRowGroup{.Keys = keys, .Trim = false});
  store.Load(Card);
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < store.Count(); ++r)
    rows.push_back(store.Row(r));
  return rows;
}

std::string TCrimPeriod::Value(const char *Key) const {
  for (size_t i = 0; i < StagKeys.size() && i < Values.size(); ++i)
    if (std::string(StagKeys[i]) == Key)
      return Values[i];
  return {};
}

std::vector<TCrimPeriod> CrimQuarterPeriods(TLxBInfo &Card, const std::string &QuarterStart,
                                            const std::string &QuarterEnd) {
  const std::string &q = QuarterStart, &e = QuarterEnd;
  std::vector<TCrimPeriod> periods;
  for (const std::vector<std::string> &c : CrimGroupsOf(Card, StagKeys)) {
    TCrimPeriod p;
    for (const std::string &v : c)
      p.Values.push_back(StrTrim(v));
    std::string start = p.Value("С1"), end = p.Value("С2");
    const auto endReplaced = [&end](const std::string &To) {
      LogWrite(0, "   Конец стажа \"" + end + "\" заменен на \"" + To + "\"");
      end = To;
    };
    // Must come before the order test: an empty text sorts below any date, so the period would be
    // dropped as ending before its start.
    if (end.empty())
      endReplaced(e);
    if (start > end)
      continue;
    const auto within = [](const std::string &D, const std::string &From, const std::string &To) {
      return From <= D && D <= To;
    };
    // Any overlap passes. 20141115 to 20150210 contains the start of the quarter 20150101 to
    // 20150331 and is clipped below to 20150101 to 20150210.
    if (!within(q, start, end) && !within(e, start, end) && !within(start, q, e) &&
        !within(end, q, e))
      continue;
    if (start < q) {
      LogWrite(0, "   Начало стажа \"" + start + "\" заменено на \"" + q + "\"");
      start = q;
    }
    if (end > e)
      endReplaced(e);
    p.Start = start;
    p.End = end;
    periods.push_back(std::move(p));
  }
  return periods;
}

} // namespace pfr
