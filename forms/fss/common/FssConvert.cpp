/*
 * Turns the family's list of kind changes into one edition's converter table: the lists given
 * decide which changes become pairs, and each pair carries its steps and the boxes for its
 * outcomes.
 */
#include "forms/fss/common/FssConvert.h"

namespace fss {

namespace {

// The target must stand in a list of the change's own source kind, so offering A to B does not
// offer B to A.
bool Offered(const std::vector<TKindList> &Lists, const TFssChange &C) {
  for (const TKindList &l : Lists)
    if (l.Kind == C.From)
      for (const std::string &t : l.Targets)
        if (t == C.To)
          return true;
  return false;
}

} // namespace

TKindTable FssChangeTable(std::vector<TKindList> Lists, const std::vector<TFssChange> &Changes,
                          const std::string &NothingNotice) {
  TKindTable table{.Lists = std::move(Lists)};
  for (const TFssChange &c : Changes) {
    // Lists was moved from above, so the check has to read table.Lists.
    if (!Offered(table.Lists, c))
      continue;
    std::vector<TKindStep> steps = c.Steps;
    // Goes last so that the change's own steps come before their source keys are removed.
    steps.push_back(KindRemove(c.Keys));
    const std::string done =
        !c.Notice.empty() ? c.Notice
        : c.SeeLine.empty()
            ? "\rДанные преобразованы успешно.\r\rПроверьте правильность заполнения документа!\r"
            : "\rДанные преобразованы успешно,\rно некоторых сведений может "
              "недоставать\rили они могут быть некорректными\r" +
                  c.SeeLine + "\r\rПроверьте правильность заполнения документа!\r";
    // Exactly one of the two KindOnly flags is set: an empty NothingNotice gives NoFileKindOnly, a
    // text gives NoCardKindOnly.
    table.Pairs.push_back(
        {.From = c.From,
         .To = c.To,
         .Steps = std::move(steps),
         .Notices = {{"Сообщение", "Продолжить", done}},
         .Failures = {{"Сообщение", "Продолжить",
                       "\rДанные НЕ БЫЛИ преобразованы,\rи \"Вид документа\" не изменен.\r\r"
                       "Устраните причину и повторите попытку.\r"}},
         .NoFileKindOnly = NothingNotice.empty(),
         .NoCardKindOnly = !NothingNotice.empty()});
    if (!NothingNotice.empty())
      table.Pairs.back().NoCardNotices = {{"Сообщение", "Продолжить", NothingNotice}};
  }
  return table;
}

} // namespace fss
