#include "forms/usn/common/UsnHost.h"

#include "forms/common/Host.h"
#include "forms/usn/common/UsnEditor.h"
#include "forms/usn/common/UsnFamily.h"
#include "framework/storage/D060Use.h"

namespace usn {

kit::THostEdition UsnHostRow(std::string Version, std::string LogPrefix, kit::TVersionLine Line,
                             TD060Dictionary Dictionary, kit::THostWindow Window,
                             TKindTable Changes, kit::THost &(*HostOf)()) {
  kit::THostEdition e;
  e.Version = std::move(Version);
  e.LogPrefix = std::move(LogPrefix);
  e.VersionLine = Line;
  e.PrintFile = UsnPrintFile;
  // Whatever the register names, the current catalogue is the one.
  e.DllFirmDefault = "Orgs08a.dll";
  e.DllFirmKept = true;
  e.RecordMake = [Dictionary = std::move(Dictionary)] {
    return std::make_unique<TD060Use>(Dictionary);
  };
  // The correction number travels in the status slot; the number goes back as it came.
  e.SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate};
  e.Window = std::move(Window);
  const TKindHooks hooks =
      KindHooks(std::move(Changes), [HostOf] { return HostOf().Globals().FileMain; });
  e.ChangeList = hooks.VeveChangePossible;
  e.Change = hooks.VeveChange;
  return e;
}

kit::THostEdition UsnHostEdition(const TUsnEdition &Edition, TKindTable Changes,
                                 kit::THost &(*HostOf)()) {
  return UsnHostRow(
      Edition.Version, Edition.Module + ": ", kit::TVersionLine::Quoted,
      {{"Ф_*", "Информация об отправителе"},
       {"Д_*", "Описание декларации"},
       {"П1_*", "Показатели Раздела 1"},
       {"П2_*", "Показатели Раздела 2"},
       {"R*", "Показатели Разделов"}},
      [HostOf, &Edition](TLxBUse &Record, TDocValues &Values) {
        return UsnRun(HostOf(), Edition, Record, Values);
      },
      std::move(Changes), HostOf);
}

TKindPair UsnKindOnly(std::string From, std::string To, std::string Notice) {
  TKindPair p{.From = std::move(From), .To = std::move(To), .Work = TKindWork::KindOnly};
  if (!Notice.empty())
    p.Notices = {{"Внимание!", "Продолжить", std::move(Notice)}};
  return p;
}

TKindPair UsnConvert1415(std::string From, std::string To, std::string Notice) {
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
