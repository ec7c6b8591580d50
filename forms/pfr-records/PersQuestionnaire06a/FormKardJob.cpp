/*
 * Builds the questionnaire editor and carries a card between its stored record and the window.
 * RecordToForm spreads the record over the edits, the sex list and four values the window holds
 * itself: the citizenship code, the document code and the two addresses, of which the user sees
 * only a derived name or line. The chooser buttons change these four through the outside modules,
 * then refresh the shown text. "Сохранить" closes the window with mrOK only after CheckRun agrees,
 * and FormToRecord writes everything back. During an import FormAuto fills the window from the
 * personal card and returns mrOK itself.
 */
#include "forms/pfr-records/PersQuestionnaire06a/FormKardJob.h"

#include "forms/pfr-records/PersQuestionnaire06a/Import.h"
#include "framework/modules/DllAddrDir07a.h"
#include "framework/modules/DllDbfAccess08a.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxInfo.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include "platform/prompt/Prompt.h"
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace adv1 {

namespace {

// The position in this list is the value stored in ПОЛ: 0 for Мужской, 1 for Женский. Reordering
// the entries would change the meaning of the cards already saved.
const char *const Sexes[] = {"Мужской", "Женский"};

// The editor's fields: the person (host 0), the place of birth (1), the citizenship, the
// addresses and the document (2). What is typed into an edit turns into capitals.
// clang-format off
const TLxFieldRow Rows[] = {
    {.Name = "EditNumber", .Label = "LabelNumber", .Caption = "Номер",
     .Hint = "Номер карточки физического лица", .Line = 0, .Flags = LxUpper},
    {.Name = "EditName", .Label = "LabelName", .Caption = "&2. Фамилия", .Line = 1, .Span = 3,
     .Flags = LxUpper},
    {.Name = "EditName1", .Label = "LabelName1", .Caption = "Имя", .Line = 2, .Span = 3,
     .Flags = LxUpper},
    {.Name = "EditName2", .Label = "LabelName2", .Caption = "Отчество", .Line = 3, .Span = 3,
     .Flags = LxUpper},
    {.Name = "ComboBoxSex", .Label = "LabelSex", .Caption = "По&л", .Line = 4,
     .Kind = TLxFieldKind::Combo, .Items = Sexes},
    {.Name = "EditDateBorn", .Label = "LabelDateBorn", .Caption = "Дата рождения",
     .Info = "LabelDateBornInfo", .Line = 5, .Keys = DateKeyFilter, .Check = LxFieldWeekday,
     .Flags = LxUpper},
    {.Name = "EditSpecialPFBornTown", .Label = "LabelBornTown", .Caption = "Населенный пункт",
     .Host = 1, .Line = 0, .Flags = LxUpper},
    {.Name = "EditSpecialPFBornDistrict", .Label = "LabelBornDistrict", .Caption = "Район",
     .Host = 1, .Line = 1, .Flags = LxUpper},
    {.Name = "EditSpecialPFBornRegion", .Label = "LabelBornRegion", .Caption = "Регион",
     .Host = 1, .Line = 2, .Flags = LxUpper},
    {.Name = "EditSpecialPFBornCountry", .Label = "LabelBornCountry", .Caption = "Страна",
     .Host = 1, .Line = 3, .Flags = LxUpper},
    {.Name = "EditTel", .Label = "LabelTel", .Caption = "Телефон", .Host = 2, .Line = 3,
     .Span = 3, .Flags = LxUpper},
    {.Name = "EditDocSer", .Label = "LabelDocSer", .Caption = "Серия, &номер", .Host = 2,
     .Line = 5, .Flags = LxUpper},
    {.Name = "EditDocNum", .Host = 2, .Line = 5, .Column = 2, .Flags = LxUpper},
    {.Name = "EditDocDate", .Label = "LabelDocDate", .Caption = "Дата выдачи",
     .Info = "LabelDocDateInfo", .Host = 2, .Line = 6, .Keys = DateKeyFilter,
     .Check = LxFieldWeekday, .Flags = LxUpper},
    {.Name = "EditDocGive", .Label = "LabelDocGive", .Caption = "Кем выдан",
     .Hint = "Учреждение, выдавшего документ физического лица", .Host = 2, .Line = 7, .Span = 3,
     .Flags = LxUpper},
    {.Name = "EditDateEdit", .Label = "LabelDateEdit", .Caption = "Дата заполнения",
     .Info = "LabelDateEditInfo", .Host = 2, .Line = 8, .Keys = DateKeyFilter,
     .Check = LxFieldWeekday, .Flags = LxUpper},
};
// clang-format on

// The text fields a card moves into its edits and back, trimmed.
const std::pair<const char *, const char *> TextFields[] = {
    {"ТАБ", "EditNumber"}, {"ФАМ", "EditName"},   {"ИМЯ", "EditName1"},  {"ОТЧ", "EditName2"},
    {"ТЕЛ", "EditTel"},    {"СЕР", "EditDocSer"}, {"НОМ", "EditDocNum"}, {"КЕМ", "EditDocGive"}};
// Dates are kept apart from the text fields because the card holds them as YMD text while the
// edits show date text, so they are converted on the way in. This table and TextFields serve
// loading only: FormToRecord names its fields one by one, and a field added here must be added
// there too.
const std::pair<const char *, const char *> DateFields[] = {
    {"ДРЖ", "EditDateBorn"}, {"ДВД", "EditDocDate"}, {"ЗПЛ", "EditDateEdit"}};
// Used in both directions, by RecordToForm and by FormToRecord, so a pair added here is loaded and
// saved alike. CardCheck still names the four edits itself.
const std::pair<const char *, const char *> BornFields[] = {{"ПМСН", "EditSpecialPFBornCountry"},
                                                            {"ПМРН", "EditSpecialPFBornRegion"},
                                                            {"ПМЙН", "EditSpecialPFBornDistrict"},
                                                            {"ПМПН", "EditSpecialPFBornTown"}};

// Serves the countries and the documents alike, since both tables are searched by code for their
// NAME column.
std::string NameOf(TDBF_Use &Table, const std::string &Code) {
  std::string name;
  Table.FindFieldOfKey(Code, "NAME", name, "");
  return name;
}

QPushButton *ChooserMake(QWidget *Host, const char *Name, const char *Caption, const char *Hint) {
  auto *b = LxButtonMake(Host, Name, Caption, Hint);
  b->setFixedWidth(150);
  return b;
}

// Read-only because the text is derived: the code or the address parts held by the form are what
// gets saved, and anything typed here would not reach the card.
QLineEdit *ShownMake(QWidget *Host, const char *Name, const char *Hint) {
  auto *e = new QLineEdit(Host);
  e->setObjectName(QString::fromLatin1(Name));
  e->setReadOnly(true);
  HintSet(e, Hint);
  return e;
}

} // namespace

// The context keeps a reference to Use and the pointer to the loaded module, so it must not
// outlive either of them. CardCheck makes a new one for each check.
TQuestionnaireCheckContext CheckContextOf(TLxBUseIt &Use) {
  TQuestionnaireCheckContext context;
  context.NumberFind = [&Use](const std::string &Number, std::string &Found, std::string &Names) {
    // A search that succeeds but yields an empty card code counts as not found.
    if (!Use.CodeOfValueDefFindCall(0, "ТАБ", Number, "", Found) || Found.empty())
      return false;
    std::string v[3];
    const char *const keys[] = {"ФАМ", "ИМЯ", "ОТЧ"};
    for (int k = 0; k < 3; ++k)
      Use.CardValueDefGetCall(0, Found, keys[k], "", v[k]);
    // The three parts are joined whether or not they are filled: ИВАНОВ, ИВАН and an empty
    // patronymic give "ИВАНОВ ИВАН " with a space at the end.
    Names = v[0] + " " + v[1] + " " + v[2];
    return true;
  };
  // Verify is assigned only when the module is loaded and exports the procedure. The wrapper also
  // swaps the arguments: the check passes the address first, the module takes the list first.
  if (TDllAddrDir07a *dll = DllAddrDir07a(); dll && dll->ProcExists("Verify"))
    context.Verify = [dll](const TAddressParts &Parts, std::vector<std::string> &List) {
      return dll->Verify(List, Parts);
    };
  return context;
}

// The order of the steps matters: the hosts must exist before Build, and the combo and the edits
// can be asked for by name only after it. The choosers are made by hand and put into the rows that
// the field table leaves free.
TFormKardJob::TFormKardJob(TAdvDoc &Doc, TLxBUseIt &Use, QWidget *Owner)
    : TLxFormMain(Owner), Doc(Doc), Use(Use), Fields(std::make_unique<TLxFieldRows>(this)) {
  setObjectName(QStringLiteral("FormKardJob"));
  // The form's size; its 19 rows at the platform's edit height need about 90 px more, which the
  // layout takes rather than cut the bottom rows and the buttons (the window still fits 768).
  resize(600, 580);
  auto *layout = new QVBoxLayout(this);
  auto *person = new QWidget(this);
  auto *born = new QGroupBox(CpToQt("&3. Место рождения "), this);
  born->setObjectName(QStringLiteral("GroupBoxBorn"));
  auto *other = new QWidget(this);
  layout->addWidget(person);
  layout->addWidget(born);
  layout->addWidget(other);
  Fields->InfoText = "ДД.ММ.ГГГГ";
  // The position in this list is the Host number of the field table: 0 is person, 1 is born, 2 is
  // other.
  Fields->Build(Rows, {person, born, other});
  ComboBoxSex = Fields->Combo("ComboBoxSex");
  ComboBoxSex->setCurrentIndex(0);

  const char *const rus = "Адрес физического лица в России (Адрес регистрации)";
  const char *const fact = "Адрес фактического проживания физического лица в России";
  ButtonCitizen = ChooserMake(other, "ButtonCitizen", "&4. Гражданство",
                              "Выбор гражданства физического лица из справочника стран");
  EditCitizen =
      ShownMake(other, "EditCitizen", "Страна, гражданином которой является физическое лицо");
  ButtonARus = ChooserMake(other, "ButtonARus", "&5. Адрес в России", rus);
  EditARus = ShownMake(other, "EditARus", rus);
  ButtonARuF = ChooserMake(other, "ButtonARuF", "&6. Адрес фактический", fact);
  EditARuF = ShownMake(other, "EditARuF", fact);
  ButtonDoc = ChooserMake(other, "ButtonDoc", "&7. Документ",
                          "Выбор документа физического лица из справочника документов");
  EditDoc = ShownMake(other, "EditDoc", "");
  LabelDocNumInfo = new QLabel(other);
  LabelDocNumInfo->setObjectName(QStringLiteral("LabelDocNumInfo"));
  Fields->Place(ButtonCitizen, 2, 0, 0);
  Fields->Place(EditCitizen, 2, 0, 1, 3);
  Fields->Place(ButtonARus, 2, 1, 0);
  Fields->Place(EditARus, 2, 1, 1, 3);
  Fields->Place(ButtonARuF, 2, 2, 0);
  Fields->Place(EditARuF, 2, 2, 1, 3);
  Fields->Place(ButtonDoc, 2, 4, 0);
  Fields->Place(EditDoc, 2, 4, 1, 3);
  Fields->Place(LabelDocNumInfo, 2, 5, 3);
  Fields->TabOrderSet();
  // The window opens on the card's number.
  Edit("EditNumber")->setFocus();

  auto *buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  buttons->addStretch();
  auto *ok = LxButtonAdd(this, buttons, "BitBtnOK", "Сохранить");
  ok->setDefault(true);
  auto *cancel = LxButtonAdd(this, buttons, "BitBtnCancel", "Отменить");
  // A refused check leaves the window open with all that was typed.
  connect(ok, &QPushButton::clicked, this, [this] {
    if (CheckRun())
      done(mrOK);
  });
  connect(cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
  connect(ButtonCitizen, &QPushButton::clicked, this, [this] { ButtonCitizenClick(); });
  connect(ButtonDoc, &QPushButton::clicked, this, [this] { ButtonDocClick(); });
  connect(ButtonARus, &QPushButton::clicked, this, [this] { ButtonARusClick(); });
  connect(ButtonARuF, &QPushButton::clicked, this, [this] { ButtonARuFClick(); });
  // editingFinished comes from the user leaving the edit or pressing Enter, not from text set by
  // code. Loading a card therefore does not let the patronymic override the sex stored in it.
  connect(Edit("EditName2"), &QLineEdit::editingFinished, this, [this] { EditName2Exit(); });
  for (const char *name : {"EditDocSer", "EditDocNum"})
    connect(Edit(name), &QLineEdit::textChanged, this, [this] { DocNumInfoUpdate(); });
  // The first pass over an empty form. The length label needs its own call, as textChanged has not
  // fired yet; it then starts as "0 / 0".
  Fields->ChecksRun();
  DocNumInfoUpdate();
}

// Defined here because the header only declares TLxFieldRows, and the unique_ptr needs the
// complete type to delete it.
TFormKardJob::~TFormKardJob() = default;

QLineEdit *TFormKardJob::Edit(const char *Name) const { return Fields->Edit(Name); }
std::string TFormKardJob::Text(const char *Name) const { return TextOf(Edit(Name)); }
void TFormKardJob::TextPut(const char *Name, const std::string &Value) {
  TextSet(Edit(Name), Value);
}

// Shows the lengths of the series and the number so that a missing digit is noticed: 4510 and
// 123456 give "4 / 6". Spaces count too, since the text is not trimmed here.
void TFormKardJob::DocNumInfoUpdate() {
  LabelDocNumInfo->setText(CpToQt(StrOfInt(int32_t(Text("EditDocSer").size())) + " / " +
                                  StrOfInt(int32_t(Text("EditDocNum").size()))));
}

// A shown value from its start, however long.
static void ShownSet(QLineEdit *Edit, const std::string &Text) {
  // Setting the text leaves the cursor at its end, and the edit scrolls to the cursor, so a long
  // address would show only its tail.
  TextSet(Edit, Text);
  Edit->setCursorPosition(0);
}

// Must follow each change of CitizenCode. The shown name is also what CardCheck passes on as
// CitizenName, so a stale one would be checked against the new code.
void TFormKardJob::GSCitizenChange() { ShownSet(EditCitizen, NameOf(Doc.Countries, CitizenCode)); }
void TFormKardJob::GSDocChange() { ShownSet(EditDoc, NameOf(Doc.Documents, DocCode)); }
void TFormKardJob::AddressRusShow() { ShownSet(EditARus, AddressLine(AddressRus)); }
void TFormKardJob::AddressFactShow() { ShownSet(EditARuF, AddressLine(AddressFact)); }

// A code chosen in its table through DbfAccess07a; false, the code kept, when none was.
bool CodeCardRun(bool (TDllDbfAccessCards::*Card)(const std::string &, std::string &),
                 const std::string &File, std::string &Code) {
  // The member pointer picks the table's chooser, so both code buttons share this function. The
  // module works on a copy, and Code changes only after it reports success.
  TDllDbfAccess07a *dll = DllDbfAccess07a();
  std::string code = Code;
  if (!dll || !(dll->*Card)(File, code))
    return false;
  Code = code;
  return true;
}

// After a choice the focus moves on to the next chooser, so the form can be filled from top to
// bottom by keyboard. When nothing was chosen, neither the code nor the focus changes.
void TFormKardJob::ButtonCitizenClick() {
  if (!CodeCardRun(&TDllDbfAccessCards::CountryCODCard, FileCountryCod(Doc.G()), CitizenCode))
    return;
  GSCitizenChange();
  ButtonARus->setFocus();
}

void TFormKardJob::ButtonDocClick() {
  if (!CodeCardRun(&TDllDbfAccessCards::DocumentCODCard, FileDocumentCod(Doc.G()), DocCode))
    return;
  GSDocChange();
  Edit("EditDocSer")->setFocus();
}

// The module edits a copy, so a cancelled edit cannot leave the address half changed. The caller
// then has to refresh the shown line itself, as only it knows which address was edited.
bool TFormKardJob::AddressRun(const std::string &Caption, TAddressParts &Parts) {
  TDllAddrDir07a *dll = DllAddrDir07a();
  TAddressParts parts = Parts;
  if (!dll || !dll->Execute(Caption, "Адрес в России", Doc.G().FileInit, parts))
    return false;
  Parts = parts;
  return true;
}

void TFormKardJob::ButtonARusClick() {
  if (!AddressRun("Адрес в России", AddressRus))
    return;
  AddressRusShow();
  ButtonARuF->setFocus();
}

void TFormKardJob::ButtonARuFClick() {
  if (!AddressRun("Адрес физического лица", AddressFact))
    return;
  AddressFactShow();
  Edit("EditTel")->setFocus();
}

// The current index goes along as the answer for a patronymic that tells nothing, so a sex chosen
// by hand stays.
void TFormKardJob::EditName2Exit() {
  const std::string patronymic = TextTrim(Edit("EditName2"));
  ComboBoxSex->setCurrentIndex(SexOfPatronymic(patronymic, ComboBoxSex->currentIndex()));
}

// Returns true only when there is neither an error nor a note; otherwise ErrorCode and NoteCode
// say what CheckRun should do. Only the registration address is handed over: the actual address,
// the sex and the date of filling in take no part in the check.
bool TFormKardJob::CardCheck(std::vector<std::string> &Lines, int32_t &ErrorCode,
                             int32_t &NoteCode) {
  TQuestionnaireForm f;
  f.Number = Text("EditNumber");
  f.Surname = Text("EditName");
  f.Name = Text("EditName1");
  f.Patronymic = Text("EditName2");
  f.DateBorn = Text("EditDateBorn");
  f.Born = {Text("EditSpecialPFBornTown"), Text("EditSpecialPFBornDistrict"),
            Text("EditSpecialPFBornRegion"), Text("EditSpecialPFBornCountry")};
  f.CitizenCode = CitizenCode;
  f.CitizenName = TextOf(EditCitizen);
  f.Registration = AddressRus;
  f.Tel = Text("EditTel");
  f.DocCode = DocCode;
  f.DocName = TextOf(EditDoc);
  f.DocSer = Text("EditDocSer");
  f.DocNum = Text("EditDocNum");
  f.DocDate = Text("EditDocDate");
  f.DocGive = Text("EditDocGive");

  TQuestionnaireCheckContext context = CheckContextOf(Use);
  // Lets the check tell the card being edited from another card that has the same number.
  context.OwnCode = Code;
  const bool none = adv1::CardCheck(f, context, Lines, ErrorCode, NoteCode);
  // The check trims what it looks at, as the edits then show it.
  const std::pair<const char *, const std::string *> back[] = {
      {"EditNumber", &f.Number},
      {"EditName", &f.Surname},
      {"EditName1", &f.Name},
      {"EditName2", &f.Patronymic},
      {"EditDateBorn", &f.DateBorn},
      {"EditSpecialPFBornTown", &f.Born[0]},
      {"EditSpecialPFBornDistrict", &f.Born[1]},
      {"EditSpecialPFBornRegion", &f.Born[2]},
      {"EditSpecialPFBornCountry", &f.Born[3]},
      {"EditTel", &f.Tel},
      {"EditDocDate", &f.DocDate},
      {"EditDocGive", &f.DocGive}};
  // Runs whether or not the check passed. The document's series and number are not in the list:
  // their edits keep the text as typed, and FormToRecord trims it on saving.
  for (const auto &[name, value] : back)
    TextPut(name, *value);
  return none;
}

// There are three outcomes: nothing found saves at once, an error always returns to the form, and
// notes alone leave the decision to the user.
bool TFormKardJob::CheckRun() {
  std::vector<std::string> lines;
  int32_t error = 0, note = 0;
  if (CardCheck(lines, error, note))
    return true;
  if (error != 0) {
    InfoShow("Результаты проверки", "Вернуться", lines);
    // Error 1 leads to the surname, 2 to the name, and any other code to the card number.
    const char *focus = error == 1 ? "EditName" : error == 2 ? "EditName1" : "EditNumber";
    Edit(focus)->setFocus();
    return false;
  }
  // mrOK stands for "Вернуться" here, the first button. Any other answer saves the questionnaire
  // with its notes.
  if (InfoAsk("Результаты проверки", "Вернуться", "Оставить так", lines) != mrOK)
    return true;
  // Where the value is picked by a chooser the focus goes to the button, since the edit beside it
  // is read-only: note 4 leads to ButtonDoc. A code without an entry, such as 2, keeps the window
  // open and leaves the focus alone. The names are looked up as object names, so they must match
  // those given in the constructor.
  static const std::pair<int32_t, const char *> focusOfNote[] = {
      {1, "EditName2"},     {3, "EditDateBorn"},
      {4, "ButtonDoc"},     {5, "EditDocSer"},
      {6, "ButtonCitizen"}, {7, "ButtonARus"},
      {201, "EditTel"},     {202, "EditDocDate"},
      {203, "EditDocGive"}, {204, "EditSpecialPFBornTown"}};
  for (const auto &[code, name] : focusOfNote)
    if (code == note)
      if (auto *w = findChild<QWidget *>(QString::fromLatin1(name)))
        w->setFocus();
  return false;
}

// A new card starts with today as its date of filling in, which RecordToForm shows in EditDateEdit
// and the user may change.
void TKardJob::RecordNew(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::RecordNew(Kind, Record, Form, Auto);
  Record.ItemAdd("ЗПЛ", YMDToday(""));
}

// The base class does its part first. A form of another type gets nothing more.
void TKardJob::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::RecordToForm(Kind, Record, Form, Auto);
  auto *f = dynamic_cast<TFormKardJob *>(Form);
  if (!f)
    return;
  auto v = [&](const std::string &Key) { return StrTrim(Record.FieldGet(Key, "")); };
  for (const auto &[key, name] : TextFields)
    f->TextPut(name, v(key));
  f->ComboBoxSex->setCurrentIndex(IntOfStr(v("ПОЛ")));
  for (const auto &[key, name] : DateFields)
    f->TextPut(name, YMDToDateText(v(key), ""));
  // The code is set before its refresh, as GSCitizenChange looks the name up by the member. The
  // document below follows the same order.
  f->CitizenCode = v("ГРЖ");
  f->GSCitizenChange();
  f->DocCode = v("ДОК");
  f->GSDocChange();
  // The actual address uses the keys of the registration address with "П" in front, so one index
  // fills the same part of both. The parts are taken as stored and trimmed only on saving.
  for (int i = 0; i < AddressPartCount; ++i) {
    f->AddressRus[size_t(i)] = Record.FieldGet(AddressPartKeys[size_t(i)], "");
    f->AddressFact[size_t(i)] = Record.FieldGet(std::string("П") + AddressPartKeys[size_t(i)], "");
  }
  f->AddressRusShow();
  f->AddressFactShow();
  for (const auto &[key, name] : BornFields)
    f->TextPut(name, Record.FieldGet(key, ""));
}

// The reverse of RecordToForm. The codes and the address parts come from the form's members, not
// from the read-only edits that show them.
void TKardJob::FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::FormToRecord(Kind, Record, Form, Auto);
  auto *f = dynamic_cast<TFormKardJob *>(Form);
  if (!f)
    return;
  auto text = [&](const char *Name) { return StrTrim(f->Text(Name)); };
  auto date = [&](const char *Name) { return DateTextToYMD(text(Name), ""); };
  // The order a new card keeps its items in.
  Record.FieldSet("ТАБ", text("EditNumber"));
  Record.FieldSet("ФАМ", text("EditName"));
  Record.FieldSet("ИМЯ", text("EditName1"));
  Record.FieldSet("ОТЧ", text("EditName2"));
  Record.FieldSet("ПОЛ", StrOfInt(f->ComboBoxSex->currentIndex()));
  Record.FieldSet("ДРЖ", date("EditDateBorn"));
  Record.FieldSet("ГРЖ", StrTrim(f->CitizenCode));
  Record.FieldSet("ТЕЛ", text("EditTel"));
  Record.FieldSet("ДОК", StrTrim(f->DocCode));
  Record.FieldSet("СЕР", text("EditDocSer"));
  Record.FieldSet("НОМ", text("EditDocNum"));
  Record.FieldSet("ДВД", date("EditDocDate"));
  Record.FieldSet("КЕМ", text("EditDocGive"));
  Record.FieldSet("ЗПЛ", date("EditDateEdit"));
  // Two loops rather than one, so that a new card gets the whole registration address first and
  // the actual address after it. A single loop would interleave their items.
  for (int i = 0; i < AddressPartCount; ++i)
    Record.FieldSet(AddressPartKeys[size_t(i)], StrTrim(f->AddressRus[size_t(i)]));
  for (int i = 0; i < AddressPartCount; ++i)
    Record.FieldSet(std::string("П") + AddressPartKeys[size_t(i)],
                    StrTrim(f->AddressFact[size_t(i)]));
  for (const auto &[key, name] : BornFields)
    Record.FieldSet(key, text(name));
}

// Without an import source it returns 0 and the form is left to the user. With one, mrOK stands in
// for the click on "Сохранить", so the CheckRun tied to that button is not started from here.
int TKardJob::FormAuto(int32_t, TLxForm *Form, bool) {
  auto *f = dynamic_cast<TFormKardJob *>(Form);
  if (!f || !ImportSource)
    return 0;
  ImportFormFill(*f, *ImportSource);
  return mrOK;
}

} // namespace adv1
