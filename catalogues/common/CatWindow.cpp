/*
 * Forms the common catalogue window: a list of cards and groups over one store, a group chooser in
 * the toolbar, and commands to add, edit, delete, unlock and choose. TCatView runs a command on
 * its item and leaves the resulting kind and code for the window, where ListPrepare and RefChoose
 * read them. The chooser holds the path: its path callback sets the view's CurrentGroup, and its
 * level callback reloads the list. CatViewSet and StoreSet must come before showing, as the
 * commands use the view unchecked and ListPrepare refuses to go on without a store.
 */
#include "catalogues/common/CatWindow.h"

#include "catalogues/common/CardRef.h"
#include "catalogues/common/CatPictures.h"
#include "catalogues/common/Groups.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxCardTold.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <iterator>

namespace {

// The pictures of the list, numbered as its cells and sort marks name them.
const TCatPicture ListPictures[] = {
    TCatPicture::SortAsc,  TCatPicture::SortDesc, TCatPicture::Card,      TCatPicture::CardEdit,
    TCatPicture::CardBusy, TCatPicture::Group,    TCatPicture::GroupEdit, TCatPicture::GroupBusy,
};

// The field that files a record in a group: its value is the group's code. A record may hold
// several of them and is then listed in several groups.
const std::string KeyMember = "П";

} // namespace

// ---- TCatView ---------------------------------------------------------------------------------

const std::string TCatView::LetterCard = "К", TCatView::LetterGroup = "Г";

// The enum values serve as image numbers, so the first members of TCatPicture and the entries of
// ListPictures must keep the same order: CardEdit is 3 in both. Inserting a picture before
// GroupBusy in one of them would shift the icons.
TLxColLiColumn TCatView::Sortable(TLxColLiColumn Column) {
  Column.SortMode = TLxSortMode::AscendingOrOff;
  Column.ImageAsc = int(TCatPicture::SortAsc);
  Column.ImageDesc = int(TCatPicture::SortDesc);
  Column.HeaderAlign = TLxAlign::Center;
  return Column;
}

TLxColLiColumn TCatView::KindColumn() {
  return {.WidthKind = TLxWidthKind::Chars,
          .Width = 16,
          .SortMode = TLxSortMode::Ascending,
          .SortOrder = TLxSortOrder::Ascending,
          .TotalMode = TLxTotalMode::Rows,
          .Storage = TLxStorage::Hooked,
          .CellImage = int(TCatPicture::Card)};
}

TLxColLiColumn TCatView::NameColumn() {
  return Sortable({.WidthKind = TLxWidthKind::WeightOverCaption,
                   .Width = 80,
                   .Caption = StrOfChar('Ш', 25),
                   .SortOrder = TLxSortOrder::Ascending,
                   .HeaderText = "Наименование",
                   .Storage = TLxStorage::Shown});
}

TCatView::TCatView(QWidget *Panel) : TLxBVisIt(Panel) {
  HeaderDown->hide();
  HeaderDown->setEnabled(false);
}

// An edit lock wins over a busy mark when a record carries both. The blank for a free record is
// the same default that CellImageGet uses for the lock column.
std::string TCatView::LockLetter(TLxBase &Record) {
  return !Record.FieldGet(LxCardEditLock, "").empty() ? LxCardEditLock
         : !Record.FieldGet(LxCardBusy, "").empty()   ? LxCardBusy
                                                      : " ";
}

// With Unfiled set, a record that has no group field at all is listed too, whatever the current
// group is.
bool TCatView::InCurrentGroup(TLxBase &Record, bool Unfiled) const {
  bool listed = Unfiled && Record.FieldCount(KeyMember) == 0;
  for (const TLxBInfoList &item : Record.Items())
    listed = listed || (item.Name == KeyMember && item.Value == CurrentGroup);
  return listed;
}

// Picks the picture of column 0 from the kind letter in column 0 and the lock letter in column 1.
// A free card keeps the image the base class gave, so the base call must come first.
void TCatView::CellImageGet(int Col, int Row, int &Image) {
  TLxBVisIt::CellImageGet(Col, Row, Image);
  if (Col != 0)
    return;
  std::string kind, lock;
  CellGet(0, Row, "", kind);
  CellGet(1, Row, " ", lock);
  const bool busy = lock == LxCardBusy, edit = lock == LxCardEditLock;
  if (kind == LetterGroup)
    Image = int(busy ? TCatPicture::GroupBusy : edit ? TCatPicture::GroupEdit : TCatPicture::Group);
  else if (busy)
    Image = int(TCatPicture::CardBusy);
  else if (edit)
    Image = int(TCatPicture::CardEdit);
}

void TCatView::CellTextGet(int, int, std::string &Text, const std::string &) { Text.clear(); }

void TCatView::ListBoxDblClick() {
  TLxBVisIt::ListBoxDblClick();
  ChooseRun();
}

// A group can be chosen in any window, since choosing it means opening it; a card needs Choose,
// which ChooseShow sets. The base class may still refuse either.
bool TCatView::ChooseAllowed(int32_t Kind) {
  return TLxBVisIt::ChooseAllowed(Kind) && (Kind == KindGroup || Choose);
}

// Without a Form the result is dropped, so the view also works outside a window that wants one.
void TCatView::ItemLeave(int32_t Kind, const std::string &Code) {
  if (Form) {
    Form->Kind = Kind;
    Form->Code = Code;
  }
}

void TCatView::ChooseRun() {
  int32_t kind = KindNone;
  std::string code;
  // A refused choice clears both values, so the window is left with KindNone and not with
  // something ItemChoose filled in halfway.
  if (!ItemChoose(kind, code)) {
    kind = KindNone;
    code.clear();
  }
  ItemLeave(kind, code);
}

void TCatView::CardAddRun() {
  std::string code;
  int32_t error = 0;
  // When nothing was added, the kind and code left earlier stay as they were.
  if (ItemAddForm(KindCard, code, error))
    ItemLeave(KindCard, code);
}

void TCatView::GroupAddRun() {
  std::string code;
  int32_t error = 0;
  if (ItemAddForm(KindGroup, code, error))
    ItemLeave(KindGroup, code);
}

void TCatView::EditRun() {
  int32_t kind = KindNone, error = 0;
  std::string code;
  if (ItemEdit(kind, code, error))
    ItemLeave(kind, code);
}

void TCatView::DeleteRun() {
  int32_t kind = KindNone, error = 0;
  std::string code;
  // Deleting, like unlocking, leaves the window's kind and code untouched; the values filled in
  // here are not passed on.
  ItemDelete(kind, code, error);
}

void TCatView::UnlockRun() {
  int32_t kind = KindNone, error = 0;
  std::string code;
  ItemUnlock(kind, code, error);
}

// ---- TCatWindow -------------------------------------------------------------------------------

TCatWindow::TCatWindow(const TCatWindowRules &Rules, QWidget *Owner)
    : TLxListWindow(Owner), WindowRules(Rules) {
  // The buttons are made before the command table, which copies their pointers.
  BitBtnCardAdd = EditButtonAdd("BitBtnCardAdd", "Добавить", 4);
  BitBtnGrpAdd = EditButtonAdd("BitBtnGrpAdd", "Группа", 32);
  BitBtnItemEdit = EditButtonAdd("BitBtnItemEdit", "Исправить", 68);
  BitBtnItemDel = EditButtonAdd("BitBtnItemDel", "Удалить", 96);
  BitBtnItemUnlock = EditButtonAdd("BitBtnItemUnlock", "Разблокировать", 124);

  const struct {
    TLxListCommand &Command;
    const char *Name, *Caption;
    QPushButton *Button;
    void (TCatView::*Run)();
  } commands[] = {
      {CmdGrpUp, "MenuFileGrpUp", "На уровень вверх", nullptr, nullptr},
      {CmdCardAdd, "MenuEditCardAdd", "Добавить", BitBtnCardAdd, &TCatView::CardAddRun},
      {CmdGrpAdd, "MenuEditGrpAdd", "Добавить", BitBtnGrpAdd, &TCatView::GroupAddRun},
      {CmdItemEdit, "MenuEditItemEdit", "Исправить", BitBtnItemEdit, &TCatView::EditRun},
      {CmdItemDel, "MenuEditItemDel", "Удалить", BitBtnItemDel, &TCatView::DeleteRun},
      {CmdItemUnlock, "MenuEditItemUnlock", "Разблокировать", BitBtnItemUnlock,
       &TCatView::UnlockRun},
  };
  // The handlers read CatView and Chooser when they run, not now: the view arrives later through
  // CatViewSet and the chooser is made further down. Run is copied into the handler because the
  // table is gone after the constructor. An entry without Run is the command that goes up a level.
  for (const auto &c : commands)
    CommandMake(c.Command, c.Name, c.Caption, c.Button,
                c.Run ? std::function<void()>([this, Run = c.Run] { (CatView->*Run)(); })
                      : std::function<void()>([this] { Chooser->LevelUp(); }));
  CmdGrpUp.Keys = {QKeySequence(Qt::Key_Backspace)};
  CmdItemEdit.Keys = {QKeySequence(Qt::Key_Space)};
  CmdItemDel.Keys = {QKeySequence(Qt::Key_Delete)};
  CmdCardAdd.Menu->setShortcut(QKeySequence(Qt::Key_Insert));
  CmdGrpAdd.Menu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
  const struct {
    TLxListCommand &Command;
    TCatPicture Picture;
  } pictures[] = {
      {CmdCancel, TCatPicture::Cancel}, {CmdOK, TCatPicture::Ok},
      {CmdGrpUp, TCatPicture::LevelUp}, {CmdCardAdd, TCatPicture::Card},
      {CmdGrpAdd, TCatPicture::Group},  {CmdItemEdit, TCatPicture::CardEdit},
      {CmdItemDel, TCatPicture::Del},   {CmdItemUnlock, TCatPicture::Unlock},
  };
  for (const auto &p : pictures)
    CommandIconSet(p.Command, CatIconMake(p.Picture));

  ActionsAdd(MenuFile, {CmdOK.Menu, nullptr, CmdGrpUp.Menu, nullptr, CmdCancel.Menu});
  ActionsAdd(MenuEdit, {CmdCardAdd.Menu, CmdGrpAdd.Menu, nullptr, CmdItemEdit.Menu, CmdItemDel.Menu,
                        CmdItemUnlock.Menu});
  ActionsAdd(PopupMenu,
             {CmdCancel.Popup, CmdOK.Popup, CmdGrpUp.Popup, nullptr, CmdCardAdd.Popup,
              CmdGrpAdd.Popup, nullptr, CmdItemEdit.Popup, CmdItemDel.Popup, CmdItemUnlock.Popup});
  ActionsAdd(ToolBar, {CmdCancel.Tool, CmdOK.Tool, nullptr});
  // Its tip is its caption, as every command's is; the status line tells it too.
  CmdCancel.Tool->setStatusTip(CmdCancel.Tool->toolTip());
  PanelItemGroup = new QFrame(ToolBar);
  PanelItemGroup->setObjectName(QStringLiteral("PanelItemGroup"));
  PanelItemGroup->setFixedHeight(24);
  ToolBar->addWidget(PanelItemGroup);
  ToolBarFill = PanelItemGroup;
  ActionsAdd(ToolBar, {nullptr, CmdGrpUp.Tool, nullptr, CmdCardAdd.Tool, CmdGrpAdd.Tool, nullptr,
                       CmdItemEdit.Tool, CmdItemDel.Tool, CmdItemUnlock.Tool});

  Chooser = new TGrpComboBox(PanelItemGroup);
  Chooser->Images.Head.Next = Chooser->Images.ImageAdd(0, CatPictureMake(TCatPicture::Group), true,
                                                       CatTransparentColor, nullptr);
  // The two callbacks have separate work: a path change just updates the current group, while a
  // level change also reloads the list.
  Chooser->OnLevelChange = [this](TGrpComboBox *) { LevelChanged(); };
  Chooser->OnPathChange = [this](TGrpComboBox *) { CurrentGroupSet(); };
}

// The chooser goes first, while the toolbar panel it was built on still exists; the base class
// destructor runs after this body.
TCatWindow::~TCatWindow() { delete Chooser; }

void TCatWindow::StoreSet(TLxBUseIt *Use) {
  Store = Use;
  Chooser->Store = Use;
}

void TCatWindow::CatViewSet(TCatView *View) {
  CatView = View;
  TLxImageList::ImageEntry *chain = nullptr;
  // ImageAdd takes the entry that follows the new one, so the chain is built from the last picture
  // back to the first and ends up in the order 0 to 7.
  for (int i = int(std::size(ListPictures)) - 1; i >= 0; --i)
    chain =
        View->Images.ImageAdd(i, CatPictureMake(ListPictures[i]), true, CatTransparentColor, chain);
  View->Images.Head.Next = chain;
  if (WindowRules.SearchNamed)
    ListViewSet(View, 2, "Быстрый поиск", "Поиск по наименованию",
                "Наименование, которое требуется найти");
  else
    ListViewSet(View, 2, "", "Быстрый поиск", "");
}

// Sets state and wording of the commands for the selected kind. Item commands need an enabled
// window, a selection and the view's permission; the add commands do without a selection. The
// wording comes from the store's word forms, which are empty while there is no store.
void TCatWindow::ButtonsRefresh(int32_t Kind, bool FromList) {
  TLxListWindow::ButtonsRefresh(Kind, FromList);
  const bool enabled = isEnabled();
  const bool selected = Kind != KindNone;
  const bool group = Kind == KindGroup;
  // The texts name a card while nothing is selected.
  const int32_t k = selected ? Kind : KindCard;
  auto word = [&](int32_t K, int32_t Form) { return Store ? Store->WordFormGetCall(K, Form) : ""; };
  Chooser->ComboBox->setEnabled(enabled);
  CommandSet(CmdGrpUp, enabled && Chooser->Level() > 0, "В вышестоящую группу", true, FromList);
  CommandShow(CmdCardAdd, enabled && CatView->AddAllowed(KindCard), "Добавить " + word(KindCard, 3),
              WindowRules.AddItemsHide, FromList);
  CommandSet(CmdGrpAdd, enabled && CatView->AddAllowed(KindGroup), "Добавить " + word(KindGroup, 3),
             WindowRules.AddItemsHide, FromList);
  // Adding a group goes through CommandSet and not CommandShow, so its button keeps this single
  // word even when the window's rules let buttons take the full texts.
  BitBtnGrpAdd->setText(CpToQt(StrFirstUpper(word(KindGroup, 0))));
  CommandShow(CmdItemEdit, enabled && selected && CatView->EditAllowed(Kind),
              "Исправить " + word(k, 3), true, FromList);
  CommandShow(CmdItemDel, enabled && selected && CatView->DeleteAllowed(Kind),
              "Удалить " + word(k, 3), true, FromList);
  CommandShow(CmdItemUnlock, enabled && selected && CatView->UnlockAllowed(Kind),
              "Разрешить доступ к " + word(k, 2), true, FromList);
  const std::string verb = group ? "Открыть" : "Выбрать";
  CommandShow(CmdOK, enabled && selected && CatView->ChooseAllowed(Kind), verb + " " + word(k, 3),
              true, FromList);
  // With ButtonsTakeTexts the CommandShow call above has already put the verb and the noun on the
  // button, and the bare verb would overwrite them.
  if (!WindowRules.ButtonsTakeTexts)
    BitBtnOK->setText(CpToQt(verb));
  // The item commands show the picture of the kind they act on.
  const struct {
    TLxListCommand &Command;
    TCatPicture Card, Group;
  } pictures[] = {
      {CmdItemEdit, TCatPicture::CardEdit, TCatPicture::GroupEdit},
      {CmdItemDel, TCatPicture::Del, TCatPicture::GroupDel},
      {CmdItemUnlock, TCatPicture::Unlock, TCatPicture::GroupUnlock},
  };
  for (const auto &p : pictures)
    CommandIconSet(p.Command, CatIconMake(group ? p.Group : p.Card));
}

// Does what CommandSet does and, where the rules ask for it, also writes the full text on the
// command's button. Commands without a button stop after the first step.
void TCatWindow::CommandShow(TLxListCommand &Command, bool On, const std::string &Text, bool Hide,
                             bool FromList) {
  CommandSet(Command, On, Text, Hide, FromList);
  if (!WindowRules.ButtonsTakeTexts || !Command.Button)
    return;
  Command.Button->setText(CpToQt(Text));
  // Buttons of the edit panel are laid out again together, as a longer text affects its
  // neighbours. Others get a width of their own, at least 120: a hint of 90 gives 120, a hint of
  // 150 gives 150.
  if (Command.Button->parentWidget() == PanelEdit)
    EditPanelFit();
  else
    Command.Button->setFixedWidth(std::max(120, Command.Button->sizeHint().width()));
}

void TCatWindow::OKRun() { CatView->ChooseRun(); }

void TCatWindow::ItemChosenHandle(int Row, int32_t Kind, const std::string &Code) {
  // Choosing a card goes on to the base class, while a group is entered through the chooser, which
  // needs its code and the name from column 2.
  if (Kind != KindGroup) {
    TLxListWindow::ItemChosenHandle(Row, Kind, Code);
    return;
  }
  std::string name;
  CatView->CellGet(2, Row, "", name);
  Chooser->GroupEnter(0, Code, name);
}

bool TCatWindow::ListPrepare() {
  // A card file that cannot be made or used shows no window, in the older catalogues too: an
  // empty list over it would only offer adds that fail on the same file.
  if (!Store || !Store->BaseControl(WindowRules.StoreCheckFull, WindowRules.StoreCheckFull,
                                    WindowRules.StoreCheckFull))
    return false;
  // A catalogue cut short or overwritten is told, not listed short.
  if (!RecordsReadTold(Store->FileName(), true))
    return false;
  // The order matters: the list is loaded for the current group, which follows the chooser's path,
  // and a row can be found by kind and code just when the list is loaded.
  CatView->IndxCheck();
  Chooser->PathRebuild();
  CatView->ListLoad(true, false, false, false);
  CatView->RowSelect(CatView->ItemCode.EntryFind(Kind, Code));
  return true;
}

void TCatWindow::CurrentGroupSet() { CatView->CurrentGroup = StrLastItem(Chooser->Path); }

// Reloads the list after a move between groups. The old group and the selected item are read
// first, because PathCut can change the group and the reload replaces the rows.
void TCatWindow::LevelChanged() {
  const std::string before = CatView->CurrentGroup;
  std::string code;
  const int32_t kind = SelectedKind(code);
  std::string left;
  Chooser->PathCut(left);
  if (Store)
    Store->StampSeen.Clear();
  CatView->UpdateBegin();
  CatView->ListLoad(false, false, false, false);
  // After a change of group the row of the group code that PathCut returned is selected, so that
  // going up shows where the user came from. In an unchanged group the same item is selected
  // again.
  if (CatView->CurrentGroup != before)
    CatView->RowSelect(CatView->ItemCode.EntryFind(KindGroup, left));
  else
    CatView->RowSelect(CatView->ItemCode.EntryFind(kind, code));
  CatView->UpdateEnd();
  CatView->SelectionUpdate();
}

bool TCatWindow::ChooseShow() {
  // Set before the window is shown, since ChooseAllowed refuses cards without it and the OK
  // command would stay disabled for them.
  CatView->Choose = true;
  return ListShow(true, true, true) == mrOK;
}

bool TCatWindow::RefChoose(const std::string &Caption, std::string &Ref) {
  setWindowTitle(CpToQt(
      Caption.empty() && Store ? StrFirstUpper(Store->WordFormGetCall(KindCard, 256)) : Caption));
  const std::string ref = Ref.empty() ? CardRefNone : Ref;
  std::string path = CardRefPath(ref);
  // A reference without levels opens on the root group, which every file has: on its empty
  // path the window would have no level and list nothing to choose.
  if (CardRefPathElements(path).empty())
    path = CardRefPath(CardRefNone);
  // Path, Kind and Code must be in place before the window is shown, because ListPrepare rebuilds
  // the chooser from the path and selects the row by the other two.
  Chooser->Path = path;
  Kind = KindCard;
  Code = CardRefCode(ref);
  if (!ChooseShow())
    return false;
  // The path is read again here, as the user may have moved to another group, and Code now holds
  // the item the view left.
  Ref = CardRefMake(Chooser->Path, Code);
  return true;
}

// The window's activation steps run each time it is active again (after a box, an editor or
// any window it opened), not only as it first shows: the list takes the focus and shows its
// selection again. The job gives the focus back to the control that started it, and Enter or
// Space would then run that button again instead of choosing or editing in the list. Deferred,
// so that it follows the job's own giving back; an open quick search keeps its edit, so that
// the user goes on typing in it. The refresh timer is started at the first show alone: started
// again here it would run under a step that stopped it for its duration (a job, the import)
// and reload the list while that step still changes the file.
void TCatWindow::changeEvent(QEvent *Event) {
  TLxListWindow::changeEvent(Event);
  if (Event->type() != QEvent::ActivationChange || !isActiveWindow())
    return;
  QTimer::singleShot(0, this, [this] {
    // The state is checked again because the call runs later, when the window may have been
    // hidden, disabled or covered by another. Having the window as its context, the timer drops
    // the call if the window is destroyed first.
    if (!isActiveWindow() || !isVisible() || !isEnabled() || !CatView || CatView->SearchActive())
      return;
    CatView->ListBox->setFocus();
    CatView->SelectionUpdate();
  });
}
