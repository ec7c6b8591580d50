#include "forms/fss/FssCalc14a/Print.h"

namespace fsscalc14a {

// The 2014 form prints no OKATO row, table 3 to its row 8 and table 4.5.
const fss::f2014::TPrintFlags &PrintFlags() {
  static const fss::f2014::TPrintFlags flags{};
  return flags;
}

} // namespace fsscalc14a
