#pragma once
// The commands of a section-6 pack that change every person card at once: the pack moved on to
// the next period, the periods of service erased, the earlier months' sums zeroed, the current
// sums added to the earlier ones, and the empty cards and category rows removed. A card another
// user holds open in the editor is left unchanged and named.
#include "forms/pfr/common/legacy/PackService.h"
#include "forms/pfr/common/section6/CrimUse.h"

#include <string>
#include <vector>

namespace pfr {

enum class TCardPass { NextPeriod, StagErase, PreviousZero, ToPrevious };

// One pass over the pack's cards; Locked names the cards left alone. False when a card could
// not be written or the file failed.
bool CardPassRun(pfr::TCrimUse &Use, TCardPass Pass, std::vector<std::string> &Locked,
                 const pfrlegacy::TWalkProgress &Progress = {});

// Deletes the cards with nothing in them (no sums of the quarter, no service period, no
// accrual, in an initial pack no correction row) and the all-zero category rows of the cards
// that have a row with sums; with QuarterZeroRows every row whose quarter sums are zero, its
// category and earlier sums with it. False when a deletion or a write failed.
bool CardsClear(pfr::TCrimUse &Use, std::vector<std::string> &Locked,
                const pfrlegacy::TWalkProgress &Progress = {}, bool QuarterZeroRows = false);

} // namespace pfr
