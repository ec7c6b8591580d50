#include "forms/pfr/common/FormRazd501.h"

#include "framework/ui/LxKeys.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace pfr {

namespace {

// clang-format off
const TLxFieldRow Rows[] = {
    {.Label = "LabelHead", .Caption = "Сведения из реестра молодежных и детских общественных "
     "объединений, пользующихся государственной поддержкой", .Line = 0, .Column = 1, .Span = 2},
    {.Name = "EditDMY", .Label = "LabelDMY", .Caption = "Дата записи в реестре",
     .Info = "LabelDMYinfo", .Line = 1, .Keys = DateKeyFilter, .Check = LxFieldWeekday,
     .Key = "R501_Д", .Load = LxFieldValidDateLoad, .Save = LxFieldValidDateSave},
    {.Name = "EditNum", .Label = "LabelNum", .Caption = "Номер записи в реестре", .Line = 2,
     .Key = "R501_М"},
};
// clang-format on

} // namespace

const TPfrRowEdition Razd501Edition2015{"Раздел 5. Строка 501.", 460, 200, Rows};

TFormRazd501::TFormRazd501(const TPfrRowEdition &Edition) : TFormPfrRow("FormRazd501", Edition) {
  TrimsSet({"EditNum"});
  // It opens at its least size with the heading wrapped above the fields; room the user adds
  // goes under the fields, never around the heading.
  findChild<QLabel *>(QStringLiteral("LabelHead"))->setWordWrap(true);
  if (auto *grid = qobject_cast<QGridLayout *>(PanelMain->layout()))
    grid->setRowStretch(grid->rowCount(), 1);
  resize(minimumSize().expandedTo(sizeHint()));
}

void TFormRazd501::Prepare() { Fields.ChecksRun(); }

bool TFormRazd501::ValuesCheck() {
  Trimmed({"EditDMY", "EditNum"});
  if (!PfrDateTextValid(Text("EditDMY")))
    return Refused("Внимание", "\rДата указана неверно!\r", Edit("EditDMY"));
  if (Text("EditNum").empty())
    return Refused("Внимание", "\rНомер указан неверно!\r", Edit("EditNum"));
  return true;
}

} // namespace pfr
