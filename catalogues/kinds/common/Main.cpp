#include "catalogues/kinds/common/Main.h"

#include "catalogues/kinds/common/MainCard.h"
#include "catalogues/kinds/common/MainUse.h"
#include "catalogues/orgs/common/CardRef.h"
#include "catalogues/orgs/common/CatPictures.h"
#include "catalogues/orgs/common/GroupEditor.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiIcon.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <iterator>
#include <memory>

namespace kinds {

namespace {

const std::string CR = "\r";
const std::string Q = "\"";

// The kind and lock letters of a listed row.
const std::string LetterCard = "К", LetterGroup = "Г", LetterEdit = "И", LetterBusy = "З";

void IconOfModuleSet(QWidget *Window, const std::string &png) {
  const QIcon icon = UiIconOfPng(png.data(), int32_t(png.size()));
  if (!icon.isNull())
    Window->setWindowIcon(icon);
}

QIcon PictureIcon(TCatPicture Which) {
  std::unique_ptr<QPixmap> pm(CatPictureMake(Which));
  pm->setMask(pm->createMaskFromColor(QColor(128, 128, 0), Qt::MaskInColor));
  return QIcon(*pm);
}

// The image list of the list: the sort marks, then the card and group pictures.
void ListPicturesSet(TLxImageList &Images) {
  const TCatPicture pictures[] = {TCatPicture::SortAsc,   TCatPicture::SortDesc, TCatPicture::Card,
                                  TCatPicture::CardEdit,  TCatPicture::CardBusy, TCatPicture::Group,
                                  TCatPicture::GroupEdit, TCatPicture::GroupBusy};
  TLxImageList::ImageEntry *next = nullptr;
  for (size_t i = std::size(pictures); i-- > 0;)
    next = Images.ImageAdd(int(i), CatPictureMake(pictures[i]), true, CatTransparentColor, next);
  Images.Head.Next = next;
}

// The images of the list, as ListPicturesSet numbers them.
enum : int { imCard = 2, imCardEdit, imCardBusy, imGroup, imGroupEdit, imGroupBusy };

} // namespace

// ---- TMainView --------------------------------------------------------------------------------

TMainView::TMainView(QWidget *Panel, int32_t Clone_, TMainUse *Store, bool Older_)
    : TLxBVisIt(Panel), Clone(Clone_), Older(Older_) {
  HeaderDown->hide();
  HeaderDown->setEnabled(false);
  MainJob.VisIt = this;
  MainJob.Use = Store;
  Job = &MainJob;
}

TMainView::~TMainView() { Job = nullptr; }

void TMainView::ColumnsDefine() {
  TextShow("Ожидайте...");
  // The older window has no period: its columns stay, unshown and without headers.
  auto date = [this](const std::string &Header) {
    return TLxColLiColumn{.WidthKind = Older ? TLxWidthKind::Pixels : TLxWidthKind::Caption,
                          .Caption = " 00000000 ",
                          .SortMode = TLxSortMode::AscendingOrOff,
                          .ImageAsc = 0,
                          .ImageDesc = 1,
                          .HeaderText = Older ? "" : Header,
                          .HeaderAlign = TLxAlign::Center,
                          .Storage = TLxStorage::Shown};
  };
  ColumnsSet({
      {.WidthKind = TLxWidthKind::Chars,
       .Width = 16,
       .SortMode = TLxSortMode::Ascending,
       .SortOrder = TLxSortOrder::Ascending,
       .TotalMode = TLxTotalMode::Rows,
       .Storage = TLxStorage::Hooked,
       .CellImage = imCard},
      {.Storage = TLxStorage::Hooked},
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
      date("С"),
      date("По"),
      {.Width = 10},
  });
}

void TMainView::RecordLoad(TLxBase &Record) {
  // A record that names groups is listed in those; one that names none in every group.
  bool listed = Record.FieldCount("П") == 0;
  for (const TLxBInfoList &item : Record.Items())
    listed = listed || (item.Name == "П" && item.Value == CurrentGroup);
  if (!listed)
    return;
  const std::string lock = !Record.FieldGet(LetterEdit, "").empty()   ? LetterEdit
                           : !Record.FieldGet(LetterBusy, "").empty() ? LetterBusy
                                                                      : " ";
  const std::string code = Record.FieldGet("К", "");
  const std::string group = Record.FieldGet("Г", "");
  if (!code.empty())
    ItemCode.EntryAdd(0, code);
  else if (!group.empty())
    ItemCode.EntryAdd(1, group);
  else
    return;
  const bool card = !code.empty();
  CellAdd(0, card ? LetterCard : LetterGroup);
  CellAdd(1, lock);
  CellAdd(2, Record.FieldGet("Н", ""));
  CellAdd(3, card && !Older ? Record.FieldGet("П1", "") : "");
  CellAdd(4, card && !Older ? Record.FieldGet("П2", "") : "");
  RowAdd();
}

void TMainView::CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) {
  Text.clear();
}

void TMainView::CellImageGet(int Col, int Row, int &Image) {
  TLxBVisIt::CellImageGet(Col, Row, Image);
  if (Col != 0)
    return;
  std::string kind, lock;
  CellGet(0, Row, "", kind);
  CellGet(1, Row, " ", lock);
  if (kind == LetterGroup)
    Image = lock == LetterBusy ? imGroupBusy : lock == LetterEdit ? imGroupEdit : imGroup;
  else if (lock == LetterBusy)
    Image = imCardBusy;
  else if (lock == LetterEdit)
    Image = imCardEdit;
}

void TMainView::ListBoxDblClick() {
  TLxBVisIt::ListBoxDblClick();
  if (OnChooseRun)
    OnChooseRun();
}

bool TMainView::ChooseAllowed(int32_t Kind) {
  return TLxBVisIt::ChooseAllowed(Kind) && (Kind == 1 || Choose);
}

void TMainView::EditFormCreate(int32_t Kind, TLxForm *&EditForm) {
  MainJob.CurrentGroup = CurrentGroup;
  auto *store = static_cast<TMainUse *>(MainJob.Use);
  if (Kind == 1) {
    auto *group = new TFormMainGrp(nullptr);
    group->StoreSet(store);
    EditForm = group;
  } else {
    auto *card = new TFormMainCard(nullptr, Clone, store, Older);
    card->PathApp = PathApp;
    EditForm = card;
  }
  EditForm->Clone = Clone;
  IconOfModuleSet(EditForm, IconPng);
}

// ---- TFormMain --------------------------------------------------------------------------------

TFormMain::TFormMain(int32_t Clone_, TMainUse *Store, bool Older)
    : TLxFormMain(nullptr), Use(Store) {
  Clone = Clone_;
  setObjectName(QStringLiteral("FormMain"));
  setMinimumSize(600, 400);
  const QScreen *screen = QGuiApplication::primaryScreen();
  if (screen && screen->availableGeometry().width() >= 800 &&
      screen->availableGeometry().height() >= 600)
    resize(800, 600);
  else
    resize(600, 400);

  auto *menuBar = new QMenuBar(this);
  menuBar->setObjectName(QStringLiteral("MainMenu"));
  QMenu *menuFile = menuBar->addMenu(CpToQt("Файл"));
  QMenu *menuEdit = menuBar->addMenu(CpToQt("Правка"));
  PopupMenu = new QMenu(this);
  PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
  ToolBar = new QToolBar(this);
  ToolBar->setObjectName(QStringLiteral("ToolBar"));
  ToolBar->setIconSize(QSize(16, 16));

  PanelMain = FrameMake(this, "PanelMain");
  PanelEdit = FrameMake(this, "PanelEdit");
  PanelEdit->setFixedWidth(128);
  PanelResult = FrameMake(this, "PanelResult");
  PanelResult->setFixedHeight(33);
  PanelItemGroup = FrameMake(this, "PanelItemGroup");

  const struct {
    QPushButton *&Button;
    const char *Name, *Caption;
    int Top;
  } editButtons[] = {
      {BitBtnCardAdd, "BitBtnCardAdd", "Добавить", 4},
      {BitBtnGrpAdd, "BitBtnGrpAdd", "Группа", 32},
      {BitBtnItemEdit, "BitBtnItemEdit", "Исправить", 68},
      {BitBtnItemDel, "BitBtnItemDel", "Удалить", 96},
      {BitBtnItemUnlock, "BitBtnItemUnlock", "Разблокировать", 124},
  };
  for (const auto &b : editButtons) {
    b.Button = LxButtonMake(PanelEdit, b.Name, b.Caption, b.Caption);
    b.Button->setGeometry(4, b.Top, 120, 25);
  }
  BitBtnCardToFile = LxButtonMake(PanelResult, "BitBtnCardToFile", "Карточку в файл",
                                  "Записать карточку в отдельный файл");
  BitBtnOK = LxButtonMake(PanelResult, "BitBtnOK", "Да", "Выбрать карточку");
  BitBtnCancel =
      LxButtonMake(PanelResult, "BitBtnCancel", "Отмена", "Отказаться от выбора карточки");
  auto *resultLay = new QHBoxLayout(PanelResult);
  resultLay->setContentsMargins(4, 4, 4, 4);
  resultLay->addWidget(BitBtnCardToFile);
  resultLay->addStretch(1);
  for (QPushButton *b : {BitBtnCardToFile, BitBtnOK, BitBtnCancel})
    b->setMinimumWidth(120);
  resultLay->addWidget(BitBtnOK);
  resultLay->addWidget(BitBtnCancel);
  connect(BitBtnCardToFile, &QPushButton::clicked, this, &TFormMain::BitBtnCardToFileClick);

  const QStyle *style = this->style();
  CommandMake(CmdCancel, "MenuFileCancel", menuFile, BitBtnCancel, nullptr);
  CmdCancel.Tool->setIcon(style->standardIcon(QStyle::SP_DialogCancelButton));
  CommandMake(CmdOK, "MenuFileOK", menuFile, BitBtnOK, &TFormMain::ChooseRun);
  CmdOK.Tool->setIcon(style->standardIcon(QStyle::SP_DialogOkButton));
  ToolBar->addSeparator();
  ToolBar->addWidget(PanelItemGroup);
  ToolBar->addSeparator();
  CommandMake(CmdGrpUp, "MenuFileGrpUp", menuFile, nullptr, nullptr);
  CmdGrpUp.Tool->setIcon(style->standardIcon(QStyle::SP_ArrowUp));
  ToolBar->addSeparator();
  CommandMake(CmdCardAdd, "MenuEditCardAdd", menuEdit, BitBtnCardAdd, &TFormMain::CardAddRun);
  CmdCardAdd.Tool->setIcon(PictureIcon(TCatPicture::Card));
  CommandMake(CmdGrpAdd, "MenuEditGrpAdd", menuEdit, BitBtnGrpAdd, &TFormMain::GroupAddRun);
  CmdGrpAdd.Tool->setIcon(PictureIcon(TCatPicture::Group));
  ToolBar->addSeparator();
  CommandMake(CmdItemEdit, "MenuEditItemEdit", menuEdit, BitBtnItemEdit, &TFormMain::EditRun);
  CmdItemEdit.Tool->setIcon(PictureIcon(TCatPicture::CardEdit));
  CommandMake(CmdItemDel, "MenuEditItemDel", menuEdit, BitBtnItemDel, &TFormMain::DeleteRun);
  CmdItemDel.Tool->setIcon(style->standardIcon(QStyle::SP_TrashIcon));
  CommandMake(CmdItemUnlock, "MenuEditItemUnlock", menuEdit, BitBtnItemUnlock,
              &TFormMain::UnlockRun);
  CmdItemUnlock.Tool->setIcon(PictureIcon(TCatPicture::Unlock));
  // Fixed keys; the ones that the quick search needs follow ButtonsRefresh.
  CmdCardAdd.Menu->setShortcut(QKeySequence(Qt::Key_Insert));
  CmdGrpAdd.Menu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
  for (QAction *a : {CmdCancel.Menu, CmdCancel.Popup, CmdCancel.Tool})
    connect(a, &QAction::triggered, this, [this] { done(mrCancel); });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
  for (QAction *a : {CmdGrpUp.Menu, CmdGrpUp.Popup, CmdGrpUp.Tool})
    connect(a, &QAction::triggered, this, [this] { GrpComboBox->LevelUp(); });

  MemoTitle = new QPlainTextEdit(this);
  MemoTitle->setObjectName(QStringLiteral("MemoTitle"));
  MemoRem = new QPlainTextEdit(this);
  MemoRem->setObjectName(QStringLiteral("MemoRem"));
  for (QPlainTextEdit *m : {MemoTitle, MemoRem}) {
    m->setReadOnly(true);
    m->setFixedHeight(44);
  }
  HintSet(MemoTitle, "Наименование (официальное)");
  HintSet(MemoRem, "Комментарий");

  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  lay->setMenuBar(menuBar);
  lay->addWidget(ToolBar);
  auto *middle = new QHBoxLayout;
  auto *listLay = new QVBoxLayout;
  listLay->addWidget(PanelMain, 1);
  listLay->addWidget(MemoTitle);
  listLay->addWidget(MemoRem);
  middle->addLayout(listLay, 1);
  middle->addWidget(PanelEdit);
  lay->addLayout(middle, 1);
  lay->addWidget(PanelResult);

  if (Older) {
    MemoTitle->hide();
    BitBtnCardToFile->hide();
  }
  View = new TMainView(PanelMain, Clone, Store, Older);
  ListPicturesSet(View->Images);
  View->UpdateBegin();
  View->ColumnsDefine();
  View->SearchColumnSet(2);
  View->SearchCaptionsSet("Быстрый поиск", "Поиск по наименованию",
                          "Наименование, которое требуется найти");
  View->SearchEnable();
  View->UpdateEnd();
  View->OnChooseRun = [this] { ChooseRun(); };
  View->OnItemChosen = [this](TLxBVisIt *, int, int32_t Kind, const std::string &Code) {
    ItemChosenHandle(Kind, Code);
  };
  // The window enabled again after a job enters the selected item anew.
  View->OnItemEnter = [this](TLxBVisIt *, int, int32_t, const std::string &) {
    ButtonsUpdate(View->ListTag);
  };
  View->OnItemExit = [this](TLxBVisIt *, int, int32_t Kind, const std::string &) {
    ButtonsRefresh(Kind, false);
  };
  View->OnSearchEditEnter = [this](TLxColLi *Sender) {
    // The keys go to the search edit while it is open.
    for (TCommand *c : {&CmdCancel, &CmdGrpUp, &CmdItemEdit, &CmdItemDel, &CmdOK})
      c->Menu->setShortcut(QKeySequence());
    View->SearchEditEnter(Sender);
  };
  View->OnSearchClosed = [this](TLxColLi *Sender) {
    View->SearchClosed(Sender);
    ButtonsUpdate(View->ListTag);
  };
  View->ListBox->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(View->ListBox, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &at) { PopupMenu->popup(View->ListBox->mapToGlobal(at)); });

  GrpComboBox = new TGrpComboBox(PanelItemGroup);
  GrpComboBox->Store = Store;
  GrpComboBox->Images.Head.Next = GrpComboBox->Images.ImageAdd(
      0, CatPictureMake(TCatPicture::Group), true, CatTransparentColor, nullptr);
  GrpComboBox->OnLevelChange = [this](TGrpComboBox *) { LevelChanged(); };
  GrpComboBox->OnPathChange = [this](TGrpComboBox *) { CurrentGroupSet(); };
  PanelItemGroup->setMinimumWidth(200);
  PanelItemGroup->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

TFormMain::~TFormMain() {
  delete GrpComboBox;
  delete View;
}

void TFormMain::CommandMake(TCommand &Command, const char *Name, QMenu *Menu, QPushButton *Button,
                            void (TFormMain::*Handler)()) {
  const std::string name = Name;
  // MenuFileOK is also PopupMenuOK and ToolButtonOK.
  const std::string suffix = name.substr(8);
  Command.Menu = Menu->addAction(QString());
  Command.Menu->setObjectName(QString::fromLatin1(Name));
  Command.Popup = PopupMenu->addAction(QString());
  Command.Popup->setObjectName(QString::fromStdString("PopupMenu" + suffix));
  Command.Tool = ToolBar->addAction(QString());
  Command.Tool->setObjectName(QString::fromStdString("ToolButton" + suffix));
  if (QWidget *w = ToolBar->widgetForAction(Command.Tool))
    w->setObjectName(QString::fromStdString("ToolButton" + suffix));
  Command.Button = Button;
  if (!Handler)
    return;
  for (QAction *a : {Command.Menu, Command.Popup, Command.Tool})
    connect(a, &QAction::triggered, this, [this, Handler] { (this->*Handler)(); });
  if (Button)
    connect(Button, &QPushButton::clicked, this, [this, Handler] { (this->*Handler)(); });
}

int32_t TFormMain::SelectedKind(std::string &Code) {
  int32_t kind = -1;
  if (!View->ItemCode.EntryGet(View->RowSelected(), kind, Code))
    kind = -1;
  return kind;
}

void TFormMain::MemosShow(int32_t Kind, const std::string &Code) {
  std::string title, rem;
  if (Kind == 0) {
    if (!View->Older)
      Use->CardValueGetCall(0, Code, "НО", title);
    Use->CardValueGetCall(0, Code, "НК", rem);
  }
  MemoTitle->setPlainText(CpToQt(title));
  MemoRem->setPlainText(CpToQt(rem));
}

void TFormMain::ButtonsUpdate(int ListTag) {
  std::string code;
  const int32_t kind = SelectedKind(code);
  ButtonsRefresh(kind, true);
  MemosShow(kind, code);
}

void TFormMain::ButtonsRefresh(int32_t Kind, bool Focused) {
  const bool enabled = isEnabled();
  const bool search = View->SearchActive();
  const bool selected = Kind >= 0;
  const int32_t k = selected ? Kind : 0;
  auto word = [&](int32_t kind, int32_t form) { return Use->WordFormGetCall(kind, form); };
  // Enabled state, caption and hint of a command; a hidden command's menu items vanish while
  // it is disabled. Key: its key while the list has the focus and the search is closed.
  auto set = [&](TCommand &c, bool on, const std::string &text, bool hide, QKeySequence key) {
    for (QAction *a : {c.Menu, c.Popup, c.Tool}) {
      a->setEnabled(on);
      if (!text.empty()) {
        a->setText(CpToQt(text));
        a->setToolTip(CpToQt(text));
        a->setStatusTip(CpToQt(text));
      }
    }
    c.Menu->setVisible(on || !hide);
    c.Popup->setVisible(on || !hide);
    if (c.Button) {
      c.Button->setEnabled(on);
      if (!text.empty())
        HintSet(c.Button, text);
    }
    if (!key.isEmpty())
      c.Menu->setShortcut(Focused && on && !search ? key : QKeySequence());
  };
  set(CmdCancel, enabled, "Отмена", false, QKeySequence());
  CmdCancel.Menu->setShortcut(enabled && !search ? QKeySequence(Qt::Key_Escape) : QKeySequence());
  GrpComboBox->ComboBox->setEnabled(enabled);
  set(CmdGrpUp, enabled && GrpComboBox->Level() > 0, "В вышестоящую группу", true,
      QKeySequence(Qt::Key_Backspace));
  set(CmdCardAdd, enabled && View->AddAllowed(0), "Добавить " + word(0, 3), false, {});
  set(CmdGrpAdd, enabled && View->AddAllowed(1), "Добавить " + word(1, 3), false, {});
  BitBtnGrpAdd->setText(CpToQt(StrFirstUpper(word(1, 0))));
  set(CmdItemEdit, enabled && selected && View->EditAllowed(Kind), "Исправить " + word(k, 3), true,
      QKeySequence(Qt::Key_Space));
  set(CmdItemDel, enabled && selected && View->DeleteAllowed(Kind), "Удалить " + word(k, 3), true,
      QKeySequence(Qt::Key_Delete));
  set(CmdItemUnlock, enabled && selected && View->UnlockAllowed(Kind),
      "Разрешить доступ к " + word(k, 2), true, {});
  const std::string verb = Kind == 1 ? "Открыть" : "Выбрать";
  set(CmdOK, enabled && selected && View->ChooseAllowed(Kind), verb + " " + word(k, 3), true,
      QKeySequence(Qt::Key_Return));
  BitBtnOK->setText(CpToQt(verb));
  BitBtnCardToFile->setEnabled(enabled && Kind == 0 && !View->Older);
}

void TFormMain::CurrentGroupSet() {
  View->CurrentGroup = StrLastItem(GrpComboBox->Path);
  View->MainJob.CurrentGroup = View->CurrentGroup;
}

void TFormMain::LevelChanged() {
  const std::string before = View->CurrentGroup;
  std::string code;
  const int32_t kind = SelectedKind(code);
  std::string left;
  GrpComboBox->PathCut(left);
  Use->StampSeen.Clear();
  View->UpdateBegin();
  View->ListLoad(false, false, false, false);
  if (View->CurrentGroup != before)
    View->RowSelect(View->ItemCode.EntryFind(1, left));
  else
    View->RowSelect(View->ItemCode.EntryFind(kind, code));
  View->UpdateEnd();
  View->SelectionUpdate();
}

void TFormMain::ItemChosenHandle(int32_t Kind, const std::string &Code) {
  if (Kind == 1) {
    std::string name;
    View->CellGet(2, View->ItemCode.EntryFind(1, Code), "", name);
    GrpComboBox->GroupEnter(0, Code, name);
  } else {
    this->Kind = Kind;
    this->Code = Code;
    done(mrOK);
  }
}

void TFormMain::ChooseRun() {
  int32_t kind = -1;
  std::string code;
  if (!View->ItemChoose(kind, code))
    return;
  Kind = kind;
  Code = code;
}

void TFormMain::CardAddRun() {
  std::string code;
  int32_t error = 0;
  if (View->ItemAddForm(0, code, error)) {
    Kind = 0;
    Code = code;
  }
}

void TFormMain::GroupAddRun() {
  std::string code;
  int32_t error = 0;
  if (View->ItemAddForm(1, code, error)) {
    Kind = 1;
    Code = code;
  }
}

void TFormMain::EditRun() {
  int32_t kind = -1, error = 0;
  std::string code;
  if (View->ItemEdit(kind, code, error)) {
    Kind = kind;
    Code = code;
  }
}

void TFormMain::DeleteRun() {
  int32_t kind = -1, error = 0;
  std::string code;
  View->ItemDelete(kind, code, error);
}

void TFormMain::UnlockRun() {
  int32_t kind = -1, error = 0;
  std::string code;
  View->ItemUnlock(kind, code, error);
}

void TFormMain::BitBtnCardToFileClick() {
  std::string code;
  if (SelectedKind(code) != 0)
    return;
  View->TimerDisable();
  View->FormDisable();
  std::string file = Use->FileName();
  if (FileDialogRun(this, true, "Запись карточки в файл...", "(*.LXB) LXB-файлы|*.LXB", 1, "",
                    file)) {
    std::string name;
    Use->CardValueGetCall(0, code, "Н", name);
    const std::string head = CR + "Карточка (" + code + ")" + CR + Q + name + Q + CR;
    if (!Use->CopyTargetAllowed(file))
      MsgCancel("Внимание", CR + "Имя файла должно отличаться от имени БД!" + CR, "Отменить");
    else if (Use->CardCopyToFile("\\ \\" + code, file))
      MsgOK("Внимание", head + "успешно записана в файл:" + CR + Q + file + Q + CR, "Продолжить");
    else
      MsgCancel("Внимание", head + "в файл:" + CR + Q + file + Q + CR + "НЕ ЗАПИСАНА!" + CR,
                "Отменить");
  }
  View->FormEnable();
  View->TimerEnable();
  View->ChangesCheck();
}

void TFormMain::showEvent(QShowEvent *event) {
  TLxFormMain::showEvent(event);
  if (FShown)
    return;
  FShown = true;
  View->ListBox->setFocus();
  View->SelectionUpdate();
  View->TimerEnable();
}

void TFormMain::done(int Result) {
  if (FShown) {
    FShown = false;
    View->TimerDisable();
  }
  TLxFormMain::done(Result);
}

int TFormMain::ListShow(bool ToolBarShown, bool ResultShown, bool EditShown) {
  const struct {
    QWidget *Part;
    bool Shown;
  } parts[] = {{ToolBar, ToolBarShown}, {PanelResult, ResultShown}, {PanelEdit, EditShown}};
  for (const auto &p : parts) {
    p.Part->setVisible(p.Shown);
    p.Part->setEnabled(p.Shown);
  }
  if (!Use->BaseControl(true, true, true))
    return mrCancel;
  View->IndxCheck();
  GrpComboBox->PathRebuild();
  View->RowSelect(View->ItemCode.EntryFind(Kind, Code));
  return UiModalShow(this);
}

bool TFormMain::ChooseShow() {
  View->Choose = true;
  return ListShow(true, true, true) == mrOK;
}

bool CardChoose(int32_t Clone, TMainUse &Store, const std::string &PathApp,
                const std::string &IconPng, const std::string &Caption, std::string &Ref,
                bool Older) {
  UiAppEnsure();
  TFormMain form(Clone, &Store, Older);
  form.View->PathApp = PathApp;
  form.View->IconPng = IconPng;
  IconOfModuleSet(&form, IconPng);
  form.setWindowTitle(
      CpToQt(Caption.empty() ? StrFirstUpper(Store.WordFormGetCall(0, 256)) : Caption));
  std::string path = CardRefPath(Ref);
  // A reference without a group path starts at the root.
  if (CardRefPathElements(path).empty())
    path = CardRefPath(CardRefNone);
  form.GrpComboBox->Path = path;
  form.Kind = 0;
  form.Code = CardRefCode(Ref);
  if (!form.ChooseShow())
    return false;
  Ref = CardRefMake(form.GrpComboBox->Path, form.Code);
  return true;
}

} // namespace kinds
