#include "forms/fss/FssCalc16a/Print.h"

namespace fsscalc16a {

const fss::f2016::TPrintPages &PrintPages() {
  static const fss::f2016::TPrintPages pages{
      .Order = {"Приложение 1", "к приказу Фонда социального страхования",
                "Российской Федерации от 26.02.2015 №59",
                "(в ред. приказа Фонда от 25.02.2016 №54)"},
      .Top1 = fss::f2016::Top1Order59,
      // Table 1's lines 10 and 11 named at the foot of their cells.
      .Table1Line11Foot = true,
      // Lines 13 and 14 one twip short of the right half's edges.
      .Table1AmongWidth = 2409,
      .SeparateBoxed = true,
  };
  return pages;
}

} // namespace fsscalc16a
