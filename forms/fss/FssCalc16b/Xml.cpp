// The F4REPORT 0.9 file of the 2016.07 form: the family's 2016 file with table 6.1's rows.
#include "forms/fss/FssCalc16b/Tables.h"

namespace fsscalc16b {

const fss::TF4Edition &F4Edition() {
  static const fss::TF4Edition e = fss::f2016::F4EditionOf(
      {.Version = "0.9",
       .Schema = "f4form_2016.xsd",
       .Table61 = true,
       // A field of blanks still writes its (empty) attribute.
       .Own = {fss::F4TextIfTyped("OGRN", "OGRN"), fss::F4TextIfTyped("PHONE", "TelIsp"),
               fss::F4TextIfTyped("CADDR", "CADDR")},
       .TitleCounts = false,
       .Table5Row6 = false,
       .Table2Row14Federal = false,
       .Steps = 6, // table 6.1 is a step of its own
       // The window repaints after every label and step.
       .StepsShown = true,
       .FileWindowMinWidth = 440});
  return e;
}

} // namespace fsscalc16b
