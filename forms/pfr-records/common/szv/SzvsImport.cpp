/*
 * Fills the person list from personnel cards picked by the user. PersonsImportWithPeriods asks
 * about the rows already there, shows the picker for the year's bounds, turns each readable card
 * into a person and hands the whole new list to PersonsPut. The rows are put only after the picker
 * is confirmed, so cancelling it ends the import before that step, whatever was answered about
 * deletion.
 */
#include "forms/pfr-records/common/szv/SzvsImport.h"

#include "forms/pfr/common/ImportProgress.h"
#include "framework/output/HeadVar.h"
#include "framework/output/Peop.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxInfo.h"
#include "platform/prompt/Prompt.h"

namespace pfrrecords {

// Sized to pfCount first, since the fields are assigned by index.
TPerson PersonWithPeriodsOfCard(TLxBInfo &Card, const TYearBounds &Year) {
  TPerson p(pfCount);
  p[pfSurname] = StrTrim(Card.FieldGet("ФФ", ""));
  p[pfName] = StrTrim(Card.FieldGet("ФИ", ""));
  p[pfPatronymic] = StrTrim(Card.FieldGet("ФО", ""));
  p[pfSnils] = StrTrim(Card.FieldGet("ФПФН", ""));
  // In this list the INN position holds the periods text, not an INN. The card's periods are read,
  // reduced to those of the year, then written as one text.
  p[pfInn] = ServicePeriodsText(ServicePeriodsOfYear(ServicePeriodValuesOf(Card), Year));
  return p;
}

void PersonsImportWithPeriods(const TSzvImportWindow &W, const THeadVarFss &Globals,
                              const std::string &Year) {
  // With an empty list the question is not asked, and the result is false.
  const bool empty =
      W.List->Count() > 0 &&
      MsgOKCancelTextLast("Внимание", "Удалить", "Оставить",
                          "\rУдалить уже имещиеся сведения\rо застрахованных лицах?\r") == mrOK;
  CardsImportNotice();
  TFormPeop peop(Globals, W.Window);
  const TYearBounds bounds = YearBoundsOf(Year, false);
  // The picker needs its period and year before it is shown; the same bounds later select each
  // card's periods.
  peop.List->PeriodStart = bounds.Start;
  peop.List->PeriodEnd = bounds.End;
  peop.List->Year = Year;
  if (peop.CardsImportShow() != mrOK)
    return;
  std::vector<TPerson> rows;
  // Rows that are kept stay in front, and the imported persons are added after them in the order
  // of the picked codes.
  if (!empty)
    rows = PersonsShown(W.List->Store());
  const size_t n = peop.ImportCodes.size();
  for (size_t i = 0; i < n; ++i) {
    TLxBInfo card;
    // A card that cannot be read is skipped without a trace, its progress step too.
    if (!peop.CardGet(peop.ImportCodes[i], card))
      continue;
    rows.push_back(PersonWithPeriodsOfCard(card, bounds));
    ProgressShow(W.Progress, i, n);
  }
  // Receives the complete list, kept rows included, not just the new ones.
  PersonsPut(W, rows);
  InfoSizedTextShow(
      "Внимание!", "Продолжить", 480, 440, "",
      "\rВНИМАНИЕ!\r\rЕсли даты стажа, импортированные из БД программы \"Сотрин\",\rоказались "
      "вне границ отчетного периода, то исправлять НЕ ТРЕБУЕТСЯ!\rПри выгрузке в XML-файл или "
      "при печати документа, такие\rдаты стажа будут преобразованы автоматически.\rНапример "
      "стаж 12.07.2015 - 02.01.2018 для отчета за 2017 год\rстанет 01.01.2017 - "
      "31.12.2017.\r\rЕсли сотрудник не уволен 31 декабря, то стаж должен быть указан\rоткрытым, "
      "то есть конечная дата периода стажа должна быть пустой.\rДаже при условии, что 31 "
      "декабря закончился один период стажа,\rа 01 января начался другой.\rНапример, отчет за "
      "2017 год, сотрудник закрыл больничный 31.12.2017,\rк работе приступил 01.01.2018. \rВ "
      "этом случае в Сотрине указываются два периода стажа:\r\"... - 31.12.2017 ВРНЕТРУД\" и "
      "\"01.01.2018 - ...\".\rПосле импорта в сведениях будут отображен только один "
      "стаж:\r\"... - 31.12.2017 ВРНЕТРУД\" (второй относится к 2018 году).\rДля такого "
      "сотрудника конец периода стажа нужно убрать,\rт.е. открыть стаж, чтобы он не считался "
      "уволенным.\r\rЕсли конечной дате записи стажа указано 31 декабря, то\rв печатной форме и "
      "в XML-файле будет отметка \"Уволен\".\r");
}

} // namespace pfrrecords
