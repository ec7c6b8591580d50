#pragma once
// What a pack register needs of its edition's pack window (the card list of one pack): the
// card file object whose context the register fills, the caption, the run, and the list's
// bottom totals read by position afterwards.
#include "forms/pfr/common/section6/CrimUse.h"

#include <string>

namespace pfr {

// The bottom totals of the card list that the register reads, by column: the number of cards,
// the base, the accrued and (corrective packs) the additional contributions.
enum TCrimTotal : int {
  CrimTotalCount = 1,
  CrimTotalBase = 7,
  CrimTotalAccrued = 10,
  CrimTotalAdditional = 12
};

class TPackWindow {
public:
  virtual ~TPackWindow() = default;
  virtual TCrimUse &CardUse() = 0;
  virtual void CaptionSet(const std::string &Caption) = 0;
  // Opened only to recount the pack: the window closes itself once it has loaded its list.
  bool RefreshMode = false;
  // Runs the window with its parts shown; true when it loaded the pack's list, so that its
  // totals are the pack's.
  virtual bool ExecuteEdit(bool ToolBar, bool Result, bool Edit) = 0;
  // The bottom total under a column.
  virtual std::string Total(int Column) const = 0;
};

} // namespace pfr
