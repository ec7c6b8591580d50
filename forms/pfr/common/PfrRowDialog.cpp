/*
 * Runs a modal dialog that edits one record: the constructor builds the field rows and the
 * buttons, and Execute loads the record, shows the window and saves back after OK. A derived
 * dialog supplies ValuesCheck, which decides whether "Сохранить" may close the window, and may add
 * its own loading, preparing and saving. The message helpers return a bool that such a check can
 * act on, and move the focus to the field concerned.
 */
#include "forms/pfr/common/PfrRowDialog.h"

#include "framework/output/HeadVar.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxScroll.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace pfr {

void PfrComboCodeLoad(TLxField &Field, TLxBInfo &Record) {
  auto *combo = static_cast<QComboBox *>(Field.Control);
  const std::string code = Field.Value(Record);
  // An empty code clears the selection with index -1 instead of being looked up among the items.
  combo->setCurrentIndex(code.empty() ? -1 : ComboCodeFind(combo, code));
}

void PfrComboCodeSave(TLxField &Field, TLxBInfo &Record) {
  std::string code;
  ComboCodeGet(static_cast<QComboBox *>(Field.Control), "", code);
  Record.FieldSet(Field.Key(), code);
}

bool TPfrNumbers::IsZero(const std::string &Text) const {
  return ZeroRounded ? Rules.NumStrIsZeroRounded(Text) : NumStrCompare(Text, "0") == 0;
}

// Does nothing for a control that is not a line edit.
void TPfrNumbers::AmountNormalize(QWidget *Edit) const {
  if (qobject_cast<QLineEdit *>(Edit))
    TextSet(Edit, Rules.StrOfFloat(2, Rules.FloatOfStr(TextOf(Edit))));
}

bool PfrDateTextValid(const std::string &Text) {
  // The length test comes first, so "1.2.2024", with 8 characters, is refused whatever the
  // conversion makes of it.
  return Text.size() == 10 && !DateTextToYMD(Text, "").empty();
}

TFormPfrRow::TFormPfrRow(const char *Name, const TPfrRowEdition &Edition) : Fields(this) {
  setObjectName(QString::fromLatin1(Name));
  setWindowTitle(CpToQt(Edition.Caption));
  setMinimumSize(Edition.MinWidth, Edition.MinHeight);
  auto *lay = new QVBoxLayout(this);
  PanelMain = new QWidget(this);
  PanelMain->setObjectName(QStringLiteral("PanelMain"));
  lay->addWidget(PanelMain, 1);
  if (Edition.InfoLongest)
    Fields.InfoLongest = Edition.InfoLongest;
  Fields.Build(Edition.Rows, {PanelMain});
  Fields.TabOrderSet();
  // Made after the fields, so that the tab order and the first focus begin at the fields and
  // end at the buttons (fault mended: Tab began at "Сохранить" and "Отменить").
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
  connect(BitBtnOK, &QPushButton::clicked, this, [this] {
    // When the check fails the window stays open with the typed values, and the record is not yet
    // touched.
    if (ValuesCheck())
      done(mrOK);
  });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TFormPfrRow::ButtonsPlace(int Right) {
  // The cast relies on the constructor having given the buttons' panel a QHBoxLayout.
  auto *buttons = static_cast<QHBoxLayout *>(BitBtnCancel->parentWidget()->layout());
  const QMargins m = buttons->contentsMargins();
  buttons->setContentsMargins(m.left(), m.top(), Right, m.bottom());
  buttons->setSpacing(4);
}

void TFormPfrRow::RowsScroll(const char *Name, int WrapWidth) {
  auto *lay = static_cast<QVBoxLayout *>(layout());
  // The position is taken before the panel leaves the layout, so that the scroll area lands in the
  // same place, above the buttons. setWidget then makes the panel a child of the scroll area.
  const int at = lay->indexOf(PanelMain);
  lay->removeWidget(PanelMain);
  auto *scroll = LxFieldsScroll(this);
  scroll->setObjectName(QString::fromLatin1(Name));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(PanelMain);
  lay->insertWidget(at, scroll, 1);
  for (QLabel *l : PanelMain->findChildren<QLabel *>())
    if (l->text().size() > 60) {
      l->setWordWrap(true);
      l->setMinimumWidth(WrapWidth);
    }
}

bool TFormPfrRow::Execute(TLxBInfo &Row) {
  Fields.Load(Row);
  ExtraLoad(Row);
  // Prepare runs after both loads, so it sees the field rows and the derived dialog's own values
  // filled in.
  Prepare();
  if (UiModalShow(this) != mrOK)
    return false;
  Fields.Save(Row);
  ExtraSave(Row);
  return true;
}

std::string TFormPfrRow::Text(const std::string &Name) { return QtToCp(Edit(Name)->text()); }

void TFormPfrRow::ExitsSet(const std::vector<std::string> &Names, const TLxEditExit &Normalize) {
  for (const std::string &name : Names)
    EditExitSet(Edit(name), Normalize);
}

void TFormPfrRow::Normalized(const std::vector<std::string> &Names, const TLxEditExit &Normalize) {
  for (const std::string &name : Names)
    Normalize(Edit(name));
}

void TFormPfrRow::TrimsSet(const std::vector<std::string> &Names) {
  ExitsSet(Names, [](QWidget *Edit) { TextTrim(Edit); });
}

void TFormPfrRow::Trimmed(const std::vector<std::string> &Names) {
  for (const std::string &name : Names)
    Edit(name)->setText(CpToQt(StrTrim(Text(name))));
}

// The constant false lets a check end with "return Refused(...)" and so keep the dialog open. A
// null or disabled Focus leaves the focus alone.
bool TFormPfrRow::Refused(const std::string &Caption, const std::string &Text, QWidget *Focus) {
  MsgCancelTextLast(Caption, "Вернуться", Text);
  if (Focus && Focus->isEnabled())
    Focus->setFocus();
  return false;
}

bool TFormPfrRow::RefusedOK(const std::string &Caption, const std::string &Text, QWidget *Focus) {
  MsgOKTextLast(Caption, "Вернуться", Text);
  if (Focus && Focus->isEnabled())
    Focus->setFocus();
  return false;
}

// The sense is the reverse of a check's result: true means the user wants to correct the value, so
// ValuesCheck has to return false then.
bool TFormPfrRow::GoesBack(const std::string &Caption, const std::string &Text, QWidget *Focus) {
  if (MsgOKCancelTextLast(Caption, "Вернуться", "Оставить так", Text) != mrOK)
    return false;
  if (Focus && Focus->isEnabled())
    Focus->setFocus();
  return true;
}

} // namespace pfr
