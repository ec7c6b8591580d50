#pragma once
// The repeated groups of a section-6 person card as rows, and its periods of service as the
// pack's file and print take them: each kept only when it touches the pack's quarter, its
// dates clipped to the quarter, with the log lines of every date replaced.
#include "framework/storage/LxBInfo.h"

#include <span>
#include <string>
#include <vector>

namespace pfr {

// The repeated groups of Keys of a card as rows of their values, untrimmed, in card order.
std::vector<std::vector<std::string>> CrimGroupsOf(TLxBInfo &Card,
                                                   std::span<const char *const> Keys);

// A period of service within the quarter; its values by StagKeys, trimmed.
struct TCrimPeriod {
  std::string Start, End; // YYYYMMDD, clipped
  std::vector<std::string> Values;
  std::string Value(const char *Key) const;
};
// The periods of the card that touch QuarterStart..QuarterEnd: an empty end becomes the
// quarter's end, a period ending before it starts is left out.
std::vector<TCrimPeriod> CrimQuarterPeriods(TLxBInfo &Card, const std::string &QuarterStart,
                                            const std::string &QuarterEnd);

} // namespace pfr
