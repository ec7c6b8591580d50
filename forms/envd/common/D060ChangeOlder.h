#pragma once
// The kind conversions between the 2006 to 2010 forms, which keep each Section 2 sheet under
// "П2_" + sheet + "_" + line: K1 of the target year on every sheet, Section 3 computed anew, the
// activity codes renumbered between the 2007 and 2008 lists with a review box for each sheet
// whose code may not fit.
#include "forms/common/KindConverter.h"

#include <map>
#include <string>

namespace envd {

// An activity code's new code and whether its sheet needs a review; codes the table does not
// hold become 1.
struct TActivityRenumber {
  std::map<int, std::pair<int, bool>> Codes;
  std::string Review; // the box's last line: "\"Величина показателя\".\r"
};
extern const TActivityRenumber Activities07To08, Activities08To07;

// From one form to another: every sheet's K1 := K1, Section 3 removed, the editor recalculates.
TKindPair D060OlderChange(std::string From, std::string To, std::string K1);
// The same with the activities renumbered; Section 3 stays.
TKindPair D060OlderRenumber(std::string From, std::string To, std::string K1,
                            const TActivityRenumber &Table);
// Only every sheet's K1, the editor recalculates; Section 3 stays.
TKindPair D060OlderK1(std::string From, std::string To, std::string K1);
// The record read and written again as it was.
TKindPair D060OlderUnchanged(std::string From, std::string To);

} // namespace envd
