/*
 * Builds the print dialog of a pack and prints either its inventory, АДВ-6-1, or its
 * questionnaires, АДВ-1. The chosen document decides whether a print range can be set, and the
 * button handlers keep the radio buttons and the numbers edit in step with it. The data come from
 * outside: InventoryOf and Questionnaires are called at the moment of printing, while Folder,
 * Viewer and DocumentCount are read as they stand. "Да" prints without closing the dialog, so
 * several prints can be made in a row; "Отмена" closes it.
 */
#include "forms/pfr-records/PersQuestionnaire06a/FormOut.h"

#include "forms/pfr-records/PersQuestionnaire06a/AdvPrint.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace adv1 {

namespace {

// Automatic exclusion is off because Qt would then refuse to leave a group with no button checked,
// which RadioButtonA6Click needs for the range. The handlers keep the choice single through Choose
// instead.
QRadioButton *RadioMake(QWidget *Parent, QLayout *Layout, const char *Name, const char *Caption) {
  auto *r = new QRadioButton(CpToQt(Caption), Parent);
  r->setObjectName(QString::fromLatin1(Name));
  r->setAutoExclusive(false);
  Layout->addWidget(r);
  return r;
}

QLabel *LabelMake(QWidget *Parent, const char *Name, const char *Caption) {
  auto *l = new QLabel(CpToQt(Caption), Parent);
  l->setObjectName(QString::fromLatin1(Name));
  return l;
}

QLineEdit *EditMake(QWidget *Parent, const char *Name) {
  auto *e = new QLineEdit(Parent);
  e->setObjectName(QString::fromLatin1(Name));
  return e;
}

// Without automatic exclusion a click on the button already chosen switches it off. Setting On at
// the end restores it, so a choice cannot be clicked away.
void Choose(QRadioButton *On, std::initializer_list<QRadioButton *> Off) {
  for (QRadioButton *r : Off)
    r->setChecked(false);
  On->setChecked(true);
}

} // namespace

TFormOut::TFormOut(QWidget *Owner) : TLxFormMain(Owner) {
  setObjectName(QStringLiteral("FormOut"));
  setWindowTitle(QStringLiteral("..."));
  auto *layout = new QVBoxLayout(this);
  auto *panel1 = new QWidget(this);
  panel1->setObjectName(QStringLiteral("Panel1"));
  auto *grid = new QGridLayout(panel1);
  grid->addWidget(LabelMake(panel1, "Label1", "Номер пачки отчета "), 0, 0);
  EditPach = EditMake(panel1, "EditPach");
  EditPach->setReadOnly(true);
  grid->addWidget(EditPach, 0, 1);
  grid->addWidget(LabelMake(panel1, "Label2", "Дата формирования отчета "), 1, 0);
  EditDFor = EditMake(panel1, "EditDFor");
  EditDFor->setReadOnly(true);
  grid->addWidget(EditDFor, 1, 1);
  auto *formats = new QHBoxLayout;
  grid->addLayout(formats, 2, 0, 1, 2);
  RadioButtonF4 = RadioMake(panel1, formats, "RadioButtonF4", "Формат 4.00");
  RadioButtonF7 = RadioMake(panel1, formats, "RadioButtonF7", "Формат 7.00");
  layout->addWidget(panel1);
  auto *panel2 = new QGroupBox(this);
  panel2->setObjectName(QStringLiteral("Panel2"));
  auto *docs = new QVBoxLayout(panel2);
  RadioButtonA6 = RadioMake(panel2, docs, "RadioButtonA6", "Документ АДВ-6-1");
  RadioButtonA1 = RadioMake(panel2, docs, "RadioButtonA1", "Документы АДВ-1");
  RadioButtonA6->setChecked(true);
  layout->addWidget(panel2);
  auto *panel3 = new QGroupBox(this);
  panel3->setObjectName(QStringLiteral("Panel3"));
  auto *rangePanel = new QVBoxLayout(panel3);
  rangePanel->addWidget(LabelMake(panel3, "Label3", "Диапазон печати"));
  auto *range = new QHBoxLayout;
  rangePanel->addLayout(range);
  RadioButtonAll = RadioMake(panel3, range, "RadioButtonAll", "Все");
  RadioButtonSp = RadioMake(panel3, range, "RadioButtonSp", "Таб.номера");
  EditSp = EditMake(panel3, "EditSp");
  range->addWidget(EditSp);
  layout->addWidget(panel3);
  auto *panelResult = new QWidget(this);
  panelResult->setObjectName(QStringLiteral("PanelResult"));
  auto *result = new QHBoxLayout(panelResult);
  result->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panelResult);
  result->addStretch();
  BitBtnOK = LxButtonAdd(panelResult, result, "BitBtnOK", "Да");
  BitBtnOK->setDefault(true);
  BitBtnCancel = LxButtonAdd(panelResult, result, "BitBtnCancel", "Отмена", "Выход из режима");

  EditKeyPressSet(EditPach, EditKeyDigits);
  EditKeyPressSet(EditDFor, DateKeyFilter);
  // The handlers hang on clicked, which setChecked does not emit, so the changes they make to each
  // other's buttons do not call them again.
  connect(RadioButtonA1, &QRadioButton::clicked, this, [this] { RadioButtonA1Click(); });
  connect(RadioButtonA6, &QRadioButton::clicked, this, [this] { RadioButtonA6Click(); });
  connect(RadioButtonAll, &QRadioButton::clicked, this, [this] { RadioButtonAllClick(); });
  connect(RadioButtonSp, &QRadioButton::clicked, this, [this] { RadioButtonSpClick(); });
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { BitBtnOKClick(); });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
  // Checking the button in code ran no handler, so the call is made here to switch the range off
  // for the inventory chosen at the start.
  RadioButtonA6Click();
  // A dialog of fixed size: the user cannot resize it. Its size is that of its rows, since the
  // platform's fonts need more than the 258 x 258 pixels of the original screen.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The range always starts again from "Все", even when this document was already chosen, and
// numbers typed before are cleared.
void TFormOut::RadioButtonA1Click() {
  Choose(RadioButtonA1, {RadioButtonA6});
  RadioButtonAll->setEnabled(true);
  RadioButtonSp->setEnabled(true);
  RadioButtonAllClick();
}

// The inventory covers the whole pack, so both range buttons are unchecked as well as disabled,
// and the numbers are dropped.
void TFormOut::RadioButtonA6Click() {
  Choose(RadioButtonA6, {RadioButtonA1});
  for (QRadioButton *r : {RadioButtonAll, RadioButtonSp}) {
    r->setEnabled(false);
    r->setChecked(false);
  }
  EditSp->setEnabled(false);
  EditSp->clear();
  EditColourSet(EditSp, TLxFieldColour::ButtonFace);
}

void TFormOut::RadioButtonAllClick() {
  Choose(RadioButtonAll, {RadioButtonSp});
  EditSp->setEnabled(false);
  EditSp->clear();
  EditColourSet(EditSp, TLxFieldColour::ButtonFace);
}

// The edit is enabled before it gets the focus, since a disabled widget cannot take it.
void TFormOut::RadioButtonSpClick() {
  Choose(RadioButtonSp, {RadioButtonAll});
  EditSp->setEnabled(true);
  EditColourSet(EditSp, TLxFieldColour::Window);
  EditSp->setFocus();
}

// Stops at the first missing value and puts the focus on it: the date, then the pack number, which
// also goes into the name of the printed file. The numbers are required only for questionnaires
// printed by "Таб.номера".
void TFormOut::BitBtnOKClick() {
  if (TextOf(EditDFor).empty()) {
    MsgOK("Внимание!", "\rДата предоставления отчета\r\rуказана неверно !\r", "Вернуться");
    EditDFor->setFocus();
  } else if (TextOf(EditPach).empty()) {
    MsgOK("Внимание!", "\rНомер пачки отчета\r\rне указан!\r", "Вернуться");
    EditPach->setFocus();
  } else if (RadioButtonA6->isChecked())
    InventoryPrint();
  else if (RadioButtonA1->isChecked()) {
    if (RadioButtonSp->isChecked() && TextOf(EditSp).empty()) {
      MsgOK("Внимание!", "\rДиапазон печати не указан!\r", "Вернуться");
      EditSp->setFocus();
    } else
      QuestionnairesPrint();
  }
}

// Without InventoryOf an empty inventory is printed. The count, the pack number and the date are
// set after the call, so they replace whatever it returned for them.
bool TFormOut::InventoryPrint() {
  pfrrecords::TInventory inventory = InventoryOf ? InventoryOf() : pfrrecords::TInventory{};
  inventory.Count = DocumentCount;
  inventory.Pack = TextOf(EditPach);
  inventory.Date = TextOf(EditDFor);
  return RtfPrintRun({pfrrecords::PackPrintFileName(Folder, TextOf(EditPach), "ADV6.rtf"), Viewer},
                     [&](TRtfPage &Page) { pfrrecords::InventoryRtfWrite(Page, inventory); });
}

// The range choice does two things at once: it selects the order in which the questionnaires are
// fetched and whether the numbers are passed. A null pointer means that all are printed. The
// numbers are passed as a copy, which is put back into the edit after printing.
bool TFormOut::QuestionnairesPrint() {
  std::string numbers = TextOf(EditSp);
  const bool some = RadioButtonSp->isChecked();
  const bool ok = adv1::QuestionnairesPrint(
      {pfrrecords::PackPrintFileName(Folder, TextOf(EditPach), "ADV1.rtf"), Viewer},
      // Every questionnaire in the order shown; those of the numbers in the order of the data
      // rows.
      Questionnaires ? Questionnaires(some) : std::vector<TQuestionnaire>{},
      some ? &numbers : nullptr);
  // The numbers are taken apart as they are printed.
  if (some)
    TextSet(EditSp, numbers);
  return ok;
}

} // namespace adv1
