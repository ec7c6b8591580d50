#include "forms/pfr/common/section6/Section6Edition.h"

#include "forms/pfr/common/PfrCodes.h"

namespace pfr {

TSection6Edition::TSection6Edition(pfrlegacy::TLegacyEdition &Base, const TSection6Table &Table)
    : Base(Base), Table(Table) {
  YearFirst = Base.YearFirst;
  YearLast = Base.YearLast;
}

std::string TSection6Edition::PackFile(const std::string &PackNumber) const {
  return PathJob() + PackNumberTextFormat(PackNumber) + "s.LXB";
}

} // namespace pfr
