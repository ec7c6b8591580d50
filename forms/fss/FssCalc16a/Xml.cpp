// The F4REPORT 0.8 file of the 2016 form: the family's 2016 file without table 6.1, with the
// quarter, the KPP, the separate subdivision's number and the citizenship written as this
// version has them.
#include "forms/fss/FssCalc16a/Tables.h"

namespace fsscalc16a {

const fss::TF4Edition &F4Edition() {
  static const fss::TF4Edition e = fss::f2016::F4EditionOf(
      {.Version = "0.8",
       .Schema = "f4form_2016.xsd",
       .Table61 = false,
       // A title field of blanks still writes its (empty) attribute.
       .Own = {fss::F4Int("QUART_NUM", "ПЕР"), fss::F4TextIfTyped("KPP", "KPP"),
               fss::F4TextIfTyped("OGRN", "OGRN"), fss::F4TextIfTyped("PHONE", "TelIsp"),
               fss::F4TextIfTyped("CADDR", "CADDR"), fss::F4TextIfTyped("TaxType2", "Шифр2"),
               fss::F4TextIfTyped("TaxType3", "Шифр3"), fss::F4IntNonEmpty("NumDot", "МЕЖ"),
               fss::F4Int("GR", "П3_1_Г")},
       .TitleCounts = false,
       .Table5Row6 = false,
       .Table2Row14Federal = false,
       .Steps = 5,
       // The window repaints after its labels and its first and last steps.
       .StepsShown = false,
       .FileWindowMinWidth = 440});
  return e;
}

} // namespace fsscalc16a
