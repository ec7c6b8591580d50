/*
 * Runs a modal dialog over one notice of the tax office. NoticeSet loads the controls, Execute
 * shows the window and Notice reads them back, with the date turned between its stored and shown
 * forms on the way. The memo and the weekday label are derived from the kind's list and the date
 * edit, and follow them through signals. The window closes with 1 once FieldsCheck has let the
 * values through, and with 2 on Cancel.
 */
#include "forms/ndfl2/common/FormStavUved.h"

#include "framework/output/HeadVar.h"
#include "framework/storage/LxDate.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ndfl2 {

namespace {

// The digit before the dash is the code kept in the notice. The section window compares it with
// "3" and picks its own short names by it, so the texts may change here but the digits must stay
// in step.
const char *const Kinds[] = {"1 - О праве на имущественный налоговый вычет",
                             "2 - О праве на социальный налоговый вычет",
                             "3 - О праве на уменьшение налога на фиксированные авансовые платежи"};

} // namespace

TFormStavUved::TFormStavUved(QWidget *Owner) : TLxFormMain(Owner) {
  setObjectName(QStringLiteral("FormStavUved"));
  setWindowTitle(CpToQt("Уведомление, полученное от ФНС..."));
  resize(520, 240);
  setMinimumSize(520, 240);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto *upper = new QWidget(this);
  upper->setObjectName(QStringLiteral("PanelUp"));
  auto *upperLayout = new QVBoxLayout(upper);
  // Five rows and the memo in the window's 240 pixels.
  upperLayout->setContentsMargins(11, 6, 11, 4);
  upperLayout->setSpacing(4);
  layout->addWidget(upper, 1);
  auto *form = new QFormLayout;
  form->setVerticalSpacing(2);
  upperLayout->addLayout(form);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  for (const char *k : Kinds)
    ComboBox1->addItem(CpToQt(k));
  // Qt selects the first item added to an empty list; -1 takes that back, so a new notice starts
  // with no kind and FieldsCheck can ask about it.
  ComboBox1->setCurrentIndex(-1);
  // Its width is the window's, not the longest kind's.
  ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  auto edit = [this](const char *Name) {
    auto *e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(Name));
    return e;
  };
  EditFNS = edit("EditFNS");
  EditNum = edit("EditNum");
  EditDate = edit("EditDate");
  LabelDateInfo = new QLabel(this);
  LabelDateInfo->setObjectName(QStringLiteral("LabelDateInfo"));
  auto *date = new QHBoxLayout;
  date->addWidget(EditDate);
  date->addWidget(LabelDateInfo);
  // The kind's list spans the window under its label, so that the longest kind reads whole.
  auto *kindLabel = new QLabel(CpToQt("Тип уведомления"), this);
  kindLabel->setBuddy(ComboBox1);
  form->addRow(kindLabel);
  form->addRow(ComboBox1);
  form->addRow(CpToQt("Код ИФНС"), EditFNS);
  form->addRow(CpToQt("Номер уведомления"), EditNum);
  form->addRow(CpToQt("Дата уведомления"), date);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setFixedHeight(48);
  upperLayout->addStretch(1);
  upperLayout->addWidget(Memo1);
  auto *panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("PanelDown"));
  auto *down = new QHBoxLayout(panel);
  // "Отменить" 8 pixels from the bottom panel's right edge.
  const QMargins margins = down->contentsMargins();
  down->setContentsMargins(margins.left(), 4, 8, 4);
  down->addStretch(1);
  BitBtnOK = LxButtonAdd(panel, down, "BitBtnOK", "Сохранить");
  BitBtnOK->setDefault(true);
  BitBtnCancel = LxButtonAdd(panel, down, "BitBtnCancel", "Отменить");
  layout->addWidget(panel);
  EditKeyPressSet(EditFNS, EditKeyDigits);
  EditKeyPressSet(EditDate, DateKeyFilter);
  EditExitSet(EditDate, [](QWidget *E) { TextTrim(E); });
  // Connected after the list is filled, and a signal comes only on a change: Execute therefore
  // refreshes the memo and the weekday itself.
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { KindShow(); });
  connect(EditDate, &QLineEdit::textChanged, this, [this] { DateShow(); });
  connect(BitBtnOK, &QPushButton::clicked, this, [this] {
    if (FieldsCheck())
      done(1);
  });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(2); });
}

// A spontaneous show comes from the window system, as after a minimised window is restored; the
// user's own placing is then kept.
void TFormStavUved::showEvent(QShowEvent *Event) {
  TLxFormMain::showEvent(Event);
  // On the screen's middle, not over the section window that opened it.
  if (!Event->spontaneous())
    UiScreenCentre(this);
}

void TFormStavUved::KindShow() {
  std::string text;
  ComboTextGet(ComboBox1, "", text);
  Memo1->setPlainText(CpToQt(text));
}

void TFormStavUved::DateShow() {
  TextSet(LabelDateInfo, WeekdayNameOfDate(TextOf(EditDate), "ДД.ММ.ГГГГ"));
}

void TFormStavUved::NoticeSet(const TSectionNotice &N) {
  ComboBox1->setCurrentIndex(ComboCodeFind(ComboBox1, N.Kind));
  TextSet(EditFNS, N.Office);
  TextSet(EditNum, N.Number);
  TextSet(EditDate, YMDToDateTextRaw(N.Date));
}

TSectionNotice TFormStavUved::Notice() const {
  std::string kind;
  ComboCodeGet(ComboBox1, "", kind);
  return {kind, TextOf(EditFNS), TextOf(EditNum), DateTextToYMD(TextOf(EditDate), "")};
}

// The section window may run the same dialog again after a refused notice: the controls keep what
// was typed, and only the code 1 counts as accepted.
bool TFormStavUved::Execute() {
  ComboBox1->setFocus();
  KindShow();
  DateShow();
  return UiModalShow(this) == 1;
}

// Trimming comes first, so an office or number of spaces counts as empty.
bool TFormStavUved::FieldsCheck() {
  TextTrim(EditFNS);
  TextTrim(EditNum);
  DateShow();
  std::string kind;
  ComboCodeGet(ComboBox1, "", kind);
  const struct {
    bool Empty;
    QWidget *Field;
    const char *Caption;
  } fields[] = {{kind.empty(), ComboBox1, "Тип уведомления"},
                {TextOf(EditFNS).empty(), EditFNS, "Код ИФНС"},
                {TextOf(EditNum).empty(), EditNum, "Номер уведомления"},
                {TextOf(EditDate).empty(), EditDate, "Дата уведомления"}};
  // Each empty field has a question of its own: answer 1 puts the focus there and keeps the window
  // open, another answer goes on to the next field.
  for (const auto &f : fields)
    if (f.Empty &&
        MsgOKCancelTextLast("Внимание", "Вернуться", "Оставить так",
                            "\rПоле \"" + std::string(f.Caption) + "\" не заполнено!\r") == 1) {
      f.Field->setFocus();
      return false;
    }
  const std::string date = TextOf(EditDate);
  // An empty date was already asked about above, so only text that converts to nothing is refused
  // here, with no choice of leaving it.
  if (!date.empty() && DateTextToYMD(date, "").empty()) {
    MsgOKTextLast("Внимание", "Вернуться", "\rОшибка в поле \"Дата уведомления\"!\r");
    EditDate->setFocus();
    return false;
  }
  return true;
}

} // namespace ndfl2
