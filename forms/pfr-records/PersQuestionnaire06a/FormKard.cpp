/*
 * Shows the list of questionnaires and starts everything done with it: editing, import, printing
 * and the two exchange files. ExecuteChoose loads and readies two outside modules, runs the list
 * window and lets the modules go again. The result buttons run inside Framed and open windows that
 * fetch cards through callbacks, which end in LineRead. The card base behind KardUse() and the
 * open document Doc are shared by all of this; both must exist before the window is made and
 * outlast it.
 */
#include "forms/pfr-records/PersQuestionnaire06a/FormKard.h"

#include "forms/pfr-records/PersQuestionnaire06a/FormKardJob.h"
#include "forms/pfr-records/PersQuestionnaire06a/FormOut.h"
#include "forms/pfr-records/PersQuestionnaire06a/Import.h"
#include "forms/pfr-records/PersQuestionnaire06a/QuestionnaireCheck.h"
#include "forms/pfr-records/common/older07/KardView07.h"
#include "forms/pfr-records/common/older07/Rekv07.h"
#include "framework/modules/DllAddrDir07a.h"
#include "framework/modules/DllDbfAccess08a.h"
#include "framework/output/HeadVar.h"
#include "framework/output/Peop.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxBVisIt.h"
#include "platform/ui/UiText.h"

#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include <algorithm>

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolBar>

namespace adv1 {

namespace {

// Keys follow the order of the four captioned columns; the state and spacer columns have none. The
// editor's maker holds Doc by reference, so the document must outlive the view.
pfrrecords::TKardViewEdition ViewEdition(TAdvDoc &Doc) {
  using namespace pfrrecords;
  return {.Columns = {KardStateColumn(), KardColumn("Таб.номер", 10, true),
                      KardColumn("Фамилия", 30, true), KardColumn("Имя", 30, false),
                      KardColumn("Отчество", 30, false), KardSpacerColumn()},
          .Keys = {"ТАБ", "ФАМ", "ИМЯ", "ОТЧ"},
          .EditFormMake = [&Doc] { return new TFormKardJob(Doc, *KardUse()); },
          .Totals = false};
}

// A module of the list: its candidates, loaded with its box when missing.
template <class T> bool ModuleLoad(T &Dll, const THeadVar &G, const char *FileName) {
  // The wrapper is shared, so its candidates may be there from an earlier use; they are then kept
  // and not added a second time.
  if (Dll.Candidates.empty())
    Dll.CandidatesSysAdd(G.PathSysDll, G.PathApplication, FileName);
  return Dll.LoadWarn();
}

} // namespace

TFormKard::TFormKard(TAdvDoc &Doc) : Doc(Doc) {
  setObjectName(QStringLiteral("FormKard"));
  // The window's own least size first: the list base's larger one would cut the height.
  setMinimumSize(400, 200);
  resize(735, 393);
  // RunReport makes both tables without a file name. Until the country table has one,
  // FindKeyOfField gives just its default.
  Doc.Countries.FileNameSet(FileCountryCod(Doc.G()));
  Doc.Documents.FileNameSet(FileDocumentCod(Doc.G()));
  // Holds the shared wrappers for the window's whole life, so ExecuteChoose can dereference them.
  // This does not load the modules themselves.
  DllDbfAccess07aAlarm();
  DllAddrDir07aAlarm();

  BitBtnAdd = EditButtonAdd("BitBtnAdd", "Доба&вить", 4);
  BitBtnEdit = EditButtonAdd("BitBtnEdit", "Ис&править", 32);
  BitBtnDel = EditButtonAdd("BitBtnDel", "У&далить", 60);
  BitBtnUnlock = EditButtonAdd("BitBtnUnlock", "Раз&блокировать", 88);
  BitBtnOrdel = EditButtonAdd("BitBtnOrdel", "Импорт", 130);
  BButtonRTF = LxButtonMake(PanelResult, "BButtonRTF", "Доку&мент",
                            "Формирование, просмотр и печать документа");
  BitBtnFile = LxButtonMake(PanelResult, "BitBtnFile", "Ф&айл",
                            "Формирование и запись файла на магнитный носитель");
  BitBtnXml = LxButtonMake(PanelResult, "BitBtnXml", "Файл (&7.0)",
                           "Формирование и запись файла на магнитный носитель (формат 7.0)");
  // Counting from 0 puts the three buttons, in this order, ahead of whatever the layout already
  // holds.
  int at = 0;
  for (QPushButton *b : {BButtonRTF, BitBtnFile, BitBtnXml})
    ResultLayout->insertWidget(at++, b);
  connect(BButtonRTF, &QPushButton::clicked, this,
          [this] { Framed([this] { BButtonRTFClick(); }); });
  connect(BitBtnFile, &QPushButton::clicked, this,
          [this] { Framed([this] { BitBtnFileClick(); }); });
  connect(BitBtnXml, &QPushButton::clicked, this, [this] { Framed([this] { BitBtnXmlClick(); }); });

  // The view owns the job through its unique_ptr. Job is a borrowed pointer to the same object
  // under its concrete type, which the import needs; it is valid only while the view keeps that
  // job.
  View = new pfrrecords::TKardView(PanelMain, ViewEdition(Doc), std::make_unique<TKardJob>(Doc));
  Job = static_cast<TKardJob *>(View->KardJob.get());
  Job->Use = KardUse();
  PeopPicturesFill(*View);

  // One row ties a command to its name, its button and its action. The actions capture just this
  // and look View up when they run.
  const struct {
    TLxListCommand &Command;
    const char *Name;
    QPushButton *Button;
    std::function<void()> Run;
  } commands[] = {
      {CmdAdd, "MenuEditAdd", BitBtnAdd, [this] { View->CardAdd(); }},
      {CmdEdit, "MenuEditEdit", BitBtnEdit, [this] { View->CardEdit(); }},
      {CmdDel, "MenuEditDel", BitBtnDel, [this] { View->CardDelete(); }},
      {CmdUnlock, "MenuEditUnlock", BitBtnUnlock, [this] { View->CardUnlock(); }},
      {CmdOrdel, "MenuEditOrdel", BitBtnOrdel, [this] { MenuEditOrdelClick(); }},
  };
  for (const auto &c : commands)
    CommandMake(c.Command, c.Name, "", c.Button, c.Run);
  // The shortcuts and menus below work on the commands' actions, so they come after the loop that
  // makes the commands.
  CmdAdd.Menu->setShortcut(QKeySequence(Qt::Key_Insert));
  CmdEdit.Keys = {QKeySequence(Qt::Key_Space)};
  CmdDel.Keys = {QKeySequence(Qt::Key_Delete)};
  CmdOrdel.Tool->setText(CpToQt("Импорт"));
  ActionsAdd(MenuFile, {CmdOK.Menu, CmdCancel.Menu});
  ActionsAdd(MenuEdit,
             {CmdAdd.Menu, CmdEdit.Menu, CmdDel.Menu, CmdUnlock.Menu, nullptr, CmdOrdel.Menu});
  ActionsAdd(PopupMenu, {CmdCancel.Popup, CmdOK.Popup, nullptr, CmdAdd.Popup, CmdEdit.Popup,
                         CmdDel.Popup, CmdUnlock.Popup, nullptr, CmdOrdel.Popup});
  // The toolbar has to be filled first: widgetForAction finds a button only for an action already
  // added, and gives null otherwise.
  ActionsAdd(ToolBar, {CmdCancel.Tool, CmdOK.Tool, nullptr, CmdAdd.Tool, CmdEdit.Tool, CmdDel.Tool,
                       CmdUnlock.Tool, nullptr, CmdOrdel.Tool});
  // The import's tool button shows its caption.
  if (QWidget *tool = ToolBar->widgetForAction(CmdOrdel.Tool))
    tool->setFixedWidth(60);
  const std::pair<TLxListCommand *, QStyle::StandardPixmap> icons[] = {
      {&CmdCancel, QStyle::SP_DialogCancelButton},
      {&CmdOK, QStyle::SP_DialogOkButton},
      {&CmdAdd, QStyle::SP_FileDialogNewFolder},
      {&CmdEdit, QStyle::SP_FileDialogDetailedView},
      {&CmdDel, QStyle::SP_TrashIcon},
      {&CmdUnlock, QStyle::SP_DialogResetButton}};
  for (const auto &[command, pixmap] : icons)
    CommandIconSet(*command, style()->standardIcon(pixmap));
  ListViewSet(View, 2, "Быстрый поиск", "Поиск по наименованию",
              "Наименование, которое требуется найти");
  PopupMenu->setObjectName(QStringLiteral("PopupMenu1"));
}

// Gives the wrappers back in the reverse of the order they were taken; the modules were unloaded
// at the end of ExecuteChoose.
TFormKard::~TFormKard() {
  DllAddrDir07aRetreat();
  DllDbfAccess07aRetreat();
}

// Returns true only when the list was closed with OK. A module that does not load, a list that was
// not shown and a cancel all give false.
bool TFormKard::ExecuteChoose(bool ToolBarShown, bool EditShown, bool ResultShown) {
  const THeadVar &g = Doc.G();
  View->ChooseOn = true;
  LogWrite(0, "Загрузка модулей...");
  TDllDbfAccess07a &dbf = *DllDbfAccess07a();
  TDllAddrDir07a &addr = *DllAddrDir07a();
  const bool dbfLoaded = ModuleLoad(dbf, g, "DbfAccess07a.dll");
  // AddrDir07a is tried only once DbfAccess07a is in. If the second fails, the first is merely
  // unloaded, since neither has been alarmed yet.
  if (!dbfLoaded || !ModuleLoad(addr, g, "AddrDir07a.dll")) {
    if (dbfLoaded)
      dbf.Unload();
    LogWrite(0, "Выгрузка модулей завершена");
    return false;
  }
  // DbfAccess07a is made ready in full before AddrDir07a is touched.
  dbf.ParamSet("");
  Doc.Host.ModuleLogHandOn(dbf);
  dbf.Alarm();
  addr.ParamSet("");
  Doc.Host.ModuleLogHandOn(addr);
  // The folders are handed over before Alarm, so that the module has them when it starts.
  addr.PathApplicationSet(g.PathApplication);
  addr.PathSystemSet(g.PathSystem);
  addr.PathARusSet(g.PathARus);
  addr.PathSysDllSet(g.PathSysDll);
  addr.Alarm();
  LogWrite(0, "Загрузка модулей завершена");
  LogWrite(1, "Подготовка БД \"" + KardUse()->FileName() + "\" к работе...");
  // Undoes the preparation backwards: AddrDir07a goes before DbfAccess07a, and both retreat before
  // either is unloaded. Each log is disabled after its module's Retreat, so the retreat can still
  // write to it.
  const auto unload = [&] {
    LogWrite(0, "Выгрузка модулей...");
    addr.Retreat();
    addr.LogDisable();
    dbf.Retreat();
    dbf.LogDisable();
    addr.Unload();
    dbf.Unload();
    LogWrite(0, "Выгрузка модулей завершена");
  };
  int result = mrNone;
  // An error in the list lets the modules go as a normal close does, then passes on.
  try {
    result = ListShow(ToolBarShown, ResultShown, EditShown);
  } catch (...) {
    // Rethrowing skips the unload further down, so the modules are let go exactly once on either
    // path.
    unload();
    throw;
  }
  if (result != mrNone) // the window was shown
    LogWrite(0, "Работа с пачкой завершена");
  unload();
  return result == mrOK;
}

// When the base control fails, nothing is loaded and the caller gets false. Otherwise the rows are
// read and the cursor is placed between UpdateBegin and UpdateEnd, so the list changes in one
// step.
bool TFormKard::ListPrepare() {
  TKardUse &use = *KardUse();
  if (!use.BaseControl(true, true, true))
    return false;
  LogWrite(1, "Подготовка БД \"" + use.FileName() + "\" к работе выполнена");
  LogWrite(1, "Стартовое чтение картотеки...");
  View->UpdateBegin();
  View->ListLoad(false, true, true, true);
  // Goes back to the card remembered in Kind and Code. A negative result, for a card not in the
  // list, becomes row 0.
  View->RowSelect(std::max(0, View->ItemCode.EntryFind(Kind, Code)));
  View->UpdateEnd();
  LogWrite(1, "Стартовое чтение картотеки завершено");
  LogWrite(0, "Работа с пачкой...");
  return true;
}

// Sets texts and enabled states for the current row. Without a row, kind 0 serves for the word
// forms, while the permissions of the row commands still hang on chosen. Adding and importing ask
// just AddAllowed(0), so they can work on an empty list.
void TFormKard::ButtonsRefresh(int32_t Kind_, bool FromList) {
  TLxListWindow::ButtonsRefresh(Kind_, FromList);
  TKardUse &use = *KardUse();
  const bool enabled = isEnabled(), chosen = enabled && Kind_ != KindNone;
  const int32_t kind = Kind_ == KindNone ? 0 : Kind_;
  const std::string form3 = use.WordFormGetCall(kind, 3);
  const bool add = enabled && View->AddAllowed(0);
  CommandSet(CmdAdd, add, "Добавить " + form3, false, FromList);
  const std::string import = "Импорт " + use.WordFormGetCall(kind, 257);
  CommandSet(CmdOrdel, add, import + " из базы данных программы ОРДЕЛ (Штатовед)", false, FromList);
  // CommandSet was given the long text naming the source program; the menu entries are then cut
  // back to the short one. The buttons keep only what stands before the first blank, that is
  // "Импорт".
  CmdOrdel.Menu->setText(CpToQt(import));
  CmdOrdel.Popup->setText(CpToQt(import));
  BitBtnOrdel->setText(CpToQt(StrBefore(import, " ")));
  CmdOrdel.Tool->setText(CpToQt(StrBefore(import, " ")));
  CommandSet(CmdEdit, chosen && View->EditAllowed(Kind_), "Исправить " + form3, true, FromList);
  CommandSet(CmdDel, chosen && View->DeleteAllowed(Kind_), "Удалить " + form3, true, FromList);
  CommandSet(CmdUnlock, chosen && View->UnlockAllowed(Kind_),
             "Разрешить доступ к " + use.WordFormGetCall(kind, 2), true, FromList);
  CommandSet(CmdOK, chosen && View->ChooseAllowed(Kind_), "Выбрать " + form3, false, FromList);
  // The tool button takes the text as its hint only; its caption stays "Да".
  CmdOK.Tool->setText(CpToQt("Да"));
  // Reads the enabled state that CommandSet has just settled, so it must stay after that call.
  CmdOK.Popup->setVisible(CmdOK.Popup->isEnabled());
}

bool TFormKard::event(QEvent *Event) {
  const bool done = TLxListWindow::event(Event);
  // A window this one opened has closed (the print, a file window): the window is active again
  // and its activation runs as on its first showing, the list taking the focus and its commands
  // following its row. After a card's editor the view gives the focus back itself, once it has
  // enabled the window again; the refresh timer is counted and runs already.
  if (Event->type() == QEvent::WindowUnblocked && isVisible() && isEnabled()) {
    View->ListBox->setFocus();
    View->SelectionUpdate();
  }
  return done;
}

// The choice is made while the list is still open; mrOK is what ExecuteChoose then reports as
// true.
void TFormKard::OKRun() {
  View->CardChoose();
  done(mrOK);
}

// Runs a result window with the quick search closed and the refresh timer off, so that the timer
// does not reload the list while its lines are being read by number. Changes that came in
// meanwhile are picked up by the check at the end.
void TFormKard::Framed(const std::function<void()> &Work) {
  View->SearchClose();
  View->TimerDisable();
  Work();
  View->TimerEnable();
  View->ChangesCheck();
}

// Goes from the line shown to the view's row, from there to kind and code, and then to the stored
// record. For NoCard and Unreadable the Card is returned untouched, so a caller who reuses one
// must look at the result before its values.
TLineRead TFormKard::LineRead(int32_t Line, TQuestionnaire &Card) {
  int32_t kind;
  std::string code;
  if (!View->ItemCode.EntryGet(View->RowOfLine(Line), kind, code))
    return TLineRead::NoCard;
  TLxBInfo record;
  if (!KardUse()->CardGetCall(kind, code, record))
    return TLineRead::Unreadable;
  Card.clear();
  Card["К"] = code;
  // Copies just the fields the record has; one it lacks stays out of Card and is not entered as an
  // empty value.
  for (const TQuestionnaireField &f : QuestionnaireFields)
    if (record.ItemFind(f.Key))
      Card[f.Key] = record.FieldGet(f.Key, "");
  return TLineRead::Card;
}

std::vector<TQuestionnaire> TFormKard::Questionnaires(bool InRowOrder) {
  std::vector<std::pair<int, TQuestionnaire>> read;
  const int32_t lines = View->ListBox->Lines.Count();
  for (int32_t line = 0; line < lines; ++line) {
    TQuestionnaire card;
    LineRead(line, card);
    read.emplace_back(InRowOrder ? View->RowOfLine(line) : line, std::move(card));
  }
  std::stable_sort(read.begin(), read.end(),
                   [](const auto &A, const auto &B) { return A.first < B.first; });
  std::vector<TQuestionnaire> rows;
  for (auto &r : read)
    rows.push_back(std::move(r.second));
  return rows;
}

// Requisites, date and document count are taken at the moment of the click, while LineCount and
// LineRead ask the list each time they are called. They capture this, so the input must not
// outlive the window.
TAdvFileInput TFormKard::FileInput() {
  pfrrecords::TFormRekv &r = Doc.Rekv;
  TAdvFileInput in;
  // Filled by position in the order of TAdvRequisites. Nine of the values are strings, so two
  // swapped ones would still compile and end up in the wrong place.
  in.Requisites = {r.Text("EditYear"), r.Text("EditRNR"),       r.Text("EditINN"),
                   r.Text("EditKPP"),  r.Text("EditEGRN"),      r.Text("EditForma"),
                   r.Text("EditName"), r.Text("EditShortName"), r.Text("EditPach"),
                   r.Legal()};
  in.ReportDateYMD = Doc.Values[dvDate];
  in.DocumentCount = View->ListBox->Lines.Count();
  in.DocumentFolder = Doc.G().PathJob;
  in.LineCount = [this] { return int32_t(View->ListBox->Lines.Count()); };
  in.LineRead = [this](int32_t Line, TQuestionnaire &Card) { return LineRead(Line, Card); };
  in.Documents = &Doc.Documents;
  return in;
}

void TFormKard::BButtonRTFClick() {
  pfrrecords::TFormRekv &r = Doc.Rekv;
  TFormOut out;
  out.setWindowTitle(CpToQt("Печать документов"));
  out.BitBtnOK->setText(CpToQt("Печать"));
  out.BitBtnOK->setIcon(BButtonRTF->icon());
  // These choices start out disabled when the print window opens.
  const std::vector<QWidget *> off = {out.RadioButtonF4, out.RadioButtonF7, out.RadioButtonAll,
                                      out.RadioButtonSp, out.EditSp};
  for (QWidget *w : off)
    w->setEnabled(false);
  // Date and pack number come from the document's values, not from the edits of the parameters
  // window.
  TextSet(out.EditDFor, YMDToDateText(Doc.Values[dvDate], ""));
  TextSet(out.EditPach, Doc.Values[dvNumber]);
  out.DocumentCount = View->ListBox->Lines.Count();
  out.Folder = Doc.G().PathJob;
  out.Viewer = Doc.G().Print;
  // Reads the parameters window when it is called, not when the button is clicked; it fills the
  // requisites, the jobs and the names.
  out.InventoryOf = [&r] {
    pfrrecords::TInventory in;
    in.RegNumber = r.Text("EditRNR");
    in.Inn = r.Text("EditINN");
    in.Kpp = r.Text("EditKPP");
    in.Name = r.Text("EditName");
    in.BossJob = r.Text("EditBossJob");
    in.BookJob = r.Text("EditBookJob");
    in.Boss = {r.Text("EditBossName0"), r.Text("EditBossName1"), r.Text("EditBossName2")};
    in.Book = {r.Text("EditBookName0"), r.Text("EditBookName1"), r.Text("EditBookName2")};
    return in;
  };
  out.Questionnaires = [this](bool InRowOrder) { return Questionnaires(InRowOrder); };
  UiModalShow(&out);
}

void TFormKard::BitBtnFileClick() {
  TOutFile window;
  // Input must be set before ModalShow, as the window takes its lines and requisites from it.
  window.Input = FileInput();
  window.ModalShow();
}

void TFormKard::BitBtnXmlClick() {
  TOutXml window;
  window.Input = FileInput();
  // The context is taken once, before the window opens, so all questionnaires of the file are
  // checked against the same one. The flat file's window has no such check.
  const TQuestionnaireCheckContext context = CheckContextOf(*KardUse());
  window.Check = QuestionnaireCheckOfCard(context, &Doc.Countries, &Doc.Documents);
  window.ModalShow();
}

// Passes on the view and the concrete job kept since the constructor.
void TFormKard::MenuEditOrdelClick() { OrdelImport(Doc, *View, *Job); }

} // namespace adv1
