/*
 * Lays out and runs the modal dialog that edits one disabled person's row. RowsOf turns an edition
 * into a table of field rows, and the constructor builds the widgets from it, so fields are found
 * later by the names in that table. Execute then loads the row, waits for the dialog and writes
 * back only when it ends with mrOK. The five amount names in SmallDisabledAmounts drive the table,
 * the exit handling and the final formatting alike.
 */
#include "forms/common/FormSmallDisabled.h"

#include "forms/common/DateKeys.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit {

// The order is fixed by RowsOf, which uses one index for these names, its captions and labels, and
// E.Keys from 5 to 9. Moving a name here would bind a field to another amount's key.
const std::array<const char *, 5> SmallDisabledAmounts = {"EditSumVsego", "EditBefore",
                                                          "EditMonth1", "EditMonth2", "EditMonth3"};

namespace {

// An invalid or empty stored date shows empty; a typed one that is not valid is stored empty.
void DateLoad(TLxField &Field, TLxBInfo &Record) {
  Field.TextSet(YMDToDateText(Field.Value(Record), ""));
}
void DateSave(TLxField &Field, TLxBInfo &Record) {
  Record.FieldSet(Field.Key(), DateTextToYMD(Field.Text(), ""));
}

std::vector<TLxFieldRow> RowsOf(const TSmallDisabledEdition &E) {
  std::vector<TLxFieldRow> r = {
      {.Name = "EditName0",
       .Label = "LabelName0",
       .Caption = "Фамилия",
       .Hint = "Фамилия",
       .Line = 0,
       .Key = E.Keys[0],
       .Flags = LxUpper},
      {.Name = "EditName1",
       .Label = "LabelName1",
       .Caption = "Имя",
       .Hint = "Имя ",
       .Line = 1,
       .Key = E.Keys[1],
       .Flags = LxUpper},
      {.Name = "EditName2",
       .Label = "LabelName2",
       .Caption = "Отчество",
       .Hint = "Отчество",
       .Line = 2,
       .Key = E.Keys[2],
       .Flags = LxUpper},
      {.Label = "LabelSpravka",
       .Caption = "Справка учреждения медико-социальной экспертизы, ВТЭК",
       .Line = 3,
       .Span = 2},
      {.Name = "EditSDate1",
       .Label = "LabelSDate1",
       .Caption = "Дата выдачи",
       .Info = "LabelSDate1Info",
       .Hint = "Дата выдачи справки",
       .Line = 4,
       .Keys = DateKeyFilter,
       .Check = LxFieldWeekday,
       .Key = E.Keys[3],
       .Load = DateLoad,
       .Save = DateSave},
      {.Name = "EditSDate2",
       .Label = "LabelSDate2",
       .Caption = "Дата окончания",
       .Info = "LabelSDate2Info",
       .Hint = "Дата окончания действия справки",
       .Line = 5,
       .Keys = DateKeyFilter,
       .Check = LxFieldWeekday,
       .Key = E.Keys[4],
       .Load = DateLoad,
       .Save = DateSave},
      {.Label = "LabelSums",
       .Caption = E.SumsTwoLines ? "Суммы выплат и иных вознаграждений по каждому\n"
                                   "физическому лицу - инвалиду (руб.)"
                                 : "Суммы выплат и иных вознаграждений по каждому "
                                   "физическому лицу - инвалиду (руб.)",
       .Line = 6,
       .Span = 2},
  };
  const char *const captions[] = {"Всего с начала расчетного периода", "Предыдущий период",
                                  "1 месяц", "2 месяц", "3 месяц"};
  const char *const labels[] = {"LabelSumVsego", "LabelBefore", "LabelMonth1", "LabelMonth2",
                                "LabelMonth3"};
  for (size_t i = 0; i < SmallDisabledAmounts.size(); ++i) {
    if (i == 2)
      r.push_back({.Label = "LabelMonths",
                   .Caption = "в том числе за последние три месяца отчетного периода:",
                   .Line = 9,
                   .Span = 2});
    r.push_back({.Name = SmallDisabledAmounts[i],
                 .Label = labels[i],
                 .Caption = captions[i],
                 .Line = int(i < 2 ? 7 + i : 8 + i),
                 .Keys = EditKeyAmount,
                 .Key = E.Keys[5 + i]});
  }
  return r;
}

} // namespace

// The member Edition is a reference, so the edition passed in has to outlive the dialog. RowsOf
// runs before the body, which needs FRows for Build.
TFormSmallDisabled::TFormSmallDisabled(const TSmallDisabledEdition &Edition)
    : Edition(Edition), Fields(this), FRows(RowsOf(Edition)) {
  setObjectName(QStringLiteral("FormSmall"));
  setWindowTitle(CpToQt(Edition.Caption));
  resize(Edition.Width, Edition.Height);
  auto *lay = new QVBoxLayout(this);
  PanelMain = new QWidget(this);
  PanelMain->setObjectName(QStringLiteral("PanelMain"));
  lay->addWidget(PanelMain, 1);
  auto *panelDown = new QWidget(this);
  panelDown->setObjectName(QStringLiteral("PanelDown"));
  auto *buttons = new QHBoxLayout(panelDown);
  buttons->addStretch(1);
  BitBtnOK = LxButtonAdd(panelDown, buttons, "BitBtnOK", "Сохранить",
                         "Завершить и сохранить все изменения");
  BitBtnCancel = LxButtonAdd(panelDown, buttons, "BitBtnCancel", "Отменить",
                             "Завершить с отменой всех изменений");
  BitBtnOK->setDefault(true);
  lay->addWidget(panelDown);
  Fields.InfoText = "___";
  Fields.Build(FRows, {PanelMain});
  ButtonCalc = LxButtonMake(PanelMain, "ButtonCalc", "<", "");
  Fields.Place(ButtonCalc, 0, 7, 3);
  Fields.TabOrderSet();
  for (const char *name : SmallDisabledAmounts)
    EditExitSet(Fields.Edit(name), EditDecimalNormalize);
  // House decision 11 (kit::DateRefusedOnExit).
  kit::DateRefusedOnExit(Fields.Edit("EditSDate1"), "Дата выдачи");
  kit::DateRefusedOnExit(Fields.Edit("EditSDate2"), "Дата окончания");
  // Coloured through the palette: a style sheet would give the two fields another font.
  EditColourSet(Fields.Edit("EditSumVsego"), TLxFieldColour::MoneyGreen);
  // Starting from the field's own palette changes its background alone and keeps the other
  // colours.
  QPalette before = Fields.Edit("EditBefore")->palette();
  before.setColor(QPalette::Base, QColor(0xF0, 0xF0, 0xF0));
  Fields.Edit("EditBefore")->setPalette(before);
  connect(ButtonCalc, &QPushButton::clicked, this, [this] { ButtonCalcClick(); });
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { BitBtnOKClick(); });
  // Cancel ends the dialog without reformatting the amounts, and Execute then skips the save into
  // Row.
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// Replaces whatever total was typed. With months of 10.50, 20 and 30 and 100 earlier, the sum runs
// 130, 150, 160.50.
void TFormSmallDisabled::ButtonCalcClick() {
  const auto text = [this](const char *Name) { return TextTrimmedOf(Fields.Edit(Name)); };
  TextSet(
      Fields.Edit("EditSumVsego"),
      NumStrAdd(text("EditMonth1"),
                NumStrAdd(text("EditMonth2"), NumStrAdd(text("EditMonth3"), text("EditBefore")))));
}

void TFormSmallDisabled::BitBtnOKClick() {
  // Formats the fields before the dialog closes, because Execute saves their text afterwards: 12.5
  // is stored as 12.50. The total is only formatted, not added up again, so one that differs from
  // its parts is kept.
  for (const char *name : SmallDisabledAmounts) {
    QLineEdit *e = Fields.Edit(name);
    TextSet(e, StrOfFloat(2, FloatOfStr(TextTrimmedOf(e))));
  }
  done(mrOK);
}

bool TFormSmallDisabled::Execute(TLxBInfo &Row) {
  // The dates have to be loaded first, since the notes below are reset only for dates that are
  // empty.
  Fields.Load(Row);
  // Loading an empty date changes nothing, so its note stays as the dialog was made.
  if (Edition.NotesUntilChanged)
    for (const auto &[date, note] :
         {std::pair{"EditSDate1", "LabelSDate1Info"}, {"EditSDate2", "LabelSDate2Info"}})
      if (auto *label = findChild<QLabel *>(QString::fromLatin1(note));
          label && Fields.Edit(date)->text().isEmpty())
        label->setText(CpToQt(Fields.InfoText));
  if (UiModalShow(this) != mrOK)
    return false;
  Fields.Save(Row);
  return true;
}

} // namespace kit
