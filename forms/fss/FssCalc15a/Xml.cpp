// The F4REPORT 0.7 file of the 2015 form: the family's 2016 file without table 6.1, under the
// 2015 schema, with the disabled and hazardous headcounts in TITLE, table 2's row 14 with its
// federal column, table 5's row 6 (R4) and table 6 by column; the budget tick is never written.
#include "forms/fss/FssCalc15a/Tables.h"
#include "forms/fss/common/Fss2016.h"

namespace fsscalc15a {

namespace {

// Table 6 by column, as the 2014 form writes it, and the disabled tick.
std::vector<TXmlAttr> Table6() {
  std::vector<TXmlAttr> a = fss::f2016::Table6ColumnAttrs();
  a.push_back(fss::F4Tick("IS_INV", "T6Inv"));
  return a;
}

} // namespace

const fss::TF4Edition &F4Edition() {
  using namespace fss;
  static const TF4Edition e = f2016::F4EditionOf(
      {.Version = "0.7",
       .Schema = "f4form_2015.xsd",
       .Table61 = false,
       // A title field of blanks still writes its (empty) attribute.
       .Own = {F4Int("QUART_NUM", "ПЕР"), F4TextIfTyped("KPP", "KPP"),
               F4TextIfTyped("OGRN", "OGRN"), F4TextIfTyped("PHONE", "TelIsp"),
               F4TextIfTyped("CADDR", "CADDR"), F4TextIfTyped("TaxType2", "Шифр2"),
               F4TextIfTyped("TaxType3", "Шифр3"), F4IntIfTyped("NumDot", "МЕЖ"),
               F4Int("GR", "П3_1_Г")},
       .TitleCounts = true,
       .Table5Row6 = true,
       .Table6 = Table6(),
       .Table2Row14Federal = true,
       .Steps = 5,
       // The window repaints after its labels and its first and last steps.
       .StepsShown = false,
       // The file window is no narrower than 400.
       .FileWindowMinWidth = 400});
  return e;
}

} // namespace fsscalc15a
