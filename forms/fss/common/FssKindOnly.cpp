/*
 * Builds the TKindPair records of kind changes that convert no key, which differ in their work
 * (KindOnly or Refuse) and in the notice box they bring. The one table is assembled from them on
 * its first call and then kept, so callers may hold the returned reference.
 */
#include "forms/fss/common/FssKindOnly.h"

namespace fss {

TKindPair FssKindOnly(const std::string &From, const std::string &To) {
  return {.From = From,
          .To = To,
          .Work = TKindWork::KindOnly,
          .Notices = {{"Сообщение", "Продолжить",
                       "\rДанные не были преобразованы,\rно \"Вид документа\" изменен.\r\r"
                       "Проверьте правильность заполнения документа!\r"}}};
}

TKindPair FssKindRefused(const std::string &From, const std::string &To) {
  return {.From = From,
          .To = To,
          .Work = TKindWork::Refuse,
          .Notices = {{"Сообщение", "Отмена", "\rВременно отключено.\r"}}};
}

const TKindTable &FssKinds11a12a() {
  static const TKindTable t{
      .Lists = {{"FssCalc11a", {"FssCalc12a"}}, {"FssCalc12a", {"FssCalc11a"}}},
      .Pairs = {FssKindOnly("FssCalc11a", "FssCalc12a"),
                FssKindRefused("FssCalc12a", "FssCalc11a")}};
  return t;
}

} // namespace fss
