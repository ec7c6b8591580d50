#include "forms/fss/FssCalc12a/Xml.h"

#include "forms/fss/common/Fss2012.h"

namespace fsscalc12a {

const fss::TF4Edition &F4Edition() {
  // The file window's gauge counts five steps; the window is no narrower than 400.
  static const fss::TF4Edition e = fss::f2012::F4EditionOf("0.4", 5, 400);
  return e;
}

} // namespace fsscalc12a
