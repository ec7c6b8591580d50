#pragma once
// The service periods of a legacy person card as the pack's files and prints take them: each
// repetition of the period group, kept when it lies in order and overlaps the pack's period,
// its dates clipped to that period.
#include "framework/storage/LxBInfo.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace pfrlegacy {

// The keys of the period group, in the order the card repeats them.
inline constexpr std::array<const char *, 13> PeriodGroupKeys = {
    "С1", "С2", "СТ", "СО", "СС", "СС1", "СС2", "ССп", "СД", "СД1", "СД2", "СДс", "СДк"};

struct TPackPeriod {
  std::string Start, End;       // clipped to the pack's period, YYYYMMDD
  std::string RawStart, RawEnd; // С1 and С2 trimmed, as the card holds them
  // The group's values by key, as stored.
  std::array<std::string, PeriodGroupKeys.size()> Values;
  std::string Value(const char *Key) const;
};

// Whether S..E overlaps Begin..End (texts compared as YYYYMMDD).
bool PeriodOverlaps(const std::string &S, const std::string &E, const std::string &Begin,
                    const std::string &End);
// What the walk tells of each period as it takes it: EmptyEnd, its end found empty, before the
// period is tested (its dates not yet clipped); otherwise a period kept, its dates clipped.
using TPackPeriodSeen = std::function<void(const TPackPeriod &Period, bool EmptyEnd)>;
// The periods of Card within Begin..End in card order; FirstOnly: only the first С1 and С2
// (nothing without С1). An empty end stands for End.
std::vector<TPackPeriod> PackPeriodsOf(TLxBInfo &Card, const std::string &Begin,
                                       const std::string &End, bool FirstOnly,
                                       const TPackPeriodSeen &Seen = {});
// Every period of Card in card order, whatever its dates.
std::vector<TPackPeriod> PackPeriodsAll(TLxBInfo &Card);

} // namespace pfrlegacy
