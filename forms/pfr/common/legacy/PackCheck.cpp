/*
 * Decides whether a pack header may be saved and, if not, which box text and which control the
 * dialog gets. PackHeaderCheck builds the texts and a table of conditions from the header, the
 * edition's rules and report, and the card file, then walks the table in an order the edition can
 * change and returns the first failure. The category book is asked through a callback, and only
 * when the walk reaches its row. Nothing is kept between calls, and the header is not altered.
 */
#include "forms/pfr/common/legacy/PackCheck.h"

#include "framework/storage/LxStr.h"

#include <vector>

namespace pfrlegacy {

namespace {

const std::string CR = "\r";

// The focus name is made from the months, so it fits only a period that has a box: 6 gives
// "CheckBox6".
std::string PeriodFocus(int32_t Months) { return "CheckBox" + StrOfInt(Months); }

} // namespace

// All the texts are built at once, whichever of them is needed, so they must be harmless for a
// half-filled header: an unset period becomes "00", but PeriodMissing, the text shown for it, does
// not quote the period.
TPackCheckTexts PackCheckTextsOf(const TPackHeader &H) {
  const std::string wrongYear = CR + "Год указан неверно: " + H.Year + "!" + CR;
  const std::string period = StrPadLeft(StrOfInt(H.Period), '0', 2);
  const std::string wrongPeriod = CR + "Период указан неверно: \"" + period + "\"!" + CR;
  const std::string corrective = CR + "\"Корректирующие\" и \"Отменяющие\" сведения" + CR;
  // Designated initialisers must follow the order in which TPackCheckTexts declares its fields; a
  // text moved here has to be moved there too.
  return {.NumberMissing = CR + "Номер пачки должен быть указан обязательно!" + CR,
          .NumberTaken = CR + "Пачка с номером " + H.PackNumber + " уже существует!" + CR + CR +
                         "Номера пачек не должны совпадать!" + CR,
          .YearBefore2010 = wrongYear + CR + "Год не может быть меньше 2010!" + CR,
          .CategoryMissing = CR + "Не указана \"Категория плательщика\"!" + CR +
                             "Выберите ее из справокника." + CR,
          .CategoryInvalid = CR + "Выбранная категория плательщика (" + H.Category + ")" + CR +
                             "В " + H.Year + " году не действует!" + CR,
          .PeriodMissing = CR + "Период не указан!" + CR,
          .YearAfterReport =
              wrongYear + corrective + "могут быть только за текущий или предыдущие годы!" + CR,
          .PeriodNotBefore =
              wrongPeriod + corrective + "могут быть только за какой-либо предыдущий период!" + CR,
          .HalfYears2010 = wrongPeriod + CR + "Для 2010 года период может быть только" + CR +
                           "\"06\" или \"12\"!" + CR,
          .SelfModeYear = wrongPeriod + CR + "Если режим отчетности \"ФЛ / ИП за себя\"," + CR +
                          "то период может быть только \"12\"!" + CR};
}

// An edited pack finds itself under its own number, so a hit counts only when its code differs
// from H.Code. A new pack has an empty Code, and for it a found code that is not empty means the
// number is taken.
bool PackNumberTaken(const TPackHeader &H, TKardUse &Kard) {
  std::string other;
  return Kard.CodeOfValueDefFind(0, "ПАЧ", H.PackNumber, "", other) && !other.empty() &&
         other != H.Code;
}

TPackCheckFailure PackHeaderCheck(const TPackHeader &H, TLegacyEdition &Edition, TKardUse &Kard,
                                  const TCategoryValid &CategoryValid) {
  const int32_t year = IntOfStr(H.Year);
  const std::string wrongYear = CR + "Год указан неверно: " + H.Year + "!" + CR;
  const std::string formFor =
      CR + "\"Тип формы\" для \"" + H.Year + "\" года" + CR + "может быть  только \"";
  const TPackCheckTexts t = PackCheckTextsOf(H);
  // The card file is searched on each call, before the table is walked. A debt pack may go without
  // a number, but a number found on another pack stops it as well.
  const bool taken = PackNumberTaken(H, Kard);
  const pfr::TPfrReport &report = Edition.Report();
  const std::string formFocus = Edition.Rules.HeaderFormChecksFocused ? "ComboBoxFr" : "";
  const int32_t reportYear = IntOfStr(report.ReportYear);
  // Initial packs report the report's own period: the period checks of corrective and
  // cancelling packs pass them.
  const bool initial = H.InfoType == "исходные";
  // Each condition and text is evaluated while the table is built, even behind a row that fails,
  // so a row must not rely on an earlier one having passed. A row's position plus one is the No
  // returned. With a report for 2013 and period 6, a corrective pack for 2013 fails with 6 or 9
  // and passes that row with 3. For 2010 a period of 3 or 9 moves the focus to the half-year's
  // box, "CheckBox6" or "CheckBox12".
  const struct {
    bool Fails;
    std::string Text, Focus;
  } checks[] = {
      {!H.Debt && IntOfStr(H.PackNumber) == 0, t.NumberMissing, "EditPach"},
      {taken, t.NumberTaken, "EditPach"},
      {H.InfoType.empty(),
       CR + "\"Тип сведений\" не указан!" + CR + CR + "Нужно выбрать \"Тип сведений\" из списка!" +
           CR,
       "ComboBoxSv"},
      {H.InfoType == "исходные" && !Edition.Rules.InitialPacks,
       CR + "\"Тип сведений\" можут быть только" + CR + CR +
           "\"корректирующие\" или \"отменяющие\"!" + CR,
       "ComboBoxSv"},
      {year < 2010, t.YearBefore2010, "EditYear"},
      {Edition.Rules.HeaderYearLastCheck && year > 2013,
       wrongYear + CR + "Год не может быть больше 2013!" + CR, "EditYear"},
      {H.Category.empty(), t.CategoryMissing, "ButtonKt"},
      // The category book is asked only when the checks before it passed (below).
      {false, t.CategoryInvalid, "ButtonKt"},
      {H.Form.empty(),
       CR + "\"Тип формы\" не указан!" + CR + CR + "Нужно выбрать \"Тип формы\" из списка!" + CR,
       "ComboBoxFr"},
      {year <= 2012 && H.Form == "СЗВ-6-4", formFor + "СЗВ-6-1\" или \"СЗВ-6-2\"!" + CR, formFocus},
      {year > 2012 && H.Form != "СЗВ-6-4", formFor + "СЗВ-6-4\"!" + CR, formFocus},
      {year > 2012 && H.Contract.empty(),
       CR + "\"Тип договора\" не указан!" + CR + CR + "Нужно выбрать \"Тип договора\" из списка!" +
           CR,
       "ComboBoxDg"},
      {H.Period == 0, t.PeriodMissing, "CheckBox3"},
      {!initial && year > reportYear, t.YearAfterReport, "EditYear"},
      {!initial && year == reportYear && H.Period >= IntOfStr(report.ReportPeriod),
       t.PeriodNotBefore, PeriodFocus(H.Period)},
      {!initial && year == 2010 && (H.Period == 3 || H.Period == 9), t.HalfYears2010,
       PeriodFocus(H.Period + 3)},
      {H.InfoType == "отменяющие" && H.Form != "СЗВ-6-2" &&
           (Edition.Rules.CancelOnly62 || H.Form != "СЗВ-6-4"),
       Edition.Rules.CancelOnly62
           ? CR + "Для \"Отменяющих\" сведений" + CR + "\"Тип формы\" должен быть только " +
                 "\"СЗВ-6-2\"!" + CR
           : CR + "Для \"Отменяющих\" сведений" + CR +
                 "\"Тип формы\" должен быть \"СЗВ-6-2\" или " + "\"СЗВ-6-4\"!" + CR,
       "ComboBoxFr"},
      // A person reporting for himself reports the year.
      {Edition.SelfMode() && H.Period != 0 && H.Period != 12, t.SelfModeYear, "CheckBox12"},
  };
  // These are positions in the table above: a row put in or taken out before them means changing 7
  // and 12, and the self mode row must stay last. The numbers returned for the rows behind it
  // shift as well.
  constexpr int CategoryCheck = 7, PeriodCheck = 12, SelfModeCheck = int(std::size(checks)) - 1;
  // The order the checks run in: the self mode's period right after the period where the
  // edition asks so.
  std::vector<int> order;
  // With HeaderSelfModeEarly the order is 0 to 12, 17, then 13 to 16; otherwise it is 0 to 17.
  // Only the order changes: a self mode failure is number 18 either way.
  for (int i = 0; i < int(std::size(checks)); ++i) {
    if (i == SelfModeCheck && Edition.Rules.HeaderSelfModeEarly)
      continue;
    order.push_back(i);
    // Placed after the period check, the self mode row speaks before the comparisons with the
    // report, so a wrong period there is first answered with the demand for "12".
    if (i == PeriodCheck && Edition.Rules.HeaderSelfModeEarly)
      order.push_back(SelfModeCheck);
  }
  // The category row is stored as passing, and the callback decides when its turn comes, with a
  // category that is not empty and a year of at least 2010. An empty CategoryValid counts as a
  // failure, so a caller without a category book cannot get a header through.
  for (const int i : order)
    if (checks[i].Fails ||
        (i == CategoryCheck && (!CategoryValid || !CategoryValid(H.Year, H.Category))))
      return {i + 1, checks[i].Text, checks[i].Focus};
  // The default result has No 0 and empty texts, which tells the caller that every check passed.
  return {};
}

} // namespace pfrlegacy
