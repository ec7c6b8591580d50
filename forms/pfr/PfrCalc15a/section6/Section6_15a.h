#pragma once
// The 2015 calculation's section 6: the family's registers and card editor over the module's
// legacy-packs edition, with the 2015 person card, the dismissed mark, the 2015 rates up to
// 2016 and the 2015 pack window.
#include "forms/pfr/common/section6/Section6Edition.h"

namespace pfrcalc15a {

extern const pfr::TSection6Table Section6Table2015;

class TSection6_15a : public pfr::TSection6Edition {
public:
  explicit TSection6_15a(pfrlegacy::TLegacyEdition &Base);
};

} // namespace pfrcalc15a
