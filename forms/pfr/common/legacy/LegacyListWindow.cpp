/*
 * Builds the columns, card commands and period boxes that the legacy pack registers and person
 * lists share, and runs their card operations. The view acts on the remembered card and then calls
 * CardDone, where a register can bring its counters up to date. The window asks the view what is
 * allowed and sets its commands accordingly. Lists are loaded between UpdateBegin and UpdateEnd
 * after the base check has passed, and the view's timer runs from showing the window until it is
 * done.
 */
#include "forms/pfr/common/legacy/LegacyListWindow.h"

#include "forms/pfr/common/legacy/KardUse.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "framework/output/EFFile.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxBJobIt.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsModule.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace pfrlegacy {

// Sortable switches only the sort mode; the arrow pictures are set either way. Cells and total are
// both aligned right so that the sums stand under their amounts.
TLxColLiColumn LegacyMoneyColumn(const char *Header, const char *Sample, bool Sortable,
                                 int ValueType) {
  return {.WidthKind = TLxWidthKind::WeightOverCaption,
          .Width = 10,
          .Caption = Sample,
          .SortMode = Sortable ? TLxSortMode::AscendingOrOff : TLxSortMode::None,
          .ValueType = ValueType,
          .ImageAsc = ImageAsc,
          .ImageDesc = ImageDesc,
          .HeaderText = Header,
          .HeaderAlign = TLxAlign::Center,
          .TotalMode = TLxTotalMode::DecimalSum,
          .TotalAlign = TLxAlign::Right,
          .Storage = TLxStorage::Shown,
          .CellAlign = TLxAlign::Right};
}

// LockImage reads the mark from column 0, so a table that uses it must put this column first.
TLxColLiColumn LegacyLockColumn() {
  return {.Width = 16, .Storage = TLxStorage::Hooked, .CellImage = ImageNormal};
}

TLxColLiColumn LegacyKindColumn() {
  return {.WidthKind = TLxWidthKind::Caption,
          .Caption = "ШШШШШ",
          .TotalMode = TLxTotalMode::Rows,
          .Storage = TLxStorage::Hooked};
}

TLxColLiColumn LegacyCategoryColumn() {
  return {.WidthKind = TLxWidthKind::WeightOverCaption,
          .Width = 10,
          .Caption = "ШШШШШ",
          .SortMode = TLxSortMode::Ascending,
          .ImageAsc = ImageAsc,
          .ImageDesc = ImageDesc,
          .SortOrder = TLxSortOrder::Ascending,
          .HeaderText = "Категория",
          .HeaderAlign = TLxAlign::Center,
          .Storage = TLxStorage::Shown};
}

// Mode and Order are separate arguments: a list may let the column be sorted without starting in
// its order.
TLxColLiColumn LegacyKindCountColumn(const char *Header, TLxSortMode Mode, TLxSortOrder Order) {
  return {.SortMode = Mode,
          .ValueType = vtInteger,
          .SortOrder = Order,
          .HeaderText = Header,
          .HeaderAlign = TLxAlign::Center,
          .TotalMode = TLxTotalMode::IntegerSum,
          .Storage = TLxStorage::Shown,
          .CellAlign = TLxAlign::Center};
}

TLxColLiColumn LegacyPersonsColumn() {
  return {.WidthKind = TLxWidthKind::WeightOverCaption,
          .Width = 5,
          .Caption = "999",
          .ValueType = vtInteger,
          .HeaderText = "Кол.застр.",
          .HeaderAlign = TLxAlign::Center,
          .TotalMode = TLxTotalMode::IntegerSum,
          .TotalAlign = TLxAlign::Right,
          .Storage = TLxStorage::Shown,
          .CellAlign = TLxAlign::Right};
}

// Unlike LegacyNumberColumn this sets no integer value type: a pack number may be text, such as
// "Dolg3" of a debt pack.
TLxColLiColumn LegacyPackColumn() {
  return {.WidthKind = TLxWidthKind::WeightOverCaption,
          .Width = 5,
          .Caption = "999999",
          .SortMode = TLxSortMode::AscendingOrOff,
          .ImageAsc = ImageAsc,
          .ImageDesc = ImageDesc,
          .SortOrder = TLxSortOrder::Ascending,
          .HeaderText = "Пачка",
          .HeaderAlign = TLxAlign::Center,
          .Storage = TLxStorage::Shown,
          .CellAlign = TLxAlign::Center};
}

// TotalCentred moves only the total; the numbers themselves are centred in both cases.
TLxColLiColumn LegacyNumberColumn(bool TotalCentred) {
  return {.WidthKind = TLxWidthKind::Caption,
          .Caption = "0000",
          .SortMode = TLxSortMode::AscendingOrOff,
          .ValueType = vtInteger,
          .ImageAsc = ImageAsc,
          .ImageDesc = ImageDesc,
          .SortOrder = TLxSortOrder::Ascending,
          .HeaderText = "N",
          .HeaderAlign = TLxAlign::Center,
          .TotalMode = TLxTotalMode::Rows,
          .TotalAlign = TotalCentred ? TLxAlign::Center : TLxAlign::Left,
          .Storage = TLxStorage::Shown,
          .CellAlign = TLxAlign::Center};
}

// Sorted gives the order the column starts with, Sort the orders it may take; passing false with a
// sort mode leaves it sortable but unsorted at first.
TLxColLiColumn LegacyNameColumn(const char *Header, const char *Sample, bool Sorted,
                                TLxSortMode Sort) {
  return {.WidthKind = TLxWidthKind::WeightOverCaption,
          .Width = 10,
          .Caption = Sample,
          .SortMode = Sort,
          .ImageAsc = ImageAsc,
          .ImageDesc = ImageDesc,
          .SortOrder = Sorted ? TLxSortOrder::Ascending : TLxSortOrder::None,
          .HeaderText = Header,
          .HeaderAlign = TLxAlign::Center,
          .Storage = TLxStorage::Shown};
}

std::string TLegacyView::Cell(int Col, int Row) {
  std::string text;
  CellGet(Col, Row, "", text);
  return text;
}

// The marks are compared byte for byte, so the cell must hold the capital letter in the same
// encoding as these literals. An empty or other text gives the normal picture.
int TLegacyView::LockImage(int Row) {
  const std::string lock = Cell(0, Row);
  return lock == "И" ? ImageEdit : lock == "З" ? ImageBusy : ImageNormal;
}

// CardChoose is virtual, so a double click runs the register's own way of choosing, after the base
// class has handled the click.
void TLegacyView::ListBoxDblClick() {
  TLxBVisIt::ListBoxDblClick();
  CardChoose();
}

// ChooseMode can only narrow the base class's answer: a kind refused there stays refused in a list
// opened for choosing.
bool TLegacyView::ChooseAllowed(int32_t Kind) {
  return TLxBVisIt::ChooseAllowed(Kind) && ChooseMode;
}

// Whatever ItemChoose leaves in the two variables is remembered; if it sets neither, that is kind
// -1 with an empty code. CardDone is not called, since choosing changes no card.
void TLegacyView::CardChoose() {
  int32_t kind = -1;
  std::string code;
  ItemChoose(kind, code);
  FormItemSet(kind, code);
}

// The new card is of kind 0. CardDone follows whatever the outcome, so a register's number scan
// also runs after a cancelled add.
void TLegacyView::CardAdd() {
  std::string code;
  int32_t error = 0;
  ItemAddForm(0, code, error);
  // A cancelled add forgets the remembered card too: the next reload selects none.
  FormItemSet(0, code);
  CardDone();
}

// Editing, deleting and unlocking share one path: ItemRemembered gets the operation as a member
// pointer and applies it to the remembered card, then CardDone runs.
void TLegacyView::CardEdit() {
  LogWrite(10, "CardEdit...");
  ItemRemembered(&TLxBVisIt::ItemEdit);
  LogWrite(10, "CardEdit Done");
  CardDone();
}

void TLegacyView::CardDelete() {
  ItemRemembered(&TLxBVisIt::ItemDelete);
  CardDone();
}

void TLegacyView::CardUnlock() {
  ItemRemembered(&TLxBVisIt::ItemUnlock);
  CardDone();
}

// The columns are replaced inside one update pair, so the list is not redrawn for each column.
// Keep any new step that touches them before UpdateEnd.
void TLegacyView::ColumnsApply(const std::vector<TLxColLiColumn> &Table) {
  TextShow("Ожидайте...");
  UpdateBegin();
  ColumnsSet(std::span<const TLxColLiColumn>(Table));
  UpdateEnd();
}

TLegacyListWindow::TLegacyListWindow(QWidget *Owner) : TLxListWindow(Owner) {
  // The ampersands give four different access letters (в, п, д, б); a new button needs one that is
  // still free. The buttons must exist before CardCommandsMake ties them to commands.
  BitBtnAdd = EditButtonAdd("BitBtnAdd", "Доба&вить", 4);
  BitBtnEdit = EditButtonAdd("BitBtnEdit", "Ис&править", 32);
  BitBtnDel = EditButtonAdd("BitBtnDel", "У&далить", 60);
  BitBtnUnlock = EditButtonAdd("BitBtnUnlock", "Раз&блокировать", 88);
  BitBtnCancel->setText(CpToQt("Выход"));
  // Opens at the screen's size, never first at its design size.
  setWindowState(windowState() | Qt::WindowMaximized);
}

void TLegacyListWindow::CardCommandsMake(const std::string &MenuSuffix, const std::string &Ok,
                                         std::function<void()> Add, std::function<void()> Edit,
                                         std::function<void()> Del, std::function<void()> Unlock,
                                         bool PopupSeparator, bool ToolSeparator,
                                         bool FileSeparator) {
  // Command and Run are references, so even through the const rows the loop fills the window's own
  // commands and moves the callables out of the parameters. Add, Edit, Del and Unlock must not be
  // used after the loop.
  const struct {
    TLxListCommand &Command;
    const char *Name, *Verb;
    QPushButton *Button;
    std::function<void()> &Run;
  } commands[] = {
      {CmdAdd, "MenuEditAdd", "Добавить", BitBtnAdd, Add},
      {CmdEdit, "MenuEditEdit", "Исправить", BitBtnEdit, Edit},
      {CmdDel, "MenuEditDel", "Удалить", BitBtnDel, Del},
      {CmdUnlock, "MenuEditUnlock", "Разблокировать", BitBtnUnlock, Unlock},
  };
  // The tool buttons keep their captions; the card file's words reach them as hints only.
  for (const auto &c : commands) {
    // CommandMake goes first because the following lines use the command's actions. MenuSuffix
    // must bring its own leading blank: " пачку" gives "Добавить пачку", while the popup shows the
    // bare verb.
    CommandMake(c.Command, c.Name, c.Verb + MenuSuffix, c.Button, std::move(c.Run));
    c.Command.Popup->setText(CpToQt(c.Verb));
    c.Command.Tool->setIconText(CpToQt(c.Verb + MenuSuffix));
  }
  BitBtnOK->setText(CpToQt(Ok));
  for (QAction *a : {CmdOK.Menu, CmdOK.Popup, CmdOK.Tool})
    a->setText(CpToQt(Ok));
  // In Qt an icon text once set no longer follows setText, so the tool action gets both.
  CmdOK.Tool->setIconText(CpToQt(Ok));
  for (QAction *a : {CmdCancel.Menu, CmdCancel.Popup, CmdCancel.Tool})
    a->setText(CpToQt("Выход"));
  CmdCancel.Tool->setIconText(CpToQt("Выход"));
  CmdAdd.Menu->setShortcut(QKeySequence(Qt::Key_Insert));
  CmdEdit.Keys = {QKeySequence(Qt::Key_Space)};
  CmdDel.Keys = {QKeySequence(Qt::Key_Delete)};
  // Items appear in the order they are added: the file menu has OK before exit, the popup and the
  // tool bar exit before OK. Each separator flag affects one of the three only.
  MenuFile->addAction(CmdOK.Menu);
  if (FileSeparator)
    MenuFile->addSeparator();
  MenuFile->addAction(CmdCancel.Menu);
  ActionsAdd(MenuEdit, {CmdAdd.Menu, CmdEdit.Menu, CmdDel.Menu, CmdUnlock.Menu});
  ActionsAdd(PopupMenu, {CmdCancel.Popup, CmdOK.Popup});
  if (PopupSeparator)
    PopupMenu->addSeparator();
  ActionsAdd(PopupMenu, {CmdAdd.Popup, CmdEdit.Popup, CmdDel.Popup, CmdUnlock.Popup});
  ActionsAdd(ToolBar, {CmdCancel.Tool, CmdOK.Tool});
  if (ToolSeparator)
    ToolBar->addSeparator();
  ActionsAdd(ToolBar, {CmdAdd.Tool, CmdEdit.Tool, CmdDel.Tool, CmdUnlock.Tool});
}

// Sets the five commands from the window's state, the selected row and the view's permissions.
// OkVerb is joined directly to the noun and so must end with a blank, as "Добавить " does. The
// noun is taken for kind 0 whatever kind the row has, and is empty while no job is attached.
void TLegacyListWindow::CardCommandsRefresh(int32_t Kind, bool FromList, const std::string &OkVerb,
                                            int OkForm) {
  TLxListWindow::ButtonsRefresh(Kind, FromList);
  TLxBUseIt *use = ListView && ListView->Job ? ListView->Job->Use : nullptr;
  const auto word = [use](int Form) { return use ? use->WordFormGet(0, Form) : std::string(); };
  // A disabled window turns everything off. With the window enabled but no row (KindNone), adding
  // can still be allowed, while the other four commands are off without the view being asked.
  const bool enabled = isEnabled(), row = enabled && Kind != KindNone;
  CommandSet(CmdAdd, enabled && ListView->AddAllowed(0), "Добавить " + word(3), false, FromList);
  CommandSet(CmdEdit, row && ListView->EditAllowed(Kind), "Исправить " + word(3), true, FromList);
  CommandSet(CmdDel, row && ListView->DeleteAllowed(Kind), "Удалить " + word(3), true, FromList);
  CommandSet(CmdUnlock, row && ListView->UnlockAllowed(Kind), "Разрешить доступ к " + word(2), true,
             FromList);
  CommandSet(CmdOK, row && ListView->ChooseAllowed(Kind), OkVerb + word(OkForm), true, FromList);
}

void TLegacyListWindow::showEvent(QShowEvent *event) {
  TLxListWindow::showEvent(event);
  // Repeated on each show, so a window that was reduced and hidden comes back maximized.
  setWindowState(windowState() | Qt::WindowMaximized);
  ListView->ListBox->setFocus();
  ListView->SelectionUpdate();
  // Started last, once the focus and the selection are set; done stops it again.
  ListView->TimerEnable();
}

void TLegacyListWindow::done(int Result) {
  // Stopped before the base class closes the window, so that no tick of the view's timer works on
  // a list being closed.
  ListView->TimerDisable();
  TLxListWindow::done(Result);
}

namespace {
// The two arrays are read by the same index together with CheckBoxPeriod; a change of order or
// length must be made in all of them and in the loops up to 4.
constexpr int32_t PeriodMonths[] = {3, 6, 9, 12};
constexpr const char *PeriodCaptions[] = {"1 квартал", "1 полугодие", "9 месяцев", "год"};
} // namespace

void TLegacyListWindow::PeriodGroupMake() {
  GroupBoxPeriod = new QGroupBox(PanelMain);
  GroupBoxPeriod->setObjectName(QStringLiteral("GroupBoxPeriod"));
  // A disabled group disables its children too, so the boxes stay grey until
  // PeriodGroupReadOnlySet or the window enables the group.
  GroupBoxPeriod->setEnabled(false);
  auto *period = new QHBoxLayout(GroupBoxPeriod);
  for (int i = 0; i < 4; ++i) {
    CheckBoxPeriod[size_t(i)] = new QCheckBox(CpToQt(PeriodCaptions[i]), GroupBoxPeriod);
    // The name is formed from the month, not the index: CheckBox3, CheckBox6, CheckBox9 and
    // CheckBox12.
    CheckBoxPeriod[size_t(i)]->setObjectName(CpToQt("CheckBox" + StrOfInt(PeriodMonths[i])));
    period->addWidget(CheckBoxPeriod[size_t(i)]);
  }
  period->addWidget(new QLabel(CpToQt("Календарного года"), GroupBoxPeriod));
  EditYear = new QLineEdit(GroupBoxPeriod);
  EditYear->setObjectName(QStringLiteral("EditYear"));
  period->addWidget(EditYear);
  ListLayout->addWidget(GroupBoxPeriod);
}

// Shows the period in normal colours yet keeps the user from changing it. The group is enabled,
// but the boxes let the mouse through and take no focus, so neither a click nor the space key
// toggles them; PeriodGroupShow can still set them.
void TLegacyListWindow::PeriodGroupReadOnlySet() {
  GroupBoxPeriod->setEnabled(true);
  for (QCheckBox *box : CheckBoxPeriod) {
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFocusPolicy(Qt::NoFocus);
  }
  EditYear->setReadOnly(true);
  EditYear->setFocusPolicy(Qt::NoFocus);
}

void TLegacyListWindow::PeriodGroupShow(const std::string &Type, const std::string &Period,
                                        const std::string &Year, bool BlankFirst) {
  // Trimming comes before the capital: with an empty Type the text would otherwise begin with a
  // blank, and "сведения за период" would stay in small letters. The closing blank is always
  // added, the opening one only with BlankFirst.
  GroupBoxPeriod->setTitle(CpToQt(std::string(BlankFirst ? " " : "") +
                                  StrFirstUpper(StrTrim(Type + " сведения за период")) + " "));
  // At most one box is ticked, as the months differ: "6" ticks "1 полугодие" and clears the rest,
  // and a number outside the table, such as 0, clears all four.
  for (int i = 0; i < 4; ++i)
    CheckBoxPeriod[size_t(i)]->setChecked(IntOfStr(Period) == PeriodMonths[i]);
  TextSet(EditYear, Year);
}

// Closes the window from the event loop, within about 100 ms of CloseRequested being set, and not
// from inside the code that sets it. A request made while the window is hidden waits until it is
// visible. Call it once per window, as each call creates another timer.
void TLegacyListWindow::CloseTimerStart() {
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, [this] {
    if (CloseRequested && isVisible())
      done(mrCancel);
  });
  Timer1->start();
}

// When the base check fails, false is returned with the list untouched and no update begun.
bool TLegacyListWindow::PackListLoad(TLxBUse &Use, const std::string &PackNumber) {
  if (!Use.BaseControl(true, true, true))
    return false;
  LogWrite(1, "Подготовка БД \"" + Use.FileName() + "\" к работе выполнена");
  LogWrite(1, "Стартовое чтение картотеки...");
  ListView->UpdateBegin();
  // The file was checked and its system records rewritten just above.
  ListView->ListLoad(false, false, false, false);
  // The remembered card is looked up only after the load, because its row number depends on the
  // list just read.
  ListView->RowSelect(ListView->ItemCode.EntryFind(Kind, Code));
  ListView->UpdateEnd();
  LogWrite(1, "Стартовое чтение картотеки завершено");
  LogWrite(0, "Работа с пачкой \"" + PackNumber + "\"...");
  return true;
}

// The buttons are refreshed after Work, using the list's tag as Work left it, since the command
// may have changed the selected row.
void TLegacyListWindow::CommandRun(const std::function<void()> &Work) {
  ListView->CommandRun(Work);
  ButtonsUpdate(ListView->ListTag);
}

void TLegacyListWindow::PersonFileCopy(const std::string &From, const std::string &Filter,
                                       const std::string &DefaultExt) {
  PackFileCopyAs(this, From, {"Файл нельзя скопировать сам в себя!", "Копирование файла"}, Filter,
                 DefaultExt);
}

// The pack numbers are scanned only after a successful load; if the base check fails, both the
// list and the counters keep their former state.
bool TLegacyRegisterWindow::ListReload() {
  if (!RegisterUse().BaseControl(true, true, true))
    return false;
  TLegacyView &view = RegisterView();
  view.UpdateBegin();
  view.ListLoad(false, true, true, true);
  view.RowSelect(view.ItemCode.EntryFind(Kind, Code));
  view.UpdateEnd();
  PackNumbersScan();
  return true;
}

void TLegacyRegisterWindow::PacksRefresh() {
  // The whole pass is a single command, so the window's buttons are refreshed once at its end and
  // not after each pack.
  CommandRun([this] {
    TLegacyView &view = RegisterView();
    // By code: each pack's totals reload the list, which may order it anew.
    for (const std::string &code : view.CodesShown())
      PackOpenSilent(view.ItemCode.EntryFind(0, code));
  });
}

// The scan runs for every result, cancelling included, so the counters match the register when the
// window is left.
void TLegacyRegisterWindow::done(int Result) {
  TLegacyListWindow::done(Result);
  PackNumbersScan();
}

void TLegacyRegisterWindow::ServiceMenuMake() {
  MenuServ = MainMenu->addMenu(CpToQt("Сервис"));
  MenuServSpec = MenuServ->addAction(CpToQt("Разрешить спец. режим"));
  MenuServSpec->setObjectName(QStringLiteral("MenuServSpec"));
  MenuServSpec->setCheckable(true);
  MenuServUpdate = MenuServ->addAction(CpToQt("Обновить информацию по пачкам"));
  MenuServUpdate->setObjectName(QStringLiteral("MenuServUpdate"));
  // The toggled signal also fires when code changes the check mark, so SpecModeSet follows it
  // either way. The selection is updated afterwards, so that whatever depends on it is worked out
  // under the new mode.
  connect(MenuServSpec, &QAction::toggled, this, [this](bool On) {
    SpecModeSet(On);
    RegisterView().SelectionUpdate();
  });
  connect(MenuServUpdate, &QAction::triggered, this, [this] { PacksRefresh(); });
}

} // namespace pfrlegacy
