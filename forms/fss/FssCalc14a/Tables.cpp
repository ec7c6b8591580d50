#include "forms/fss/FssCalc14a/Tables.h"

#include "forms/fss/FssCalc15a/Tables.h"
#include "forms/fss/common/Fss2014.h"

namespace fsscalc14a {

const fss::TCellTable &Cells() {
  static const fss::TCellTable t = fss::f2014::Cells(fsscalc15a::Table6Cells());
  return t;
}

const TKindTable &KindChanges() {
  static const TKindTable table = [] {
    TKindTable t{
        .Lists = {{"FssCalc13a", {"FssCalc14a", "FssCalc12a"}}, {"FssCalc14a", {"FssCalc13a"}}}};
    // The neighbouring forms take a document as it stands.
    for (const auto &[from, to] : {std::pair{"FssCalc13a", "FssCalc14a"},
                                   {"FssCalc13a", "FssCalc12a"},
                                   {"FssCalc14a", "FssCalc13a"}})
      t.Pairs.push_back(
          {.From = from,
           .To = to,
           .Work = TKindWork::KindOnly,
           .Notices = {{"Сообщение", "Продолжить",
                        "\rДанные не были преобразованы,\rно \"Вид документа\" "
                        "изменен.\r\rПроверьте правильность заполнения документа!\r"}}});
    return t;
  }();
  return table;
}

} // namespace fsscalc14a
