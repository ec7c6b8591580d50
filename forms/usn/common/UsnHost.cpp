/*
 * Builds the host's table row for one edition of the declaration, with its record groups, window
 * opener and kind conversions, and makes the two sorts of conversion pair that fill such a table.
 */
#include "forms/usn/common/UsnHost.h"

#include "forms/common/Host.h"
#include "forms/fns/common/TaxHost.h"
#include "forms/usn/common/UsnEditor.h"
#include "forms/usn/common/UsnFamily.h"
#include "framework/storage/D060Use.h"

namespace usn {

kit::THostEdition UsnHostEdition(const TUsnEdition &Edition, TKindTable Changes,
                                 kit::THost &(*HostOf)()) {
  return fns::TaxHostRow(
      Edition.Version, Edition.Module + ": ", Edition.Host, UsnPrintFile,
      {{"Ф_*", "Информация об отправителе"},
       {"Д_*", "Описание декларации"},
       {"П1_*", "Показатели Раздела 1"},
       {"П2_*", "Показатели Раздела 2"},
       {"R*", "Показатели Разделов"}},
      [HostOf, &Edition](TLxBUse &Record, TDocValues &Values) {
        // The host is asked for here, when a record is opened, not while the row is built. Edition
        // is held by reference, so it must outlive the row.
        return UsnRun(HostOf(), Edition, Record, Values);
      },
      std::move(Changes), HostOf);
}

TKindPair UsnKindOnly(std::string From, std::string To, std::string Notice) {
  TKindPair p{.From = std::move(From), .To = std::move(To), .Work = TKindWork::KindOnly};
  // An empty notice leaves Notices empty, so the pair carries no blank message.
  if (!Notice.empty())
    p.Notices = {{"Внимание!", "Продолжить", std::move(Notice)}};
  return p;
}

TKindPair UsnConvert1415(std::string From, std::string To, std::string Notice) {
  // Notice goes in untested, so a caller must pass a real text here.
  return {.From = std::move(From),
          .To = std::move(To),
          .Steps = {KindRemove(UsnChangeRemovedKeys())},
          .Recalc = true,
          .Notices = {{"Сообщение", "Продолжить", std::move(Notice)}},
          .NoCardKindOnly = true,
          .NoCardNotices = {{"Сообщение", "Продолжить",
                             "\rДанные не были преобразованы,\rно \"Вид документа\" "
                             "изменен.\r\rПроверьте правильность заполнения документа!\r"}}};
}

} // namespace usn
