#include "catalogues/docs/common/RegisterWindow.h"

#include "catalogues/orgs/common/CardRef.h"
#include "catalogues/orgs/common/CatPictures.h"
#include "catalogues/orgs/common/GroupEditor.h"
#include "catalogues/orgs/common/Groups.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiIcon.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <vector>

namespace docs {

namespace {

const std::string CR = "\r";
const std::string Q = "\"";
const std::string LetterCard = "К", LetterGroup = "Г";

// The pictures of the list, numbered as its cells and sort marks name them.
const TCatPicture ListPictures[] = {
    TCatPicture::SortAsc,  TCatPicture::SortDesc, TCatPicture::Card,      TCatPicture::CardEdit,
    TCatPicture::CardBusy, TCatPicture::Group,    TCatPicture::GroupEdit, TCatPicture::GroupBusy,
};

std::string ItemText(int32_t Kind, const std::string &Code) {
  return "(" + StrOfInt(Kind) + "-" + Code + ")";
}

// The extension of a record file, whatever the case of the name.
bool IsRecordFile(const std::string &Name) {
  const std::string upper = StrToUpper(Name);
  return upper.size() > 4 && upper.compare(upper.size() - 4, 4, ".LXB") == 0 && upper != "DOCA.LXB";
}

void ActionTextSet(QAction *Action, const std::string &Text) {
  Action->setText(CpToQt(Text));
  Action->setToolTip(CpToQt(Text));
  Action->setStatusTip(CpToQt(Text));
}

} // namespace

// ---- TMainView --------------------------------------------------------------------------------

TRegisterView::TRegisterView(QWidget *Panel, TMainUse *Store) : TLxBVisIt(Panel), Store(Store) {
  HeaderDown->hide();
  HeaderDown->setEnabled(false);
}

TRegisterView::~TRegisterView() { Job = nullptr; }

void TRegisterView::ColumnsDefine() {
  TextShow("Ожидайте...");
  // A column the user sorts by its header, with the catalogue's sort pictures.
  auto sortable = [](TLxColLiColumn Column) {
    Column.SortMode = TLxSortMode::AscendingOrOff;
    Column.ImageAsc = 0;
    Column.ImageDesc = 1;
    Column.HeaderAlign = TLxAlign::Center;
    return Column;
  };
  // One row per column, in the order of TDocsColumn.
  ColumnsSet({
      // dcKind
      {.WidthKind = TLxWidthKind::Chars,
       .Width = 16,
       .SortMode = TLxSortMode::Ascending,
       .SortOrder = TLxSortOrder::Ascending,
       .TotalMode = TLxTotalMode::Rows,
       .Storage = TLxStorage::Hooked,
       .CellImage = int(TCatPicture::Card)},
      // dcLock
      {.Storage = TLxStorage::Hooked},
      // dcName
      sortable({.WidthKind = TLxWidthKind::WeightOverCaption,
                .Width = 80,
                .Caption = StrOfChar('Ш', 25),
                .SortOrder = TLxSortOrder::Ascending,
                .HeaderText = "Наименование",
                .Storage = TLxStorage::Shown}),
      // dcFolder
      sortable({.WidthKind = TLxWidthKind::Caption,
                .Caption = "WWWW0000",
                .HeaderText = "Папка",
                .Storage = TLxStorage::Shown}),
      // dcVeveName
      sortable({.WidthKind = TLxWidthKind::WeightOverCaption,
                .Width = 40,
                .Caption = StrOfChar('Ш', 15),
                .HeaderText = "Вид документа",
                .Storage = TLxStorage::Shown}),
      // dcVeveCode
      sortable({.WidthKind = TLxWidthKind::Caption,
                .Caption = "WWWW00W",
                .HeaderText = "(Код)",
                .Storage = TLxStorage::Shown}),
      // dcFirmName
      sortable({.WidthKind = TLxWidthKind::WeightOverCaption,
                .Width = 40,
                .Caption = StrOfChar('Ш', 15),
                .HeaderText = "Организация",
                .Storage = TLxStorage::Shown}),
      // dcFirmINN
      sortable({.WidthKind = TLxWidthKind::Caption,
                .Caption = "0000000000 / 000000000",
                .HeaderText = "ИНН/КПП",
                .Storage = TLxStorage::Shown}),
      // dcYear
      sortable({.WidthKind = TLxWidthKind::Caption,
                .Caption = "0000",
                .HeaderText = "Год",
                .Storage = TLxStorage::Shown}),
      // dcPeriod
      sortable({.WidthKind = TLxWidthKind::Caption,
                .Caption = "WW: WW",
                .HeaderText = "Период",
                .Storage = TLxStorage::Shown}),
      // dcStatus
      sortable({.WidthKind = TLxWidthKind::Caption,
                .Caption = "000000",
                .HeaderText = "Статус",
                .Storage = TLxStorage::Shown}),
      // dcDate, stored as YYYYMMDD, so that it sorts by date
      sortable({.WidthKind = TLxWidthKind::Caption,
                .Caption = " 00.00.0000 ",
                .HeaderText = "Дата документа",
                .Storage = TLxStorage::Hooked}),
      // dcTrail
      {.Width = 10},
  });
}

void TRegisterView::RecordLoad(TLxBase &Record) {
  // A record that names groups is listed in those; one that names none in every group.
  bool listed = Record.FieldCount(KeyMember) == 0;
  for (const TLxBInfoList &item : Record.Items())
    listed = listed || (item.Name == KeyMember && item.Value == CurrentGroup);
  if (!listed)
    return;
  const std::string lock = !Record.FieldGet(LxCardEditLock, "").empty() ? LxCardEditLock
                           : !Record.FieldGet(LxCardBusy, "").empty()   ? LxCardBusy
                                                                        : " ";
  const std::string code = Record.FieldGet(KeyCode, "");
  const std::string group = Record.FieldGet(KeyGroup, "");
  const bool card = !code.empty();
  if (card && !CardPasses(Record))
    return;
  if (!card && group.empty())
    return;
  ItemCode.EntryAdd(card ? KindCard : KindGroup, card ? code : group);
  const std::string veve = Record.FieldGet(KeyVeve, "");
  CellAdd(dcKind, card ? LetterCard : LetterGroup);
  CellAdd(dcLock, lock);
  CellAdd(dcName, Record.FieldGet(KeyName, ""));
  CellAdd(dcFolder, Record.FieldGet(KeyFolder, ""));
  CellAdd(dcVeveName, card ? KindName(veve) : "");
  CellAdd(dcVeveCode, card ? CardRefCode(veve) : "");
  CellAdd(dcFirmName, "");
  CellAdd(dcFirmINN, "");
  CellAdd(dcYear, Record.FieldGet(KeyYear, ""));
  CellAdd(dcPeriod, Record.FieldGet(KeyPeriod, ""));
  CellAdd(dcStatus, Record.FieldGet(KeyStatus, ""));
  CellAdd(dcDate, Record.FieldGet(KeyDate, ""));
  RowAdd();
}

void TRegisterView::CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) {
  Text.clear();
  if (Col != dcDate)
    return;
  std::string kind;
  CellGet(dcDate, Row, "", Text);
  CellGet(dcKind, Row, "", kind);
  if (kind == LetterCard)
    Text = YMDToDateText(Text, Text);
}

void TRegisterView::CellImageGet(int Col, int Row, int &Image) {
  TLxBVisIt::CellImageGet(Col, Row, Image);
  if (Col != dcKind)
    return;
  std::string kind, lock;
  CellGet(dcKind, Row, "", kind);
  CellGet(dcLock, Row, " ", lock);
  const bool busy = lock == LxCardBusy, edit = lock == LxCardEditLock;
  if (kind == LetterGroup)
    Image = int(busy ? TCatPicture::GroupBusy : edit ? TCatPicture::GroupEdit : TCatPicture::Group);
  else if (busy)
    Image = int(TCatPicture::CardBusy);
  else if (edit)
    Image = int(TCatPicture::CardEdit);
}

void TRegisterView::ListBoxDblClick() {
  TLxBVisIt::ListBoxDblClick();
  ChooseRun();
}

bool TRegisterView::ChooseAllowed(int32_t Kind) {
  return TLxBVisIt::ChooseAllowed(Kind) && (Kind == KindGroup || Choose);
}

void TRegisterView::EditFormFree(int32_t, TLxForm *&EditForm) {
  delete EditForm;
  EditForm = nullptr;
}

void TRegisterView::CardCopyWrite(const std::string &Code) {
  const std::string file = Q + "Doca.LXB" + Q;
  LogWrite(1, "Создание файла карточки документа " + file + "...");
  std::string folder;
  Store->CardValueGetCall(KindCard, Code, KeyFolder, folder);
  if (FolderDefine(folder) && Store->CardCopyToFile(CardRefNone + Code, DocaFile()))
    LogWrite(1, "Создание файла карточки документа " + file + " выполнено");
  LogWrite(1, "Создание файла карточки документа " + file + " завершено");
}

void TRegisterView::ChooseRun() {
  LogWrite(0, "Выбор...");
  int32_t kind = -1;
  std::string code;
  if (ItemChoose(kind, code))
    LogWrite(1, "Выбор выполнен: " + ItemText(kind, code));
  LogWrite(0, "Выбор завершен");
}

void TRegisterView::CardAddRun() {
  LogWrite(0, "Добавление документа...");
  std::string code;
  int32_t error = 0;
  if (ItemAddForm(KindCard, code, error)) {
    LogWrite(1, "Добавление документа выполнено: " + ItemText(KindCard, code));
    CardCopyWrite(code);
  }
  LogWrite(0, "Добавление документа завершено");
}

void TRegisterView::GroupAddRun() {
  LogWrite(0, "Добавление группы...");
  std::string code;
  int32_t error = 0;
  if (ItemAddForm(KindGroup, code, error))
    LogWrite(1, "Добавление группы выполнено: " + ItemText(KindGroup, code));
  LogWrite(0, "Добавление группы завершено");
}

void TRegisterView::EditRun() {
  LogWrite(0, "Исправление документа (или группы)...");
  int32_t kind = -1, error = 0;
  std::string code;
  if (ItemEdit(kind, code, error)) {
    LogWrite(1, "Исправление выполнено: " + ItemText(kind, code));
    if (kind == KindCard)
      CardCopyWrite(code);
  }
  LogWrite(0, "Исправление документа (или группы) завершено");
}

void TRegisterView::UnlockRun() {
  LogWrite(0, "Разблокирование документа (или группы)...");
  int32_t kind = -1, error = 0;
  std::string code;
  if (ItemUnlock(kind, code, error))
    LogWrite(1, "Разблокирование выполнено: " + ItemText(kind, code));
  LogWrite(0, "Разблокирование документа (или группы) завершено");
}

void TRegisterView::DeleteRun() {
  LogWrite(0, "Удаление документа (или группы)...");
  SearchClose();
  TimerDisable();
  FormDisable();
  int32_t kind = -1, error = 0;
  std::string code, folder;
  if (ItemCode.EntryGet(RowSelected(), kind, code) && kind == KindCard)
    Store->CardValueGetCall(KindCard, code, KeyFolder, folder);
  folder = StrTrim(folder);
  if (ItemDelete(kind, code, error)) {
    LogWrite(1, "Удаление выполнено: " + ItemText(kind, code));
    std::string other;
    // A folder that another card names holds that document's files.
    const bool shared =
        !folder.empty() && Store->CodeOfValueFindCall(KindCard, KeyFolder, folder, other);
    if (shared)
      LogWrite(1, "Папка " + Q + folder + Q + " принадлежит документу (" + other + ")");
    if (kind == KindCard && !folder.empty() && !shared &&
        MsgYesNo("Внимание!",
                 CR + StrFirstUpper(Store->WordFormGetCall(KindCard, 0)) + " удален." + CR +
                     "Удалить папку, соответствующую " + Store->WordFormGetCall(KindCard, 2) + "?" +
                     CR,
                 "Удалить", "Оставить") == mrYes) {
      FolderDelete(folder);
    }
  }
  FormEnable();
  TimerEnable();
  LogWrite(0, "Удаление документа (или группы) завершено");
}

void TRegisterView::FolderDelete(const std::string &Folder) {
  const std::string named = "Удаление папки " + Q + Folder + Q;
  LogWrite(1, named + "...");
  std::string path;
  bool removed = false;
  // Only a folder below the data folder: a name that leads elsewhere is none of the document's.
  if (FolderExists(Folder, path)) {
    LogWrite(1, "Удаление содержимого папки...");
    std::string kept;
    for (const std::string &name : OsFolderList(path, true, true)) {
      if (OsFolderExists(path + name)) {
        LogWrite(1, "- папка " + Q + name + Q + " НЕ удалена");
      } else if (OsFileDelete(path + name)) {
        LogWrite(1, "- файл " + Q + name + Q + " удален");
        continue;
      } else {
        LogWrite(1, "- файл " + Q + name + Q + " НЕ удален");
      }
      kept += Q + name + Q + CR;
    }
    LogWrite(1, "Удаление содержимого папки завершено");
    if (!kept.empty()) {
      MsgOK("Сообщение", CR + "Удалить не удалось:" + CR + kept, "OK");
    } else if (OsFolderDelete(path)) {
      removed = true;
      LogWrite(1, "Удаление папки " + Q + path + Q + " выполнено");
    } else {
      MsgOK("Сообщение", CR + "Папка:" + CR + Q + path + Q + CR + "НЕ удалена!" + CR, "OK");
      LogWrite(1, "Удаление папки " + Q + path + Q + " НЕ выполнено");
    }
  }
  if (!removed && !FolderExists(Folder, path))
    LogWrite(1, named + " отменено (папка уже не существует)");
  LogWrite(1, named + " завершено");
}

bool TRegisterView::FilesCopy(const std::string &From, const std::string &NewCode) {
  std::string folder, path;
  Store->CardValueGetCall(KindCard, NewCode, KeyFolder, folder);
  if (StrTrim(folder).empty() || !FolderCreate(folder, path, false))
    return false;
  std::string failed;
  for (const std::string &name : OsFolderList(From, false, true)) {
    if (!IsRecordFile(name))
      continue;
    TLxBase base;
    base.FileNameSet(From + name);
    bool copied = false;
    if (base.BaseOpen()) {
      copied = base.CopyToFile(path + name);
      base.BaseClose();
    }
    LogWrite(1, "- файл " + Q + name + Q + (copied ? " скопирован" : " НЕ скопирован"));
    if (!copied)
      failed += Q + name + Q + CR;
  }
  if (!failed.empty())
    MsgOK("Сообщение", CR + "Скопировать не удалось:" + CR + failed, "OK");
  Store->CardCopyToFile(CardRefNone + NewCode, path + "Doca.LXB");
  return true;
}

void TRegisterView::CopyRun() {
  LogWrite(0, "Копирование документа (или группы)...");
  SearchClose();
  TimerDisable();
  FormDisable();
  int32_t kind = -1;
  std::string code;
  ItemCode.EntryGet(RowSelected(), kind, code);
  bool added = false;
  TLxBInfo &record = CopyPrepared();
  record.ItemsClear();
  if (kind == KindGroup) {
    MsgOK("Сообщение", CR + "Только для документов!" + CR, "Да");
  } else if (kind == KindCard && Store->CardGetCall(KindCard, code, record)) {
    const std::string word = Store->WordFormGetCall(KindCard, 1);
    if (CounterNotZero(record, LxCardEditLock)) {
      MsgOK("Внимание!",
            CR + "Документ" + " исправляется другим пользователем!" + CR + CR +
                "Способы устранения ошибки:" + CR + "1) Закройте лишние экземпляры программы;" +
                CR + "2) Дождитесь освобождения " + word + "," + CR +
                "если ведется работа по сети;" + CR +
                "3) Разрешите доступ вручную, если был сбой." + CR,
            "OK");
    } else {
      std::string source;
      const bool sourceDefined = FolderCreate(record.FieldGet(KeyFolder, ""), source, false);
      for (const std::string &key : {KeyCode, KeyMember, KeyDate, KeyNumber, KeyFolder, KeyAdded,
                                     KeyModified, KeyModifyCount})
        record.FieldLimit(key, 0);
      std::string newCode;
      int32_t error = 0;
      added = ItemAddAuto(KindCard, newCode, error);
      if (added) {
        LogWrite(1, "Копирование документа выполнено: " + ItemText(KindCard, newCode));
        LogWrite(0, "Копирование файлов документа...");
        const char *undefined = nullptr;
        if (!sourceDefined)
          undefined = "исходного";
        else if (!FilesCopy(source, newCode))
          undefined = "нового";
        if (undefined) {
          MsgCancel("Внимание!",
                    CR + "Не определена папка " + undefined + " документа!" + CR +
                        "Документ не скопирован полностью." + CR + CR +
                        "Сообщите об этом обслуживающему персоналу." + CR,
                    "Отмена");
          LogWrite(0, std::string("- не определена папка ") + undefined + " документа");
        }
        LogWrite(0, "Копирование файлов документа завершено");
      }
    }
  }
  record.ItemsClear();
  FormEnable();
  TimerEnable();
  const std::string done =
      std::string("Копирование документа ") + (added ? "" : "НЕ ") + "выполнено";
  MsgOK("Сообщение", CR + done + "." + CR, "OK");
  LogWrite(0, done);
  LogWrite(0, "Копирование документа (или группы) завершено");
}

// ---- TFormMain --------------------------------------------------------------------------------

TRegisterForm::TRegisterForm(TMainUse *Store, const std::string &IconPng,
                             const std::function<TRegisterView *(QWidget *Panel)> &ViewMake)
    : TLxFormMain(nullptr) {
  setObjectName(QStringLiteral("FormMain"));
  setMinimumSize(600, 400);
  resize(800, 600);
  if (!IconPng.empty())
    setWindowIcon(UiIconOfPng(IconPng.data(), int32_t(IconPng.size())));

  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName(QStringLiteral("MainMenu"));
  QMenu *file = MainMenu->addMenu(CpToQt("Файл"));
  QMenu *edit = MainMenu->addMenu(CpToQt("Правка"));
  PopupMenu = new QMenu(this);
  PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
  ToolBar = new QToolBar(this);
  ToolBar->setObjectName(QStringLiteral("ToolBar"));
  ToolBar->setMovable(false);
  ToolBar->setIconSize(QSize(16, 16));

  auto button = [](QWidget *Parent, const char *Name, const char *Caption) {
    auto *b = new QPushButton(CpToQt(Caption), Parent);
    b->setObjectName(QString::fromLatin1(Name));
    b->setAutoDefault(false);
    b->setFixedSize(120, 25);
    return b;
  };
  PanelEdit = new QFrame(this);
  PanelEdit->setObjectName(QStringLiteral("PanelEdit"));
  PanelEdit->setFixedWidth(128);
  const struct {
    QPushButton *&Button;
    const char *Name, *Caption;
    int Top;
  } edits[] = {
      {BitBtnCardAdd, "BitBtnCardAdd", "Добавить", 4},
      {BitBtnGrpAdd, "BitBtnGrpAdd", "Группа", 32},
      {BitBtnItemEdit, "BitBtnItemEdit", "Исправить", 68},
      {BitBtnItemDel, "BitBtnItemDel", "Удалить", 96},
      {BitBtnItemUnlock, "BitBtnItemUnlock", "Разблокировать", 124},
      {BitBtnItemCopy, "BitBtnItemCopy", "Копировать", 160},
  };
  for (const auto &e : edits) {
    e.Button = button(PanelEdit, e.Name, e.Caption);
    e.Button->move(4, e.Top);
  }
  PanelMain = new QFrame(this);
  PanelMain->setObjectName(QStringLiteral("PanelMain"));
  PanelResult = new QFrame(this);
  PanelResult->setObjectName(QStringLiteral("PanelResult"));
  PanelResult->setFixedHeight(33);
  BitBtnOK = button(PanelResult, "BitBtnOK", "Да");
  BitBtnCancel = button(PanelResult, "BitBtnCancel", "Отмена");
  ResultLayout = new QHBoxLayout(PanelResult);
  ResultLayout->setContentsMargins(4, 4, 4, 4);
  ResultLayout->addStretch(1);
  ResultLayout->addWidget(BitBtnOK);
  ResultLayout->addWidget(BitBtnCancel);

  View = ViewMake(PanelMain);
  CommandMake(CmdCancel, "MenuFileCancel", file, BitBtnCancel, nullptr);
  CommandMake(CmdOK, "MenuFileOK", file, BitBtnOK, &TRegisterView::ChooseRun);
  ToolBar->addSeparator();
  PanelItemGroup = new QFrame(ToolBar);
  PanelItemGroup->setObjectName(QStringLiteral("PanelItemGroup"));
  PanelItemGroup->setFixedHeight(24);
  ToolBar->addWidget(PanelItemGroup);
  ToolBar->addSeparator();
  CommandMake(CmdGrpUp, "MenuFileGrpUp", file, nullptr, nullptr);
  ToolBar->addSeparator();
  CommandMake(CmdCardAdd, "MenuEditCardAdd", edit, BitBtnCardAdd, &TRegisterView::CardAddRun);
  CommandMake(CmdGrpAdd, "MenuEditGrpAdd", edit, BitBtnGrpAdd, &TRegisterView::GroupAddRun);
  ToolBar->addSeparator();
  CommandMake(CmdItemEdit, "MenuEditItemEdit", edit, BitBtnItemEdit, &TRegisterView::EditRun);
  CommandMake(CmdItemDel, "MenuEditItemDel", edit, BitBtnItemDel, &TRegisterView::DeleteRun);
  CommandMake(CmdItemUnlock, "MenuEditItemUnlock", edit, BitBtnItemUnlock,
              &TRegisterView::UnlockRun);
  CommandMake(CmdItemCopy, "MenuEditItemCopy", edit, BitBtnItemCopy, &TRegisterView::CopyRun);
  const struct {
    TCommand &Command;
    TCatPicture Picture;
  } pictures[] = {
      {CmdCancel, TCatPicture::Cancel}, {CmdOK, TCatPicture::Ok},
      {CmdGrpUp, TCatPicture::LevelUp}, {CmdCardAdd, TCatPicture::Card},
      {CmdGrpAdd, TCatPicture::Group},  {CmdItemEdit, TCatPicture::CardEdit},
      {CmdItemDel, TCatPicture::Del},   {CmdItemUnlock, TCatPicture::Unlock},
      {CmdItemCopy, TCatPicture::Add},
  };
  for (const auto &p : pictures) {
    const QIcon icon = CatIconMake(p.Picture);
    for (QAction *a : {p.Command.Menu, p.Command.Popup, p.Command.Tool})
      a->setIcon(icon);
  }
  CmdCardAdd.Menu->setShortcut(QKeySequence(Qt::Key_Insert));
  CmdGrpAdd.Menu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
  for (QAction *a : {CmdCancel.Menu, CmdCancel.Popup, CmdCancel.Tool})
    connect(a, &QAction::triggered, this, [this] { done(mrCancel); });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
  for (QAction *a : {CmdGrpUp.Menu, CmdGrpUp.Popup, CmdGrpUp.Tool})
    connect(a, &QAction::triggered, this, [this] { Chooser->LevelUp(); });
  new TLxEventHook(ToolBar, [this](QEvent *e) {
    if (e->type() == QEvent::Resize)
      ToolBarResize();
    return false;
  });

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

  View->OnItemChosen = [this](TLxBVisIt *, int Row, int32_t Kind, const std::string &Code) {
    ItemChosenHandle(Row, Kind, Code);
  };
  // The commands follow the item entered again after a job, and go off while it runs.
  View->OnItemEnter = [this](TLxBVisIt *, int, int32_t Kind, const std::string &) {
    ButtonsRefresh(Kind, true);
  };
  View->OnItemExit = [this](TLxBVisIt *, int, int32_t Kind, const std::string &) {
    ButtonsRefresh(Kind, false);
  };
  View->OnSearchEditEnter = [this](TLxColLi *Sender) {
    // The keys go to the search edit while it is open.
    for (TCommand *c : {&CmdCancel, &CmdGrpUp, &CmdItemEdit, &CmdItemDel, &CmdOK})
      c->Menu->setShortcuts({});
    View->SearchEditEnter(Sender);
  };
  View->OnSearchClosed = [this](TLxColLi *Sender) {
    View->SearchClosed(Sender);
    ButtonsUpdate(View->ListTag);
  };
  TLxImageList::ImageEntry *chain = nullptr;
  for (int i = int(std::size(ListPictures)) - 1; i >= 0; --i)
    chain =
        View->Images.ImageAdd(i, CatPictureMake(ListPictures[i]), true, CatTransparentColor, chain);
  View->Images.Head.Next = chain;
  View->UpdateBegin();
  View->ColumnsDefine();
  View->SearchColumnSet(dcName);
  View->SearchCaptionsSet("Быстрый поиск", "Поиск по наименованию",
                          "Наименование, которое требуется найти");
  View->SearchEnable();
  View->UpdateEnd();
  View->ListBox->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(View->ListBox, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &At) { PopupMenu->popup(View->ListBox->mapToGlobal(At)); });

  Chooser = new TGrpComboBox(PanelItemGroup);
  Chooser->Store = Store;
  Chooser->Images.Head.Next = Chooser->Images.ImageAdd(0, CatPictureMake(TCatPicture::Group), true,
                                                       CatTransparentColor, nullptr);
  Chooser->OnLevelChange = [this](TGrpComboBox *) { LevelChanged(); };
  Chooser->OnPathChange = [this](TGrpComboBox *) { CurrentGroupSet(); };
}

TRegisterForm::~TRegisterForm() {
  delete Chooser;
  delete View;
}

void TRegisterForm::CommandMake(TCommand &Command, const char *Name, QMenu *Menu,
                                QPushButton *Button, void (TRegisterView::*Run)()) {
  // MenuFileOK is also PopupMenuOK and ToolButtonOK.
  const std::string suffix = std::string(Name).substr(8);
  Command.Menu = Menu->addAction(QString());
  Command.Menu->setObjectName(QString::fromLatin1(Name));
  Command.Popup = PopupMenu->addAction(QString());
  Command.Popup->setObjectName(QString::fromStdString("PopupMenu" + suffix));
  Command.Tool = ToolBar->addAction(QString());
  Command.Tool->setObjectName(QString::fromStdString("ToolButton" + suffix));
  if (QWidget *w = ToolBar->widgetForAction(Command.Tool))
    w->setObjectName(QString::fromStdString("ToolButton" + suffix));
  Command.Button = Button;
  if (!Run)
    return;
  for (QAction *a : {Command.Menu, Command.Popup, Command.Tool})
    connect(a, &QAction::triggered, this, [this, Run] { (View->*Run)(); });
  if (Button)
    connect(Button, &QPushButton::clicked, this, [this, Run] { (View->*Run)(); });
}

void TRegisterForm::ButtonsUpdate(int ListTag) {
  int32_t kind = -1;
  std::string code;
  if (!View->ItemCode.EntryGet(View->RowSelected(), kind, code))
    kind = -1;
  ButtonsRefresh(kind, true);
}

void TRegisterForm::ButtonsRefresh(int32_t Kind, bool FromList) {
  const bool enabled = isEnabled();
  const bool search = View->SearchActive();
  const bool selected = Kind >= 0;
  const int32_t k = selected ? Kind : KindCard;
  TLxBUseIt *use = View->Store;
  auto word = [&](int32_t kind, int32_t form) {
    return use ? use->WordFormGetCall(kind, form) : "";
  };
  const bool group = Kind == KindGroup;
  // Enabled state, caption and hint of a command; a hidden command's menu items vanish while
  // it is disabled. Key: its key while the update comes from the list and no search is open.
  auto set = [&](TCommand &c, bool on, const std::string &text, bool hide, QKeySequence key) {
    for (QAction *a : {c.Menu, c.Popup, c.Tool}) {
      a->setEnabled(on);
      if (!text.empty())
        ActionTextSet(a, text);
    }
    c.Menu->setVisible(on || !hide);
    c.Popup->setVisible(on || !hide);
    if (c.Button) {
      c.Button->setEnabled(on);
      if (!text.empty())
        HintSet(c.Button, text);
    }
    if (!key.isEmpty())
      c.Menu->setShortcut(FromList && on && !search ? key : QKeySequence());
  };
  set(CmdCancel, enabled, "Отмена", false, {});
  CmdCancel.Menu->setShortcut(enabled && !search ? QKeySequence(Qt::Key_Escape) : QKeySequence());
  Chooser->ComboBox->setEnabled(enabled);
  set(CmdGrpUp, enabled && Chooser->Level() > 0, "В вышестоящую группу", true,
      QKeySequence(Qt::Key_Backspace));
  const bool cardAdd = enabled && View->AddAllowed(KindCard);
  set(CmdCardAdd, cardAdd, "Добавить " + word(KindCard, 3), false, {});
  set(CmdGrpAdd, enabled && View->AddAllowed(KindGroup), "Добавить " + word(KindGroup, 3), false,
      {});
  BitBtnGrpAdd->setText(CpToQt(StrFirstUpper(word(KindGroup, 0))));
  set(CmdItemEdit, enabled && selected && View->EditAllowed(Kind), "Исправить " + word(k, 3), true,
      QKeySequence(Qt::Key_Space));
  set(CmdItemDel, enabled && selected && View->DeleteAllowed(Kind), "Удалить " + word(k, 3), true,
      QKeySequence(Qt::Key_Delete));
  set(CmdItemUnlock, enabled && selected && View->UnlockAllowed(Kind),
      "Разрешить доступ к " + word(k, 2), true, {});
  // A group may be chosen for the copy too: the copy itself refuses it.
  set(CmdItemCopy, (CopyNeedsAdd ? cardAdd : enabled) && selected, "Копировать " + word(k, 3), true,
      QKeySequence(Qt::Key_F2));
  const std::string verb = group ? "Открыть" : "Выбрать";
  set(CmdOK, enabled && selected && View->ChooseAllowed(Kind), verb + " " + word(k, 3), true,
      QKeySequence(Qt::Key_Return));
  BitBtnOK->setText(CpToQt(verb));
  // Edit, delete and unlock show the pictures of the kind selected.
  const struct {
    TCommand &Command;
    TCatPicture Card, Group;
  } pictures[] = {{CmdItemEdit, TCatPicture::CardEdit, TCatPicture::GroupEdit},
                  {CmdItemUnlock, TCatPicture::Unlock, TCatPicture::Unlock}};
  for (const auto &p : pictures) {
    const QIcon icon = CatIconMake(group ? p.Group : p.Card);
    for (QAction *a : {p.Command.Menu, p.Command.Popup, p.Command.Tool})
      a->setIcon(icon);
    p.Command.Button->setIcon(icon);
  }
}

void TRegisterForm::CurrentGroupSet() { View->CurrentGroup = StrLastItem(Chooser->Path); }

void TRegisterForm::LevelChanged() {
  const std::string before = View->CurrentGroup;
  int32_t kind = -1;
  std::string code;
  View->ItemCode.EntryGet(View->RowSelected(), kind, code);
  std::string left;
  Chooser->PathCut(left);
  View->UpdateBegin();
  View->ListLoad(false, false, false, false);
  if (View->CurrentGroup != before)
    View->RowSelect(View->ItemCode.EntryFind(KindGroup, left));
  else
    View->RowSelect(View->ItemCode.EntryFind(kind, code));
  View->UpdateEnd();
  View->SelectionUpdate();
}

void TRegisterForm::ItemChosenHandle(int Row, int32_t Kind, const std::string &Code) {
  if (Kind != KindGroup) {
    View->ItemChosen(View, Row, Kind, Code);
    return;
  }
  std::string name;
  View->CellGet(dcName, Row, "", name);
  Chooser->GroupEnter(0, Code, name);
}

void TRegisterForm::ToolBarResize() {
  int others = 0;
  for (QAction *a : ToolBar->actions())
    if (QWidget *w = ToolBar->widgetForAction(a); w && w != PanelItemGroup)
      others += w->width();
  PanelItemGroup->setFixedWidth(std::max(40, ToolBar->width() - 60 - others));
}

void TRegisterForm::showEvent(QShowEvent *event) {
  TLxFormMain::showEvent(event);
  View->ListBox->setFocus();
  View->SelectionUpdate();
  View->TimerEnable();
}

void TRegisterForm::done(int Result) {
  if (isVisible())
    View->TimerDisable();
  TLxFormMain::done(Result);
}

int TRegisterForm::ListShow(bool ToolBarShown, bool ResultShown, bool EditShown) {
  const std::pair<QWidget *, bool> parts[] = {
      {ToolBar, ToolBarShown}, {PanelResult, ResultShown}, {PanelEdit, EditShown}};
  for (const auto &[part, shown] : parts) {
    part->setVisible(shown);
    part->setEnabled(shown);
  }
  if (!View->Store || !View->Store->BaseControl(true, true, true))
    return mrNone;
  View->IndxCheck();
  Chooser->PathRebuild();
  View->ListLoad(true, false, false, false);
  View->RowSelect(View->ItemCode.EntryFind(Kind, Code));
  setWindowState(windowState() | Qt::WindowMaximized);
  return UiModalShow(this);
}

} // namespace docs
