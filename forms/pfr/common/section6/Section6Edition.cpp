#include "forms/pfr/common/section6/Section6Edition.h"

#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/section6/CrimUse.h"

namespace pfr {

const TPackPassTexts PackPassTexts2015 = {
    .NextLog = " Комадна \"След. период\"",
    .StagLog = " Комадна \"Стереть стаж\"",
    .ImportLog = " Комадна \"Импорт\"",
    .ZapLog = " Команда \"Очистить\"...",
    .ZapDone = " Команда \"Очистить\" завершена",
    .ZapQuestion =
        "\rОчистить картотеку от нулевых записей?\r\rБудут удалены нулевые строки в Разделах "
        "6.4\r(если есть строки с ненулевыми суммами за квартал).\r\rБудут удалены карточки:\rс "
        "нулевыми суммами за квартал (Разделы 6.4, 6.5),\rбез информации о корректирующих "
        "сведениях (6.6)\rи без стажа (6.8).\r"};

TSection6Edition::TSection6Edition(pfrlegacy::TLegacyEdition &Base, const TSection6Table &Table)
    : TLegacyEdition(Base.Rules), Base(Base), Table(Table) {}

std::string TSection6Edition::PackFile(const std::string &PackNumber) const {
  return PathJob() + PackNumberTextFormat(PackNumber) + "s.LXB";
}

} // namespace pfr
