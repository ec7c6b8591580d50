/*
 * Sets the 2014 variant of section 6 by filling one constant table of switches, texts and print
 * settings and handing it to the family's edition. The constructor joins the two: the base takes
 * the legacy edition and the table, then the body sets the maker of the pack window. A 2014
 * difference is therefore a value in the table, not an overridden method. RunCalc builds the
 * object once the legacy edition has its base limit and tariff check, then gives it to the pack
 * registers.
 */
#include "forms/pfr/PfrCalc14a/Section6_14a.h"

#include "forms/pfr/common/section6/Crim.h"
#include "forms/pfr/common/section6/CrimUse.h"

namespace pfrcalc14a {

// The card without the dismissed mark, the 2015 rates up to 2015.
const pfr::TSection6Table Section6Table2014 = {
    .CrimFields = pfr::CrimFields2014(),
    .Dismissed = false,
    .CountRight = true,
    .RateYearLast = 2015,
    .PersonMenus = false,
    .FileSeparator = false,
    .CorrectionsSplit = false,
    .TariffsParAfter = true,
    .TypeRowsApart = true,
    .AddressRequired = true,
    .PassTexts = {.NextLog = nullptr,
                  .StagLog = nullptr,
                  .ImportLog = nullptr,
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
    // 6.6 ends with the page's two empty lines, its number row as tall as its heads; the 6.8
    // heads of automatic height, their letters as escapes.
    .PrintRows = {.CorrectionsParAfter = false,
                  .CorrectionNumbersHeight = 284,
                  .ServiceHeadHeight = 0,
                  .ServiceHeadHex = true},
    .Statement = &pfr::PackStatement2014};

// RunCalc declares the legacy edition before this object, so the edition passed in as Base is
// destroyed after it. Keep that order.
TSection6_14a::TSection6_14a(pfrlegacy::TLegacyEdition &Base)
    : TSection6Edition(Base, Section6Table2014) {
  // Each call makes a new window over this very edition and hands it over in a unique_ptr. The
  // lambda holds the bare this pointer, so the object must stay at its address and outlive the
  // last call; a copied maker would still open windows over the first object.
  PackWindowMake = [this] { return std::make_unique<pfr::TFormCrim>(*this); };
}

} // namespace pfrcalc14a
