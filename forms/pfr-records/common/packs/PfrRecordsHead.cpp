/*
 * Names the print file ADV62.rtf and finds a report sum by its key's position in ReportSumKeys,
 * leaving Value untouched for an unknown key.
 */
#include "forms/pfr-records/common/packs/PfrRecordsHead.h"

namespace pfrpacks {

TPfrRecordsHead::TPfrRecordsHead() { PrintFileNameSet("ADV62.rtf"); }

bool TPfrRecordsHead::ReportSum(const std::string &Key, std::string &Value) const {
  for (size_t i = 0; i < ReportSumKeys.size(); ++i)
    if (Key == ReportSumKeys[i]) {
      Value = ReportSums[i];
      return true;
    }
  return false;
}

std::unique_ptr<THeadVar> PfrRecordsHeadMake() { return std::make_unique<TPfrRecordsHead>(); }

} // namespace pfrpacks
