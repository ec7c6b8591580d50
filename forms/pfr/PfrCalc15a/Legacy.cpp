#include "forms/pfr/PfrCalc15a/Legacy.h"

namespace pfrcalc15a {

pfr::TPfrReport &TLegacy15a::Report() { return pfr::PfrReport(); }

} // namespace pfrcalc15a
