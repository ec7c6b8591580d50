/*
 * Shows the insured persons as a sortable table over a row store and edits them one at a time in a
 * modal window. An add or edit copies a row out of the store, passes it through the kind's own
 * editor or TFormSmallRaschet, and after an OK reports the change and writes the row back. A
 * person is a plain vector of strings, and TPersonField is the index shared by the store's keys,
 * the editor's fields and the rules. The same SNILS and INN checks feed the editor's labels and
 * the rules run at save. The surname marks take another path: they rewrite the whole store at
 * once, after a question.
 */
#include "forms/pfr-records/common/szv/SzvPersons.h"

#include "framework/output/Peop.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace pfrrecords {

namespace {

// The record keys of a person before the fifth, in the order of TPersonField.
const std::array<const char *, pfInn> PersonKeys = {"R2_И0", "R2_И1", "R2_И2", "R2_СНИЛС"};
// Indexed by TPersonField; the names must match those in EditorRows, since Edit finds a control by
// name. Both tables keep the INN last, so that an editor without it can drop the tail.
const char *const EditorNames[pfCount] = {"EditF", "EditI", "EditO", "EditSNILS", "EditINN"};

// The SNILS label: the pattern for a number of the wrong length, else the check's message.
void SnilsShow(TLxField &Field) {
  const std::string text = Field.Text();
  // Code -1 shows the pattern, so an empty or half-typed number is not reported as an error; other
  // codes, zero included, take the check's own text.
  const int32_t code = SNILSCheck(text);
  if (Field.Info)
    Field.Info->setText(CpToQt(code == -1 ? "999-999-999 99" : SNILSCheckMessage(text, code)));
}

// Uses the same 12-digit check as PersonRuleBroken, so the label and the question at save agree on
// what is wrong.
void InnShow(TLxField &Field) {
  const std::string text = Field.Text();
  const int32_t code = INN12Check(text);
  Field.Shown(code, INNCheckMessage(text, code));
}

// clang-format off
const TLxFieldRow EditorRows[] = {
    {.Name = "EditF", .Label = "LabelF", .Caption = "Фамилия",
     .Hint = "Фамилия члена крестьянского (фермерского) хозяйства", .Line = 0},
    {.Name = "EditI", .Label = "LabelI", .Caption = "Имя",
     .Hint = "Имя члена крестьянского (фермерского) хозяйства", .Line = 1},
    {.Name = "EditO", .Label = "LabelO", .Caption = "Отчество",
     .Hint = "Отчество члена крестьянского (фермерского) хозяйства", .Line = 2},
    {.Name = "EditSNILS", .Label = "LabelSNILS", .Caption = "СНИЛС", .Info = "LabelSNILSInfo",
     .Hint = "Страховой номер индивидуального лицевого счета", .Line = 3, .Check = SnilsShow},
    {.Name = "EditINN", .Label = "LabelINN", .Caption = "ИНН", .Info = "LabelINNInfo",
     .Hint = "Индивидуальный номер налогоплательщика", .Line = 4, .Keys = EditKeyDigits,
     .Check = InnShow},
};
// clang-format on

} // namespace

// clang-format off
const TPersonRules PersonRules2017 = {
    {pfSurname, TPersonCond::Empty, TPersonBox::Question, "Внимание! Ошибка!",
     "\rНе указана \"Фамилия\"!\r\rКритическая ошибка!\rЕсли не исправить, отчет НЕ БУДЕТ принят!\r"},
    {pfName, TPersonCond::Empty, TPersonBox::Question, "Внимание! Ошибка!",
     "\rНе указано \"Имя\"!\r\rКритическая ошибка!\rЕсли не исправить, отчет НЕ БУДЕТ принят!\r"},
    {pfPatronymic, TPersonCond::Empty, TPersonBox::Question, "Внимание!",
     "\rНе указано \"Отчество\"!\r"},
    {pfSnils, TPersonCond::Wrong, TPersonBox::Question, "Внимание! Ошибка!",
     "\r\"СНИЛС\" указан неверно!\r\rКритическая ошибка!\rЕсли не исправить, отчет НЕ БУДЕТ принят!\r"},
    {pfSnils, TPersonCond::Empty, TPersonBox::Question, "Внимание! Ошибка!",
     "\rНе указан \"СНИЛС\"\r(Страховой номер индивидуального лицевого счета)!\r\rКритическая "
     "ошибка!\rЕсли не исправить, отчет НЕ БУДЕТ принят!\r"},
    {pfInn, TPersonCond::Wrong, TPersonBox::Question, "Внимание!", "\r\"ИНН\" указан неверно!\r"},
    {pfInn, TPersonCond::Empty, TPersonBox::Question, "Внимание!",
     "\rНе указан \"ИНН\"\r(Индивидуальный номер налогоплательщика)!\r"},
};
// Stricter than the table above: an empty surname, first name, patronymic or SNILS is refused
// outright, while a wrong SNILS and a wrong or empty INN can still be left as they are. Wrong and
// Empty of one field exclude each other, so at most one of the pair fires.
const TPersonRules PersonRules2016 = {
    {pfSurname, TPersonCond::Empty, TPersonBox::Refusal, "Внимание", "\rНе указана \"Фамилия\"!\r"},
    {pfName, TPersonCond::Empty, TPersonBox::Refusal, "Внимание", "\rНе указано \"Имя\"!\r"},
    {pfPatronymic, TPersonCond::Empty, TPersonBox::Refusal, "Внимание",
     "\rНе указано \"Отчество\"!\r"},
    {pfSnils, TPersonCond::Wrong, TPersonBox::Question, "Внимание", "\r\"СНИЛС\" указан неверно!\r"},
    {pfSnils, TPersonCond::Empty, TPersonBox::Refusal, "Внимание",
     "\rНе указан \"СНИЛС\"\r(Страховой номер индивидуального лицевого счета)!\r"},
    {pfInn, TPersonCond::Wrong, TPersonBox::Question, "Внимание", "\r\"ИНН\" указан неверно!\r"},
    {pfInn, TPersonCond::Empty, TPersonBox::Question, "Внимание",
     "\rНе указан \"ИНН\"\r(Индивидуальный номер налогоплательщика)!\r"},
};
// clang-format on

TRowGroup PersonGroup(const TPersonListKind &Kind) {
  TRowGroup group;
  group.Cells.push_back({}); // the image column
  // Keys go in TPersonField order, so a row read from the store can be indexed by field. Cells run
  // one ahead because of the image column: the surname is key 0 and cell 1.
  for (const char *key : PersonKeys) {
    group.Keys.push_back({key});
    group.Cells.push_back({key});
  }
  // Copied into a string that the cell's function captures by value along with the formatter,
  // since Kind may be a temporary and the group outlives this call.
  const std::string fifth = Kind.FifthKey;
  // The fifth key must come last, to land on index pfInn (4), whatever the kind keeps there.
  group.Keys.push_back({fifth});
  if (Kind.FifthShown)
    group.Cells.push_back({.Of = [fifth, shown = Kind.FifthShown](const TRowStore &S, int Row) {
      // Formats what the cell shows; the stored value stays as it is.
      return shown(S.Value(Row, fifth));
    }});
  else
    group.Cells.push_back({fifth});
  return group;
}

std::string PersonFullName(const TPerson &Person) {
  // A row shorter than the field index reads as empty.
  auto at = [&Person](int f) { return size_t(f) < Person.size() ? Person[size_t(f)] : ""; };
  // Trimming from the inside out leaves no double or trailing space when a part is missing:
  // "Иванов", "" and "Петрович" give "Иванов Петрович".
  return StrTrim(at(pfSurname) + " " + StrTrim(at(pfName) + " " + StrTrim(at(pfPatronymic))));
}

std::string SurnameUnmarked(const std::string &Surname) {
  // Stops at the first character that is not a mark, so hyphens inside a double surname survive:
  // "-+Иванов-Петров" gives "Иванов-Петров". A surname of marks alone gives an empty string.
  const size_t first = Surname.find_first_not_of("-+");
  return first == std::string::npos ? std::string() : StrTrim(Surname.substr(first));
}

std::vector<TPerson> PersonsShown(const TRowStore &Store) {
  std::vector<TPerson> persons;
  // Row numbers of the store in display order; the store itself is not rearranged.
  const std::vector<int> order = Store.Order();
  persons.reserve(order.size());
  for (int row : order)
    persons.push_back(Store.Row(row));
  return persons;
}

bool PersonRuleBroken(const TPersonRule &Rule, const TPerson &Person) {
  const std::string value = size_t(Rule.Field) < Person.size() ? Person[Rule.Field] : "";
  if (Rule.Cond == TPersonCond::Empty)
    return value.empty();
  // An empty value never counts as wrong; the Empty rule of the field handles it, so the user is
  // not asked twice about one field.
  if (value.empty())
    return false;
  // A check code of zero means the value passes. Any field other than the SNILS goes to the
  // 12-digit INN check, so a Wrong rule makes sense for pfSnils and pfInn alone.
  return (Rule.Field == pfSnils ? SNILSCheck(value) : INN12Check(value)) != 0;
}

// Rules is kept by reference, so the table must outlive the editor. pfInn serves as a count here:
// 4 is the number of fields before the INN, against 5 with it.
TFormSmallRaschet::TFormSmallRaschet(QWidget *Owner, const TPersonRules &Rules, bool WithInn)
    : TLxFormMain(Owner), Rules(Rules), FieldCount(WithInn ? pfCount : pfInn),
      Fields(std::make_unique<TLxFieldRows>(this)) {
  setObjectName(QStringLiteral("FormSmallRaschet"));
  setWindowTitle(CpToQt("Сведения о застрахованном лице"));
  resize(400, 240);
  setMinimumWidth(400);
  // The height is fixed while the width can still grow from its minimum of 400.
  setFixedHeight(240);
  auto *layout = new QVBoxLayout(this);
  // The bottom bar runs to the window's sides, so that "Сохранить" and "Отменить" stand 4 pixels
  // from them; the fields keep the window's margins.
  const QMargins margins = layout->contentsMargins();
  layout->setContentsMargins(0, margins.top(), 0, margins.bottom());
  BodyMargins = QMargins(margins.left(), 0, margins.right(), 0);
  auto *card = new QWidget(this);
  card->setContentsMargins(BodyMargins);
  layout->addWidget(card, 1);
  // Takes the first FieldCount rows, so with 4 the INN row is never built.
  Fields->Build(std::span<const TLxFieldRow>(EditorRows, size_t(FieldCount)), {card});
  for (const TLxField &f : Fields->Fields()) {
    if (f.Label) {
      f.Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      QFont bold = f.Label->font();
      bold.setBold(true);
      f.Label->setFont(bold);
    }
    // The SNILS label reads the pattern a new person opens with on one line and the check's
    // longer texts on two, within the editor's fixed height.
    if (f.Info && f.Control == Edit(pfSnils)) {
      // Starts from the width the rows were built with, so the samples can widen the label but not
      // narrow it.
      int wide = f.Info->width();
      for (const char *t : {"999-999-999 99", "Неверная контрольная", "Неверный символ \"0\" в"})
        wide = std::max(wide, f.Info->fontMetrics().horizontalAdvance(CpToQt(t)) + 4);
      f.Info->setFixedWidth(wide);
      f.Info->setWordWrap(true);
    }
  }
  layout->addWidget(LxSaveCancelPanel(this, [this] { return Validate(); }));
}

TFormSmallRaschet::~TFormSmallRaschet() = default;

// Field must be below FieldCount, as the INN control may not exist; the callers here check that or
// loop up to it.
QLineEdit *TFormSmallRaschet::Edit(TPersonField Field) const {
  return Fields->Edit(EditorNames[Field]);
}

TPerson TFormSmallRaschet::Values() const {
  // The result has pfCount values even without an INN field; the INN is then empty.
  TPerson person(pfCount);
  for (int f = 0; f < FieldCount; ++f)
    person[size_t(f)] = TextTrimmedOf(Edit(TPersonField(f)));
  return person;
}

// Call before Run, whose checks fill the labels from these values. Fields missing from a short row
// are cleared.
void TFormSmallRaschet::ValuesSet(const TPerson &Person) {
  for (int f = 0; f < FieldCount; ++f)
    TextSet(Edit(TPersonField(f)), size_t(f) < Person.size() ? Person[size_t(f)] : "");
}

bool TFormSmallRaschet::Run() {
  Fields->ChecksRun();
  return UiModalShow(this) == mrOK;
}

// Each field is trimmed in the window as its check comes; the INN also when an earlier check
// stops the save.
bool TFormSmallRaschet::Validate() {
  // The first broken rule that the user does not wave through ends the save. With the 2017 table
  // and both patronymic and SNILS empty, "Оставить так" on the patronymic leads on to the SNILS
  // question, and "Вернуться" there puts the focus in the SNILS field.
  for (const TPersonRule &rule : Rules) {
    // Passes over the INN rules when the editor has no INN field.
    if (rule.Field >= FieldCount)
      continue;
    TextTrim(Edit(rule.Field));
    if (!PersonRuleBroken(rule, Values()))
      continue;
    // In the question mrOK stands for "Вернуться", the first button, so OK goes back to the field
    // and any other answer moves on to the next rule. A refusal has no way on.
    if (rule.Box == TPersonBox::Refusal)
      MsgOKTextLast(rule.Caption, "Вернуться", rule.Text);
    else if (MsgOKCancelTextLast(rule.Caption, "Вернуться", "Оставить так", rule.Text) != mrOK)
      continue;
    if (FieldCount > pfInn)
      TextTrim(Edit(pfInn));
    Edit(rule.Field)->setFocus();
    return false;
  }
  return true;
}

// The parameters share their names with the members and three of them are moved from in the
// initialisers. The body must therefore write this->Kind; a bare Kind would be the emptied
// parameter. Rules is held by reference and must outlive the list.
TPersonList::TPersonList(QWidget *Panel, const TPersonRules &Rules, std::function<void()> Modified,
                         std::function<std::string()> Year, TPersonListKind Kind)
    : FPanel(Panel), Rules(Rules), Modified(std::move(Modified)), Year(std::move(Year)),
      Kind(std::move(Kind)), FMaster(std::make_unique<TLxMaster>(Panel)) {
  TLxMaster &m = *FMaster;
  m.OnFill = [this](TLxMaster *, TLxColLi *l) {
    l->TextShow("Ожидайте...");
    // For the name columns Caption is a sample text that sets the least width, and the visible
    // heading is HeaderText.
    auto name = [](const char *Header, const char *Least) {
      return TLxColLiColumn{.WidthKind = TLxWidthKind::WeightOverCaption,
                            .Width = 15,
                            .Caption = Least,
                            .SortMode = TLxSortMode::Ascending,
                            .ImageAsc = ppAsc,
                            .ImageDesc = ppDesc,
                            .SortOrder = TLxSortOrder::Ascending,
                            .HeaderText = Header,
                            .Storage = TLxStorage::Shown};
    };
    auto number = [](const char *Header, const char *Sample) {
      return TLxColLiColumn{.WidthKind = TLxWidthKind::Caption,
                            .Caption = Sample,
                            .SortMode = TLxSortMode::Ascending,
                            .ImageAsc = ppAsc,
                            .ImageDesc = ppDesc,
                            .SortOrder = TLxSortOrder::Ascending,
                            .HeaderText = Header,
                            .HeaderAlign = TLxAlign::Center,
                            .Storage = TLxStorage::Shown,
                            .CellAlign = TLxAlign::Center};
    };
    TLxColLiColumn surname = name(" Фамилия ", " ШШШШШШШШШ ");
    surname.TotalMode = TLxTotalMode::Rows;
    TLxColLiColumn fifth = number(this->Kind.FifthCaption, this->Kind.FifthSample);
    // The service periods are shown, not sorted on: the rows sort by the names and SNILS.
    if (this->Kind.FifthShown) {
      fifth.HeaderAlign = TLxAlign::Left;
      fifth.CellAlign = TLxAlign::Left;
      fifth.SortMode = TLxSortMode::None;
      fifth.SortOrder = TLxSortOrder::None;
    }
    // The order must follow the cells of PersonGroup: the image, four fixed values, then the
    // fifth. The last narrow column has no cell of its own.
    l->ColumnsSet({
        {.Width = 16, .Storage = TLxStorage::Shown, .CellImage = ppNormal},
        surname,
        name(" Имя ", " ШШШШШШ "),
        name(" Отчество ", " ШШШШШШШШШ "),
        number(" СНИЛС ", " 000-000-000 00 "),
        fifth,
        {.Width = 10},
    });
  };
  // Must follow the assignment of OnFill, which lays out the columns; the pictures, the header and
  // the store are set up on the filled list.
  m.Fill();
  PeopPicturesFill(*m.ColLi);
  MasterCardPicturesSet(m);
  m.ColLi->HeaderDown->show();
  m.ColLi->HeaderDown->setEnabled(true);
  // The store keeps a plain pointer to the master, which must therefore outlive it.
  FStore = std::make_unique<TRowStore>(PersonGroup(this->Kind), FMaster.get());
  m.OnAdd = [this](TLxMaster *) { PersonAdd(); };
  m.OnEdit = [this](TLxMaster *) { PersonEdit(); };
  m.OnDelete = [this](TLxMaster *) { PersonDelete(); };
  MasterKeysBind(m);
  m.ColLi->OnSelectionChange = [this](TLxColLi *) { ButtonsUpdate(); };

  // The surname marks.
  QWidget *box = m.ColLi->ListBox;
  // With this policy Qt builds the popup menu from the widget's own actions, so adding them to the
  // box is enough.
  box->setContextMenuPolicy(Qt::ActionsContextMenu);
  struct TMarkItem {
    const char *Name;
    char Mark;
    bool Add;
  };
  const TMarkItem items[] = {{"ActionMinusAdd", '-', true},
                             {"ActionMinusRemove", '-', false},
                             {nullptr, 0, false},
                             {"ActionPlusAdd", '+', true},
                             {"ActionPlusRemove", '+', false}};
  for (const TMarkItem &item : items) {
    auto *action = new QAction(box);
    if (!item.Name) {
      action->setSeparator(true);
      box->addAction(action);
      continue;
    }
    const std::string mark(1, item.Mark);
    action->setObjectName(QString::fromLatin1(item.Name));
    action->setText(CpToQt(item.Add ? "Добавить к \"Фамилиям\" начальный символ \"" + mark + "\""
                                    : "Убрать у \"Фамилий\" начальный символ \"" + mark + "\""));
    // The item is captured by value because the table is local to the constructor, while the
    // action lives as long as the box.
    QObject::connect(action, &QAction::triggered, box, [this, item] {
      item.Add ? SurnameMarkAdd(item.Mark) : SurnameMarkRemove(item.Mark);
    });
    box->addAction(action);
  }
  ButtonsUpdate();
}

TPersonList::~TPersonList() {
  // Clears the handler first, so that a selection change during teardown cannot call back into a
  // list being destroyed; then the store goes before the master it points to.
  FMaster->ColLi->OnSelectionChange = nullptr;
  FStore.reset();
}

void TPersonList::ButtonsUpdate() { MasterButtonsUpdate(*FMaster); }

bool TPersonList::PersonEdited(TPerson &Person) {
  if (Kind.Edit)
    return Kind.Edit(FPanel->window(), Person);
  // Owned by the top-level window, not the panel, so the editor is modal over the whole report
  // window.
  TFormSmallRaschet editor(FPanel->window(), Rules);
  editor.Year = Year();
  editor.ValuesSet(Person);
  if (!editor.Run())
    return false;
  // Reached after an OK alone; a cancelled editor leaves the caller's person untouched.
  Person = editor.Values();
  return true;
}

void TPersonList::PersonAdd() {
  const int row = FMaster->ColLi->RowSelected();
  // A new person starts as a copy of the selected one, or as five empty values when no row is
  // selected. The selected row itself is not changed.
  TPerson person = row >= 0 ? FStore->Row(row) : TPerson(pfCount);
  if (PersonEdited(person)) {
    Modified();
    FStore->Add(person);
  }
  if (Kind.Changed)
    Kind.Changed();
}

void TPersonList::PersonEdit() {
  // The count follows the list also when Space finds no row to edit.
  if (const int row = FMaster->ColLi->RowSelected(); row >= 0) {
    // The editor works on a copy, and the store is written after it was accepted.
    TPerson person = FStore->Row(row);
    if (PersonEdited(person)) {
      Modified();
      FStore->Replace(row, person);
    }
  } else if (Kind.EditNone)
    Kind.EditNone(FPanel->window());
  if (Kind.Changed)
    Kind.Changed();
}

void TPersonList::PersonDelete() {
  const int row = FMaster->ColLi->RowSelected();
  // Without a selected row the question is not asked at all.
  if (row >= 0 && MsgOKCancel("Внимание!", "\rУдалить запись?\r", "Удалить", "Отменить") == mrOK) {
    Modified();
    FStore->Delete(row);
    ButtonsUpdate();
  }
  if (Kind.Changed)
    Kind.Changed();
}

// Applies to the whole list, not to the selection. The rows are collected first and put back with
// one Append, so the list is filled and sorted once and no row moves while the loop still counts
// on its number.
void TPersonList::MarksChange(const std::function<std::string(const std::string &)> &Change) {
  std::vector<TPerson> rows;
  for (int row = 0; row < FStore->Count(); ++row) {
    TPerson person = FStore->Row(row);
    person[pfSurname] = Change(person[pfSurname]);
    rows.push_back(std::move(person));
  }
  FStore->Clear();
  FStore->Append(rows);
  Modified();
}

void TPersonList::MarksAsk(const std::string &Verb, const std::string &Question,
                           const std::function<std::string(const std::string &)> &Change) {
  // Remembered before the question takes the focus and given back whatever the answer, unless the
  // control has been disabled meanwhile.
  QWidget *focused = QApplication::focusWidget();
  if (MsgOKCancelTextLast("Внимание!", Verb, "Нет", Question) == mrOK)
    MarksChange(Change);
  if (focused && focused->isEnabled())
    focused->setFocus();
}

void TPersonList::SurnameMarkAdd(char Mark) {
  const std::string mark(1, Mark);
  // Capturing the mark by reference is sound because MarksAsk runs the change before it returns.
  MarksAsk("Добавить",
           "\rДобавить к \"Фамилиям\" начальный символ \"" + mark + "\"?" +
               "\r(Если символ есть, будет добавлен еще один.)\r",
           [&mark](const std::string &Surname) { return mark + Surname; });
}

void TPersonList::SurnameMarkRemove(char Mark) {
  const std::string mark(1, Mark);
  MarksAsk("Убрать",
           "\rУбрать у \"Фамилий\" начальный символ \"" + mark + "\"?" +
               "\r(Если такого символа нет, \"Фамилия\" не изменится.)\r",
           [Mark](const std::string &Surname) {
             // Takes off one mark per run and looks at the first character alone: removing "-"
             // turns "--Иванов" into "-Иванов" and leaves "+-Иванов" as it is.
             return !Surname.empty() && Surname[0] == Mark ? Surname.substr(1) : Surname;
           });
}

// Calls neither Modified nor the kind's Changed, unlike the user's own edits; a caller that needs
// them must see to it.
void TPersonList::RowsAppend(const std::vector<TPerson> &Rows) { FStore->Append(Rows); }

} // namespace pfrrecords
