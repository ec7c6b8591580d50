#include "forms/pfr/PfrCalc13a/Import31.h"

#include "forms/common/Host.h"
#include "forms/pfr/common/CalcForm.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/PfrImport21.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"

namespace pfrcalc13a {

void Section31Import(pfr::TCalcForm &F) {
  LogWrite(0, "Импорт Раздела 3.1...");
  F.EditYearExit();
  const std::string year = TextTrimmedOf(F.EditYear), period = F.PeriodCode();
  // The fit test knows 2013 only: another year would empty the list and import nobody.
  if (IntOfStr(year) != 2013) {
    MsgCancelTextLast("Внимание!", "Отмена",
                      "\rИмпорт данных за " + year +
                          " год не выполняется:\rрасчет составляется за 2013 год.\r");
    LogWrite(0, " Импорт не выполнен: год " + year);
    return;
  }
  const THeadVarFss &head = F.Host.GlobalsAs<THeadVarFss>();
  pfr::TImportSources sources;
  if (!pfr::ImportSourcesRead(&head, year, sources))
    return;
  const std::vector<pfr::TDisabledPerson> persons =
      pfr::DisabledPersonsImport(sources, year, period, [&head, &year](const std::string &T) {
        return pfr::RsvOfTariffCheck2013(head, year, T, "03");
      });
  std::vector<TRowStore::TRow> rows;
  for (const pfr::TDisabledPerson &p : persons) {
    std::string issues, ends;
    for (const auto &[issue, end] : p.Certificates) {
      issues += ";" + issue;
      ends += ";" + end;
    }
    TRowStore::TRow row = {p.Surname, p.Name, p.Patronymic, issues, ends};
    for (const std::string &v : p.Paid)
      row.push_back(StrOfFloat(2, FloatOfStr(v)));
    rows.push_back(std::move(row));
  }
  TRowStore &list = F.List31->Store();
  while (list.Count() > 0)
    list.Delete(list.Count() - 1);
  list.Append(rows);
  F.MarkModified();
  MsgOKTextLast("Сообщение", "OK", "\rИмпорт данных завершен.\r");
  LogWrite(0, "Импорт Раздела 3.1 завершен");
}

} // namespace pfrcalc13a
