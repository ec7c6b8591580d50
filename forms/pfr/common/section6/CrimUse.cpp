/*
 * Holds the field dictionaries of a person card and answers the small questions about the card
 * file that are put to TCrimUse. The 2015 dictionary is joined from three tables and the 2014 one
 * is filtered from it, so both share one order and one wording. QuarterDatesOf turns a year and
 * period into quarter dates, which the card context keeps through QuarterDatesSet. PersonListGet
 * opens the card file on its own TLxBase, walks it once and closes it again.
 */
#include "forms/pfr/common/section6/CrimUse.h"

#include "forms/pfr/common/legacy/PersonFields.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"

namespace pfr {

namespace {

// clang-format off
constexpr pfrlegacy::TPackField Person2015[] = {
    {"ТБН", "Табельный номер"}, {"ФАМ", "Фамилия"}, {"ИМЯ", "Имя"}, {"ОТЧ", "Отчество"},
    {"СНИЛС", "СНИЛС"}, {"Ъув", "Уволен"},
    {"кГОД", "Год (корр.)"}, {"кПЕР", "Период (корр.)"}, {"кРНР", "РНР (корр.)"},
    {"КАТ", "Категория"},
    {"УВп", "Сумма (Всего) (предыдущие)"}, {"УБп", "Сумма (База) (предыдущие)"},
    {"УДп", "Сумма (Договор) (предыдущие)"}, {"УХп", "Сумма (Превышение) (предыдущие)"},
    {"УВ1", "Сумма (Всего) (1 месяц)"}, {"УБ1", "Сумма (База) (1 месяц)"},
    {"УД1", "Сумма (Договор) (1 месяц)"}, {"УХ1", "Сумма (Превышение) (1 месяц)"},
    {"УВ2", "Сумма (Всего) (2 месяц)"}, {"УБ2", "Сумма (База) (2 месяц)"},
    {"УД2", "Сумма (Договор) (2 месяц)"}, {"УХ2", "Сумма (Превышение) (2 месяц)"},
    {"УВ3", "Сумма (Всего) (3 месяц)"}, {"УБ3", "Сумма (База) (3 месяц)"},
    {"УД3", "Сумма (Договор) (3 месяц)"}, {"УХ3", "Сумма (Превышение) (3 месяц)"},
    {"Дк", "Код специальной оценки условий труда"},
    {"Д1п", "Пункт 1 (предыдущие)"}, {"Д2п", "Пункты 2-18 (предыдущие)"},
    {"Д11", "Пункт 1 (1 месяц)"}, {"Д21", "Пункты 2-18 (1 месяц)"},
    {"Д12", "Пункт 1 (2 месяц)"}, {"Д22", "Пункты 2-18 (2 месяц)"},
    {"Д13", "Пункт 1 (3 месяц)"}, {"Д23", "Пункты 2-18 (3 месяц)"},
    {"НАЧ", "Начислено"}, {"Нпр", "Начислено (прежнее)"}, {"Ндо", "Доначислено"},
};
// After the service-period group: the corrections of earlier periods.
constexpr pfrlegacy::TPackField Korr2015[] = {
    {"коГ", "Год (корр/отм)"}, {"коП", "Период (корр/отм)"},
    {"коУ", "Доначислено ОПС (корр/отм)"}, {"коС", "Доначислено страхов. (корр/отм)"},
    {"коН", "Доначислено накопит. (корр/отм)"},
};
// The word "сведения" by form 0..5; the plural forms 256..261 are the same words.
constexpr const char *Words[] = {"сведения", "сведений", "сведениям", "сведения", "сведениями",
                                 "сведениях"};
// The quarter of a period's number: its first and last day.
constexpr struct { int32_t Period; const char *Start, *End; } Quarters[] = {
    {3, "0101", "0331"}, {6, "0401", "0630"}, {9, "0701", "0930"}, {12, "1001", "1231"}};
// clang-format on

} // namespace

std::span<const pfrlegacy::TPackField> CrimFields2015() {
  // Joined once, at the first call. The vector is static because the span returned only points
  // into it and must outlive the call.
  static const std::vector<pfrlegacy::TPackField> fields =
      pfrlegacy::FieldsJoined({Person2015, pfrlegacy::ServicePeriodFields, Korr2015});
  return fields;
}

std::span<const pfrlegacy::TPackField> CrimFields2014() {
  static const std::vector<pfrlegacy::TPackField> fields = [] {
    std::vector<pfrlegacy::TPackField> f;
    // A field added to the 2015 tables appears here too, at the same place; only Ъув is left out.
    for (const pfrlegacy::TPackField &field : CrimFields2015())
      if (std::string(field.Key) != "Ъув")
        f.push_back(field);
    return f;
  }();
  return fields;
}

void QuarterDatesOf(const std::string &Year, const std::string &Period, std::string &Start,
                    std::string &End) {
  // Both are emptied first, so a period outside the table leaves them empty. They must not be the
  // same strings as Year or Period, which are read after this.
  Start.clear();
  End.clear();
  for (const auto &q : Quarters)
    if (IntOfStr(Period) == q.Period) {
      // Year 2015 and period 6 give 20150401 and 20150630. The year is put in front as it comes,
      // unchecked.
      Start = Year + q.Start;
      End = Year + q.End;
    }
}

std::string TCrimUse::WordFormGet(int32_t, int32_t form) {
  if (form >= 0 && form < 6)
    return Words[form];
  // Form 257, for example, is Words[1], the same word as form 1.
  if (form >= 256 && form < 262)
    return Words[form - 256];
  return "";
}

std::string TCrimUse::CardTitleGet(int32_t, TLxBInfo &record) {
  return record.FieldGet("ТБН", "") + " " + record.FieldGet("ФАМ", "") + " " +
         record.FieldGet("ИМЯ", "") + " " + record.FieldGet("ОТЧ", "");
}

bool TCrimUse::PersonListGet(std::string &Text) {
  if (FileName().empty())
    return false;
  TLxBase base;
  base.FileNameSet(FileName());
  if (!base.BaseOpen())
    return false;
  std::string list = "\r";
  // The walk begins with the record after number SysRecordCount, so the system records stay out of
  // the list.
  for (bool more = base.RecordGo(SysRecordCount) && base.RecordNext(); more;
       more = base.RecordNext())
    if (base.View())
      list += "\t" + base.FieldGet("СНИЛС", "") + "\t" + base.FieldGet("ФАМ", "") + "\t" +
              base.FieldGet("ИМЯ", "") + "\t" + base.FieldGet("ОТЧ", "") + "\t\r";
  // The error state is taken before the file is closed, and the list is built apart from Text, so
  // a failed walk hands over nothing.
  const bool ok = base.Error.Ok();
  base.BaseClose();
  if (!ok)
    return false;
  // The list starts with a CR, so there is one to take off even when no card was found; Text is
  // then empty and the result still true.
  list.pop_back();
  Text = list;
  return true;
}

} // namespace pfr
