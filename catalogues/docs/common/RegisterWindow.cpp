/*
 * Shows the documents register as a list and runs its commands: choose, add, edit, unlock, delete
 * and copy. TRegisterView turns the store's records into rows and carries out the commands, while
 * TRegisterForm is the window around it and adds the copy command to the menus, toolbar and
 * buttons. After a card is added, edited or copied, its single-card copy Doca.LXB is written into
 * the document's folder, so the store must hold the card first. Deleting and copying lock the
 * window and stop its timer while they run, and both deal with the document's folder after the
 * card itself.
 */
#include "catalogues/docs/common/RegisterWindow.h"

#include "catalogues/common/CardRef.h"
#include "catalogues/common/CatPictures.h"
#include "catalogues/common/GroupEditor.h"
#include "catalogues/docs/common/DocJob.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiIcon.h"
#include "platform/ui/UiText.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <algorithm>
#include <array>
#include <vector>

namespace docs {

namespace {

const std::string CR = "\r";
const std::string Q = "\"";
// Names an item in the log by kind number and code: kind 1 with code 0012 reads (1-0012).
std::string ItemText(int32_t Kind, const std::string &Code) {
  return "(" + StrOfInt(Kind) + "-" + Code + ")";
}

// The extension of a record file, whatever the case of the name.
bool IsRecordFile(const std::string &Name) {
  // The name is compared in upper case, so "form.lxb" counts, and a bare ".LXB" does not because
  // something must stand before the extension. Doca.LXB is left out because it describes the
  // source document; FilesCopy makes a new one from the new card.
  const std::string upper = StrToUpper(Name);
  return upper.size() > 4 && upper.compare(upper.size() - 4, 4, ".LXB") == 0 && upper != "DOCA.LXB";
}

} // namespace

// ---- TMainView --------------------------------------------------------------------------------

TRegisterView::TRegisterView(QWidget *Panel, TMainUse *Store) : TCatView(Panel), Store(Store) {}

// This body runs before the destructors of the members and of TCatView, so Job is already null
// while they run. DeleteRun tests the pointer before using it for the same reason of not relying
// on a job being there.
TRegisterView::~TRegisterView() { Job = nullptr; }

// The rows given to ColumnsSet must keep the order of the dc constants, because RecordLoad and
// CellTextGet address cells by those constants. A column added in one place and not in the other
// would shift the values under the wrong headers.
void TRegisterView::ColumnsDefine() {
  TextShow("Ожидайте...");
  // One row per column, in the order of TDocsColumn.
  ColumnsSet({
      // dcKind
      KindColumn(),
      // dcLock
      {.Storage = TLxStorage::Hooked},
      // dcName
      NameColumn(),
      // dcFolder
      Sortable({.WidthKind = TLxWidthKind::Caption,
                .Caption = "WWWW0000",
                .HeaderText = "Папка",
                .Storage = TLxStorage::Shown}),
      // dcVeveName
      Sortable({.WidthKind = TLxWidthKind::WeightOverCaption,
                .Width = 40,
                .Caption = StrOfChar('Ш', 15),
                .HeaderText = "Вид документа",
                .Storage = TLxStorage::Shown}),
      // dcVeveCode
      Sortable({.WidthKind = TLxWidthKind::Caption,
                .Caption = "WWWW00W",
                .HeaderText = "(Код)",
                .Storage = TLxStorage::Shown}),
      // dcFirmName
      Sortable({.WidthKind = TLxWidthKind::WeightOverCaption,
                .Width = 40,
                .Caption = StrOfChar('Ш', 15),
                .HeaderText = "Организация",
                .Storage = TLxStorage::Shown}),
      // dcFirmINN
      Sortable({.WidthKind = TLxWidthKind::Caption,
                .Caption = "0000000000 / 000000000",
                .HeaderText = "ИНН/КПП",
                .Storage = TLxStorage::Shown}),
      // dcYear
      Sortable({.WidthKind = TLxWidthKind::Caption,
                .Caption = "0000",
                .HeaderText = "Год",
                .Storage = TLxStorage::Shown}),
      // dcPeriod
      Sortable({.WidthKind = TLxWidthKind::Caption,
                .Caption = "WW: WW",
                .HeaderText = "Период",
                .Storage = TLxStorage::Shown}),
      // dcStatus
      Sortable({.WidthKind = TLxWidthKind::Caption,
                .Caption = "000000",
                .HeaderText = "Статус",
                .Storage = TLxStorage::Shown}),
      // dcDate, stored as YYYYMMDD, so that it sorts by date
      Sortable({.WidthKind = TLxWidthKind::Caption,
                .Caption = " 00.00.0000 ",
                .HeaderText = "Дата документа",
                .Storage = TLxStorage::Hooked}),
      // dcTrail
      {.Width = 10},
  });
}

void TRegisterView::RecordLoad(TLxBase &Record) {
  // The filters run from here down, and all of them must return before the first EntryAdd or
  // CellAdd, so that a rejected record leaves no half-built row behind.
  if (!InCurrentGroup(Record, true))
    return;
  const std::string code = Record.FieldGet(KeyCode, "");
  const std::string group = Record.FieldGet(KeyGroup, "");
  // The code decides what a record is: with a code it is a card, even if it also has a group
  // value. Without one it is a group, and a record with neither is skipped below. CardPasses is
  // asked about cards alone, so groups stay visible whatever that filter rejects.
  const bool card = !code.empty();
  if (card && !CardPasses(Record))
    return;
  if (!card && group.empty())
    return;
  // ItemCode is filled in step with the rows: this entry belongs to the row that RowAdd closes
  // below. DeleteRun and CopyRun find the kind and code of a row by its number, so an entry
  // without its row would make them act on another item.
  ItemCode.EntryAdd(card ? KindCard : KindGroup, card ? code : group);
  const std::string veve = Record.FieldGet(KeyVeve, "");
  CellAdd(dcKind, card ? LetterCard : LetterGroup);
  CellAdd(dcLock, LockLetter(Record));
  CellAdd(dcName, Record.FieldGet(KeyName, ""));
  CellAdd(dcFolder, Record.FieldGet(KeyFolder, ""));
  CellAdd(dcVeveName, card ? KindName(veve) : "");
  CellAdd(dcVeveCode, card ? CardRefCode(veve) : "");
  // Both organisation cells are added blank, for cards as well as groups; the organisation is not
  // looked up while the records are read.
  CellAdd(dcFirmName, "");
  CellAdd(dcFirmINN, "");
  CellAdd(dcYear, Record.FieldGet(KeyYear, ""));
  CellAdd(dcPeriod, Record.FieldGet(KeyPeriod, ""));
  CellAdd(dcStatus, Record.FieldGet(KeyStatus, ""));
  CellAdd(dcDate, Record.FieldGet(KeyDate, ""));
  RowAdd();
}

void TRegisterView::CellTextGet(int Col, int Row, std::string &Text,
                                const std::string & /*Default*/) {
  // The date cell keeps the stored YYYYMMDD and becomes readable text only here. Sorted as text,
  // 20231231 comes before 20240105, while 31.12.2023 would come after 05.01.2024. Any other column
  // asked for here gets an empty text, and a group's date is left as stored.
  Text.clear();
  if (Col != dcDate)
    return;
  std::string kind;
  CellGet(dcDate, Row, "", Text);
  CellGet(dcKind, Row, "", kind);
  if (kind == LetterCard)
    Text = YMDToDateText(Text, Text);
}

void TRegisterView::CardCopyWrite(const std::string &Code) {
  const std::string file = Q + "Doca.LXB" + Q;
  LogWrite(1, "Создание файла карточки документа " + file + "...");
  std::string folder;
  // The folder is read back from the store, not taken from the card window, so the copy goes where
  // the saved card says. If FolderDefine fails, the copy is not attempted. The log's closing line
  // appears either way; the line with "выполнено" marks success.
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
    // This has to follow the add: CardCopyToFile reads the card from the store by its code, and
    // the code is known once ItemAddForm has succeeded.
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
    // An edited card has changed in the store, so the copy in its folder is written again to
    // match. Groups are left out, as the copy is made for document cards.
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

// There is no early return in this method: whatever fails or is refused, control must reach
// FormEnable and TimerEnable at the end, or the window would stay locked with its timer stopped.
void TRegisterView::DeleteRun() {
  LogWrite(0, "Удаление документа (или группы)...");
  SearchClose();
  TimerDisable();
  FormDisable();
  int32_t kind = -1, error = 0;
  std::string code, folder;
  const int line = LineSelected();
  const bool selected = line >= 0 && ItemCode.EntryGet(RowOfLine(line), kind, code);
  // The folder name has to be read before the deletion, because the card that holds it is gone
  // afterwards.
  if (selected && kind == KindCard)
    Store->CardValueGetCall(KindCard, code, KeyFolder, folder);
  // Taken trimmed, as the card window loads it and opens the document's files under it: a
  // folder stored with blanks would be looked for under another name, told gone and left.
  folder = StrTrim(folder);
  // Through the job itself: the list is read again only once the folder is dealt with.
  if (selected && Job && DeleteAllowed(kind) && Job->ItemDelete(kind, code, error)) {
    LogWrite(1, "Удаление выполнено: " + ItemText(kind, code));
    // The search for another owner runs after the deletion, so the deleted card cannot be found as
    // a sharer of its own folder. With cards A and B both naming folder X, deleting A finds B and
    // the folder is not offered; deleting B later finds nobody and it is.
    std::string other;
    // A folder that another card names holds that document's files: it is not offered, as
    // deleting a document deletes only what is its own (house decision 3).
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
  UpdateBegin();
  ListLoad(false, false, false, false);
  // The line number was taken before the deletion. It may be -1 when nothing was selected, or one
  // past the end when the last row has gone, hence the selecting call that takes a range into
  // account.
  LineSelectInRange(line);
  UpdateEnd();
  FormEnable();
  TimerEnable();
  LogWrite(0, "Удаление документа (или группы) завершено");
}

// Deletes the files directly in the folder and then the folder itself, without going down into
// subfolders. With two files and a subfolder Old inside, both files go, Old is reported to the
// user, and the folder stays because it is not empty.
void TRegisterView::FolderDelete(const std::string &Folder) {
  const std::string named = "Удаление папки " + Q + Folder + Q;
  LogWrite(1, named + "...");
  std::string path;
  bool removed = false;
  // Only a folder below the data folder: a name that leads elsewhere is none of the document's
  // (house decision 3).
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
      // Reached by subfolders and by files that could not be deleted; a deleted file has already
      // left through continue. An empty list is therefore the condition for removing the folder
      // itself.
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
  // The folder is looked for a second time to tell two outcomes apart. If it is still there, the
  // reason has been reported above; if it is missing without having been removed here, there was
  // nothing to delete.
  if (!removed && !FolderExists(Folder, path))
    LogWrite(1, named + " отменено (папка уже не существует)");
  LogWrite(1, named + " завершено");
}

// The result speaks of the new card's folder and not of the files: false means that the folder is
// blank or could not be made, and CopyRun then names the new document's folder in its warning.
// Files that fail to copy are listed to the user here, and the result is still true.
bool TRegisterView::FilesCopy(const std::string &From, const std::string &NewCode) {
  std::string folder, path;
  Store->CardValueGetCall(KindCard, NewCode, KeyFolder, folder);
  if (StrTrim(folder).empty() || !FolderCreate(folder, path, false))
    return false;
  std::string failed;
  // A source that is not defined lends no files: its path would be the data folder, whose
  // record files are the catalogues' own (house decision 3). The new folder gets its card copy
  // all the same.
  for (const std::string &name :
       From.empty() ? std::vector<std::string>() : OsFolderList(From, false, true)) {
    if (!IsRecordFile(name))
      continue;
    TLxBase base;
    base.FileNameSet(From + name);
    bool copied = false;
    // Each record file is copied through the storage layer, opened as a base first, and not as
    // plain bytes. One that cannot be opened counts as not copied and the loop goes on with the
    // next.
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
  // With nothing selected kind stays -1, neither branch below is taken, and the user is told that
  // the copy was not made.
  ItemCode.EntryGet(RowSelected(), kind, code);
  bool added = false;
  // CopyPrepared gives a reference, so the card is read straight into the items that the automatic
  // add starts from. They are emptied here and again at the end, since items left over would be
  // taken as the source of a later automatic add.
  TLxBInfo &record = CopyPrepared();
  record.ItemsClear();
  if (kind == KindGroup) {
    MsgOK("Сообщение", CR + "Только для документов!" + CR, "Да");
  } else if (kind == KindCard && Store->CardGetCall(KindCard, code, record)) {
    const std::string word = Store->WordFormGetCall(KindCard, 1);
    // A card with a nonzero edit lock is being changed in another window, so it is refused before
    // any folder is touched or card added.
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
      // The source folder must be resolved before the loop below, which drops the folder field
      // from the same record.
      const bool sourceDefined = FolderCreate(record.FieldGet(KeyFolder, ""), source, false);
      // These fields belong to the source alone. The name, kind, organisation, year, period and
      // status are not in the list and stay in the prepared items. Without dropping the folder,
      // both cards would name the same one, and DeleteRun would treat it as shared.
      for (const std::string &key : {KeyCode, KeyMember, KeyDate, KeyNumber, KeyFolder, KeyAdded,
                                     KeyModified, KeyModifyCount})
        record.FieldLimit(key, 0);
      std::string newCode;
      int32_t error = 0;
      added = ItemAddAuto(KindCard, newCode, error);
      // An undefined source is told whether the copy was added or not, after the files.
      const char *undefined = sourceDefined ? nullptr : "исходного";
      if (added) {
        LogWrite(1, "Копирование документа выполнено: " + ItemText(KindCard, newCode));
        LogWrite(0, "Копирование файлов документа...");
        // FilesCopy stands first in the condition so that it runs even when the source folder is
        // undefined; the new folder and its Doca.LXB are made then too. If both folders fail, the
        // warning names the source, as undefined is already set.
        if (!FilesCopy(sourceDefined ? source : std::string(), newCode) && !undefined)
          undefined = "нового";
        LogWrite(0, "Копирование файлов документа завершено");
      }
      if (undefined) {
        MsgCancel("Внимание!",
                  CR + "Не определена папка " + undefined + " документа!" + CR +
                      "Документ не скопирован полностью." + CR + CR +
                      "Сообщите об этом обслуживающему персоналу." + CR,
                  "Отмена");
        LogWrite(0, std::string("- не определена папка ") + undefined + " документа");
      }
    }
  }
  record.ItemsClear();
  const std::string done =
      std::string("Копирование документа ") + (added ? "" : "НЕ ") + "выполнено";
  MsgOK("Сообщение", CR + done + "." + CR, "OK");
  LogWrite(0, done);
  FormEnable();
  TimerEnable();
  LogWrite(0, "Копирование документа (или группы) завершено");
}

// ---- TRegisterForm -----------------------------------------------------------------------------

// Every menu item vanishes while disabled; each item and button takes its command's text; the
// quick search keeps the list's own label and gives no hints.
const TCatWindowRules RegisterWindowRules = {
    .StoreCheckFull = true, .ButtonsTakeTexts = true, .AddItemsHide = true, .SearchNamed = false};

TRegisterForm::TRegisterForm(TMainUse *Store, const std::string &IconPng,
                             const std::function<TRegisterView *(QWidget *Panel)> &ViewMake,
                             const TRules &Rules)
    : TCatWindow(RegisterWindowRules), Rules(Rules) {
  if (!IconPng.empty())
    setWindowIcon(UiIconOfPng(IconPng.data(), int32_t(IconPng.size())));
  StoreSet(Store);
  // The view is made before the copy command, and the command's handler reads View when it runs,
  // not when it is set up.
  View = ViewMake(PanelMain);
  BitBtnItemCopy = EditButtonAdd("BitBtnItemCopy", "Копировать", 160);
  CommandMake(CmdItemCopy, "MenuEditItemCopy", "Копировать", BitBtnItemCopy,
              [this] { View->CopyRun(); });
  CmdItemCopy.Keys = {QKeySequence(Qt::Key_F2)};
  ActionsAdd(MenuEdit, {CmdItemCopy.Menu});
  ActionsAdd(PopupMenu, {CmdItemCopy.Popup});
  ActionsAdd(ToolBar, {CmdItemCopy.Tool});
  CatViewSet(View);
  // Entering the quick search takes the keys of Отмена, На уровень вверх, Исправить, Удалить
  // and Да only: F2 stays with Копировать until the list's next update (the copy closes the
  // search itself).
  View->OnSearchEditEnter = [this, enter = View->OnSearchEditEnter](TLxColLi *Sender) {
    // The shortcuts are saved before the wrapped handler runs, because that handler takes them
    // away, and are put back after it. The handler being wrapped is the one found after
    // CatViewSet.
    const QList<QKeySequence> kept = CmdItemCopy.Menu->shortcuts();
    enter(Sender);
    CmdItemCopy.Menu->setShortcuts(kept);
  };
}

void TRegisterForm::ButtonsRefresh(int32_t Kind, bool FromList) {
  TCatWindow::ButtonsRefresh(Kind, FromList);
  const bool selected = Kind != KindNone;
  // Form 3 is the accusative, so the caption reads "Копировать документ" or "Копировать группу".
  // With nothing selected the word for a document is used.
  const std::string word = Store->WordFormGetCall(selected ? Kind : KindCard, 3);
  // A group may be chosen for the copy too: the copy itself refuses it.
  const bool on = isEnabled() && (!Rules.CopyNeedsAdd || View->AddAllowed(KindCard));
  // Copying adds a card, so under the CopyNeedsAdd rule the right to add cards decides, even when
  // a group is selected. The command is also off while the form is disabled, as it is during a
  // deletion or a copy.
  CommandShow(CmdItemCopy, on && selected, "Копировать " + word, true, FromList);
  CommandIconSet(CmdItemCopy,
                 CatIconMake(Kind == KindGroup ? TCatPicture::GroupCopy : TCatPicture::CardCopy));
}

bool TRegisterForm::ListPrepare() {
  if (!TCatWindow::ListPrepare())
    return false;
  // The window is maximised only after the base class has prepared the list. Adding the flag to
  // the current state keeps the other state flags as they were.
  setWindowState(windowState() | Qt::WindowMaximized);
  return true;
}

} // namespace docs
