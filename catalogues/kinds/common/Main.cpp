#include "catalogues/kinds/common/Main.h"

#include "catalogues/common/GroupEditor.h"
#include "catalogues/kinds/common/MainCard.h"
#include "catalogues/kinds/common/MainUse.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiIcon.h"
#include "platform/ui/UiText.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <vector>

namespace kinds {

namespace {

const std::string CR = "\r";
const std::string Q = "\"";

void IconOfModuleSet(QWidget *Window, const std::string &png) {
  const QIcon icon = UiIconOfPng(png.data(), int32_t(png.size()));
  if (!icon.isNull())
    Window->setWindowIcon(icon);
}

} // namespace

// ---- TMainView --------------------------------------------------------------------------------

TMainView::TMainView(QWidget *Panel, int32_t Clone_, TMainUse *Store, bool Older_)
    : TCatView(Panel), Clone(Clone_), Older(Older_) {
  MainJob.VisIt = this;
  MainJob.Use = Store;
  Job = &MainJob;
}

TMainView::~TMainView() { Job = nullptr; }

void TMainView::ColumnsDefine() {
  TextShow("Ожидайте...");
  auto date = [](const std::string &Header) {
    return Sortable({.WidthKind = TLxWidthKind::Caption,
                     .Caption = " 00000000 ",
                     .HeaderText = Header,
                     .Storage = TLxStorage::Shown});
  };
  // The older window has no period columns at all: kind, lock, name and the trailing column.
  std::vector<TLxColLiColumn> columns = {
      KindColumn(), {.Storage = TLxStorage::Hooked}, NameColumn()};
  if (!Older) {
    columns.push_back(date("С"));
    columns.push_back(date("По"));
  }
  columns.push_back({.Width = 10});
  ColumnsSet(columns);
}

void TMainView::RecordLoad(TLxBase &Record) {
  if (!InCurrentGroup(Record, true))
    return;
  const std::string code = Record.FieldGet("К", "");
  const std::string group = Record.FieldGet("Г", "");
  if (!code.empty())
    ItemCode.EntryAdd(KindCard, code);
  else if (!group.empty())
    ItemCode.EntryAdd(KindGroup, group);
  else
    return;
  const bool card = !code.empty();
  CellAdd(0, card ? LetterCard : LetterGroup);
  CellAdd(1, LockLetter(Record));
  CellAdd(2, Record.FieldGet("Н", ""));
  if (!Older) {
    CellAdd(3, card ? Record.FieldGet("П1", "") : "");
    CellAdd(4, card ? Record.FieldGet("П2", "") : "");
  }
  RowAdd();
}

void TMainView::EditFormCreate(int32_t Kind, TLxForm *&EditForm) {
  MainJob.CurrentGroup = CurrentGroup;
  auto *store = static_cast<TMainUse *>(MainJob.Use);
  if (Kind == KindGroup) {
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

// The commands follow the register's: every menu item vanishes while disabled, and each item
// and button takes its command's text; the quick search keeps the list's own label and gives
// no hints, as the register's does.
const TCatWindowRules KindsWindowRules = {
    .StoreCheckFull = true, .ButtonsTakeTexts = true, .AddItemsHide = true, .SearchNamed = false};

TFormMain::TFormMain(int32_t Clone_, TMainUse *Store, bool Older)
    : TCatWindow(KindsWindowRules), Use(Store) {
  Clone = Clone_;
  // Measured on the screen's free area: a window as large as the whole screen would have its
  // bottom buttons under the task bar.
  const QScreen *screen = QGuiApplication::primaryScreen();
  if (screen && screen->availableGeometry().width() >= 800 &&
      screen->availableGeometry().height() >= 600)
    resize(800, 600);
  StoreSet(Store);

  BitBtnCardToFile = LxButtonMake(PanelResult, "BitBtnCardToFile", "Карточку в файл", "");
  BitBtnCardToFile->setFixedSize(120, 25);
  ResultLayout->insertWidget(0, BitBtnCardToFile);
  connect(BitBtnCardToFile, &QPushButton::clicked, this, &TFormMain::BitBtnCardToFileClick);

  MemoTitle = new QPlainTextEdit(this);
  MemoTitle->setObjectName(QStringLiteral("MemoTitle"));
  MemoRem = new QPlainTextEdit(this);
  MemoRem->setObjectName(QStringLiteral("MemoRem"));
  for (QPlainTextEdit *m : {MemoTitle, MemoRem}) {
    m->setReadOnly(true);
    m->setFixedHeight(44);
    ListLayout->addWidget(m);
  }
  if (Older) {
    MemoTitle->hide();
    BitBtnCardToFile->hide();
  }
  View = new TMainView(PanelMain, Clone, Store, Older);
  CatViewSet(View);
}

void TFormMain::MemosShow(int32_t Kind, const std::string &Code) {
  std::string title, rem;
  if (Kind == KindCard) {
    if (!View->Older)
      Use->CardValueGetCall(KindCard, Code, "НО", title);
    Use->CardValueGetCall(KindCard, Code, "НК", rem);
  }
  MemoTitle->setPlainText(CpToQt(title));
  MemoRem->setPlainText(CpToQt(rem));
}

void TFormMain::ButtonsUpdate(int ListTag) {
  TCatWindow::ButtonsUpdate(ListTag);
  std::string code;
  const int32_t kind = SelectedKind(code);
  MemosShow(kind, code);
}

void TFormMain::ButtonsRefresh(int32_t Kind, bool FromList) {
  TCatWindow::ButtonsRefresh(Kind, FromList);
  BitBtnCardToFile->setEnabled(isEnabled() && Kind == KindCard && !View->Older);
}

void TFormMain::BitBtnCardToFileClick() {
  std::string code;
  if (SelectedKind(code) != KindCard)
    return;
  View->TimerDisable();
  View->FormDisable();
  std::string file = Use->FileName();
  if (FileDialogRun(this, true, "Запись карточки в файл...", "(*.LXB) LXB-файлы|*.LXB", 1, "",
                    file)) {
    std::string name;
    Use->CardValueGetCall(KindCard, code, "Н", name);
    const std::string head = CR + "Карточка (" + code + ")" + CR + Q + name + Q + CR;
    // The catalogue's own file is refused however its name is spelt (case, "..", relative):
    // files open whatever the case of their names, and the copy written over it would lose the
    // whole catalogue. Another record file the copy may not replace is refused by the copy
    // itself and told as not written.
    if (OsSameFile(file, Use->FileName()))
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

bool CardChoose(int32_t Clone, TMainUse &Store, const std::string &PathApp,
                const std::string &IconPng, const std::string &Caption, std::string &Ref,
                bool Older) {
  UiAppEnsure();
  TFormMain form(Clone, &Store, Older);
  form.View->PathApp = PathApp;
  form.View->IconPng = IconPng;
  IconOfModuleSet(&form, IconPng);
  return form.RefChoose(Caption, Ref);
}

} // namespace kinds
