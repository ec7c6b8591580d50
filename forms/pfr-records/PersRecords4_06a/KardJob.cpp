/*
 * Edits the header of one pack: a dialog shows the card's fields, checks them and hands them back
 * to the record. RecordToForm loads a stored card, DataCheck stands behind the save button, and
 * FormToRecord writes the fields back and moves the pack's contents file when its name changes.
 * That file name is built from the job folder, the number and the form, so the record must still
 * hold its old values when FormToRecord starts. The number offered for a new pack comes from the
 * counter in the document's values, which the pack list keeps up to date.
 */
#include "forms/pfr-records/PersRecords4_06a/KardJob.h"

#include "forms/pfr-records/PersRecords4_06a/Edition.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace persrecords4_06a {

namespace {

const std::string CR = "\r";

// Items are added in the order of Codes and show only their texts, so an item's index is also the
// index of its code. Loading and saving a card both translate through that index; sorting the
// combo would break them.
QComboBox *ComboMake(QWidget *Parent, const char *Name, const std::vector<TPackCode> &Codes,
                     const char *Hint) {
  auto *c = new QComboBox(Parent);
  c->setObjectName(CpToQt(Name));
  for (const TPackCode &code : Codes)
    c->addItem(CpToQt(code.Shown));
  HintSet(c, Hint);
  return c;
}

} // namespace

TFormKardJob::TFormKardJob(TSzv4Doc &Doc, TKardUse &Use, QWidget *Owner)
    : TLxFormMain(Owner), Doc(Doc), Use(Use) {
  setObjectName(QStringLiteral("FormKardJob"));
  setFixedHeight(160);
  setMinimumWidth(480);
  auto *main = new QVBoxLayout(this);
  auto *panel = new QGroupBox(this);
  panel->setObjectName(QStringLiteral("PanelMain"));
  HintSet(panel, "Реквизиты пачки");
  auto *grid = new QGridLayout(panel);
  EditPach = new QLineEdit(panel);
  EditPach->setObjectName(QStringLiteral("EditPach"));
  HintSet(EditPach, "Номер пачки");
  ComboBoxKt = ComboMake(panel, "ComboBoxKt", PackCategories, "Категория плательщика");
  ComboBoxFr = ComboMake(panel, "ComboBoxFr", PackForms, "Тип формы");
  ComboBoxSv = ComboMake(panel, "ComboBoxSv", PackInfoTypes, "Тип сведений");
  ComboBoxKt->setCurrentIndex(0);
  ComboBoxFr->setCurrentIndex(0);
  // No information type is preselected, unlike the two lists above: the index stays -1 until a
  // card is loaded or the user picks one.
  ComboBoxSv->setCurrentIndex(-1);
  const struct {
    const char *Label, *Caption;
    QWidget *Control;
  } rows[] = {{"Label1", "Номер", EditPach},
              {"Label3", "Категория плательщика", ComboBoxKt},
              {"Label4", "Тип Формы", ComboBoxFr},
              {"Label5", "Тип сведений", ComboBoxSv}};
  int line = 0;
  for (const auto &[name, caption, control] : rows) {
    auto *label = new QLabel(CpToQt(caption), panel);
    label->setObjectName(CpToQt(name));
    grid->addWidget(label, line / 2, (line % 2) * 2);
    grid->addWidget(control, line / 2, (line % 2) * 2 + 1);
    ++line;
  }
  main->addWidget(panel);
  QWidget *down = LxSaveCancelPanel(this, [this] { return DataCheck(); });
  down->setObjectName(QStringLiteral("PanelDown"));
  main->addWidget(down);
  // The buttons belong to the panel LxSaveCancelPanel made, so they are looked up by object name;
  // findChild gives null if no child has that name.
  BitBtnOK = findChild<QPushButton *>(QStringLiteral("BitBtnOK"));
  BitBtnCancel = findChild<QPushButton *>(QStringLiteral("BitBtnCancel"));
}

void TFormKardJob::showEvent(QShowEvent *Event) {
  TLxFormMain::showEvent(Event);
  // Once, as the window shows: run again when a check's box closes, it would take the focus
  // from the list the check named.
  EditPach->setFocus();
  // Only an empty field gets a proposal: with the counter at "7" it shows 8, while a loaded card
  // keeps its own number.
  if (TextOf(EditPach).empty())
    TextSet(EditPach, StrOfInt(IntOfStr(Doc.LastPackNumber()) + 1));
}

// The result is false in every case, so a check can show its box, move the focus and fail in one
// return statement.
bool TFormKardJob::Refuse(QWidget *Focus, const std::string &Text) {
  MsgOKTextLast("Внимание!", "Вернуться", Text);
  Focus->setFocus();
  return false;
}

bool TFormKardJob::DataCheck() {
  const std::string number = TextTrim(EditPach);
  // The test is on the integer value, so "0" and "000" are refused as well.
  if (IntOfStr(number) == 0)
    return Refuse(EditPach, CR + "Номер пачки должен быть указан обязательно!" + CR);
  // Fault mended: the number names the pack's file, and a separator or ".." in it would put
  // that file outside the document folder.
  if (!PackNumberSafe(number))
    return Refuse(EditPach, CR + "Номер пачки содержит недопустимые символы!" + CR);
  std::string other;
  // The pack found may be the very one being edited. Its code then equals Code and the number is
  // accepted; without that comparison an unchanged pack could not be saved again.
  if (Use.CodeOfValueDefFindCall(0, "ПАЧ", number, "", other) && !other.empty() && other != Code)
    return Refuse(EditPach, CR + "Пачка с номером " + number + " уже существует!" + CR + CR +
                                "Номера пачек не должны совпадать!" + CR);
  // Index 0 of the form list is taken as the ADV-11 statement, so this check depends on the order
  // of PackForms. One such pack is allowed in the list; the pack being edited does not count
  // against itself.
  if (ComboBoxFr->currentIndex() == 0) {
    other.clear();
    if (Use.CodeOfValueDefFindCall(0, "ФРМ", FormAdv, "", other) && !other.empty() && other != Code)
      return Refuse(ComboBoxFr, CR + "Индивидуальные сведения должны состоять" + CR +
                                    "из одной пачки по форме \"АДВ-11\" и" + CR +
                                    "одной или нескольких пачек по форме \"СЗВ-4\"!" + CR);
  }
  if (!PackCategoryCheck(Use, PackCodeOf(PackCategories, ComboBoxKt->currentIndex())))
    return Refuse(ComboBoxKt, CR + "\"Категория плательщика\"" + CR +
                                  "должна быть одинаковой для всех пачек!" + CR);
  if (!PackInfoTypeCheck(Use, PackCodeOf(PackInfoTypes, ComboBoxSv->currentIndex())))
    return Refuse(ComboBoxSv,
                  CR + "\"Тип сведений\"" + CR + "должен быть одинаковым для всех пачек!" + CR);
  return true;
}

TKardJob::TKardJob(TSzv4Doc &Doc)
    : TPackFileJob([](const std::string &) {
        return CR + "Пачка удалена из списка." + CR + "Удалить файл, содержащий сведения пачки?" +
               CR;
      }),
      Doc(Doc) {}

// Category, form and information type can be chosen only while the card is new. For an existing
// pack the number alone stays editable, so a changed file name there comes from a changed number.
int TKardJob::FormShow(int32_t Kind, TLxForm *Form, bool IsNew) {
  if (auto *f = dynamic_cast<TFormKardJob *>(Form))
    for (QWidget *w : {f->ComboBoxKt, f->ComboBoxFr, f->ComboBoxSv})
      w->setEnabled(IsNew);
  return TLxBVisItJobIt::FormShow(Kind, Form, IsNew);
}

void TKardJob::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::RecordToForm(Kind, Record, Form, Auto);
  auto *f = dynamic_cast<TFormKardJob *>(Form);
  if (!f)
    return;
  TextSet(f->EditPach, StrTrim(Record.FieldGet("ПАЧ", "")));
  const std::pair<QComboBox *, const std::vector<TPackCode> *> lists[] = {
      {f->ComboBoxKt, &PackCategories},
      {f->ComboBoxFr, &PackForms},
      {f->ComboBoxSv, &PackInfoTypes}};
  // The keys stand in the same order as the lists above, since one index picks both.
  const char *keys[] = {"КАТ", "ФРМ", "СВД"};
  for (int i = 0; i < 3; ++i) {
    const int index = PackCodeIndex(*lists[i].second, Record.FieldGet(keys[i], ""),
                                    lists[i].first == f->ComboBoxKt);
    // A stored code that is not in the list gives a negative index, and the combo then keeps the
    // choice it had.
    if (index >= 0)
      lists[i].first->setCurrentIndex(index);
  }
}

void TKardJob::FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::FormToRecord(Kind, Record, Form, Auto);
  auto *f = dynamic_cast<TFormKardJob *>(Form);
  if (!f)
    return;
  const std::string &job = Doc.G().PathJob;
  const std::string oldNumber = Record.FieldGet("ПАЧ", "");
  // The old name has to be taken before the FieldSet calls below overwrite the number and the form
  // it is built from.
  const std::string oldFile = PackFileName(job, oldNumber, Record.FieldGet("ФРМ", ""));
  const std::string number = TextTrim(f->EditPach);
  Record.FieldSet("ПАЧ", number);
  Record.FieldSet("КАТ", PackCodeOf(PackCategories, f->ComboBoxKt->currentIndex()));
  Record.FieldSet("ФРМ", PackCodeOf(PackForms, f->ComboBoxFr->currentIndex()));
  Record.FieldSet("СВД", PackCodeOf(PackInfoTypes, f->ComboBoxSv->currentIndex()));
  const std::string form = Record.FieldGet("ФРМ", "");
  const std::string newFile = PackFileName(job, number, form);
  // With an unchanged name there is nothing to move, and the other fields are already in the
  // record.
  if (oldFile == newFile)
    return;
  LogWrite(0, "- новый номер пачки (" + form + "): " + number);
  const pfrlegacy::TPackRename renamed = pfrlegacy::PackFileMove(oldFile, newFile, false);
  // A new pack has no file of its own to keep its number for.
  if (oldNumber.empty() ||
      (renamed != pfrlegacy::TPackRename::TargetExists && renamed != pfrlegacy::TPackRename::Failed))
    return;
  // Fault mended: saved with the new number, the pack would no longer find its persons, whose
  // file keeps its old name; so the pack keeps its number and the user is told.
  Record.FieldSet("ПАЧ", oldNumber);
  MsgCancel("Внимание!",
            CR + "Файл пачки " + oldNumber + " не удалось переименовать!" + CR + CR +
                "Номер пачки оставлен прежним." + CR,
            "Отмена");
}

// The name is read from the record, not the dialog, with the same three parts as in FormToRecord.
// Both must stay in step, or the file renamed there and the file named here would differ.
std::string TKardJob::PackFileOf(TLxBase &Record) {
  return PackFileName(Doc.G().PathJob, Record.FieldGet("ПАЧ", ""), Record.FieldGet("ФРМ", ""));
}

} // namespace persrecords4_06a
