#include "forms/pfr/common/FormRazdel35.h"

#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"

#include <QLineEdit>

#include <utility>

namespace pfr {

namespace {

// A typed comma is the point of the OKVED code.
void OkvedKeys(QWidget *, char &Key) {
  if (Key == ',')
    Key = '.';
}

// clang-format off
const TLxFieldRow Rows[] = {
    {.Name = "EditName", .Label = "LabelYear",
     .Caption = "Наименование вида экономической деятельности", .Line = 0, .Key = "R35_Н"},
    {.Name = "EditOKVED", .Label = "LabelOKVED", .Caption = "Код по ОКВЭД", .Line = 1,
     .Keys = OkvedKeys, .Key = "R35_Э"},
    {.Name = "EditSum", .Label = "LabelPenS", .Caption = "Доходы по виду деятельности (в рублях)",
     .Line = 2, .Keys = EditKeyAmount, .Key = "R35_У"},
};
// clang-format on

} // namespace

const TPfrRowEdition Razdel35Edition{"Раздел 3.4", 400, 200, Rows};
const TPfrRowEdition Razdel35Edition2013{"Раздел 3.5", 400, 200, Rows};

TFormRazdel35::TFormRazdel35(const TPfrNumbers &Numbers, const TPfrRowEdition &Edition,
                             int Decimals)
    : TFormPfrRow("FormRazdel35", Edition), Numbers(Numbers), Decimals(Decimals) {
  // "Отменить" 4 pixels from the bottom panel's right edge, "Сохранить" 4 left of it.
  ButtonsPlace(4);
  EditExitSet(Edit("EditSum"), [this](QWidget *) { Roubles(); });
  for (const char *name : {"EditName", "EditOKVED"})
    EditExitSet(Edit(name), [](QWidget *W) { TextSet(W, TextTrimmedOf(W)); });
  // The dialog opens at its own size, the code and the income as wide as they fit there; only
  // the name stretches with the dialog.
  for (const char *name : {"EditOKVED", "EditSum"}) {
    EditUpperCaseSet(Edit(name));
    Edit(name)->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  }
  resize(Edition.MinWidth, Edition.MinHeight);
}

void TFormRazdel35::showEvent(QShowEvent *Event) {
  TFormPfrRow::showEvent(Event);
  if (std::exchange(WidthsKept, true))
    return;
  for (const char *name : {"EditOKVED", "EditSum"})
    Edit(name)->setFixedWidth(Edit(name)->width());
}

void TFormRazdel35::Roubles() {
  QLineEdit *sum = Edit("EditSum");
  TextSet(sum, Numbers.Rules.StrOfFloat(Decimals, Numbers.Rules.FloatOfStr(TextTrimmedOf(sum))));
}

bool TFormRazdel35::ValuesCheck() {
  Trimmed({"EditName", "EditOKVED"});
  Roubles();
  // Each refusal a notice with its one button "Вернуться".
  const char *const caption = "Внимание";
  if (Text("EditName").empty())
    return RefusedOK(caption,
                     "\rЗначение поля \"Наименование\" не указано!\r\rНаименование вида "
                     "деятельности\rдолжно быть указано обязательно!\r",
                     Edit("EditName"));
  if (Text("EditOKVED").empty())
    return RefusedOK(caption,
                     "\rЗначение поля \"Код по ОКВЭД\" не указано!\r\rКод вида деятельности по "
                     "ОКВЭД\rдолжен быть указан обязательно!\r",
                     Edit("EditOKVED"));
  if (Numbers.IsZero(Text("EditSum")))
    return RefusedOK(caption,
                     "\rНе указана сумма дохода!\r\rСумма дохода по виду экономической "
                     "деятельности\rдолжна быть указаны обязательно!\r",
                     Edit("EditSum"));
  return true;
}

} // namespace pfr
