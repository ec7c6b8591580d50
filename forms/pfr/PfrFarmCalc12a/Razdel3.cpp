/*
 * Describes the yearly rows of additionally accrued contributions twice: as columns of a list and
 * as fields of an edit dialog. Both use the same row keys, such as R3_Г and R3_ПФс, so a key
 * changed in one must change in the other. Razdel3Edit builds a fresh dialog for each row and
 * returns the result of Execute. The year and the sums are tidied when their fields are left and
 * again in ValuesCheck.
 */
#include "forms/pfr/PfrFarmCalc12a/Razdel3.h"

#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"

#include <QFont>
#include <QLayout>
#include <QLineEdit>

namespace pfrfarmcalc12a {

using namespace pfrfarm;

namespace {

void YearExit(QWidget *Edit) { TextSet(Edit, StrOfInt(IntOfStr(StrTrim(TextOf(Edit))))); }

// clang-format off
const TLxFieldRow Rows[] = {
    {.Name = "EditYear", .Label = "LabelYear", .Caption = "Год", .Line = 0, .Keys = EditKeyDigits,
     .Key = "R3_Г", .Flags = LxUpper},
    {.Label = "LabelSum", .Caption = "Сумма доначисленных страховых взносов (руб. коп.)",
     .Line = 1},
    {.Name = "EditPenS", .Label = "LabelPenS", .Caption = "Страховая часть", .Line = 2,
     .Keys = EditKeyAmount, .Key = "R3_ПФс", .Flags = LxUpper},
    {.Name = "EditPenN", .Label = "LabelPenN", .Caption = "Накопительная часть", .Line = 3,
     .Keys = EditKeyAmount, .Key = "R3_ПФн", .Flags = LxUpper},
    {.Name = "EditMed", .Label = "LabelMed", .Caption = "Медицинское страхование", .Line = 4,
     .Keys = EditKeyAmount, .Key = "R3_ОМС", .Flags = LxUpper},
};
// clang-format on

const pfr::TPfrRowEdition Dialog{"Раздел 4", 420, 240, Rows};
const std::vector<std::string> Sums = {"EditPenS", "EditPenN", "EditMed"};

} // namespace

// Column order matters: the row 120 button and the recalculation check take the sums as list
// columns 2, 3 and 4, right after the year.
const std::vector<TFarmColumn> &Razdel3Columns() {
  using L = TLxTotalMode;
  static const std::vector<TFarmColumn> c = {
      {" Год ", "R3_Г", " 0000 ", 5, TFarmSort::Integer, L::Rows, TLxAlign::Center},
      FarmSumColumn("ПФР Страховая часть", "R3_ПФс", TFarmSort::None),
      FarmSumColumn("ПФР Накопительная часть", "R3_ПФн", TFarmSort::None),
      FarmSumColumn("ОМС", "R3_ОМС", TFarmSort::None),
  };
  return c;
}

TFormRazdel3::TFormRazdel3() : TFormPfrRow("FormRazdel3", Dialog) {
  // The whole dialog is set in bold.
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
  // Отменить stands 4 pixels from the bottom panel's right edge.
  if (QLayout *buttons = BitBtnCancel->parentWidget()->layout()) {
    QMargins m = buttons->contentsMargins();
    m.setRight(4);
    buttons->setContentsMargins(m);
  }
  ExitsSet(Sums, EditAmountNormalize);
  if (QLineEdit *year = Edit("EditYear"))
    EditExitSet(year, YearExit);
}

// Uses the same normaliser as the exit handlers and ValuesCheck, so the sums keep one form
// throughout.
void TFormRazdel3::Prepare() { Normalized(Sums, EditAmountNormalize); }

bool TFormRazdel3::ValuesCheck() {
  Trimmed({"EditYear"});
  bool ok = true;
  // 2009 raises the question and 2010 does not. Only a true answer from GoesBack fails the check;
  // otherwise it goes on to the sums.
  if (IntOfStr(Text("EditYear")) < 2010)
    ok = !GoesBack("Внимание",
                   "\rЗначение поля \"Год\" указано неверно!\r\rГод периода, за который выявлены "
                   "и\rдоначислены страховые взносы\rне может быть меньше 2010!\r",
                   Edit("EditYear"));
  // Stands before the early return so that the sums are normalised even when the year sends the
  // user back.
  Normalized(Sums, EditAmountNormalize);
  if (!ok)
    return false;
  // One non-zero sum of the three is enough to pass.
  if (NumStrIsZero(Text("EditPenS")) && NumStrIsZero(Text("EditPenN")) &&
      NumStrIsZero(Text("EditMed")))
    return Refused("Внимание",
                   "\rНе указаны суммы!\r\rСуммы доначисленных страховых взносов\rдолжны быть "
                   "указаны обязательно!\r",
                   Edit("EditPenS"));
  return true;
}

bool Razdel3Edit(TFarmMain &, TLxBInfo &Row) {
  TFormRazdel3 d;
  return d.Execute(Row);
}

} // namespace pfrfarmcalc12a
