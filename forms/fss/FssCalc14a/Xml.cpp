/*
 * Fills in the 0.6 column's switches once, on the first call, and hands every caller the same
 * constant edition.
 */
#include "forms/fss/FssCalc14a/Xml.h"

#include "forms/fss/common/Fss2014.h"

namespace fsscalc14a {

const fss::TF4Edition &F4Edition() {
  // Okato, Table3Row8 and Patents change together with Version: the 0.5 column has all three the
  // other way round.
  static const fss::TF4Edition e = fss::f2014::F4EditionOf({.Version = "0.6",
                                                            .Steps = 5,
                                                            .NumRules = &NumRulesStandard,
                                                            .Okato = false,
                                                            .Table3Row8 = true,
                                                            .Patents = true});
  return e;
}

} // namespace fsscalc14a
