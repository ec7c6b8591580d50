/*
 * Carries one person's card between the pack's list and its editor, and fills it from the
 * personnel data on import. TSpisJob is the bridge: RecordToForm and FormToRecord pass a record to
 * TFormSpisJob or, on an automatic run with a person at hand, have the card written directly by
 * ImportToCard. The form keeps three kinds of state: the edits described by MainRows, the address
 * in AddressParts and the service periods in StagLists. CardToForm loads all three and FormToCard
 * saves them. CardCheck stands before a save by hand and can send the user back to a field.
 */
#include "forms/pfr-records/PersRecords4_06a/SpisJob.h"

#include "forms/common/RowStore.h"
#include "forms/pfr-records/PersRecords4_06a/Contributions.h"
#include "forms/pfr-records/PersRecords4_06a/Edition.h"
#include "forms/pfr-records/common/older07/AddressLines07.h"
#include "forms/pfr/common/ServicePeriodText.h"
#include "framework/modules/DllAddrDir07a.h"
#include "framework/output/HeadVar.h"
#include "framework/output/Peop.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

namespace persrecords4_06a {

namespace {

const std::string CR = "\r";

// clang-format off
const TLxFieldRow MainRows[] = {
    {.Name = "EditTbn", .Label = "Label5", .Caption = "&2. Номер", .Hint = "Номер", .Line = 0, .Key = "ТБН"},
    {.Name = "EditFio", .Label = "Label1", .Caption = "Фамилия", .Hint = "Фамилия", .Line = 1, .Key = "ФАМ", .Flags = LxUpper},
    {.Name = "EditIm", .Label = "Label2", .Caption = "Имя", .Hint = "Имя", .Line = 2, .Key = "ИМЯ", .Flags = LxUpper},
    {.Name = "EditOt", .Label = "Label3", .Caption = "Отчество", .Hint = "Отчество", .Line = 3, .Key = "ОТЧ", .Flags = LxUpper},
    {.Name = "EditPFN", .Label = "LabelPFN", .Caption = "&3. Номер свид. ПФ",
     .Hint = "Номер свидетельства ПФ РФ (пластиковой карточки) физического лица", .Line = 4,
     .Key = "СРН", .Flags = LxUpper},
    // Host 1: GroupBox1, the accrued contributions.
    {.Name = "EditSct", .Label = "Label7", .Caption = "страховая часть", .Hint = "Страховая часть", .Host = 1, .Line = 0, .Keys = EditKeyAmount, .Key = "ССЧ"},
    {.Name = "EditSnk", .Label = "Label8", .Caption = "накопительная часть", .Hint = "Накопительная часть", .Host = 1, .Line = 1, .Keys = EditKeyAmount, .Key = "СНЧ"},
    // Host 2: GroupBox2, each leave's label over its years, months and days, side by side.
    {.Label = "Label9", .Caption = "по временной нетрудоспособности", .Host = 2, .Line = 0, .Column = 0, .Span = 4},
    {.Name = "EditGb", .Label = "Label4", .Caption = "год, мес., дн.", .Hint = "по временной нетрудоспособности", .Host = 2, .Line = 1, .Keys = EditKeyDigits, .Key = "ГБЛ"},
    {.Name = "EditMb", .Hint = "по временной нетрудоспособности", .Host = 2, .Line = 1, .Column = 2, .Keys = EditKeyDigits, .Key = "МБЛ"},
    {.Name = "EditDb", .Hint = "по временной нетрудоспособности", .Host = 2, .Line = 1, .Column = 3, .Keys = EditKeyDigits, .Key = "ДБЛ"},
    {.Label = "Label10", .Caption = "отпуск без сохранения заработной платы", .Host = 2, .Line = 0, .Column = 4, .Span = 4},
    {.Name = "EditGot", .Label = "Label11", .Caption = "год, мес., дн.", .Hint = "отпуск без сохранения заработной платы", .Host = 2, .Line = 1, .Column = 5, .Keys = EditKeyDigits, .Key = "ГОТ"},
    {.Name = "EditMot", .Hint = "отпуск без сохранения заработной платы", .Host = 2, .Line = 1, .Column = 6, .Keys = EditKeyDigits, .Key = "МОТ"},
    {.Name = "EditDot", .Hint = "отпуск без сохранения заработной платы", .Host = 2, .Line = 1, .Column = 7, .Keys = EditKeyDigits, .Key = "ДОТ"},
};
// clang-format on

TRowGroup StagGroup() {
  // The values follow the order of ServicePeriodCardKeys, and Periods copies them into
  // TServicePeriod by position, so the two orders must match. The cells follow the columns of the
  // list instead: an empty one under the picture, then the dates, shown as text while the stored
  // value stays YYYYMMDD.
  TRowGroup g;
  for (const char *key : ServicePeriodCardKeys)
    g.Keys.push_back({key});
  const auto date = [](const char *Key) {
    return TRowCell{
        .Of = [Key](const TRowStore &S, int Row) { return YMDToDateTextRaw(S.Value(Row, Key)); }};
  };
  g.Cells = {{},
             date("С1"),
             date("С2"),
             {.Key = "СТ"},
             {.Key = "СО"},
             {.Key = "СС"},
             {.Key = "ССп"},
             {.Key = "СД"}};
  return g;
}

// With a sample text the column is as wide as that text; without one it takes a share of the free
// width by weight 10.
TLxColLiColumn StagColumn(const char *Header, const char *Sample, bool Sorted) {
  return {.WidthKind = Sample ? TLxWidthKind::Caption : TLxWidthKind::Weight,
          .Width = Sample ? 0 : 10,
          .Caption = Sample ? Sample : "",
          .SortMode = TLxSortMode::AscendingOrOff,
          .ImageAsc = ppAsc,
          .ImageDesc = ppDesc,
          .SortOrder = Sorted ? TLxSortOrder::Ascending : TLxSortOrder::None,
          .HeaderText = Header,
          .HeaderAlign = TLxAlign::Center,
          .Storage = TLxStorage::Shown};
}

} // namespace

// ИСХД-ОТМН is a cancelling type. ОТМН without a dash is not, because just the part after the
// first dash is looked at.
bool PackCancels(const std::string &InfoType) {
  const size_t dash = InfoType.find('-');
  return dash != std::string::npos && StrTrim(InfoType.substr(dash + 1)) == "ОТМН";
}

// The questions go period by period, each with the index of its row, so that CardCheck can select
// the row it asks about. Start questions are recognised by the opening word of their text, so
// rewording them in ServicePeriodQuestions would undo their order.
std::vector<TPeriodQuestion> PeriodSaveQuestions(const std::vector<TServicePeriod> &Periods,
                                                 const std::string &Begin, const std::string &End) {
  std::vector<TPeriodQuestion> out;
  for (size_t i = 0; i < Periods.size(); ++i) {
    std::vector<std::string> q =
        pfrrecords::ServicePeriodQuestions(Periods, Periods[i], int(i), {Begin, End});
    // At saving every start question comes before the end questions of the period.
    std::stable_partition(q.begin(), q.end(),
                          [](const std::string &t) { return t.starts_with("\rНачальная"); });
    for (const std::string &t : q)
      out.push_back({int(i), t});
  }
  return out;
}

// Carries 30 days into a month and 12 months into a year. 0 years, 11 months and 65 days become 1,
// 1 and 5, which passes; 1 year, 11 months and 45 days become 2, 0 and 15, which is more than
// allowed, so all three are emptied and the result is false. Texts that need no carrying are left
// as typed.
bool LeaveCarry(std::string &Years, std::string &Months, std::string &Days) {
  int32_t y = IntOfStr(Years), m = IntOfStr(Months), d = IntOfStr(Days);
  if (d > 29) {
    m += d / 30;
    d %= 30;
    Months = StrOfInt(m);
    Days = StrOfInt(d);
  }
  if (m > 11) {
    y += m / 12;
    m %= 12;
    Years = StrOfInt(y);
    Months = StrOfInt(m);
  }
  // The limit looks at the years alone: 1 year, 11 months and 29 days still passes.
  if (y <= 1)
    return true;
  Years.clear();
  Months.clear();
  Days.clear();
  return false;
}

// The automatic run accepts the card at once, so the window is not shown and CardCheck puts no
// question from here.
int TSpisJob::FormAuto(int32_t, TLxForm *, bool) { return mrOK; }

void TSpisJob::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::RecordToForm(Kind, Record, Form, Auto);
  auto *f = dynamic_cast<TFormSpisJob *>(Form);
  if (!f)
    return;
  // Set on an import too: ImportFill reads it to learn whether the pack cancels.
  f->PackInfoType = PackInfoType;
  // The import's card is written from the person's data at saving: the hidden editor's
  // controls are not filled for it.
  if (!(Auto && PersonCard && PersonnelRecord))
    f->CardToForm(Record);
}

// The same condition as in RecordToForm decides here. If the two differed, FormToCard could save
// controls that had not been filled for this person.
void TSpisJob::FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::FormToRecord(Kind, Record, Form, Auto);
  auto *f = dynamic_cast<TFormSpisJob *>(Form);
  if (!f)
    return;
  if (Auto && PersonCard && PersonnelRecord)
    f->ImportToCard(*PersonCard, *PersonnelRecord, PackCategory, Record);
  else
    f->FormToCard(Record);
}

TFormSpisJob::TFormSpisJob(TSzv4Doc &Doc, TSpisUse &Use, QWidget *Owner)
    : TLxFormMain(Owner), Doc(Doc), Use(Use), Fields(this) {
  setObjectName(QStringLiteral("FormSpisJob"));
  resize(600, 380);
  setMinimumWidth(600);
  setFixedHeight(380);
  auto *layout = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  TabSheet1 = new QWidget;
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  TabSheet2 = new QWidget;
  TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
  PageControl1->addTab(TabSheet1, CpToQt("О&сновные данные"));
  PageControl1->addTab(TabSheet2, CpToQt("Ст&аж"));
  layout->addWidget(PageControl1);
  GroupBox1 = new QGroupBox(CpToQt(" &4. Сумма начисленных страховых взносов "), TabSheet1);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  HintSet(GroupBox1, "Сумма начисленных страховых взносов");
  GroupBox2 = new QGroupBox(TabSheet1);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  // The order of the hosts answers to the Host numbers in MainRows: 0 the page, 1 the sums, 2 the
  // leaves.
  Fields.Build(MainRows, {TabSheet1, GroupBox1, GroupBox2});
  LabelPFNInfo = new QLabel(CpToQt("___"), TabSheet1);
  LabelPFNInfo->setObjectName(QStringLiteral("LabelPFNInfo"));
  Fields.Place(LabelPFNInfo, 0, 4, 2, 3);
  // The sums beside the name lines, the leaves under them, so that the card keeps its fixed
  // height.
  Fields.Grid(0)->addWidget(GroupBox1, 0, 2, 4, 3);
  Fields.Place(GroupBox2, 0, 5, 0, 5);
  for (const char *name : {"EditGb", "EditMb", "EditDb", "EditGot", "EditMot", "EditDot"})
    Edit(name)->setFixedWidth(40);
  Edit("EditTbn")->setFixedWidth(89);
  Edit("EditPFN")->setFixedWidth(110);
  Fields.Grid(2)->setColumnStretch(8, 1);
  Button1 = LxButtonMake(TabSheet1, "Button1", "&5. Адрес в России", "Адрес проживания");
  EditAdr = new QLineEdit(TabSheet1);
  EditAdr->setObjectName(QStringLiteral("EditAdr"));
  HintSet(EditAdr, "Адрес проживания");
  Fields.Place(Button1, 0, 6, 0);
  Fields.Place(EditAdr, 0, 6, 1, 4);
  Fields.Grid(0)->setRowStretch(7, 1);
  Fields.TabOrderSet();
  // The groups' edits between the number and the address, as the card reads.
  QWidget *order[] = {Edit("EditPFN"), Edit("EditSct"), Edit("EditSnk"), Edit("EditGb"),
                      Edit("EditMb"),  Edit("EditDb"),  Edit("EditGot"), Edit("EditMot"),
                      Edit("EditDot"), Button1,         EditAdr};
  for (size_t i = 1; i < std::size(order); ++i)
    setTabOrder(order[i - 1], order[i]);
  connect(Edit("EditPFN"), &QLineEdit::textChanged, this, [this] { EditPFNChange(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

  auto *stag = new QVBoxLayout(TabSheet2);
  auto *panel = new QWidget(TabSheet2);
  panel->setObjectName(QStringLiteral("PanelStag"));
  HintSet(panel, "Стаж");
  stag->addWidget(panel);
  StagMaster = std::make_unique<TLxMaster>(panel);
  // OnFill has to be set before Fill is called below, as it creates the columns.
  StagMaster->OnFill = [](TLxMaster *, TLxColLi *l) {
    l->TextShow("Ожидайте...");
    l->UpdateBegin();
    l->ColumnsSet({{.Width = 16, .Storage = TLxStorage::Hooked, .CellImage = ppNormal},
                   StagColumn("Начало", " 00.00.0000 ", true),
                   StagColumn("Конец", " 00.00.0000 ", true),
                   StagColumn("Территориальные условия", nullptr, false),
                   StagColumn("Особюые условия труда", nullptr, false),
                   StagColumn("Основание исчисления страхового стажа", nullptr, false),
                   StagColumn("Прочее", nullptr, false),
                   StagColumn("Основание досрочного назначения пенсии", nullptr, false),
                   {.Width = 10}});
    l->UpdateEnd();
  };
  StagMaster->Fill();
  // The sort marks and the mark of every row.
  PeopPicturesFill(*StagMaster->ColLi);
  MasterCardPicturesSet(*StagMaster);
  // StagLists shows its rows in the list, ImportPeriods is a store without one. Both live as long
  // as the form, so ImportToCard clears the one it uses before filling it.
  StagLists = std::make_unique<TRowStore>(StagGroup(), StagMaster.get());
  ImportPeriods = std::make_unique<TRowStore>(StagGroup());
  StagMaster->OnAdd = [this](TLxMaster *) { StagAdd(); };
  StagMaster->OnEdit = [this](TLxMaster *) { StagEdit(); };
  StagMaster->OnDelete = [this](TLxMaster *) { StagDelete(); };
  MasterKeysBind(*StagMaster);
  // Edit and Delete work on the selected row, so they are enabled just while there is one. The
  // direct call below sets their state before any selection has changed.
  const auto buttons = [this] {
    const bool selected = StagMaster->ColLi->RowSelected() >= 0;
    StagMaster->BitBtnEdit->setEnabled(selected);
    StagMaster->BitBtnDel->setEnabled(selected);
  };
  StagMaster->ColLi->OnSelectionChange = [buttons](TLxColLi *) { buttons(); };
  buttons();

  layout->addWidget(LxSaveCancelPanel(this, [this] { return CardCheck(); }));
  layout->addWidget(StatusBarLx);
  BitBtnOK = findChild<QPushButton *>(QStringLiteral("BitBtnOK"));
  BitBtnCancel = findChild<QPushButton *>(QStringLiteral("BitBtnCancel"));
}

// The handler reaches the buttons through StagMaster. Cut here, it cannot run if the selection
// changes while the members are being destroyed.
TFormSpisJob::~TFormSpisJob() { StagMaster->ColLi->OnSelectionChange = nullptr; }

std::string TFormSpisJob::Text(const std::string &Name) { return TextOf(Edit(Name)); }
void TFormSpisJob::TextPut(const std::string &Name, const std::string &Text) {
  TextSet(Edit(Name), Text);
}

void TFormSpisJob::showEvent(QShowEvent *Event) {
  TLxFormMain::showEvent(Event);
  // Once, as the window shows: run again when a check's box closes, it would take the page and
  // the focus from the field the check named.
  PageControl1->setCurrentIndex(0);
  Edit("EditTbn")->setFocus();
  if (PackCancels(PackInfoType))
    for (const char *name : {"EditSct", "EditSnk"}) {
      TextPut(name, "");
      Edit(name)->setEnabled(false);
    }
}

void TFormSpisJob::CardToForm(TLxBInfo &Card) {
  Fields.Load(Card);
  // Called by hand because QLineEdit reports a change only when the text differs: loading an empty
  // number over an empty one would leave the label as it was.
  EditPFNChange();
  for (size_t i = 0; i < AddressParts.size(); ++i)
    AddressParts[i] = Card.FieldGet(AddressPartKeys[i], "");
  AddressShow();
  StagLists->Load(Card);
}

// Works out what an import gives without touching a control, so that ImportToForm and ImportToCard
// start from the same values.
TFormSpisJob::TImportFill TFormSpisJob::ImportFill(TLxBInfo &Person,
                                                   const TDedUzavPerson &Personnel,
                                                   const std::string &Category) const {
  TImportFill fill;
  for (const auto &[edit, key] : {std::pair{"EditTbn", "ФН"},
                                  {"EditFio", "ФФ"},
                                  {"EditIm", "ФИ"},
                                  {"EditOt", "ФО"},
                                  {"EditPFN", "ФПФН"}})
    fill.Edits.emplace_back(edit, StrTrim(Person.FieldGet(key, "")));
  for (size_t i = 0; i < fill.Address.size(); ++i)
    fill.Address[i] = Person.FieldGet(AddressPartKeys[i], "");
  fill.Cancels = PackCancels(PackInfoType);
  // A cancelling pack takes the names, the numbers and the address, but no periods and no sums.
  if (fill.Cancels)
    return fill;
  // Periods are kept with their own dates; they are clipped to the report's period as the files
  // are written.
  for (const TServicePeriod &p : ServicePeriodValuesOf(Person))
    if (PeriodWithin(p, Doc.PeriodBegin, Doc.PeriodEnd))
      fill.Periods.emplace_back(p.begin(), p.end());
  const TContributions sums = ContributionsCalc(
      {Doc.VozPfFile(), Doc.PeriodBegin, BirthYearOf(Person.FieldGet("ФДр", "")), Category},
      Personnel);
  fill.Edits.emplace_back("EditSct", sums.Insurance);
  fill.Edits.emplace_back("EditSnk", sums.Savings);
  return fill;
}

void TFormSpisJob::ImportToForm(TLxBInfo &Person, const TDedUzavPerson &Personnel,
                                const std::string &Category) {
  const TImportFill fill = ImportFill(Person, Personnel, Category);
  // The editor may have held the previous person of the run: every field starts empty.
  TLxBInfo none;
  Fields.Load(none);
  for (const auto &[edit, text] : fill.Edits)
    TextPut(edit, text);
  EditPFNChange();
  AddressParts = fill.Address;
  AddressShow();
  StagLists->Clear();
  if (!fill.Cancels)
    StagLists->Append(fill.Periods);
}

// Must give the same card as ImportToForm followed by FormToCard, without going through the edits.
// A change to either of those has to be repeated here.
void TFormSpisJob::ImportToCard(TLxBInfo &Person, const TDedUzavPerson &Personnel,
                                const std::string &Category, TLxBInfo &Card) {
  const TImportFill fill = ImportFill(Person, Personnel, Category);
  // Each field as FormToCard would read it after ImportToForm: the text as an edit gives it
  // back, in capitals where the edit keeps them, trimmed.
  for (const TLxFieldRow &row : MainRows) {
    if (!row.Name || !row.Key)
      continue; // a caption of its own
    // An edit the import has no value for stays empty and empties its field: the leaves, and in a
    // cancelling pack the sums.
    std::string text;
    for (const auto &[edit, value] : fill.Edits)
      if (std::string_view(edit) == row.Name)
        text = QtToCp(CpToQt(value));
    if (row.Flags & LxUpper)
      text = StrToUpper(text);
    Card.FieldSet(row.Key, StrTrim(text));
  }
  for (size_t i = 0; i < fill.Address.size(); ++i)
    Card.FieldSet(AddressPartKeys[i], StrTrim(fill.Address[i]));
  // Several periods go through the editor's list, which orders them as it shows them; one or
  // none stand as they are.
  TRowStore &periods = fill.Periods.size() > 1 ? *StagLists : *ImportPeriods;
  // Either store may still hold the previous person's periods.
  periods.Clear();
  periods.Append(fill.Periods);
  periods.Save(Card);
}

void TFormSpisJob::FormToCard(TLxBInfo &Card) {
  Fields.Save(Card);
  // The address is saved from its parts; EditAdr shows them joined into one line.
  for (size_t i = 0; i < AddressParts.size(); ++i)
    Card.FieldSet(AddressPartKeys[i], StrTrim(AddressParts[i]));
  StagLists->Save(Card);
}

// Rows come in the order of the store, so an index into the result is also a row number for
// StagEdit and CardCheck. A short row leaves the remaining values empty and a longer one is cut.
std::vector<TServicePeriod> TFormSpisJob::Periods() const {
  std::vector<TServicePeriod> rows;
  for (int r = 0; r < StagLists->Count(); ++r) {
    const TRowStore::TRow row = StagLists->Row(r);
    TServicePeriod p{};
    std::copy_n(row.begin(), std::min(row.size(), p.size()), p.begin());
    rows.push_back(p);
  }
  return rows;
}

void TFormSpisJob::EditPFNChange() {
  const std::string number = Text("EditPFN");
  LabelPFNInfo->setText(CpToQt(StrOfInt(int32_t(number.size())) + " - " +
                               SNILSCheckMessage(number, SNILSCheckAnySeparator(number))));
}

void TFormSpisJob::AddressShow() { TextSet(EditAdr, pfrrecords::AddressCardLine(AddressParts)); }

void TFormSpisJob::Button1Click() {
  TDllAddrDir07a *dll = DllAddrDir07a();
  // The dialog edits a copy, so a cancelled one leaves the address unchanged. Without the
  // directory module the button does nothing.
  TAddressParts parts = AddressParts;
  if (dll && dll->Execute("Адрес физического лица", "Адрес в России", Doc.G().PathJob + "Init.LXB",
                          parts)) {
    AddressParts = parts;
    AddressShow();
  }
}

// The page is turned before the focus is set, as a field on a hidden page cannot take it. The
// result is always false, so a caller can assign it to its verdict in the same line.
bool TFormSpisJob::Refuse(QWidget *Focus, const std::string &Text) {
  MsgOKTextLast("Внимание!", "Вернуться", Text);
  PageControl1->setCurrentIndex(0);
  Focus->setFocus();
  return false;
}

// Checks the number, its uniqueness, the leaves, the address and the periods in this order. The
// first refusal clears ok and the later questions are skipped, so the user is sent back to one
// place at a time.
bool TFormSpisJob::CardCheck() {
  bool ok = true;
  const std::string number = TextTrim(Edit("EditPFN"));
  TextPut("EditPFN", number);
  const int32_t code = SNILSCheckAnySeparator(number);
  if (code != 0)
    ok = Refuse(Edit("EditPFN"), CR + "Ошибка в номере свидетельства ПФ:" + CR +
                                     SNILSCheckMessage(number, code) + "!" + CR);
  std::string other;
  // A match on the card's own code is not a duplicate: it is the card being edited.
  if (ok && Use.CodeOfValueDefFindCall(0, "СРН", number, "", other) && !other.empty() &&
      other != Code) {
    std::string t, f, i, o;
    Use.CardValueDefGetCall(0, other, "ТБН", "", t);
    Use.CardValueDefGetCall(0, other, "ФАМ", "", f);
    Use.CardValueDefGetCall(0, other, "ИМЯ", "", i);
    Use.CardValueDefGetCall(0, other, "ОТЧ", "", o);
    // mrOK belongs to the first button, so here it means going back, and any other answer keeps
    // the duplicate. The period questions below and in StagRun use the same sense.
    if (MsgOKCancel("Внимание!",
                    CR + "Дублирование номера свидетельства ПФ" + CR + "\"" + number + "\"" + CR +
                        "Этот же номер указан у застрахованного лица:" + CR + "(" + t + ") " + f +
                        " " + i + " " + o + "!" + CR,
                    "Вернуться", "Оставить так") == mrOK) {
      PageControl1->setCurrentIndex(0);
      Edit("EditPFN")->setFocus();
      ok = false;
    }
  }
  // Runs whatever ok holds, so the sums are put into money form even when the card is refused.
  for (const char *name : {"EditSct", "EditSnk"})
    TextPut(name, StrOfMoney(MoneyOfStr(Text(name))));
  const struct {
    const char *Years, *Months, *Days, *Text;
  } leaves[] = {
      {"EditGb", "EditMb", "EditDb", "Неправильно указано количество больничных дней!"},
      {"EditGot", "EditMot", "EditDot", "Неправильно указано количество отпускных дней!"}};
  for (const auto &l : leaves) {
    if (!ok)
      break;
    std::string y = Text(l.Years), m = Text(l.Months), d = Text(l.Days);
    // The fields are written back before the verdict: the user sees 1 month and 45 days turn into
    // 2 months and 15 days, or three emptied fields when the leave is too long.
    const bool carried = LeaveCarry(y, m, d);
    TextPut(l.Years, y);
    TextPut(l.Months, m);
    TextPut(l.Days, d);
    if (!carried)
      ok = Refuse(Edit(l.Days), CR + l.Text + CR);
  }
  if (ok && TextOf(EditAdr).empty())
    ok = Refuse(Button1, CR + "Не указан адрес застрахованного лица!" + CR);
  if (ok) {
    const std::vector<TServicePeriod> periods = Periods();
    for (const TPeriodQuestion &q : PeriodSaveQuestions(periods, Doc.PeriodBegin, Doc.PeriodEnd))
      if (MsgOKCancel("Внимание!", q.Text, "Вернуться", "Оставить так") == mrOK) {
        PageControl1->setCurrentIndex(1);
        StagMaster->ColLi->RowSelect(q.Period);
        ok = false;
        break;
      }
  }
  return ok;
}

// Opens the period dialog and repeats it with the values just entered until the questions are all
// accepted or the dialog is cancelled. Skip is the row being edited, which must not be compared
// with itself; a new period passes -1. After false Period may hold changed values, so the callers
// drop it.
bool TFormSpisJob::StagRun(TServicePeriod &Period, int Skip) {
  TDllServicePeriods07a *dll = DllServicePeriods07a();
  if (!dll)
    return false;
  for (;;) {
    // The short dialog is used when the pack allows exactly one period and the module offers it.
    const bool simple = Use.PeriodCountMax == 1 && dll->ExecuteSimpleExists();
    if (!(simple ? dll->ExecuteSimple(Period) : dll->Execute(Period)))
      return false;
    bool passed = true;
    for (const std::string &q : pfrrecords::ServicePeriodQuestions(
             Periods(), Period, Skip, {Doc.PeriodBegin, Doc.PeriodEnd}))
      if (MsgOKCancel("Внимание!", q, "Вернуться", "Оставить так") == mrOK) {
        passed = false;
        break;
      }
    if (passed)
      return true;
  }
}

void TFormSpisJob::StagAdd() {
  if (Use.PeriodCountMax != -1 && StagLists->Count() >= Use.PeriodCountMax) {
    MsgCancel("Сообщение",
              CR + "Добавление записи о стаже невозможно!" + CR + CR +
                  "Разрешенное для данной пачки" + CR +
                  "количество записей о стаже: " + StrOfInt(Use.PeriodCountMax) + CR,
              "Отмена");
    return;
  }
  // Proposes a period that follows on from those already there. With rows ending 20050331 and
  // 20050630 the new one starts 20050701 and ends with the report's period.
  const std::vector<TServicePeriod> rows = Periods();
  const int selected = StagMaster->ColLi->RowSelected();
  TServicePeriod p{};
  p[spStart] = Doc.PeriodBegin;
  p[spFinish] = Doc.PeriodEnd;
  // The selected row gives all thirteen; its dates stay where no latest end replaces them.
  if (selected >= 0 && selected < int(rows.size()))
    p = rows[size_t(selected)];
  std::string latest;
  // An open row counts as lasting to the end of the report's period, and the search stops there.
  // The dates are compared as strings, which holds for YYYYMMDD.
  for (const TServicePeriod &r : rows) {
    if (r[spFinish].empty()) {
      latest = Doc.PeriodEnd;
      break;
    }
    latest = std::max(latest, r[spFinish]);
  }
  if (!latest.empty()) {
    p[spStart] = YMDPlusDays(latest, 1, latest);
    p[spFinish] = Doc.PeriodEnd;
  }
  if (StagRun(p, -1))
    StagLists->Add(TRowStore::TRow(p.begin(), p.end()));
}

// Works on a copy of the row and puts it back only after StagRun has accepted it. The range test
// comes first because the row number is used as an index into Periods.
void TFormSpisJob::StagEdit() {
  const int row = StagMaster->ColLi->RowSelected();
  if (row < 0 || row >= StagLists->Count())
    return;
  TServicePeriod p = Periods()[size_t(row)];
  if (StagRun(p, row))
    StagLists->Replace(row, TRowStore::TRow(p.begin(), p.end()));
}

void TFormSpisJob::StagDelete() {
  const int row = StagMaster->ColLi->RowSelected();
  if (row < 0 || row >= StagLists->Count())
    return;
  if (MsgOKCancel("Внимание!", CR + "Удалить запись ог стаже?" + CR, "Удалить", "Отменить") == mrOK)
    StagLists->Delete(row);
}

} // namespace persrecords4_06a
