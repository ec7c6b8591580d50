#pragma once
// The 2014 calculation's section 6: the family's registers, pack window and card editor over
// the module's legacy-packs edition, with the 2014 person card and its rows.
#include "forms/pfr/common/section6/Section6Edition.h"

namespace pfrcalc14a {

class TSection6_14a : public pfr::TSection6Edition {
public:
  explicit TSection6_14a(pfrlegacy::TLegacyEdition &Base);
};

} // namespace pfrcalc14a
