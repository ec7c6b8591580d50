#include "forms/pfr-records/common/packs/PfrRecordsHead.h"

namespace pfrpacks {

TPfrRecordsHead::TPfrRecordsHead() { PrintFileNameSet("ADV62.rtf"); }

std::string TPfrRecordsHead::ReportSum(const std::string &Key) const {
  for (size_t i = 0; i < ReportSumKeys.size(); ++i)
    if (Key == ReportSumKeys[i])
      return ReportSums[i];
  return "";
}

std::unique_ptr<THeadVar> PfrRecordsHeadMake() { return std::make_unique<TPfrRecordsHead>(); }

} // namespace pfrpacks
