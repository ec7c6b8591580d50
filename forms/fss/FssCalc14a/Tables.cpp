#include "forms/fss/FssCalc14a/Tables.h"

#include "forms/fss/common/Fss2014.h"
#include "forms/fss/common/FssKindOnly.h"

namespace fsscalc14a {

const fss::TCellTable &Cells() {
  static const fss::TCellTable t = fss::f2014::Cells(fss::f2014::Table6Cells());
  return t;
}

const fss::f2014::TImportEdition &Import() {
  static const fss::f2014::TImportEdition e = [] {
    fss::f2014::TImportEdition i = fss::f2014::ImportEdition("624000");
    // As the older forms: a box after every month of totals, the days with two decimals.
    i.MonthBoxes = true;
    i.PayrollAsMade = true;
    return i;
  }();
  return e;
}

const TKindTable &KindChanges() {
  static const TKindTable table = [] {
    TKindTable t{
        .Lists = {{"FssCalc13a", {"FssCalc14a", "FssCalc12a"}}, {"FssCalc14a", {"FssCalc13a"}}}};
    // The neighbouring forms take a document as it stands.
    for (const auto &[from, to] : {std::pair{"FssCalc13a", "FssCalc14a"},
                                   {"FssCalc13a", "FssCalc12a"},
                                   {"FssCalc14a", "FssCalc13a"}})
      t.Pairs.push_back(fss::FssKindOnly(from, to));
    return t;
  }();
  return table;
}

} // namespace fsscalc14a
