#include "forms/pfr/common/section6/Section6Edition.h"

#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/section6/CrimUse.h"

namespace pfr {

const TSection6Table Section6Table2014 = {
    .CrimFields = CrimFields2014(),
    .Dismissed = false,
    .RateYearLast = 2015,
    .PersonMenus = false,
    .CorrectionsSplit = false,
    .PassTexts = {.NextLog = nullptr,
                  .StagLog = nullptr,
                  .ZapLog = " Действие \"Очистить\"...",
                  .ZapDone = " Действие \"Очистить\" завершено",
                  .ZapQuestion = "\rОчистить картотеку от нулевых записей?\r\rБудут удалены "
                                 "карточки:\rс нулевыми суммами за квартал (Разделы 6.4, "
                                 "6.5),\rбез информации о корректирующих сведениях (6.6)\rи без "
                                 "стажа (6.8).\r"},
    .QuarterZeroRows = true,
    .UnreadPersonPassed = true,
    .XmlNamespace = false};

TSection6Edition::TSection6Edition(pfrlegacy::TLegacyEdition &Base, const TSection6Table &Table)
    : Base(Base), Table(Table) {
  YearFirst = Base.YearFirst;
  YearLast = Base.YearLast;
}

std::string TSection6Edition::PackFile(const std::string &PackNumber) const {
  return PathJob() + PackNumberTextFormat(PackNumber) + "s.LXB";
}

} // namespace pfr
