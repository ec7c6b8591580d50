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

} // namespace fss
