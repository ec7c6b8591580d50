#include "forms/fss/FssCalc11a/Tables.h"

#include "forms/fss/common/Fss2012.h"
#include "forms/fss/common/FssKindOnly.h"

namespace fsscalc11a {

fss::TFssEdition WindowEdition() {
  fss::TFssEdition e = fss::f2012::WindowEdition();
  e.NumRules = &NumRulesDigits;
  // Every table is shown and checked: the form asks no presence marks.
  e.Ticks.clear();
  e.Signers = {"1-страхователь", "2-уполномоченный представитель"};
  e.SignerDocShown = [](int Item) { return Item != 0; };
  // The parts of the fund's debt keep their buttons without an action of their own.
  for (const char *b : {"ButtonR1T1s10c2", "ButtonR1T1s11c2"})
    e.Disabled.push_back(b);
  return e;
}

const fss::f2014::TImportEdition &Import() {
  static const fss::f2014::TImportEdition e = fss::f2012::ImportEdition("463000", NumRulesDigits);
  return e;
}

// The 2011 kind becomes the 2012 one as it stands; back to 2011 is refused.
const TKindTable &KindChanges() { return fss::FssKinds11a12a(); }

} // namespace fsscalc11a
