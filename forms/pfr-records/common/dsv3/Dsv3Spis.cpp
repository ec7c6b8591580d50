/*
 * Keeps the cards of one DSV-3 pack in a record file and lets the user list, edit, import,
 * renumber, print and export them. TSpisUse declares the record's fields, TSpisJob carries values
 * between a record and the card form, TSpisView turns records into list rows, and TFormSpis hangs
 * the commands on that view. The tables Dsv3Keys and FieldColumns tie the three together: field f
 * has the same index in a TDsv3Row, in the record keys and in the list columns. ExecuteEdit loads
 * two modules, shows the list and unloads them again. The long commands run inside Framed, which
 * freezes the window and has the list checked for changes afterwards.
 */
#include "forms/pfr-records/common/dsv3/Dsv3Spis.h"

#include "forms/common/Host.h"
#include "forms/common/RtfPage.h"
#include "forms/pfr-records/common/dsv3/Dsv3Rekv.h"
#include "forms/pfr-records/common/dsv3/Dsv3RowEditor.h"
#include "forms/pfr-records/common/dsv3/Dsv3Rtf.h"
#include "forms/pfr-records/common/personlist/PersonList.h"
#include "forms/pfr/common/PfrCodes.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/modules/DllServicePeriods08a.h"
#include "framework/modules/LxModuleLog.h"
#include "framework/output/Peop.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QToolBar>

namespace pfrrecords {

namespace {

// Grammatical forms of one word, picked by index in WordFormGet, so the order is fixed.
// ButtonsRefresh takes form 3 after a verb ("Добавить сведения") and form 2 after "доступ к"
// ("доступ к сведениям").
const char *const Words[6] = {"сведения", "сведений",   "сведениям",
                              "сведения", "сведениями", "сведениях"};

// The list's cells of the card fields, by field.
const TSpisColumn FieldColumns[dfCount] = {scNumber, scSurname,     scName,       scPatronymic,
                                           scSnils,  scEmployeeSum, scEmployerSum};

// SpisUseAlarm calls not yet matched by SpisUseRetreat; SharedUse holds an object while this is
// above zero. It is a plain int without a lock, so both functions belong on one thread.
int UseCount = 0;
std::unique_ptr<TSpisUse> SharedUse;

// Makes a sortable column with the common width weight of 10. Least goes into Caption, which the
// width setting refers to, while the text the user sees in the heading is Header.
TLxColLiColumn Share(const char *Header, const std::string &Least, TLxAlign Align,
                     TLxSortOrder Order = TLxSortOrder::None) {
  return {.WidthKind = TLxWidthKind::WeightOverCaption,
          .Width = 10,
          .Caption = Least,
          .SortMode = TLxSortMode::AscendingOrOff,
          .ImageAsc = 0,
          .ImageDesc = 1,
          .SortOrder = Order,
          .HeaderText = Header,
          .HeaderAlign = TLxAlign::Center,
          .Storage = TLxStorage::Shown,
          .CellAlign = Align};
}

// One outside module the list loads for the time it is shown, and never calls.
template <class T> struct TListModule {
  T Dll;
  // Kept apart because loading and activating can end differently: ExecuteEdit calls Retreat on
  // Active, but LogDisable and Unload on Loaded.
  bool Loaded = false, Active = false;
};

} // namespace

// ---- TSpisUse -----------------------------------------------------------------------------

void TSpisUse::SysRecordDefine(TLxBase &base, int32_t n) {
  TLxBUseIt::SysRecordDefine(base, n);
  // Record kinds other than 1 get nothing beyond what the base class defined.
  if (n != 1)
    return;
  // Declared from the same table that RecordToForm, FormToRecord and RecordLoad use for access, so
  // a key changed there changes in all of them together.
  for (const TDsv3Key &k : Dsv3Keys)
    base.FieldSet(k.Key, k.Caption);
}

// Declares the code field. Its key must stay identical to the one CodeKeyGet returns and
// RecordLoad reads, otherwise rows would be loaded without a code and skipped.
void TSpisUse::SysFieldsDefine(TLxBase &base, int32_t n) {
  if (n == 1)
    base.FieldSet("К", "Код");
}

std::string TSpisUse::WordFormGet(int32_t, int32_t form) {
  // Numbers from 256 up are folded back once: 258 becomes 2 and gives "сведениям". A negative
  // number, 6 to 255, or 262 and above falls outside the table and gives an empty string.
  const int32_t f = form >= 256 ? form - 256 : form;
  return f >= 0 && f < 6 ? Words[f] : "";
}

std::string TSpisUse::CodeKeyGet(int32_t) { return "К"; }

// Fills a whole row, not just the names, because Dsv3Names takes a TDsv3Row. A missing field is
// read as empty, so the title then simply lacks that part.
std::string TSpisUse::CardTitleGet(int32_t, TLxBInfo &record) {
  TDsv3Row row;
  for (int f = 0; f < dfCount; ++f)
    row[size_t(f)] = record.FieldGet(Dsv3Keys[f].Key, "");
  return row[dfNumber] + " - \"" + Dsv3Names(row) + "\"";
}

TSpisUse &SpisUseAlarm() {
  // The test sees the count before it is raised, so the first caller finds 0 and makes the object,
  // and later ones share it. The reference holds good until the last matching SpisUseRetreat.
  if (UseCount++ == 0)
    SharedUse = std::make_unique<TSpisUse>();
  return *SharedUse;
}

void SpisUseRetreat() {
  // A surplus call is ignored, which keeps the count from going below zero and upsetting the next
  // SpisUseAlarm.
  if (UseCount == 0)
    return;
  // After two Alarms the first Retreat takes the count from 2 to 1 and leaves the object; the
  // second takes it to 0 and frees it, and references handed out earlier must no longer be used.
  if (--UseCount == 0)
    SharedUse.reset();
}

// ---- TSpisJob -----------------------------------------------------------------------------

void TSpisJob::DefaultsClear() {
  // The loop goes over pointers so that the members themselves are cleared and not copies. A new
  // default field has to be added to this list, or its last imported value would turn up in a
  // manual add.
  for (std::string *s :
       {&NewNumber, &NewSurname, &NewName, &NewPatronymic, &NewInsuranceNumber, &NewEmployeeSum})
    s->clear();
}

// Answers mrOK without touching the form, so an automatic add goes on with the values RecordToForm
// has put there.
int TSpisJob::FormAuto(int32_t, TLxForm *, bool) { return mrOK; }

void TSpisJob::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::RecordToForm(Kind, Record, Form, Auto);
  // A form of another class keeps what the base method did and gets nothing more.
  auto *f = dynamic_cast<TFormSpisJob *>(Form);
  if (!f)
    return;
  // A new card has no code yet.
  f->Code = Form->Code;
  // An empty code marks a new card. Its row then comes from the New... defaults, which Import
  // fills and DefaultsClear empties, and the record is not read; the employer's sum has no default
  // and starts empty. A card with a code is read from the record, each field trimmed.
  const bool isNew = f->Code.empty();
  TDsv3Row row;
  if (isNew)
    row = {StrTrim(NewNumber),
           StrTrim(NewSurname),
           StrTrim(NewName),
           StrTrim(NewPatronymic),
           StrTrim(NewInsuranceNumber),
           NewEmployeeSum,
           ""};
  else
    for (int k = 0; k < dfCount; ++k)
      row[size_t(k)] = StrTrim(Record.FieldGet(Dsv3Keys[k].Key, ""));
  f->RowSet(row, isNew);
}

void TSpisJob::FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::FormToRecord(Kind, Record, Form, Auto);
  auto *f = dynamic_cast<TFormSpisJob *>(Form);
  if (!f)
    return;
  // Each field is written, empty ones included, so a value the user has erased reaches the record
  // as empty instead of being left out.
  const TDsv3Row row = f->Row();
  for (int k = 0; k < dfCount; ++k)
    Record.FieldSet(Dsv3Keys[k].Key, row[size_t(k)]);
}

// ---- TSpisView ----------------------------------------------------------------------------

TSpisView::TSpisView(QWidget *Panel) : TLxBVisIt(Panel), SpisJob(std::make_unique<TSpisJob>()) {
  // SpisJob owns the job; Job is a second pointer to the same object, through which the base class
  // works with it.
  SpisJob->VisIt = this;
  Job = SpisJob.get();
}

// The destructor body runs before SpisJob is destroyed and before the base destructor, so the base
// finds a null Job there rather than a pointer to a freed object.
TSpisView::~TSpisView() { Job = nullptr; }

void TSpisView::ColumnsDefine() {
  TextShow("Ожидайте...");
  UpdateBegin();
  // Built by hand because it differs from the Share columns: its width follows the caption "0000"
  // and its values are integers. Compared as text, "10" would come before "9".
  TLxColLiColumn number{.WidthKind = TLxWidthKind::Caption,
                        .Caption = "0000",
                        .SortMode = TLxSortMode::AscendingOrOff,
                        .ValueType = vtInteger,
                        .ImageAsc = 0,
                        .ImageDesc = 1,
                        .SortOrder = TLxSortOrder::Ascending,
                        .HeaderText = "N",
                        .HeaderAlign = TLxAlign::Center,
                        .TotalMode = TLxTotalMode::Rows,
                        .TotalAlign = TLxAlign::Right,
                        .Storage = TLxStorage::Shown,
                        .CellAlign = TLxAlign::Center};
  TLxColLiColumn employee = Share("Взносы сотрудника", "Взносы сотрудника", TLxAlign::Right);
  TLxColLiColumn employer = Share("Взносы работодателя", "Взносы работодателя", TLxAlign::Right);
  // Goes over pointers so that the two columns are changed in place; they are copied into the
  // table below and must be complete by then.
  for (TLxColLiColumn *c : {&employee, &employer}) {
    c->TotalMode = TLxTotalMode::DecimalSum;
    c->TotalAlign = TLxAlign::Right;
  }
  // The entries must stand in the order of TSpisColumn, from scState to scSpacer, because cells
  // are written and read by those numbers. A column added here needs its enumerator at the same
  // place.
  const std::vector<TLxColLiColumn> table = {
      {.Width = 16,
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Hooked,
       .CellImage = ppNormal},
      number,
      Share("Фамилия", "ШШШШШШШШШ", TLxAlign::Left, TLxSortOrder::Ascending),
      Share("Имя", "ШШШШШШШ", TLxAlign::Left, TLxSortOrder::Ascending),
      Share("Отчество", "ШШШШШШШШ", TLxAlign::Left, TLxSortOrder::Ascending),
      Share("СНИЛС", "000-000-000 00", TLxAlign::Left),
      employee,
      employer,
      {.Width = 10},
  };
  ColumnsSet(std::span<const TLxColLiColumn>(table));
  UpdateEnd();
}

void TSpisView::RecordLoad(TLxBase &Record) {
  // A record without a code could not be opened or edited from the list, so it gets no row.
  const std::string code = Record.FieldGet("К", "");
  if (code.empty())
    return;
  // The code entry and the row are added as a pair: RowsLoaded and CodeOfLine use one row number
  // for both ItemCode and the cells. Leaving between this line and RowAdd would shift the codes
  // against the rows.
  ItemCode.EntryAdd(KindCard, code);
  CellAdd(scState, CardLockLetter(Record, ""));
  for (int f = 0; f < dfCount; ++f)
    CellAdd(FieldColumns[f], Record.FieldGet(Dsv3Keys[f].Key, ""));
  CellAdd(scSpacer, "");
  RowAdd();
}

void TSpisView::CellTextGet(int, int, std::string &Text, const std::string &) { Text.clear(); }

void TSpisView::CellImageGet(int Col, int Row, int &Image) {
  TLxBVisIt::CellImageGet(Col, Row, Image);
  if (Col != scState)
    return;
  // RecordLoad stored the lock letter in this cell. "И" shows the edit picture, "З" the busy one,
  // and any other content keeps the picture the base method chose.
  std::string lock;
  CellGet(scState, Row, "", lock);
  Image = lock == "И" ? ppEdit : lock == "З" ? ppBusy : Image;
}

void TSpisView::ListBoxDblClick() {
  TLxBVisIt::ListBoxDblClick();
  int32_t kind = KindNone;
  std::string code;
  ItemChoose(kind, code);
}

// With ChooseOn false the answer is no for every kind, without asking the base. TFormSpis switches
// it off, which is why "Да" stays disabled in its window.
bool TSpisView::ChooseAllowed(int32_t Kind) { return ChooseOn && TLxBVisIt::ChooseAllowed(Kind); }

void TSpisView::EditFormCreate(int32_t, TLxForm *&Form) {
  auto *form = new TFormSpisJob();
  TLxBUseIt *use = SpisJob->Use;
  // Gives the card form a lookup by insurance number. The Use pointer is copied when the form is
  // made, so it must have been set on the job before that; with a null pointer the lookup finds
  // nothing.
  form->SnilsFind = [use](const std::string &Snils, std::string &Code, TDsv3Row &Row) {
    TLxBInfo card;
    // The order matters: the search fills Code, and the card is then read by that Code. Row is
    // written after all the tests have passed, but Code may already be changed when false is
    // returned.
    if (!use || !use->CodeOfValueDefFindCall(KindCard, Dsv3Keys[dfSnils].Key, Snils, "", Code) ||
        Code.empty() || !use->CardGetCall(KindCard, Code, card))
      return false;
    for (int f = 0; f < dfCount; ++f)
      Row[size_t(f)] = card.FieldGet(Dsv3Keys[f].Key, "");
    return true;
  };
  Form = form;
}

// Counterpart of EditFormCreate. Form is a reference, so the caller's own pointer becomes null and
// a second call does no harm.
void TSpisView::EditFormFree(int32_t, TLxForm *&Form) {
  delete Form;
  Form = nullptr;
}

TDsv3Row TSpisView::RowOfLine(int Line) {
  TDsv3Row row;
  const int r = LxRowOfLineText(ListBox->Lines[Line]);
  for (int f = 0; f < dfCount; ++f)
    CellGet(FieldColumns[f], r, "", row[size_t(f)]);
  return row;
}

std::string TSpisView::CodeOfLine(int Line) {
  std::string code;
  // Same step from line to row as in RowOfLine, since ItemCode is numbered by loaded row and not
  // by screen line.
  ItemCode.CodeGet(LxRowOfLineText(ListBox->Lines[Line]), "", code);
  return code;
}

std::vector<TDsv3Row> TSpisView::RowsShown() {
  std::vector<TDsv3Row> rows;
  const int lines = ListBox->Lines.Count();
  for (int line = 0; line < lines; ++line)
    rows.push_back(RowOfLine(line));
  return rows;
}

// Walks ItemCode directly, so r is already the loaded row and needs no conversion from a line. The
// result does not depend on how the user has sorted the list.
std::vector<TPersonListRow> TSpisView::RowsLoaded() {
  std::vector<TPersonListRow> rows;
  for (int r = 0; r < ItemCode.Count(); ++r) {
    TPersonListRow row;
    ItemCode.CodeGet(r, "", row.Code);
    CellGet(scNumber, r, "", row.Number);
    CellGet(scSurname, r, "", row.Surname);
    CellGet(scName, r, "", row.Name);
    CellGet(scPatronymic, r, "", row.Patronymic);
    CellGet(scSnils, r, "", row.Snils);
    rows.push_back(row);
  }
  return rows;
}

// ---- TFormSpis ----------------------------------------------------------------------------

TFormSpis::TFormSpis(const TDsv3Edition &Edition, TSpisUse &Use, TSpisParams Params,
                     kit::THost *Host)
    : Edition(Edition), Use(Use), Params(std::move(Params)), FHost(Host) {
  setObjectName(QStringLiteral("FormSpis"));
  resize(780, 540);
  setMinimumSize(600, 460);
  BitBtnAdd = EditButtonAdd("BitBtnAdd", "Добавить", 4);
  BitBtnEdit = EditButtonAdd("BitBtnEdit", "Исправить", 32);
  BitBtnDel = EditButtonAdd("BitBtnDel", "Удалить", 60);
  BitBtnUnlock = EditButtonAdd("BitBtnUnlock", "Разблокировать", 88);
  BitBtnImport = EditButtonAdd("BitBtnImport", "Импорт", 130);
  BitBtnZap = EditButtonAdd("BitBtnZap", "Очистить", 158);
  HintSet(BitBtnZap, "Удалить нулевые записи без стажа");
  LabelRenum = new QLabel(CpToQt("Нач. номер:"), PanelEdit);
  LabelRenum->setObjectName(QStringLiteral("LabelRenum"));
  LabelRenum->setGeometry(4, 196, 70, 21);
  HintSet(LabelRenum, "Начальный номер карточек при перенумерации / импорте");
  // One field serves two commands: Import and Renumber both read their first number from it,
  // starting at 1 unless the user changes it.
  EditRenum = new QLineEdit(CpToQt("1"), PanelEdit);
  EditRenum->setObjectName(QStringLiteral("EditRenum"));
  HintSet(EditRenum, "Начальный номер карточек при перенумерации / импорте");
  EditRenum->setGeometry(76, 196, 48, 21);
  BitBtnRenum = EditButtonAdd("BitBtnRenum", "Нумерация", 222);
  HintSet(BitBtnRenum, "Перенумерация карточек во всем списке");

  BButtonRTF = LxButtonMake(PanelResult, "BButtonRTF", "Доку&мент",
                            "Формирование, просмотр и печать документа");
  BitBtnXml = LxButtonMake(PanelResult, "BitBtnXml", "Фа&йл (7.0)",
                           "Формирование и запись файла на магнитный носитель (формат 7.0)");
  LabelProgress = new QLabel(PanelResult);
  LabelProgress->setObjectName(QStringLiteral("LabelProgress"));
  // The print button first, then the file button, then the progress.
  int at = 0;
  for (QPushButton *b : {BButtonRTF, BitBtnXml}) {
    b->setFixedSize(120, 25);
    ResultLayout->insertWidget(at++, b);
  }
  ResultLayout->insertWidget(at, LabelProgress, 1);
  BitBtnCancel->setText(CpToQt("Выход"));

  View = new TSpisView(PanelMain);
  View->ChooseOn = false;
  // Must be set before a card form is made, because EditFormCreate copies this pointer for the
  // insurance number lookup.
  View->SpisJob->Use = &Use;
  PeopPicturesFill(*View);

  // One entry per command: where it is kept, its name and captions, its button and its action.
  // "Выбрать" and "Выход" are absent because CmdOK and CmdCancel are not made here, just
  // relabelled and given keys.
  const struct {
    TLxListCommand &Command;
    const char *Name, *Caption, *Popup;
    QPushButton *Button;
    std::function<void()> Run;
  } commands[] = {
      {CmdAdd, "MenuEditAdd", "Добавить карточку", "Добавить", BitBtnAdd,
       [this] {
         std::string code;
         int32_t error = 0;
         View->ItemAddForm(KindCard, code, error);
       }},
      {CmdEdit, "MenuEditEdit", "Исправить карточку", "Исправить", BitBtnEdit,
       [this] {
         int32_t kind = KindNone, error = 0;
         std::string code;
         LogWrite(10, "CardEdit...");
         View->ItemEdit(kind, code, error);
         LogWrite(10, "CardEdit Done");
       }},
      {CmdDel, "MenuEditDel", "Удалить карточку", "Удалить", BitBtnDel,
       [this] {
         int32_t kind = KindNone, error = 0;
         std::string code;
         View->ItemDelete(kind, code, error);
       }},
      {CmdUnlock, "MenuEditUnlock", "Разблокировать карточку", "Разблокировать", BitBtnUnlock,
       [this] {
         int32_t kind = KindNone, error = 0;
         std::string code;
         View->ItemUnlock(kind, code, error);
       }},
  };
  for (const auto &c : commands) {
    // CommandMake comes first, since it gives the command the Popup action that the next line
    // labels with the shorter caption. The menus below are filled after this loop for the same
    // reason.
    CommandMake(c.Command, c.Name, c.Caption, c.Button, c.Run);
    c.Command.Popup->setText(CpToQt(c.Popup));
  }
  for (QAction *a : {CmdCancel.Menu, CmdCancel.Popup, CmdCancel.Tool}) {
    a->setText(CpToQt("Выход"));
    a->setToolTip(CpToQt("Завершить работу с пачкой"));
    a->setStatusTip(a->toolTip());
  }
  HintSet(BitBtnCancel, "Завершить работу с пачкой");
  CmdAdd.Menu->setShortcut(QKeySequence(Qt::Key_Insert));
  CmdEdit.Keys = {QKeySequence(Qt::Key_Space)};
  CmdDel.Keys = {QKeySequence(Qt::Key_Delete)};
  CmdOK.Keys = {QKeySequence(Qt::Key_Return)};
  ActionsAdd(MenuFile, {CmdOK.Menu, CmdCancel.Menu});
  ActionsAdd(MenuEdit, {CmdAdd.Menu, CmdEdit.Menu, CmdDel.Menu, CmdUnlock.Menu});
  ActionsAdd(PopupMenu, {CmdOK.Popup, CmdCancel.Popup, nullptr, CmdAdd.Popup, CmdEdit.Popup,
                         CmdDel.Popup, CmdUnlock.Popup});
  ActionsAdd(ToolBar, {CmdCancel.Tool, CmdOK.Tool, nullptr, CmdAdd.Tool, CmdEdit.Tool, CmdDel.Tool,
                       CmdUnlock.Tool});

  connect(BitBtnImport, &QPushButton::clicked, this, [this] { Import(); });
  connect(BitBtnZap, &QPushButton::clicked, this, [this] { ZeroRowsRemove(); });
  connect(BitBtnRenum, &QPushButton::clicked, this, [this] { Renumber(); });
  connect(BButtonRTF, &QPushButton::clicked, this, [this] { Print(); });
  connect(BitBtnXml, &QPushButton::clicked, this, [this] { FileWrite(); });
  ListViewSet(View, scSurname, "Быстрый поиск", "Поиск по фамилии",
              "Фамилия, которую требуется найти");
}

TFormSpis::~TFormSpis() = default;

void TFormSpis::ButtonsRefresh(int32_t Kind, bool FromList) {
  TLxListWindow::ButtonsRefresh(Kind, FromList);
  const bool enabled = isEnabled();
  // Commands on a card need a selected row as well as an enabled window; adding needs the enabled
  // window alone, so it also works in an empty list.
  const bool row = enabled && Kind != KindNone;
  const std::string word = Use.WordFormGetCall(KindCard, 3);
  // Choosing off: "Да" stays in the menu, the tool bar and the panel, disabled; only the
  // popup drops it.
  const bool choose = row && View->ChooseAllowed(Kind);
  CommandSet(CmdOK, choose, "Выбрать " + word, false, FromList);
  CmdOK.Popup->setVisible(choose);
  CommandSet(CmdAdd, enabled && View->AddAllowed(KindCard), "Добавить " + word, false, FromList);
  CommandSet(CmdEdit, row && View->EditAllowed(Kind), "Исправить " + word, false, FromList);
  CommandSet(CmdDel, row && View->DeleteAllowed(Kind), "Удалить " + word, false, FromList);
  CommandSet(CmdUnlock, row && View->UnlockAllowed(Kind),
             "Разрешить доступ к " + Use.WordFormGetCall(KindCard, 2), false, FromList);
  // The word goes into the menus' captions and every hint; the tool bar keeps its own captions.
  const std::pair<TLxListCommand *, const char *> tools[] = {
      {&CmdOK, "Да"},
      {&CmdAdd, "Добавить карточку"},
      {&CmdEdit, "Исправить карточку"},
      {&CmdDel, "Удалить карточку"},
      {&CmdUnlock, "Разблокировать карточку"}};
  for (const auto &[command, caption] : tools)
    command->Tool->setText(CpToQt(caption));
  for (QWidget *w : std::initializer_list<QWidget *>{BitBtnZap, BitBtnImport, LabelRenum, EditRenum,
                                                     BitBtnRenum, BButtonRTF, BitBtnXml})
    w->setEnabled(enabled);
}

bool TFormSpis::ListPrepare() {
  LogWrite(1, "Подготовка БД \"" + Use.FileName() + "\" к работе...");
  // On failure the list is not read at all and the caller gets false.
  if (!Use.BaseControl(true, true, true))
    return false;
  LogWrite(1, "Подготовка БД \"" + Use.FileName() + "\" к работе выполнена");
  LogWrite(1, "Стартовое чтение картотеки...");
  View->UpdateBegin();
  View->ListLoad(false, true, true, true);
  View->LineSelect(0);
  View->UpdateEnd();
  LogWrite(1, "Стартовое чтение картотеки завершено");
  LogWrite(0, "Работа с пачкой \"" + Params.PackNumber + "\"...");
  // The flag is added to the present state, so other state bits of the window are kept.
  setWindowState(windowState() | Qt::WindowMaximized);
  return true;
}

bool TFormSpis::ExecuteEdit() {
  View->ChooseOn = false;
  LogWrite(1, "Загрузка модулей...");
  TListModule<TDllServicePeriods08a> periods;
  TListModule<TDllAddrDir08a> addresses;
  // The places to look for each module have to be given before LoadWarn tries to load it.
  periods.Dll.CandidatesSysAdd(Params.PathSysDll, Params.PathApplication, "ServicePeriods08a.dll");
  addresses.Dll.CandidatesSysAdd(Params.PathSysDll, Params.PathApplication, "AddrDir08a.dll");
  bool shown = false;
  periods.Loaded = periods.Dll.LoadWarn();
  // The second module is tried after the first has loaded. If it fails, the list is not shown, but
  // the unloading below still releases the first.
  addresses.Loaded = periods.Loaded && addresses.Dll.LoadWarn();
  if (periods.Loaded && addresses.Loaded) {
    const auto handOn = [this](TLxDllFrm &Dll) {
      Dll.CloneParamSet("");
      if (FHost)
        FHost->ModuleLogHandOn(Dll);
    };
    // Each module is set up and activated before the next one is touched.
    if (FHost) {
      const THeadVar &g = FHost->Globals();
      handOn(periods.Dll);
      periods.Dll.PathAppSet(g.PathApplication);
      periods.Dll.PathSystemSet(g.PathSystem);
      periods.Dll.PathSysDllSet(g.PathSysDll);
      periods.Dll.PeriodSet("");
    }
    // The result decides whether Retreat is called at the end; it does not stop the list from
    // being shown.
    periods.Active = periods.Dll.Alarm() != 0;
    if (FHost) {
      const THeadVar &g = FHost->Globals();
      handOn(addresses.Dll);
      addresses.Dll.PathAppSet(g.PathApplication);
      addresses.Dll.PathSystemSet(g.PathSystem);
      addresses.Dll.PathARusSet(g.PathARus);
      addresses.Dll.PathSysDllSet(g.PathSysDll);
    }
    addresses.Active = addresses.Dll.Alarm() != 0;
    LogWrite(0, "Загрузка модулей завершена");
    shown = ListShow(true, true, true) != mrNone;
    if (shown) {
      const int count = View->ItemCode.Count();
      // The comparison is strict, so a pack of exactly PackDocumentsMax cards closes without the
      // message.
      if (count > PackDocumentsMax)
        PackOverfullTell(count, "- документов в пачке больше, чем " + StrOfInt(PackDocumentsMax));
      LogWrite(0, "Работа с пачкой \"" + Params.PackNumber + "\" завершена");
    }
  }
  // Reached whether or not the list was shown, each step guarded by its flag. The address module
  // goes before the period module, the reverse of loading, and both have been retreated and
  // detached from the log before either is unloaded.
  LogWrite(1, "Выгрузка модулей...");
  if (addresses.Active)
    addresses.Dll.Retreat();
  if (addresses.Loaded)
    addresses.Dll.LogDisable();
  if (periods.Active)
    periods.Dll.Retreat();
  if (periods.Loaded)
    periods.Dll.LogDisable();
  if (addresses.Loaded)
    addresses.Dll.Unload();
  if (periods.Loaded)
    periods.Dll.Unload();
  LogWrite(0, "Выгрузка модулей завершена");
  return shown;
}

// The namespace must be written out: the bare name would find this member, which takes no
// arguments, and not the function that checks the rows.
bool TFormSpis::RegisterCheck() { return pfrrecords::RegisterCheck(View->RowsLoaded()); }

// Progress lets events through while Work runs, so the search, the timer and the view are shut off
// first and restored in reverse order. A return inside Work leaves just the lambda, and the lines
// after it still run; this is how the commands cancel.
void TFormSpis::Framed(const std::function<void()> &Work) {
  View->SearchClose();
  View->TimerDisable();
  View->FormDisable();
  Work();
  LabelProgress->clear();
  View->FormEnable();
  View->TimerEnable();
  // The change check reloads the list.
  Use.StampSeen.Clear();
  View->ChangesCheck();
  ButtonsUpdate(View->ListTag);
}

void TFormSpis::Progress(int Done, int Total) {
  LabelProgress->setText(CpToQt(StrOfInt(Done) + " / " + StrOfInt(Total)));
  // Without this the label would not be repainted until the command ended, as the work runs on the
  // window's own thread.
  QCoreApplication::processEvents();
}

void TFormSpis::Import() {
  LogWrite(0, "Импорт...");
  // Declared outside the lambda because the outcome is logged after Framed has finished.
  bool read = false;
  Framed([&] {
    std::vector<TPersonImportEntry> entries;
    read = PersonImportRead(Params.PayrollData, Params.PersonnelData, Params.ImportYear,
                            IntOfStr(Params.ImportMonth), Params.AccrualCode, entries);
    if (!read)
      return;
    TSpisJob &job = *View->SpisJob;
    PersonImportAdd(entries, IntOfStr(TextOf(EditRenum)),
                    [&](const TPersonImportEntry &e, const std::string &Number) {
                      // The person travels through the job's defaults: ItemAddAuto works on a form
                      // with no code, so RecordToForm takes these values, and FormAuto accepts
                      // them without showing the editor.
                      job.NewNumber = Number;
                      job.NewSurname = e.Surname;
                      job.NewName = e.Name;
                      job.NewPatronymic = e.Patronymic;
                      job.NewInsuranceNumber = e.Snils;
                      job.NewEmployeeSum = e.Sum;
                      // Each person gets a fresh form, freed before the result is returned,
                      // whether the add succeeded or not.
                      TLxForm *form = nullptr;
                      View->EditFormCreate(KindCard, form);
                      std::string code;
                      int32_t error = 0;
                      const bool ok = job.ItemAddAuto(KindCard, code, error, form);
                      View->EditFormFree(KindCard, form);
                      return ok;
                    });
    // A manual add after the import starts empty, not with the last person imported.
    job.DefaultsClear();
    // The list read again, on its first line.
    View->UpdateBegin();
    View->ListLoad(false, false, false, false);
    View->LineSelect(0);
    View->UpdateEnd();
  });
  // Sources that could not be read are not reported as imported (house decision 7).
  if (read)
    LogWrite(0, "Импорт завершен");
  else
    LogWrite(0, "Импорт НЕ выполнен");
}

void TFormSpis::ZeroRowsRemove() {
  LogWrite(0, "Команда \"Очистить\"...");
  Framed([&] {
    // The question is asked inside the frame, so the list cannot reload between the answer and the
    // removal. After "Отменить" the closing log line is still written.
    if (MsgOKCancel("Внимание",
                    "\rОчистить картотеку от нулевых записей?\r\rБудут удалены карточки с "
                    "нулевыми суммами.\r",
                    "Очистить", "Отменить") != mrOK) {
      LogWrite(0, " Выбрано: \"Отменить\"");
      return;
    }
    LogWrite(0, " Выбрано: \"Очистить\"");
    LabelProgress->setText(CpToQt("Ожидайте..."));
    int removed = 0;
    // Works on the file by name and not through the view, so the rows on screen stay as they were
    // until Framed has the list reloaded.
    ZeroCardsRemove(
        Use.FileName(), Dsv3PersonList.SumKeys, View->ItemCode.Count(),
        [this](int Done, int Total) { Progress(Done, Total); }, removed);
  });
  LogWrite(0, "Команда \"Очистить\" завершена");
}

void TFormSpis::Renumber() {
  Framed([&] {
    const int start = IntOfStr(TextOf(EditRenum));
    // The number is turned back into text after parsing, so the question shows the value that will
    // be used: an entry of "007" is asked about as "7".
    const std::string s = StrOfInt(start);
    if (MsgOKCancel("Внимание", "\rВыполнить перенумерацию карточек с номера \"" + s + "\"?\r",
                    "Выполнить", "Отменить") != mrOK)
      return;
    LogWrite(1, " Перенумерация с N " + s + "...");
    // The codes are gathered before any card is changed, and in screen order, so the current
    // sorting decides the order in which cards are handed over for numbering.
    std::vector<std::string> codes;
    const int lines = View->ListBox->Lines.Count();
    for (int line = 0; line < lines; ++line)
      codes.push_back(View->CodeOfLine(line));
    const bool ok = CardsRenumber(Use, Dsv3PersonList, codes, start,
                                  [this](int Done, int Total) { Progress(Done, Total); });
    LogWrite(0, " Перенумерация с N " + s + " " + (ok ? "" : "НЕ ") + "выполнена");
    if (ok)
      MsgOK("Сообщение", "\rПеренумерация выполнена.\r", "Продолжить");
    else
      MsgOK("Внимание", "\rПроизошла ошибка. Попробуйте повторить действие.\r", "Продолжить");
  });
}

void TFormSpis::Print() {
  Framed([&] {
    if (!RegisterCheck())
      return;
    // Asked for at the moment of printing, so changes in the parameters window count. With no
    // callback set, the document gets empty requisites.
    const TDsv3Requisites requisites = RequisitesGet ? RequisitesGet() : TDsv3Requisites{};
    // Takes the cells in screen order, so the printed table follows the user's sorting; FileWrite
    // goes back to the stored cards instead.
    const std::vector<TDsv3Row> rows = View->RowsShown();
    RtfPrintRun({Dsv3PrintFile(Params.PathJob, Params.PackNumber), Params.Viewer},
                [&](TRtfPage &Page) { Dsv3Rtf(Page, Edition.Print, requisites, rows); });
  });
}

void TFormSpis::FileWrite() {
  Framed([&] {
    if (!RegisterCheck())
      return;
    // All fields are set before ModalShow, which runs inside the frame: the list stays still while
    // the window is open, so LineCount and the line numbers passed to RowRead keep their meaning.
    TSpisXml window(Edition);
    window.Requisites = RequisitesGet ? RequisitesGet() : TDsv3Requisites{};
    window.PackNumber = Params.PackNumber;
    window.Year = Params.ImportYear;
    window.DocumentFolder = Params.PathJob;
    window.LineCount = View->ListBox->Lines.Count();
    // Finds the card by the code of the screen line and reads it from the file. False tells the
    // window that the card could not be read, and Row is then left untouched.
    window.RowRead = [this](int Line, TDsv3Row &Row) {
      TLxBInfo card;
      if (!Use.CardGetCall(KindCard, View->CodeOfLine(Line), card))
        return false;
      for (int f = 0; f < dfCount; ++f)
        Row[size_t(f)] = card.FieldGet(Dsv3Keys[f].Key, "");
      return true;
    };
    window.ModalShow();
  });
}

} // namespace pfrrecords
