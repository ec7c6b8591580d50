#include "forms/pfr/common/legacy/PackCheck.h"

#include "framework/storage/LxStr.h"

namespace pfrlegacy {

namespace {

const std::string CR = "\r";

std::string PeriodFocus(int32_t Months) { return "CheckBox" + StrOfInt(Months); }

} // namespace

TPackCheckFailure PackHeaderCheck(const TPackHeader &H, TLegacyEdition &Edition, TKardUse &Kard,
                                  const TCategoryValid &CategoryValid) {
  const int32_t year = IntOfStr(H.Year);
  const std::string wrongYear = CR + "Год указан неверно: " + H.Year + "!" + CR;
  const std::string period = StrPadLeft(StrOfInt(H.Period), '0', 2);
  const std::string wrongPeriod = CR + "Период указан неверно: \"" + period + "\"!" + CR;
  const std::string formFor =
      CR + "\"Тип формы\" для \"" + H.Year + "\" года" + CR + "может быть  только \"";
  std::string other;
  const bool taken = Kard.CodeOfValueDefFind(0, "ПАЧ", H.PackNumber, "", other) && !other.empty() &&
                     other != H.Code;
  const pfr::TPfrReport &report = Edition.Report();
  const int32_t reportYear = IntOfStr(report.ReportYear);
  // Initial packs report the report's own period.
  const bool initial = H.InfoType == "исходные";
  const struct {
    bool Fails;
    std::string Text, Focus;
  } checks[] = {
      {!H.Debt && IntOfStr(H.PackNumber) == 0,
       CR + "Номер пачки должен быть указан обязательно!" + CR, "EditPach"},
      {taken,
       CR + "Пачка с номером " + H.PackNumber + " уже существует!" + CR + CR +
           "Номера пачек не должны совпадать!" + CR,
       "EditPach"},
      {H.InfoType.empty(),
       CR + "\"Тип сведений\" не указан!" + CR + CR + "Нужно выбрать \"Тип сведений\" из списка!" +
           CR,
       "ComboBoxSv"},
      {H.InfoType == "исходные" && !Edition.InitialPacks,
       CR + "\"Тип сведений\" можут быть только" + CR + CR +
           "\"корректирующие\" или \"отменяющие\"!" + CR,
       "ComboBoxSv"},
      {year < 2010, wrongYear + CR + "Год не может быть меньше 2010!" + CR, "EditYear"},
      {year > 2013, wrongYear + CR + "Год не может быть больше 2013!" + CR, "EditYear"},
      {H.Category.empty(),
       CR + "Не указана \"Категория плательщика\"!" + CR + "Выберите ее из справокника." + CR,
       "ButtonKt"},
      // The category book is asked only when the checks before it passed (below).
      {false,
       CR + "Выбранная категория плательщика (" + H.Category + ")" + CR + "В " + H.Year +
           " году не действует!" + CR,
       "ButtonKt"},
      {H.Form.empty(),
       CR + "\"Тип формы\" не указан!" + CR + CR + "Нужно выбрать \"Тип формы\" из списка!" + CR,
       "ComboBoxForm"},
      {year <= 2012 && H.Form == "СЗВ-6-4", formFor + "СЗВ-6-1\" или \"СЗВ-6-2\"!" + CR,
       "ComboBoxForm"},
      {year > 2012 && H.Form != "СЗВ-6-4", formFor + "СЗВ-6-4\"!" + CR, "ComboBoxForm"},
      {year > 2012 && H.Contract.empty(),
       CR + "\"Тип договора\" не указан!" + CR + CR + "Нужно выбрать \"Тип договора\" из списка!" +
           CR,
       "ComboBoxDgv"},
      {H.Period == 0, CR + "Период не указан!" + CR, "CheckBox3"},
      {!initial && year > reportYear,
       wrongYear + CR + "\"Корректирующие\" и \"Отменяющие\" сведения" + CR +
           "могут быть только за текущий или предыдущие годы!" + CR,
       "EditYear"},
      {!initial && year == reportYear && H.Period >= IntOfStr(report.ReportPeriod),
       wrongPeriod + CR + "\"Корректирующие\" и \"Отменяющие\" сведения" + CR +
           "могут быть только за какой-либо предыдущий период!" + CR,
       PeriodFocus(H.Period)},
      {year == 2010 && (H.Period == 3 || H.Period == 9),
       wrongPeriod + CR + "Для 2010 года период может быть только" + CR + "\"06\" или \"12\"!" + CR,
       PeriodFocus(H.Period + 3)},
      {H.InfoType == "отменяющие" && H.Form != "СЗВ-6-2" &&
           (Edition.CancelOnly62 || H.Form != "СЗВ-6-4"),
       Edition.CancelOnly62
           ? CR + "Для \"Отменяющих\" сведений" + CR + "\"Тип формы\" должен быть только " +
                 "\"СЗВ-6-2\"!" + CR
           : CR + "Для \"Отменяющих\" сведений" + CR +
                 "\"Тип формы\" должен быть \"СЗВ-6-2\" или " + "\"СЗВ-6-4\"!" + CR,
       "ComboBoxForm"},
      // A person reporting for himself reports the year.
      {Edition.SelfMode() && H.Period != 0 && H.Period != 12,
       wrongPeriod + CR + "Если режим отчетности \"ФЛ / ИП за себя\"," + CR +
           "то период может быть только \"12\"!" + CR,
       "CheckBox12"},
  };
  constexpr int CategoryCheck = 7;
  for (int i = 0; i < int(std::size(checks)); ++i)
    if (checks[i].Fails ||
        (i == CategoryCheck && (!CategoryValid || !CategoryValid(H.Year, H.Category))))
      return {i + 1, checks[i].Text, checks[i].Focus};
  return {};
}

} // namespace pfrlegacy
