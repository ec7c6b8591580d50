#include "forms/fss/FssCalc11a/Xml.h"

#include "forms/fss/common/Fss2012.h"

namespace fsscalc11a {

const fss::TF4Edition &F4Edition() {
  // The file window's gauge counts five steps; the window is no narrower than 400.
  static const fss::TF4Edition e = fss::f2012::F4Edition2011(5, 400);
  return e;
}

} // namespace fsscalc11a
