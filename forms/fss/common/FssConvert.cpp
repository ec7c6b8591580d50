#include "forms/fss/common/FssConvert.h"

namespace fss {

TKindTable FssChangeTable(std::vector<TKindList> Lists, const std::vector<TFssChange> &Changes) {
  TKindTable table{.Lists = std::move(Lists)};
  for (const TFssChange &c : Changes)
    table.Pairs.push_back(
        {.From = c.From,
         .To = c.To,
         .Steps = {KindRemove(c.Keys)},
         .Notices = {{"Сообщение", "Продолжить",
                      "\rДанные преобразованы успешно,\rно некоторых сведений может "
                      "недоставать\rили они могут быть некорректными\r" +
                          c.SeeLine + "\r\rПроверьте правильность заполнения документа!\r"}},
         .Failures = {{"Сообщение", "Продолжить",
                       "\rДанные НЕ БЫЛИ преобразованы,\rи \"Вид документа\" не изменен.\r\r"
                       "Устраните причину и повторите попытку.\r"}},
         .NoFileKindOnly = true});
  return table;
}

} // namespace fss
