/*
 * Lets the user save the receipt window's details under a name, pick an existing name and delete
 * templates. The receipt window sets the name and Pending, then calls TemplatesShow, which reads
 * the file and runs the dialog. Saving and deleting work on a copy of the list, write it to the
 * file and read the file back, so the list shown follows the file. Rows of the list box and
 * elements of FTemplates share their positions, which NamesShow keeps in step.
 */
#include "forms/receipts/Receipts09a/FormShabl.h"

#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace receipts09a {

namespace {

// The lines of the confirmation, one a value in the order of the template.
const char *const PendingCaptions[TemplateSize] = {
    "Индекс документа", "Статус", "Форма", "Сумма", "Банк",      "БИК", "Счет банка", "Получатель",
    "Счет получателя",  "ИНН",    "КПП",   "КБК",   "Штрих-код", "107", "106",        "110"};

} // namespace

TFormShabl::TFormShabl(QWidget *Owner, std::string FileName)
    : QDialog(Owner), FFileName(std::move(FileName)) {
  setObjectName(QStringLiteral("FormShabl"));
  setWindowTitle(CpToQt("Сохраненные реквизиты документа"));
  auto *layout = new QVBoxLayout(this);
  auto *label1 = new QLabel(CpToQt("Наименование налога / платежа / сбора"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  layout->addWidget(label1);
  EditName = new QLineEdit(this);
  EditName->setObjectName(QStringLiteral("EditName"));
  layout->addWidget(EditName);
  auto *label2 = new QLabel(CpToQt("Имеющиеся шаблоны реквизитов"), this);
  label2->setObjectName(QStringLiteral("Label2"));
  layout->addWidget(label2);
  ListBoxName = new QListWidget(this);
  ListBoxName->setObjectName(QStringLiteral("ListBoxName"));
  layout->addWidget(ListBoxName);
  auto *buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  BitBtnOK = LxButtonAdd(this, buttons, "BitBtnOK", "Сохранить", "Сохранить шаблон реквизитов");
  BitBtnOK->setDefault(true);
  BitBtnDel = LxButtonAdd(this, buttons, "BitBtnDel", "Удалить", "Удалить шаблон");
  BitBtnDel->setEnabled(false);
  BitBtnCancel = LxButtonAdd(this, buttons, "BitBtnCancel", "Закрыть",
                             "Заврешить работу с шаблонами реквизитов");
  // An empty name cannot be saved; a name of blanks enables the button but is stopped in
  // SaveClick.
  connect(EditName, &QLineEdit::textChanged, this,
          [this] { BitBtnOK->setEnabled(!EditName->text().isEmpty()); });
  connect(ListBoxName, &QListWidget::itemSelectionChanged, this, [this] { NameClick(); });
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { SaveClick(); });
  connect(BitBtnDel, &QPushButton::clicked, this, [this] { DeleteClick(); });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
  // The signal comes only on a change of text, so the state for the initial empty name is set by
  // hand.
  BitBtnOK->setEnabled(false);
}

bool TFormShabl::TemplatesLoad() {
  // The qualified name is needed, since the method hides the free function. The names are shown
  // after a failure too, which empties the list.
  const bool ok = receipts09a::TemplatesLoad(FFileName, FTemplates);
  NamesShow();
  return ok;
}

void TFormShabl::TemplatesShow() {
  TemplatesLoad();
  UiModalShow(this);
}

void TFormShabl::NameSet(const std::string &Name) { TextSet(EditName, Name); }

void TFormShabl::NamesShow() {
  // Refilling must not run NameClick while the rows and FTemplates are out of step; it is called
  // once at the end instead.
  const QSignalBlocker quiet(ListBoxName);
  ListBoxName->clear();
  for (const TTemplate &t : FTemplates)
    ListBoxName->addItem(CpToQt(t.Name));
  NameClick();
}

void TFormShabl::NameClick() {
  const int row = ListBoxName->currentRow();
  // A list can have a current row that is not selected, so both are checked.
  const bool chosen = row >= 0 && ListBoxName->currentItem()->isSelected();
  BitBtnDel->setEnabled(chosen);
  // With nothing selected the name is left alone, so one set by NameSet survives the refill in
  // TemplatesShow.
  if (chosen)
    TextSet(EditName, FTemplates[size_t(row)].Name);
}

void TFormShabl::SaveClick() {
  const std::string name = TextTrimmedOf(EditName);
  TextSet(EditName, name);
  if (name.empty())
    return;
  // TemplateFind ignores case, so a name differing only in case also asks about replacing.
  if (TemplateFind(FTemplates, name) >= 0 &&
      MsgYesNoTextLast("Внимание!", "Сохранить", "Вернуться",
                       "\rТакое наименование уже есть!\r\rЕсли сохранить реквизиты\rпод "
                       "существующим именем,\rто ранее сохраненные реквизиты\rбудут заменены "
                       "новыми.\r") != mrYes)
    return;
  std::string text = "\rСохраняются следующие реквизиты:\rНаименование=\"" + name + "\"\r";
  for (size_t k = 0; k < TemplateSize; ++k)
    text += std::string(PendingCaptions[k]) + "=\"" + Pending[k] + "\"\r";
  if (MsgYesNoTextLast("Внимание!", "Сохранить", "Вернуться", text) != mrYes)
    return;
  // FTemplates stays untouched until the file is read again.
  TTemplates changed = FTemplates;
  TemplateStore(changed, name, Pending);
  // After a failed write the dialog shows what the file really holds.
  receipts09a::TemplatesSave(FFileName, changed);
  TemplatesLoad();
}

void TFormShabl::DeleteClick() {
  // The row is -1 when the list has no current item.
  const int row = ListBoxName->currentRow();
  if (row < 0 || size_t(row) >= FTemplates.size())
    return;
  if (MsgYesNoTextLast("Внимание!", "Удалить", "Отменить",
                       "\rДействительно удалить шаблон реквизитов\r\"" +
                           FTemplates[size_t(row)].Name + "\"?\r") != mrYes)
    return;
  TTemplates changed = FTemplates;
  // When the last template goes, the file remains and is not filled with the built-in ones again;
  // the receipt window then offers its built-in kinds.
  changed.erase(changed.begin() + row);
  receipts09a::TemplatesSave(FFileName, changed);
  TemplatesLoad();
}

} // namespace receipts09a
