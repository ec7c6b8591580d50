#include "catalogues/orgs/common/OrgsWindow.h"

#include "catalogues/orgs/common/CardRef.h"
#include "catalogues/orgs/common/CatPictures.h"
#include "catalogues/orgs/common/GroupEditor.h"
#include "catalogues/orgs/common/Groups.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiIcon.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace orgs {

namespace {

// The pictures of the list, numbered as its cells and sort marks name them.
const TCatPicture ListPictures[] = {
    TCatPicture::SortAsc,  TCatPicture::SortDesc, TCatPicture::Card,      TCatPicture::CardEdit,
    TCatPicture::CardBusy, TCatPicture::Group,    TCatPicture::GroupEdit, TCatPicture::GroupBusy,
};

// The pictures of menus and tool buttons: cancel, OK, card add, edit, delete, unlock, group
// add, edit, delete, unlock, level up.
const TCatPicture CommandPictures[] = {
    TCatPicture::Cancel, TCatPicture::Ok,     TCatPicture::Card,    TCatPicture::CardEdit,
    TCatPicture::Del,    TCatPicture::Unlock, TCatPicture::Group,   TCatPicture::GroupEdit,
    TCatPicture::Del,    TCatPicture::Unlock, TCatPicture::LevelUp,
};

QIcon CommandIcon(int Index) { return CatIconMake(CommandPictures[Index]); }

void ActionTextSet(QAction *Action, const std::string &Text) {
  Action->setText(CpToQt(Text));
  Action->setToolTip(CpToQt(Text));
  Action->setStatusTip(CpToQt(Text));
}

} // namespace

// ---- TMainView --------------------------------------------------------------------------------

TMainView::TMainView(QWidget *Panel, std::unique_ptr<TMainJobGrp> Job)
    : TLxBVisIt(Panel), MainJob(std::move(Job)) {
  HeaderDown->hide();
  HeaderDown->setEnabled(false);
  MainJob->VisIt = this;
  this->Job = MainJob.get();
}

void TMainView::ColumnsDefine() {
  TextShow("Ожидайте...");
  ColumnsSet({
      {.WidthKind = TLxWidthKind::Chars,
       .Width = 16,
       .SortMode = TLxSortMode::Ascending,
       .SortOrder = TLxSortOrder::Ascending,
       .TotalMode = TLxTotalMode::Rows,
       .Storage = TLxStorage::Hooked,
       .CellImage = 2},
      {.Storage = TLxStorage::Shown},
      {.WidthKind = TLxWidthKind::WeightOverCaption,
       .Width = 80,
       .Caption = StrOfChar('Ш', 25),
       .SortMode = TLxSortMode::AscendingOrOff,
       .ImageAsc = 0,
       .ImageDesc = 1,
       .SortOrder = TLxSortOrder::Ascending,
       .HeaderText = "Наименование",
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Shown},
      {.WidthKind = TLxWidthKind::WeightOverCaption,
       .Width = 20,
       .Caption = "0000000000 / 000000000",
       .SortMode = TLxSortMode::AscendingOrOff,
       .ImageAsc = 0,
       .ImageDesc = 1,
       .HeaderText = "ИНН",
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Shown},
      {.Width = 10},
  });
}

void TMainView::RecordLoad(TLxBase &Record) {
  bool member = ShowAll;
  for (const TLxBInfoList &item : Record.Items())
    member = member || (item.Name == "П" && item.Value == CurrentGroup);
  if (!member || !Job || !Job->Use)
    return;
  const std::string cardKey = Job->Use->CodeKeyGetCall(0), groupKey = Job->Use->CodeKeyGetCall(1);
  int32_t kind;
  if (Record.FieldCount(cardKey) > 0)
    kind = 0;
  else if (Record.FieldCount(groupKey) > 0)
    kind = 1;
  else
    return;
  const std::string lock = !Record.FieldGet("И", "").empty()   ? "И"
                           : !Record.FieldGet("З", "").empty() ? "З"
                                                               : " ";
  std::string inn = Record.FieldGet("ИНН", "");
  const std::string kpp = Record.FieldGet("КПП", "");
  if (!kpp.empty())
    inn += " / " + kpp;
  ItemCode.EntryAdd(kind, Record.FieldGet(kind == 0 ? cardKey : groupKey, ""));
  CellAdd(0, kind == 0 ? "К" : "Г");
  CellAdd(1, lock);
  CellAdd(2, Record.FieldGet("Н", ""));
  CellAdd(3, inn);
  RowAdd();
}

void TMainView::CellImageGet(int Col, int Row, int &Image) {
  TLxBVisIt::CellImageGet(Col, Row, Image);
  if (Col != 0)
    return;
  int32_t kind;
  std::string code, lock;
  ItemCode.EntryGet(Row, kind, code);
  CellGet(1, Row, " ", lock);
  if (kind == 1)
    Image = lock == "З" ? 7 : lock == "И" ? 6 : 5;
  else if (lock == "З")
    Image = 4;
  else if (lock == "И")
    Image = 3;
}

void TMainView::CellTextGet(int, int, std::string &Text, const std::string &) { Text.clear(); }

void TMainView::ListBoxDblClick() {
  TLxBVisIt::ListBoxDblClick();
  ChooseRun();
}

bool TMainView::ChooseAllowed(int32_t Kind) {
  return TLxBVisIt::ChooseAllowed(Kind) && (Kind == 1 || Choose);
}

void TMainView::EditFormCreate(int32_t Kind, TLxForm *&EditForm) {
  MainJob->CurrentGroup = CurrentGroup;
  if (Kind == 1) {
    auto *group = new TFormMainGrp;
    group->Clone = Form ? Form->Clone : -1;
    group->StoreSet(MainJob->Use);
    EditForm = group;
  } else {
    EditForm = CardFormMake ? CardFormMake() : nullptr;
    if (!EditForm)
      return;
  }
  EditForm->setWindowIcon(Form ? Form->windowIcon() : QIcon());
}

void TMainView::EditFormFree(int32_t, TLxForm *&EditForm) {
  delete EditForm;
  EditForm = nullptr;
}

namespace {

void ItemLeave(TLxForm *Form, int32_t Kind, const std::string &Code) {
  if (Form) {
    Form->Kind = Kind;
    Form->Code = Code;
  }
}

} // namespace

void TMainView::ChooseRun() {
  int32_t kind = -1;
  std::string code;
  if (!ItemChoose(kind, code)) {
    kind = -1;
    code.clear();
  }
  ItemLeave(Form, kind, code);
  if (kind == 1 && Job && Job->Use) {
    Job->Use->StampSeen.Clear();
    ChangesCheck();
  }
}

void TMainView::CardAddRun() {
  std::string code;
  int32_t error = 0;
  ItemAddForm(0, code, error);
  ItemLeave(Form, 0, code);
}

void TMainView::GroupAddRun() {
  std::string code;
  int32_t error = 0;
  ItemAddForm(1, code, error);
  ItemLeave(Form, 1, code);
}

void TMainView::EditRun() {
  int32_t kind = -1, error = 0;
  std::string code;
  ItemEdit(kind, code, error);
  ItemLeave(Form, kind, code);
}

void TMainView::DeleteRun() {
  int32_t kind = -1, error = 0;
  std::string code;
  ItemDelete(kind, code, error);
  ItemLeave(Form, kind, code);
}

void TMainView::UnlockRun() {
  int32_t kind = -1, error = 0;
  std::string code;
  ItemUnlock(kind, code, error);
  ItemLeave(Form, kind, code);
}

// ---- TFormMain --------------------------------------------------------------------------------

TFormMain::TFormMain(std::unique_ptr<TMainJobGrp> Job, QWidget *Owner) : TLxFormMain(Owner) {
  setObjectName(QStringLiteral("FormMain"));
  resize(600, 400);
  setMinimumSize(600, 400);

  auto action = [this](QObject *Parent, const char *Name, const std::string &Caption, int Image) {
    auto *a = new QAction(CpToQt(Caption), Parent);
    a->setObjectName(QString::fromLatin1(Name));
    a->setIcon(CommandIcon(Image));
    addAction(a);
    return a;
  };
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName(QStringLiteral("MainMenu"));
  QMenu *file = MainMenu->addMenu(CpToQt("Файл"));
  MenuFileOK = action(file, "MenuFileOK", "Да", 1);
  MenuFileGrpUp = action(file, "MenuFileGrpUp", "На уровень вверх", 10);
  MenuFileCancel = action(file, "MenuFileCancel", "Отмена", 0);
  file->addAction(MenuFileOK);
  file->addSeparator();
  file->addAction(MenuFileGrpUp);
  file->addSeparator();
  file->addAction(MenuFileCancel);
  QMenu *edit = MainMenu->addMenu(CpToQt("Правка"));
  MenuEditCardAdd = action(edit, "MenuEditCardAdd", "Добавить", 2);
  MenuEditCardAdd->setShortcut(QKeySequence(Qt::Key_Insert));
  MenuEditGrpAdd = action(edit, "MenuEditGrpAdd", "Добавить", 6);
  MenuEditGrpAdd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
  MenuEditItemEdit = action(edit, "MenuEditItemEdit", "Исправить", 3);
  MenuEditItemDel = action(edit, "MenuEditItemDel", "Удалить", 4);
  MenuEditItemUnlock = action(edit, "MenuEditItemUnlock", "Разблокировать", 5);
  edit->addAction(MenuEditCardAdd);
  edit->addAction(MenuEditGrpAdd);
  edit->addSeparator();
  edit->addAction(MenuEditItemEdit);
  edit->addAction(MenuEditItemDel);
  edit->addAction(MenuEditItemUnlock);

  PopupMenu = new QMenu(this);
  PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
  PopupMenuCancel = action(PopupMenu, "PopupMenuCancel", "Отмена", 0);
  PopupMenuOK = action(PopupMenu, "PopupMenuOK", "Да", 1);
  PopupMenuGrpUp = action(PopupMenu, "PopupMenuGrpUp", "На уровень вверх", 10);
  PopupMenuCardAdd = action(PopupMenu, "PopupMenuCardAdd", "Добавить", 2);
  PopupMenuGrpAdd = action(PopupMenu, "PopupMenuGrpAdd", "Добавить", 6);
  PopupMenuItemEdit = action(PopupMenu, "PopupMenuItemEdit", "Исправить", 3);
  PopupMenuItemDel = action(PopupMenu, "PopupMenuItemDel", "Удалить", 4);
  PopupMenuItemUnlock = action(PopupMenu, "PopupMenuItemUnlock", "Разблокировать", 5);
  for (QAction *a : {PopupMenuCancel, PopupMenuOK, PopupMenuGrpUp})
    PopupMenu->addAction(a);
  PopupMenu->addSeparator();
  PopupMenu->addAction(PopupMenuCardAdd);
  PopupMenu->addAction(PopupMenuGrpAdd);
  PopupMenu->addSeparator();
  for (QAction *a : {PopupMenuItemEdit, PopupMenuItemDel, PopupMenuItemUnlock})
    PopupMenu->addAction(a);

  ToolBar = new QToolBar(this);
  ToolBar->setObjectName(QStringLiteral("ToolBar"));
  ToolBar->setMovable(false);
  ToolBar->setIconSize(QSize(16, 16));
  auto tool = [this](const char *Name, int Image, const std::string &Hint) {
    auto *b = new QToolButton(ToolBar);
    b->setObjectName(QString::fromLatin1(Name));
    b->setAutoRaise(true);
    b->setFixedSize(25, 24);
    b->setIcon(CommandIcon(Image));
    HintSet(b, Hint);
    ToolBar->addWidget(b);
    return b;
  };
  ToolButtonCancel = tool("ToolButtonCancel", 0, "Отказаться от выбора карточки");
  ToolButtonOK = tool("ToolButtonOK", 1, "Выбрать карточку");
  ToolBar->addSeparator();
  PanelItemGroup = new QFrame(ToolBar);
  PanelItemGroup->setObjectName(QStringLiteral("PanelItemGroup"));
  PanelItemGroup->setFixedHeight(24);
  ToolBar->addWidget(PanelItemGroup);
  ToolBar->addSeparator();
  ToolButtonGrpUp = tool("ToolButtonGrpUp", 10, "");
  ToolBar->addSeparator();
  ToolButtonCardAdd = tool("ToolButtonCardAdd", 2, "");
  ToolButtonGrpAdd = tool("ToolButtonGrpAdd", 6, "");
  ToolBar->addSeparator();
  ToolButtonItemEdit = tool("ToolButtonItemEdit", 3, "");
  ToolButtonItemDel = tool("ToolButtonItemDel", 4, "");
  ToolButtonItemUnlock = tool("ToolButtonItemUnlock", 5, "");
  new TLxEventHook(ToolBar, [this](QEvent *e) {
    if (e->type() == QEvent::Resize)
      ToolBarResize();
    return false;
  });

  auto button = [](QWidget *Parent, const char *Name, const std::string &Caption,
                   const std::string &Hint) {
    auto *b = new QPushButton(CpToQt(Caption), Parent);
    b->setObjectName(QString::fromLatin1(Name));
    b->setAutoDefault(false);
    b->setFixedSize(120, 25);
    if (!Hint.empty())
      HintSet(b, Hint);
    return b;
  };
  PanelEdit = new QFrame(this);
  PanelEdit->setObjectName(QStringLiteral("PanelEdit"));
  PanelEdit->setFixedWidth(128);
  BitBtnCardAdd = button(PanelEdit, "BitBtnCardAdd", "Добавить", "");
  BitBtnGrpAdd = button(PanelEdit, "BitBtnGrpAdd", "Группа", "");
  BitBtnItemEdit = button(PanelEdit, "BitBtnItemEdit", "Исправить", "");
  BitBtnItemDel = button(PanelEdit, "BitBtnItemDel", "Удалить", "");
  BitBtnItemUnlock = button(PanelEdit, "BitBtnItemUnlock", "Разблокировать", "");
  const int tops[] = {4, 32, 68, 96, 124};
  QPushButton *edits[] = {BitBtnCardAdd, BitBtnGrpAdd, BitBtnItemEdit, BitBtnItemDel,
                          BitBtnItemUnlock};
  for (int i = 0; i < 5; ++i)
    edits[i]->move(4, tops[i]);

  PanelMain = new QFrame(this);
  PanelMain->setObjectName(QStringLiteral("PanelMain"));
  PanelResult = new QFrame(this);
  PanelResult->setObjectName(QStringLiteral("PanelResult"));
  PanelResult->setFixedHeight(33);
  BitBtnOK = button(PanelResult, "BitBtnOK", "Да", "Выбрать карточку");
  BitBtnOK->setDefault(true);
  BitBtnCancel = button(PanelResult, "BitBtnCancel", "Отмена", "Отказаться от выбора карточки");
  auto *result = new QHBoxLayout(PanelResult);
  result->setContentsMargins(4, 4, 4, 4);
  result->addStretch(1);
  result->addWidget(BitBtnOK);
  result->addWidget(BitBtnCancel);

  auto *middle = new QHBoxLayout;
  middle->setContentsMargins(0, 0, 0, 0);
  middle->setSpacing(0);
  middle->addWidget(PanelMain, 1);
  middle->addWidget(PanelEdit);
  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  lay->setMenuBar(MainMenu);
  lay->addWidget(ToolBar);
  lay->addLayout(middle, 1);
  lay->addWidget(PanelResult);

  // The commands and what runs them.
  struct TWire {
    std::vector<QObject *> Senders;
    std::function<void()> Run;
  };
  const TWire wires[] = {
      {{MenuFileOK, PopupMenuOK, ToolButtonOK, BitBtnOK}, [this] { View->ChooseRun(); }},
      {{MenuFileCancel, PopupMenuCancel, ToolButtonCancel, BitBtnCancel},
       [this] { done(mrCancel); }},
      {{MenuFileGrpUp, PopupMenuGrpUp, ToolButtonGrpUp}, [this] { Chooser->LevelUp(); }},
      {{MenuEditCardAdd, PopupMenuCardAdd, ToolButtonCardAdd, BitBtnCardAdd},
       [this] { View->CardAddRun(); }},
      {{MenuEditGrpAdd, PopupMenuGrpAdd, ToolButtonGrpAdd, BitBtnGrpAdd},
       [this] { View->GroupAddRun(); }},
      {{MenuEditItemEdit, PopupMenuItemEdit, ToolButtonItemEdit, BitBtnItemEdit},
       [this] { View->EditRun(); }},
      {{MenuEditItemDel, PopupMenuItemDel, ToolButtonItemDel, BitBtnItemDel},
       [this] { View->DeleteRun(); }},
      {{MenuEditItemUnlock, PopupMenuItemUnlock, ToolButtonItemUnlock, BitBtnItemUnlock},
       [this] { View->UnlockRun(); }},
  };
  for (const TWire &w : wires)
    for (QObject *s : w.Senders) {
      if (auto *a = qobject_cast<QAction *>(s))
        connect(a, &QAction::triggered, this, w.Run);
      else if (auto *b = qobject_cast<QAbstractButton *>(s))
        connect(b, &QAbstractButton::clicked, this, w.Run);
    }

  View = new TMainView(PanelMain, std::move(Job));
  View->OnItemChange = [this](TLxBVisIt *, int, int32_t Kind, const std::string &) {
    ItemFocused(Kind);
  };
  View->OnItemEnter = View->OnItemChange;
  View->OnItemExit = [this](TLxBVisIt *, int, int32_t Kind, const std::string &) {
    ItemLeft(Kind);
  };
  View->OnItemChosen = [this](TLxBVisIt *, int Row, int32_t Kind, const std::string &Code) {
    ItemChosenHandle(Row, Code, Kind);
  };
  View->OnSearchEditEnter = [this](TLxColLi *) { SearchEditEnterHandle(); };
  View->OnSearchClosed = [this](TLxColLi *) { SearchClosedHandle(); };
  View->OnSearchKeyFilter = [this](TLxColLi *, char &Key) { SearchKeyFilterHandle(Key); };
  TLxImageList::ImageEntry *chain = nullptr;
  for (int i = int(std::size(ListPictures)) - 1; i >= 0; --i)
    chain =
        View->Images.ImageAdd(i, CatPictureMake(ListPictures[i]), true, CatTransparentColor, chain);
  View->Images.Head.Next = chain;
  View->UpdateBegin();
  View->ColumnsDefine();
  View->SearchColumnSet(2);
  View->SearchCaptionsSet("Быстрый поиск", "Поиск по наименованию",
                          "Наименование, которое требуется найти");
  View->SearchEnable();
  View->UpdateEnd();
  View->ListBox->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(View->ListBox, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &At) { PopupMenu->popup(View->ListBox->mapToGlobal(At)); });

  Chooser = new TGrpComboBox(PanelItemGroup);
  Chooser->Images.Head.Next = Chooser->Images.ImageAdd(0, CatPictureMake(TCatPicture::Group), true,
                                                       CatTransparentColor, nullptr);
  Chooser->OnLevelChange = [this](TGrpComboBox *) { LevelChanged(); };
  Chooser->OnPathChange = [this](TGrpComboBox *) { CurrentGroupSet(); };
}

TFormMain::~TFormMain() {
  delete Chooser;
  delete View;
}

void TFormMain::StoreBind(TMainUse *Store, const std::string &IconPng) {
  View->MainJob->Use = Store;
  Chooser->Store = Store;
  if (!IconPng.empty())
    setWindowIcon(UiIconOfPng(IconPng.data(), int32_t(IconPng.size())));
}

void TFormMain::showEvent(QShowEvent *event) {
  TLxFormMain::showEvent(event);
  View->ListBox->setFocus();
  View->SelectionUpdate();
  View->TimerEnable();
}

void TFormMain::done(int Result) {
  if (isVisible())
    View->TimerDisable();
  TLxFormMain::done(Result);
}

void TFormMain::CurrentGroupSet() { View->CurrentGroup = StrLastItem(Chooser->Path); }

void TFormMain::LevelChanged() {
  const std::string before = View->CurrentGroup;
  int32_t kind = -1;
  std::string code;
  View->ItemCode.EntryGet(View->RowSelected(), kind, code);
  std::string left;
  Chooser->PathCut(left);
  View->ListBox->ItemIndexSet(-1);
  if (View->Job && View->Job->Use)
    View->Job->Use->StampSeen.Clear();
  View->ChangesCheck();
  if (View->CurrentGroup != before)
    View->RowSelect(View->ItemCode.EntryFind(1, left));
  else
    View->RowSelect(View->ItemCode.EntryFind(kind, code));
}

void TFormMain::ItemChosenHandle(int Row, const std::string &Code, int32_t Kind) {
  if (Kind != 1) {
    View->ItemChosen(View, Row, Kind, Code);
    return;
  }
  std::string name;
  View->CellGet(2, Row, "", name);
  Chooser->GroupEnter(0, Code, name);
}

void TFormMain::ItemFocused(int32_t Kind) { ButtonsRefresh(Kind, true); }
void TFormMain::ItemLeft(int32_t Kind) { ButtonsRefresh(Kind, false); }

void TFormMain::ButtonsRefresh(int32_t Kind, bool Focused) {
  const bool enabled = isEnabled();
  const bool search = View->SearchActive();
  const bool selected = View->RowSelected() >= 0 && Kind >= 0;
  TLxBUseIt *use = View->Job ? View->Job->Use : nullptr;
  auto word = [&](int32_t K, int32_t F) { return use ? use->WordFormGetCall(K, F) : ""; };
  const bool group = Kind == 1;
  struct TCommand {
    QAction *Menu, *Popup;
    QAbstractButton *Tool, *Bit;
    bool Hide, On;
    std::string Text;
  };
  const TCommand commands[] = {
      {MenuFileCancel, PopupMenuCancel, ToolButtonCancel, BitBtnCancel, false, enabled, ""},
      {MenuFileGrpUp, PopupMenuGrpUp, ToolButtonGrpUp, nullptr, true,
       enabled && Chooser->Level() > 0, "В вышестоящую группу"},
      {MenuEditCardAdd, PopupMenuCardAdd, ToolButtonCardAdd, BitBtnCardAdd, false,
       enabled && View->AddAllowed(0), "Добавить " + word(0, 3)},
      {MenuEditGrpAdd, PopupMenuGrpAdd, ToolButtonGrpAdd, BitBtnGrpAdd, false,
       enabled && View->AddAllowed(1), "Добавить " + word(1, 3)},
      {MenuEditItemEdit, PopupMenuItemEdit, ToolButtonItemEdit, BitBtnItemEdit, true,
       enabled && selected && View->EditAllowed(Kind), "Исправить " + word(Kind, 3)},
      {MenuEditItemDel, PopupMenuItemDel, ToolButtonItemDel, BitBtnItemDel, true,
       enabled && selected && View->DeleteAllowed(Kind), "Удалить " + word(Kind, 3)},
      {MenuEditItemUnlock, PopupMenuItemUnlock, ToolButtonItemUnlock, BitBtnItemUnlock, true,
       enabled && selected && View->UnlockAllowed(Kind), "Разрешить доступ к " + word(Kind, 2)},
      {MenuFileOK, PopupMenuOK, ToolButtonOK, BitBtnOK, true,
       enabled && selected && View->ChooseAllowed(Kind),
       group ? "Открыть " + word(1, 3) : "Выбрать " + word(0, 3)},
  };
  Chooser->ComboBox->setEnabled(enabled);
  for (const TCommand &c : commands) {
    for (QAction *a : {c.Menu, c.Popup}) {
      a->setEnabled(c.On);
      if (!c.Text.empty())
        ActionTextSet(a, c.Text);
      if (c.Hide)
        a->setVisible(c.On);
    }
    for (QAbstractButton *b : {c.Tool, c.Bit})
      if (b) {
        b->setEnabled(c.On);
        if (!c.Text.empty())
          HintSet(b, c.Text);
      }
  }
  PopupMenuCancel->setText(MenuFileCancel->text());
  PopupMenuCancel->setStatusTip(MenuFileCancel->statusTip());
  BitBtnGrpAdd->setText(CpToQt(StrFirstUpper(word(1, 0))));
  BitBtnOK->setText(CpToQt(group ? "Открыть" : "Выбрать"));
  // Edit, delete and unlock show the pictures of the kind selected.
  const int first = group ? 7 : 3;
  QAction *const menus[] = {MenuEditItemEdit, MenuEditItemDel, MenuEditItemUnlock};
  QAction *const popups[] = {PopupMenuItemEdit, PopupMenuItemDel, PopupMenuItemUnlock};
  QAbstractButton *const tools[] = {ToolButtonItemEdit, ToolButtonItemDel, ToolButtonItemUnlock};
  QAbstractButton *const bits[] = {BitBtnItemEdit, BitBtnItemDel, BitBtnItemUnlock};
  for (int i = 0; i < 3; ++i) {
    const QIcon icon = CommandIcon(first + i);
    menus[i]->setIcon(icon);
    popups[i]->setIcon(icon);
    tools[i]->setIcon(icon);
    bits[i]->setIcon(icon);
  }
  // The list's keys become commands only while the list has the focus and no search is open.
  const bool keys = Focused && !search;
  MenuFileCancel->setShortcut(enabled && !search ? QKeySequence(Qt::Key_Escape) : QKeySequence());
  MenuFileGrpUp->setShortcut(keys ? QKeySequence(Qt::Key_Backspace) : QKeySequence());
  MenuEditItemEdit->setShortcut(keys ? QKeySequence(Qt::Key_Space) : QKeySequence());
  MenuEditItemDel->setShortcut(keys ? QKeySequence(Qt::Key_Delete) : QKeySequence());
  MenuFileOK->setShortcuts(
      keys ? QList<QKeySequence>{QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}
           : QList<QKeySequence>());
}

void TFormMain::SearchEditEnterHandle() {
  for (QAction *a : {MenuFileCancel, MenuFileGrpUp, MenuEditItemEdit, MenuEditItemDel, MenuFileOK})
    a->setShortcuts({});
  View->SearchEditEnter(View);
}

void TFormMain::SearchClosedHandle() { View->SearchClosed(View); }

void TFormMain::SearchKeyFilterHandle(char &Key) { View->SearchKeyFilter(View, Key); }

void TFormMain::ToolBarResize() {
  int others = 0;
  for (QAction *a : ToolBar->actions())
    if (QWidget *w = ToolBar->widgetForAction(a); w && w != PanelItemGroup)
      others += w->width();
  PanelItemGroup->setFixedWidth(std::max(40, ToolBar->width() - 60 - others));
}

int TFormMain::ListShow(bool ToolBarShown, bool ResultShown, bool EditShown) {
  const std::pair<QWidget *, bool> parts[] = {
      {ToolBar, ToolBarShown}, {PanelResult, ResultShown}, {PanelEdit, EditShown}};
  for (const auto &[part, shown] : parts) {
    part->setVisible(shown);
    part->setEnabled(shown);
  }
  TLxBUseIt *use = View->Job ? View->Job->Use : nullptr;
  if (!use || !use->BaseControl(false, false, false))
    return mrNone;
  View->IndxCheck();
  Chooser->PathRebuild();
  View->ListLoad(true, false, false, false);
  View->RowSelect(View->ItemCode.EntryFind(Kind, Code));
  return UiModalShow(this);
}

bool TFormMain::ChooseShow(bool ToolBarShown, bool ResultShown, bool EditShown) {
  View->Choose = true;
  return ListShow(ToolBarShown, ResultShown, EditShown) == mrOK;
}

bool CardChoose(TMainUse *Store, const std::string &IconPng, std::unique_ptr<TMainJobGrp> Job,
                std::function<TLxForm *()> CardFormMake, const std::string &Caption,
                std::string &Ref) {
  if (!Store || !Job)
    return false;
  LxMsgInstall();
  TFormMain form(std::move(Job));
  form.StoreBind(Store, IconPng);
  form.View->CardFormMake = std::move(CardFormMake);
  form.setWindowTitle(
      CpToQt(Caption.empty() ? StrFirstUpper(Store->WordFormGetCall(0, 256)) : Caption));
  const std::string ref = Ref.empty() ? CardRefNone : Ref;
  std::string path = CardRefPath(ref);
  // A reference without levels opens on the root group, which every file has.
  if (CardRefPathElements(path).empty())
    path = CardRefPath(CardRefNone);
  form.Chooser->Path = path;
  form.Kind = 0;
  form.Code = CardRefCode(ref);
  if (!form.ChooseShow(true, true, true))
    return false;
  Ref = CardRefMake(form.Chooser->Path, form.Code);
  return true;
}

} // namespace orgs
