#include "forms/pfr/common/farm/FarmNextYear.h"

#include "forms/pfr/common/farm/FarmMain.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "platform/prompt/Prompt.h"

#include <QLineEdit>

namespace pfrfarm {

bool FarmNextYearRun(TFarmMain &F, const TFarmNextYear &Edition) {
  const int year = IntOfStr(F.Text(Edition.YearField));
  if (year > Edition.LastYear) {
    MsgOKTextLast("Внимание!", "Вернуться", Edition.GateText);
    return false;
  }
  const std::string next = StrOfInt(year + 1);
  if (MsgOKCancelTextLast("Внимание!", "Да", "Нет",
                          "\rПеревести расчет на следующий период:\r" + next + " год?\r") != mrOK)
    return false;
  LogWrite(1, "Перевод на " + next + " год...");
  F.TextPut(Edition.CorrectionField, "0");
  F.TextPut(Edition.YearField, next);
  // Only these two are normalised; the pack number stays as it stands.
  EditExitRun(F.Edit(Edition.CorrectionField));
  EditExitRun(F.Edit(Edition.YearField));
  CarryApply(Edition.Carry, true,
             {.Get = [&F](const std::string &Key) { return F.Text("Edit" + Key); },
              .Set = [&F](const std::string &Key,
                          const std::string &Value) { F.TextPut("Edit" + Key, Value); }},
             F.Edition.Rules);
  for (const std::string &row : Edition.Normalized)
    for (const std::string &c : F.Edition.Grid.Columns)
      if (!F.Fixed(row, c))
        EditAmountNormalize(F.Edit("Edit" + F.CellKey(row, c)));
  if (Edition.After)
    Edition.After(F, year + 1);
  // Fault mended: the new year and its carried rows were dropped without a question when the
  // editor was closed unsaved; the step the user asked for marks the report.
  F.MarkModified();
  LogWrite(0, "Перевод на " + next + " год завершен");
  return true;
}

} // namespace pfrfarm
