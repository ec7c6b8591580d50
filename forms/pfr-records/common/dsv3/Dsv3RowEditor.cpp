/*
 * Shows one register row in edits built from a field table, checks it on saving and gives it back
 * as a row. RowSet fills the edits, SaveCheck runs from the save button, and Row reads the edits
 * afterwards. The table is indexed by TDsv3Field, which ties the edits to the places in TDsv3Row.
 * Code and SnilsFind are set from outside and let the save tell the edited row from another one
 * with the same insurance number.
 */
#include "forms/pfr-records/common/dsv3/Dsv3RowEditor.h"

#include "framework/storage/LxCheck.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace pfrrecords {

namespace {

// "*" is swallowed in both sums; "/" in the employer's copies the employee's sum there.
void EmployeeKeys(QWidget *Edit, char &Key) {
  if (Key == '*')
    Key = 0;
  else
    EditKeyDigits(Edit, Key);
}

void EmployerKeys(QWidget *Edit, char &Key) {
  if (Key == '/') {
    // The cast is unchecked, so this handler fits only edits whose top-level window is a
    // TFormSpisJob.
    auto &form = static_cast<TFormSpisJob &>(*Edit->window());
    TextSet(form.Edit(dfEmployerSum), TextOf(form.Edit(dfEmployeeSum)));
    form.StepOn(Edit);
    Key = 0;
  } else if (Key == '*')
    Key = 0;
  else
    EditKeyInteger(Edit, Key);
}

// The row's fields in the order of TDsv3Field.
// clang-format off
const TLxFieldRow Rows[] = {
    {.Name = "EditTbn", .Label = "LabelTbn", .Caption = "&2. Номер", .Hint = "Номер", .Line = 0},
    {.Name = "EditFio", .Label = "LabelFio", .Caption = "Фамилия", .Hint = "Фамилия", .Line = 2,
     .Flags = LxUpper},
    {.Name = "EditIm", .Label = "LabelIm", .Caption = "Имя", .Hint = "Имя", .Line = 3,
     .Flags = LxUpper},
    {.Name = "EditOt", .Label = "LabelOt", .Caption = "Отчество", .Hint = "Отчество", .Line = 4,
     .Flags = LxUpper},
    {.Name = "EditPFN", .Label = "LabelPFN", .Caption = "&3. СНИЛС", .Info = "LabelPFNInfo",
     .Hint = "Номер свидетельства ПФ РФ (пластиковой карточки) физического лица", .Line = 1,
     .Flags = LxUpper},
    {.Name = "EditProSum1", .Label = "LabelProSum1",
     .Caption = "Сумма перечисленных доп. страховых взносов на накопительную часть трудовой "
                "пенсии (руб.)",
     .Host = 1, .Line = 0, .Keys = EmployeeKeys},
    {.Name = "EditDedSum1", .Label = "LabelDedSum1",
     .Caption = "Сумма уплаченных взносов работодателя (руб.) (в случае уплаты)", .Host = 1,
     .Line = 1, .Keys = EmployerKeys},
};
// clang-format on

} // namespace

// The edits exist only after Fields->Build, and Edit finds them by name, so everything that
// connects to an edit or focuses one has to come after it.
TFormSpisJob::TFormSpisJob(QWidget *Owner)
    : TLxFormMain(Owner), Fields(std::make_unique<TLxFieldRows>(this)) {
  setObjectName(QStringLiteral("FormSpisJob"));
  setMinimumWidth(640);
  setFixedHeight(300);
  auto *layout = new QVBoxLayout(this);
  // One page; the sums in their group below the person.
  auto *pages = new QTabWidget(this);
  pages->setObjectName(QStringLiteral("PageControl"));
  auto *page = new QWidget(pages);
  page->setObjectName(QStringLiteral("TabSheetMain"));
  auto *pageLayout = new QVBoxLayout(page);
  auto *person = new QWidget(page);
  auto *sums = new QGroupBox(CpToQt(" &4. Суммы "), page);
  sums->setObjectName(QStringLiteral("GroupBoxMonth"));
  HintSet(sums, "Суммы по месяцам");
  pageLayout->addWidget(person);
  pageLayout->addWidget(sums);
  pageLayout->addStretch(1);
  pages->addTab(page, CpToQt("О&сновные данные"));
  layout->addWidget(pages, 1);
  Fields->InfoText = "___";
  // The SNILS hint stands whole: its length and check text.
  Fields->InfoLongest = "14 - Неверная контрольная сумма";
  // The list order answers to .Host in the table: the sums, with Host 1, go into the second
  // widget, the group box.
  Fields->Build(Rows, {person, sums});
  // The focus steps down the fields as they stand, the insurance number right after the number.
  Fields->TabOrderSet();
  layout->addWidget(LxSaveCancelPanel(this, [this] { return SaveCheck(); }));
  connect(Edit(dfSnils), &QLineEdit::textChanged, this, [this] { PfnInfoUpdate(); });
  for (TDsv3Field f : {dfEmployeeSum, dfEmployerSum}) {
    QLineEdit *edit = Edit(f);
    // Leaving a sum rewrites it as whole roubles: "150.75" becomes "150", and an edit without
    // digits becomes "0".
    connect(edit, &QLineEdit::editingFinished, this,
            [edit] { TextSet(edit, CashOf(TextOf(edit))); });
  }
  // Fills the label for the still empty number, which has sent no textChanged yet.
  PfnInfoUpdate();
  KeyPreviewEnable();
  Edit(dfNumber)->setFocus();
}

TFormSpisJob::~TFormSpisJob() = default;

bool TFormSpisJob::KeyPreview(QWidget *Control, QKeyEvent *Event) {
  // The keys are cp1251 characters ("Ё" and "ё" too), compared as the text the key types.
  for (const char *key : {"+", "`", "~", "Ё", "ё"})
    if (Event->text() == CpToQt(key) &&
        !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      FocusNext(Control);
      return true;
    }
  return false;
}

void TFormSpisJob::showEvent(QShowEvent *Event) {
  TLxFormMain::showEvent(Event);
  // Grown to its page as it shows, the window is held there: it could be pulled back to 300
  // and cut off the sums and the buttons.
  setFixedHeight(std::max(300, height()));
}

// The enum value is the index into the table; a table line moved without its enum value would
// silently swap two fields of the row.
QLineEdit *TFormSpisJob::Edit(TDsv3Field Field) const { return Fields->Edit(Rows[Field].Name); }

std::string TFormSpisJob::CashOf(const std::string &Text) { return StrOfInt(IntOfStr(Text)); }

void TFormSpisJob::PfnInfoUpdate() {
  // The number is measured as typed, blanks included, so a stray blank shows in the length;
  // SaveCheck trims it before its own check.
  const std::string text = TextOf(Edit(dfSnils));
  auto *info = findChild<QLabel *>(QStringLiteral("LabelPFNInfo"));
  if (info)
    info->setText(
        CpToQt(StrOfInt(int32_t(text.size())) + " - " + SNILSCheckMessage(text, SNILSCheck(text))));
}

void TFormSpisJob::RowSet(const TDsv3Row &Row, bool IsNew) {
  for (int f = 0; f < dfCount; ++f)
    TextSet(Edit(TDsv3Field(f)), StrTrim(Row[size_t(f)]));
  // The employee's sum is put back exactly as given and not passed through CashOf, so an empty
  // default stays empty instead of turning into "0".
  if (IsNew) {
    TextSet(Edit(dfEmployeeSum), Row[dfEmployeeSum]);
    TextSet(Edit(dfEmployerSum), "");
  } else
    for (TDsv3Field f : {dfEmployeeSum, dfEmployerSum})
      TextSet(Edit(f), CashOf(TextOf(Edit(f))));
  PfnInfoUpdate();
}

// Gives what the edits hold at the moment, only trimmed; the sums are sure to be whole roubles
// once SaveCheck has run.
TDsv3Row TFormSpisJob::Row() const {
  TDsv3Row row;
  for (int f = 0; f < dfCount; ++f)
    row[size_t(f)] = StrTrim(TextOf(Edit(TDsv3Field(f))));
  return row;
}

// Asks at most two questions, the check code first and the duplicate second, and the second only
// if the first did not send the user back. Either fault can be kept with "Оставить так"; on
// "Вернуться" the focus goes to the insurance number and the editor stays open.
bool TFormSpisJob::SaveCheck() {
  QLineEdit *pfn = Edit(dfSnils);
  const std::string number = StrTrim(TextOf(pfn));
  TextSet(pfn, number);
  bool ok = true;
  const int32_t code = SNILSCheck(number);
  if (code != 0 && MsgOKCancelTextLast("Внимание!", "Вернуться", "Оставить так",
                                       "\rОшибка в номере свидетельства ПФ:\r" +
                                           SNILSCheckMessage(number, code) + "!\r") == mrOK)
    ok = false;
  std::string found;
  TDsv3Row other;
  // A hit under the row's own Code is the row itself and no duplicate. A new row has an empty
  // Code, so a hit on a stored row with a code counts. Without SnilsFind the question is left out.
  if (ok && SnilsFind && SnilsFind(number, found, other) && found != Code &&
      MsgOKCancel("Внимание!",
                  "\rДублирование номера свидетельства ПФ\r\"" + number +
                      "\"\rЭтот же номер указан у застрахованного лица:\r(" + other[dfNumber] +
                      ") " + Dsv3Names(other) + "!\r",
                  "Вернуться", "Оставить так") == mrOK)
    ok = false;
  if (!ok)
    pfn->setFocus();
  for (TDsv3Field f : {dfEmployeeSum, dfEmployerSum})
    TextSet(Edit(f), CashOf(TextOf(Edit(f))));
  return ok;
}

} // namespace pfrrecords
