#include "forms/pfr/common/section6/Section6Edition.h"

#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/section6/CrimUse.h"

namespace pfr {

const TPackPassTexts PackPassTexts2015 = {
    .NextLog = " Комадна \"След. период\"",
    .StagLog = " Комадна \"Стереть стаж\"",
    .ZapLog = " Команда \"Очистить\"...",
    .ZapDone = " Команда \"Очистить\" завершена",
    .ZapQuestion =
        "\rОчистить картотеку от нулевых записей?\r\rБудут удалены нулевые строки в Разделах "
        "6.4\r(если есть строки с ненулевыми суммами за квартал).\r\rБудут удалены карточки:\rс "
        "нулевыми суммами за квартал (Разделы 6.4, 6.5),\rбез информации о корректирующих "
        "сведениях (6.6)\rи без стажа (6.8).\r"};

const TSection6Table Section6Table2014 = {
    .CrimFields = CrimFields2014(),
    .Dismissed = false,
    .RateYearLast = 2015,
    .PersonMenus = false,
    .CorrectionsSplit = false,
    .TariffsParAfter = true,
    .AddressRequired = true,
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
    .XmlNamespace = false,
    .RestoreFilter = "(*s.LXB) Пачки|*s.LXB",
    .PrintTexts =
        {.Unit = "(руб. коп)",
         .Heading67 = "6.7. Сведения о сумме выплат и иных вознаграждений в пользу физического "
                      "лица, занятого на соответствующих видах работ, с которых начислены "
                      "страховые взносы по дополнительному тарифу для отдельных категорий "
                      "плательщиков страховых взносов, указанных в частях 1, 2 и 2.1 статьи 58.3 "
                      "Федерального закона от 24 июля 2009 г. N212-ФЗ",
         .Work67 = {"Сумма выплат и иных вознаграждений, начисленных в пользу физического лица, "
                    "занятого на видах работ, указанных в подпункте 1 пункта 1 статьи 27 "
                    "Федерального закона от 17 декабря 2001 г. N173-ФЗ \"О трудовых пенсиях в "
                    "Российской Федерации\"",
                    "Сумма выплат и иных вознаграждений, начисленных в пользу физического лица, "
                    "занятого на видах работ, указанных в подпунктах 2-18 пункта 1 статьи 27 "
                    "Федерального закона от 17 декабря 2001 г. N173-ФЗ \"О трудовых пенсиях в "
                    "Российской Федерации\""},
         .Territorial = "Территориальные условия  (код)"},
    .Statement = &PackStatement2014};

TSection6Edition::TSection6Edition(pfrlegacy::TLegacyEdition &Base, const TSection6Table &Table)
    : TLegacyEdition(Base.Rules), Base(Base), Table(Table) {}

std::string TSection6Edition::PackFile(const std::string &PackNumber) const {
  return PathJob() + PackNumberTextFormat(PackNumber) + "s.LXB";
}

} // namespace pfr
