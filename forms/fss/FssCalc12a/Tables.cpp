#include "forms/fss/FssCalc12a/Tables.h"

#include "forms/fss/common/Fss2012.h"
#include "forms/fss/common/FssKindOnly.h"

namespace fsscalc12a {

const fss::f2014::TImportEdition &Import() {
  static const fss::f2014::TImportEdition e = fss::f2012::ImportEdition("512000");
  return e;
}

const TKindTable &KindChanges() {
  static const TKindTable table = {
      .Lists = {{"FssCalc11a", {"FssCalc12a"}}, {"FssCalc12a", {"FssCalc11a"}}},
      .Pairs = {fss::FssKindOnly("FssCalc11a", "FssCalc12a"),
                {.From = "FssCalc12a",
                 .To = "FssCalc11a",
                 .Work = TKindWork::Refuse,
                 .Notices = {{"Сообщение", "Отмена", "\rВременно отключено.\r"}}}}};
  return table;
}

} // namespace fsscalc12a
