// The F4REPORT 0.7 file of the 2015 form: the family's 2016 file without table 6.1, under the
// 2015 schema, with the disabled and hazardous headcounts in TITLE, table 5's row 6 (R4) and
// table 6 by column; the budget tick is never written.
#include "forms/fss/FssCalc15a/Tables.h"
#include "forms/fss/common/Fss2016.h"

namespace fsscalc15a {

const fss::TF4Edition &F4Edition() {
  using namespace fss;
  static const TF4Edition e = f2016::F4EditionOf(
      {.Version = "0.7",
       .Schema = "f4form_2015.xsd",
       .Table61 = false,
       .Own = {F4Int("QUART_NUM", "ПЕР"), F4TextNonEmpty("KPP", "KPP"),
               F4IntNonEmpty("NumDot", "МЕЖ"), F4Int("GR", "П3_1_Г")},
       .TitleCounts = true,
       .Table5Row6 = true,
       .Table6 = {F4TextNonEmpty("OKVED", "R2OKVED"), F4Sum("T1R3C2", "T6s1c3"),
                  F4Sum("T1R5C2", "T6s1c4"), F4Sum("NC", "T6s1c5"), F4Sum("C1", "T6s3c3"),
                  F4Sum("I1", "T6s3c4"), F4Sum("NC1", "T6s3c5"), F4Sum("C2", "T6s4c3"),
                  F4Sum("I2", "T6s4c4"), F4Sum("NC2", "T6s4c5"), F4Sum("C3", "T6s5c3"),
                  F4Sum("I3", "T6s5c4"), F4Sum("NC3", "T6s5c5"),
                  F4DecNonZero("RATE_MIS", "T6s1c6", 1), F4IntNonZero("RATE_DEC", "T6s1c7"),
                  F4DateDMYNonEmpty("INC_DATE", "T6s1c8"), F4IntNonZero("RATE_INC", "T6s1c9"),
                  F4Tick("IS_INV", "T6Inv")}});
  return e;
}

} // namespace fsscalc15a
