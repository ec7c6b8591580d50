/*
 * Builds two modal row editors whose contents go in and come out as a plain list of strings, in
 * the order the fields were created. A caller fills a form with ValuesSet, runs Execute and takes
 * Values when that returned true. Both forms share the helpers for fields, indicators and buttons,
 * and both keep their inputs in Edits, whose positions the later methods use as fixed numbers. The
 * save button runs FieldsCheck, which rewrites texts in the fields themselves, so Values then
 * returns the tidied texts.
 */
#include "forms/fss/common/FssRowDialogs.h"

#include "framework/storage/LxCheck.h"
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
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QVBoxLayout>

namespace fss {

namespace {

struct TField {
  const char *Name, *Caption, *Hint;
};

// The fields of a dialog on a grid, each with its label; the label's name where it has one.
std::vector<QLineEdit *> FieldsMake(QWidget *Form, QGridLayout *Grid,
                                    const std::vector<TField> &Fields,
                                    const std::vector<std::string> &Labels = {}, int First = 0) {
  // The widgets belong to Form through Qt's parent link; this list only points at them, in the
  // order of Fields. Callers index it by number, so a field added in the middle shifts every
  // position after it.
  std::vector<QLineEdit *> edits;
  for (size_t i = 0; i < Fields.size(); ++i) {
    auto *label = new QLabel(CpToQt(Fields[i].Caption), Form);
    // Labels may be shorter than Fields or hold empty entries; those labels stay unnamed and
    // cannot be found by name later.
    if (i < Labels.size() && !Labels[i].empty())
      label->setObjectName(CpToQt(Labels[i]));
    auto *edit = new QLineEdit(Form);
    edit->setObjectName(QString::fromLatin1(Fields[i].Name));
    HintSet(edit, Fields[i].Hint);
    // First moves the block down the grid: with First = 3, three fields take rows 3, 4 and 5.
    Grid->addWidget(label, First + int(i), 0);
    Grid->addWidget(edit, First + int(i), 1);
    edits.push_back(edit);
  }
  return edits;
}

QLabel *IndicatorMake(QWidget *Form, QGridLayout *Grid, const char *Name, int Row) {
  // The underscores stand until a change handler writes the first real text.
  auto *l = new QLabel(QStringLiteral("___"), Form);
  l->setObjectName(QString::fromLatin1(Name));
  Grid->addWidget(l, Row, 2);
  return l;
}

// Сохранить and Отменить at the bottom right; Сохранить closes only when Check allows.
void ButtonsMake(TLxForm *Form, QVBoxLayout *Layout, std::function<bool()> Check) {
  auto *panel = new QWidget(Form);
  panel->setObjectName(QStringLiteral("PanelDown"));
  auto *bottom = new QHBoxLayout(panel);
  bottom->setSpacing(4);
  bottom->setContentsMargins(4, 4, 4, 4);
  // The stretch comes before the buttons and takes the spare width, which pushes them to the
  // right.
  bottom->addStretch(1);
  Layout->addWidget(panel);
  auto *ok =
      LxButtonAdd(Form, bottom, "BitBtnOK", "Сохранить", "Завершить и сохранить все изменения");
  auto *cancel =
      LxButtonAdd(Form, bottom, "BitBtnCancel", "Отменить", "Завершить с отменой всех изменений");
  ok->setDefault(true);
  // Check is captured by value because the click comes long after this function has returned. When
  // it answers false the form stays open with its texts as Check left them.
  QObject::connect(ok, &QPushButton::clicked, Form, [Form, Check] {
    if (Check())
      Form->done(mrOK);
  });
  QObject::connect(cancel, &QPushButton::clicked, Form, [Form] { Form->done(mrCancel); });
}

// On the screen's middle, not over the report window that owns it.
void ScreenCentred(QWidget *Form, QShowEvent *Event) {
  // Spontaneous show events come from the window system, for example on restoring a minimised
  // window; skipping them leaves the form where the user moved it.
  if (!Event->spontaneous())
    UiScreenCentre(Form);
}

} // namespace

TFormSmallForeigner::TFormSmallForeigner(QWidget *Owner) : TLxFormMain(Owner) {
  setObjectName(QStringLiteral("FormSmall"));
  setWindowTitle(CpToQt("Раздел 3.1"));
  resize(440, 260);
  auto *layout = new QVBoxLayout(this);
  auto *grid = new QGridLayout;
  layout->addLayout(grid);
  // Positions from here on: 0 to 2 the name parts, 3 ИНН, 4 СНИЛС, 5 citizenship. The label names
  // given last are needed by EditINNChange, which looks its label up by name.
  Edits = FieldsMake(this, grid,
                     {{"EditName0", "Фамилия", "Фамилия"},
                      {"EditName1", "Имя", "Имя "},
                      {"EditName2", "Отчество", "Отчество"},
                      {"EditINN", "ИНН", "ИНН"},
                      {"EditSNILS", "СНИЛС", "СНИЛС"},
                      {"EditGrazhdan", "Гражданство", "Гражданство"}},
                     {"", "", "", "LabelINN", "LabelSNILS", "LabelGrazhdan"});
  for (size_t i : {0u, 1u, 2u, 5u})
    EditUpperCaseSet(Edits[i]);
  EditKeyPressSet(Edits[3], EditKeyDigits);
  EditKeyPressSet(Edits[5], EditKeyDigits);
  // Rows 3 and 4 equal the positions of the two number fields, since this grid starts at row 0.
  IndicatorMake(this, grid, "LabelINNInfo", 3);
  IndicatorMake(this, grid, "LabelSNILSinfo", 4);
  auto *note = new QLabel(CpToQt("3 цифры кода страны (999-нет гражданства)"), this);
  note->setObjectName(QStringLiteral("LabelGrazhdanMsg"));
  grid->addWidget(note, 5, 2);
  connect(Edits[3], &QLineEdit::textChanged, this, [this] { EditINNChange(); });
  connect(Edits[4], &QLineEdit::textChanged, this, [this] { EditSNILSChange(); });
  layout->addStretch(1);
  ButtonsMake(this, layout, [this] { return FieldsCheck(); });
  layout->addWidget(StatusBarLx);
}

void TFormSmallForeigner::ValuesSet(const std::vector<std::string> &Values) {
  // Each field is written: a short list empties the remaining fields, and surplus values are
  // ignored.
  for (size_t i = 0; i < Edits.size(); ++i)
    TextSet(Edits[i], i < Values.size() ? Values[i] : "");
}

std::vector<std::string> TFormSmallForeigner::Values() const {
  std::vector<std::string> v;
  for (QLineEdit *e : Edits)
    v.push_back(TextOf(e));
  return v;
}

void TFormSmallForeigner::showEvent(QShowEvent *Event) {
  TLxFormMain::showEvent(Event);
  ScreenCentred(this, Event);
}

bool TFormSmallForeigner::Execute() {
  // Setting an empty field to an empty text emits no textChanged, so both handlers are run by
  // hand; otherwise the indicators could open still showing underscores.
  EditINNChange();
  EditSNILSChange();
  return UiModalShow(this) == mrOK;
}

void TFormSmallForeigner::EditINNChange() {
  const std::string inn = TextOf(Edits[3]);
  // Code 0 means the number passed; any other value turns both labels red.
  const int32_t code = INN12Check(inn);
  const std::string message = INNCheckMessage(inn, code);
  auto *info = findChild<QLabel *>(QStringLiteral("LabelINNInfo"));
  HintSet(info, message);
  StatusBarLx->showMessage(CpToQt(message));
  HintSet(Edits[3], code == 0 ? "Индивидуальный номер налогоплательщика" : message);
  // The narrow indicator shows only a short word on an error, while the full message goes to the
  // hints and the status bar.
  info->setText(CpToQt(code == 0 ? message : "Ошибка"));
  LabelRedSet(info, code != 0);
  LabelRedSet(findChild<QLabel *>(QStringLiteral("LabelINN")), code != 0);
}

void TFormSmallForeigner::EditSNILSChange() {
  // The indicator starts with the length of the text, so five characters give "5 - " and then the
  // verdict.
  const std::string snils = TextOf(Edits[4]);
  findChild<QLabel *>(QStringLiteral("LabelSNILSinfo"))
      ->setText(CpToQt(StrOfInt(int32_t(snils.size())) + " - " +
                       SNILSCheckMessage(snils, SNILSCheck(snils))));
}

bool TFormSmallForeigner::FieldsCheck() {
  // Trimming comes before the tests, so a surname of blanks alone counts as empty.
  for (QLineEdit *e : Edits)
    TextSet(e, StrTrim(TextOf(e)));
  // Other characters are dropped before the length is tested: "6-43" becomes "643" and passes,
  // "64A" becomes "64" and is refused.
  TextSet(Edits[5], StrCharsKeep(TextOf(Edits[5]), "0123456789"));
  struct TRule {
    size_t Field;
    bool Fails;
    const char *Text;
  };
  const std::string citizenship = TextOf(Edits[5]);
  const TRule rules[] = {
      {0, TextOf(Edits[0]).empty(), "\rНе заполнено поле \"Фамилия\"!\r"},
      {1, TextOf(Edits[1]).empty(), "\rНе заполнено поле \"Имя\"!\r"},
      {5, citizenship.empty(), "\rНе заполнено поле \"Гражданство\"!\r"},
      {5, citizenship.size() != 3,
       "\rВ поле \"Гражданство\"\rдолжен быть указан код страны (3 цифры)\rили \"999\", если "
       "нет гражданства!\r"},
  };
  // The first failing rule wins. An empty citizenship fails both of the last two rules, and their
  // order gives it the "not filled in" message.
  for (const TRule &r : rules)
    if (r.Fails) {
      MsgOKTextLast("Внимание! Ошибка!", "Вернуться", r.Text);
      Edits[r.Field]->setFocus();
      return false;
    }
  return true;
}

TFormPatent::TFormPatent(const std::string &Caption, QWidget *Owner) : TLxFormMain(Owner) {
  setObjectName(QStringLiteral("FormPatent"));
  setWindowTitle(CpToQt(Caption));
  resize(440, 340);
  auto *layout = new QVBoxLayout(this);
  auto *head = new QLabel(CpToQt("Сведения из патента"), this);
  head->setAlignment(Qt::AlignHCenter);
  layout->addWidget(head);
  auto *grid = new QGridLayout;
  layout->addLayout(grid);
  Edits = FieldsMake(this, grid,
                     {{"EditNumber", "№ патента", ""},
                      {"EditVidName", "Вид деятельности", ""},
                      {"EditVidKod", "Код вида", ""},
                      {"EditSDate1", "Дата начала", "дата начала действия"},
                      {"EditSDate2", "Дата окончания", "дата окончания действия"}});
  // The number serves both as position in Edits and as grid row, so each weekday label stands
  // beside its date.
  for (int i : {3, 4}) {
    EditKeyPressSet(Edits[size_t(i)], DateKeyFilter);
    QLabel *info = IndicatorMake(this, grid, i == 3 ? "LabelSDate1Info" : "LabelSDate2Info", i);
    connect(Edits[size_t(i)], &QLineEdit::textChanged, this, [this, i, info] {
      info->setText(CpToQt(WeekdayNameOfDate(TextOf(Edits[size_t(i)]), "ДД.ММ.ГГГГ")));
    });
  }
  layout->addWidget(new QLabel(CpToQt("Суммы выплат и иных вознаграждений"), this));
  auto *sums = new QGridLayout;
  layout->addLayout(sums);
  std::vector<QLineEdit *> amounts =
      FieldsMake(this, sums,
                 {{"EditSumVsego", "Всего с начала расчетного периода", ""},
                  {"EditBefore", "Предыдущий период", ""}});
  // The three months stand under their heading.
  sums->addWidget(
      new QLabel(CpToQt("в том числе за последние три месяца отчетного периода:"), this), 2, 0, 1,
      3);
  for (QLineEdit *e : FieldsMake(this, sums,
                                 {{"EditMonth1", "1 месяц", ""},
                                  {"EditMonth2", "2 месяц", ""},
                                  {"EditMonth3", "3 месяц", ""}},
                                 {}, 3))
    amounts.push_back(e);
  // Appending here gives the amounts positions 5 to 9: total, previous period, then the three
  // months. FieldsCheck and ButtonCalcClick depend on that order.
  for (QLineEdit *e : amounts) {
    EditKeyPressSet(e, EditKeyAmount);
    EditExitSet(e, EditAmountNormalize);
    Edits.push_back(e);
  }
  amounts[0]->setStyleSheet(QStringLiteral("background-color: #c0dcc0"));
  amounts[1]->setStyleSheet(QStringLiteral("background-color: #d4d0c8"));
  // "<" right of the two fields it reads and writes, between the total and the previous period.
  auto *calc = LxButtonMake(this, "ButtonCalc", "<", "");
  sums->addWidget(calc, 0, 2, 2, 1, Qt::AlignVCenter);
  connect(calc, &QPushButton::clicked, this, [this] { ButtonCalcClick(); });
  layout->addStretch(1);
  ButtonsMake(this, layout, [this] { return FieldsCheck(); });
  layout->addWidget(StatusBarLx);
}

void TFormPatent::ValuesSet(const std::vector<std::string> &Values) {
  for (size_t i = 0; i < Edits.size(); ++i)
    TextSet(Edits[i], i < Values.size() ? Values[i] : "");
}

std::vector<std::string> TFormPatent::Values() const {
  std::vector<std::string> v;
  for (QLineEdit *e : Edits)
    v.push_back(TextOf(e));
  return v;
}

void TFormPatent::showEvent(QShowEvent *Event) {
  TLxFormMain::showEvent(Event);
  ScreenCentred(this, Event);
}

// Nothing is refreshed first: a weekday label changes only when its date's text does.
bool TFormPatent::Execute() { return UiModalShow(this) == mrOK; }

bool TFormPatent::FieldsCheck() {
  // Starts at the first amount; the five fields before it leave the dialog exactly as typed.
  for (size_t i = 5; i < Edits.size(); ++i)
    TextSet(Edits[i], StrOfFloat(2, FloatOfStr(TextOf(Edits[i]))));
  return true;
}

void TFormPatent::ButtonCalcClick() {
  const auto v = [this](size_t i) { return TextOf(Edits[i]); };
  // Overwrites the total, and only on a click; later edits of a month do not reach it. With 100
  // before and months of 10, 20 and 30, the sums run 130, 150, 160.
  TextSet(Edits[5], NumStrAdd(v(7), NumStrAdd(v(8), NumStrAdd(v(9), v(6)))));
}

} // namespace fss
