/*
 * Shows one period of service for editing and gives it back only when it passes the checks.
 * PeriodExecute hands the caller's buffers to PeriodEdit as values; PeriodEdit fills the form,
 * runs it modally and reads it back on mrOK. Dates travel as YYYYMMDD and are turned to DD.MM.YYYY
 * only for the edits. ValuesSet has to run before ValuesGet, because hidden values are answered
 * from the copy it keeps.
 */
#include "outside/ServicePeriods08a/FormPeriod.h"

#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "outside/common/OutsideModule.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace serviceperiods {

namespace {

// Positions in TPeriodValues that need their own treatment; they must follow the row order of
// ValueRows.
enum : int { Start = 0, Finish = 1, StM = 5, StD = 6, VysM = 9, VysD = 10 };

struct TValueRow {
  const char *Edit, *Caption;
  bool Simple; // shown by the simplified window too
};
// One index serves ValueRows, Edits and the values alike, so moving a row without the callers'
// order moving too would put values under wrong captions.
const TValueRow ValueRows[PeriodValueCount] = {
    {"EditStart", "Начало периода", true},
    {"EditFinish", "Окончание периода", true},
    {"EditTer", "Территориальные условия", true},
    {"EditWork", "Особые условия труда", true},
    {"EditStav", "Страховой стаж: основание", false},
    {"EditStM", "Месяцы (часы)", false},
    {"EditStD", "Дни (минуты)", false},
    {"EditStPr", "Дополнительные сведения", false},
    {"EditVys", "Выслуга лет: основание", false},
    {"EditVysM", "Месяцы (часы)", false},
    {"EditVysD", "Дни (минуты)", false},
    {"EditVysSt", "Доля ставки", false},
    {"EditVysKod", "Код позиции списка", false},
};

bool IsDate(int i) { return i == Start || i == Finish; }

} // namespace

TFormPeriod::TFormPeriod(bool Simple, const std::string &Period) {
  outside::WindowSetup(this);
  setObjectName(QStringLiteral("FormPeriod"));
  setWindowTitle(CpToQt(Simple ? "Период стажа (кратко)" : "Период стажа"));
  LabelPeriod = new QLabel(this);
  LabelPeriod->setObjectName(QStringLiteral("LabelPeriod"));
  const std::string shown = YMDToDateText(Period, "");
  LabelPeriod->setText(CpToQt(shown.empty() ? "" : "Отчетный период с " + shown));
  auto *form = new QFormLayout;
  for (int i = 0; i < PeriodValueCount; ++i) {
    Edits[i] = new QLineEdit(this);
    Edits[i]->setObjectName(QString::fromLatin1(ValueRows[i].Edit));
    // One less than the 1024 bytes of a caller's buffer, which leaves room for the closing zero.
    Edits[i]->setMaxLength(1023);
    if (IsDate(i))
      Edits[i]->setPlaceholderText(CpToQt("ДД.ММ.ГГГГ"));
    // A hidden edit is still created, so Edits has no gaps and the loops can run over every index.
    if (Simple && !ValueRows[i].Simple)
      Edits[i]->hide();
    else
      form->addRow(CpToQt(ValueRows[i].Caption), Edits[i]);
  }
  auto *buttons =
      outside::ButtonsRowMake(this, "Принять", "Завершить и принять период",
                              "Завершить без изменения периода", BitBtnOK, BitBtnCancel);
  auto *main = new QVBoxLayout(this);
  main->addWidget(LabelPeriod);
  main->addLayout(form);
  main->addStretch(1);
  main->addLayout(buttons);
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { Accept(); });
}

void TFormPeriod::ValuesSet(const TPeriodValues &Values) {
  FCame = Values;
  // A date that can't be converted is shown as it came: "20240115" appears as 15.01.2024, while
  // other text stays visible for the user to correct.
  for (int i = 0; i < PeriodValueCount; ++i)
    Edits[i]->setText(CpToQt(IsDate(i) ? YMDToDateText(Values[i], Values[i]) : Values[i]));
}

TPeriodValues TFormPeriod::ValuesGet() const {
  TPeriodValues values;
  for (int i = 0; i < PeriodValueCount; ++i) {
    const std::string text = StrTrim(QtToCp(Edits[i]->text()));
    // isHidden tells only of an edit hidden by itself. isVisible would be false for all of them
    // once the window has closed, which is when PeriodEdit reads the values.
    if (Edits[i]->isHidden())
      values[i] = FCame[i];
    else
      values[i] = IsDate(i) ? DateTextToYMD(text, text) : text;
  }
  return values;
}

// Checks what ValuesGet would return. Text that is no date comes through it unchanged, and so
// fails the conversion here.
std::string TFormPeriod::Faults() const {
  const TPeriodValues v = ValuesGet();
  std::string faults;
  auto fault = [&](const std::string &line) { faults += "\r" + line; };
  const bool startValid = YMDToDateText(v[Start], "") != "";
  if (!startValid)
    fault("Начало периода указано неверно (ДД.ММ.ГГГГ).");
  // An empty finish is accepted, an empty start is not. YYYYMMDD strings compare as dates do:
  // "20240131" is before "20240201"; equal dates pass.
  if (!v[Finish].empty()) {
    if (YMDToDateText(v[Finish], "").empty())
      fault("Окончание периода указано неверно (ДД.ММ.ГГГГ).");
    else if (startValid && v[Finish] < v[Start])
      fault("Окончание периода раньше его начала.");
  }
  // An empty amount passes; "12a" keeps only "12", differs from itself and is refused.
  for (int i : {StM, StD, VysM, VysD})
    if (StrCharsKeep(v[i], "0123456789") != v[i])
      fault(std::string(ValueRows[i].Caption) + ": только цифры.");
  return faults.empty() ? faults : faults + "\r";
}

void TFormPeriod::Accept() {
  const std::string faults = Faults();
  // With faults the window stays open and keeps what was typed.
  if (faults.empty())
    done(mrOK);
  else
    MsgOK("Внимание!", faults, "Вернуться");
}

bool PeriodEdit(bool Simple, const std::string &Period, TPeriodValues &Values) {
  outside::WindowsPrepare();
  TFormPeriod form(Simple, Period);
  form.ValuesSet(Values);
  if (UiModalShow(&form) != mrOK)
    return false;
  // The form is closed but still alive here, so its edits can be read.
  Values = form.ValuesGet();
  return true;
}

bool PeriodExecute(bool Simple, const std::string &Period,
                   const std::array<char *, PeriodValueCount> &Bufs) {
  return outside::PlainBufsEdit(
      Bufs, [&](TPeriodValues &Values) { return PeriodEdit(Simple, Period, Values); });
}

} // namespace serviceperiods
