#include "forms/pfr/PfrCalc14a/Section6_14a.h"

#include "forms/pfr/common/section6/Crim.h"

namespace pfrcalc14a {

TSection6_14a::TSection6_14a(pfrlegacy::TLegacyEdition &Base)
    : TSection6Edition(Base, pfr::Section6Table2014) {
  PackWindowMake = [this] { return std::make_unique<pfr::TFormCrim>(*this); };
}

} // namespace pfrcalc14a
