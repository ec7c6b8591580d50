/*
 * Runs the window that lists a register's packs: the constructor builds the buttons, menu and
 * view, and the commands act on the selected pack or on the whole list. PackOpen is the centre: it
 * fills a pack window's context from the register card, runs the window and writes its totals back
 * into that card. Splitting, copying, merging and restoring end in PacksFollow, which reloads the
 * list and takes the packs shown through PackOpen again. A reload may move rows, so work that
 * spans one holds pack codes and looks the row up anew.
 */
#include "forms/pfr/common/section6/Register.h"

#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/section6/PackServices.h"
#include "forms/pfr/common/section6/PackWindow.h"
#include "framework/output/EFFile.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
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
#include <QStyle>

namespace pfr {

// The edition is held by reference, so it must outlive the window. The table decides the object
// name, the view class and the register file; the rest of the frame is the same for both
// registers.
TFormRegister::TFormRegister(TSection6Edition &Edition, const TRegisterTable &Table, QWidget *Owner)
    : TLegacyListWindow(Owner), Edition(Edition) {
  setObjectName(Table.Corrective ? QStringLiteral("FormKrkt") : QStringLiteral("FormIhod"));
  setMinimumSize(760, 480);
  resize(760, 480);

  BitBtnSave = EditButtonAdd("BitBtnSave", "Сохранить", 132);
  HintSet(BitBtnSave, "Сохранить пачку для последующего восстановления в качестве "
                      "\"корректирующей\" или \"отменяющей\"");
  BitBtnRest = EditButtonAdd("BitBtnRest", "Восстановить", 160);
  HintSet(BitBtnRest, "Восстановить ранее сохраненную пачку");
  EditBevelAdd("Bevel1", 192);
  BitBtnMerge = EditButtonAdd("BitBtnMerge", "Объединить", 200);
  HintSet(BitBtnMerge, "Объединить данные всех пачек в одну");
  BitBtnSaveAs = EditButtonAdd("BitBtnSaveAs", "Сохранить как", 228);
  HintSet(BitBtnSaveAs, "Сохранить пачку сведений в файл");
  BitBtnNext = EditButtonAdd("BitBtnNext", "След. период", 256);
  HintSet(BitBtnNext, "Рассчитать задолженность для следующего отчетного периода");

  BitBtnOK->setText(CpToQt("Р&абота с пачкой"));
  HintSet(BitBtnOK, "Работать с выбранной пачкой");
  BitBtnSplit200 =
      LxButtonMake(PanelResult, "BitBtnSplit200", "по " + StrOfInt(pfrlegacy::PackCardsMax),
                   "Разделить пачку на несколько. Максимальное количество документов в пачке: " +
                       StrOfInt(pfrlegacy::PackCardsMax));
  BitBtnCopy = LxButtonMake(PanelResult, "BitBtnCopy", "Копировать", "Копировать в новую пачку");
  HintSet(BitBtnCancel, "Выход из отчета");
  LabelProgress = new QLabel(PanelResult);
  LabelProgress->setObjectName(QStringLiteral("LabelProgress"));
  ResultLayout->insertWidget(0, BitBtnOK);
  ResultLayout->insertWidget(1, BitBtnSplit200);
  ResultLayout->insertWidget(2, BitBtnCopy);
  ResultLayout->insertWidget(3, LabelProgress, 1);

  PeriodGroupMake();

  // View does not exist yet. The handlers reach it through this when they fire, so none of them
  // may be triggered before View is assigned further down.
  CardCommandsMake(
      " карточку", "Работа с пачкой", [this] { View->CardAdd(); }, [this] { View->CardEdit(); },
      [this] { View->CardDelete(); }, [this] { View->CardUnlock(); }, true, true, true);
  // Set once more after CardCommandsMake, so that this caption stands whatever that call put on
  // the button.
  BitBtnOK->setText(CpToQt("Р&абота с пачкой"));
  QMenu *serv = MainMenu->addMenu(CpToQt("Сервис"));
  MenuServSpec = serv->addAction(CpToQt("Разрешить спец. режим"));
  MenuServSpec->setObjectName(QStringLiteral("MenuServSpec"));
  MenuServSpec->setCheckable(true);
  MenuServUpdate = serv->addAction(CpToQt("Обновить информацию по пачкам"));
  MenuServUpdate->setObjectName(QStringLiteral("MenuServUpdate"));
  connect(MenuServSpec, &QAction::toggled, this, [this](bool On) {
    View->SpecMode = On;
    View->SelectionUpdate();
  });
  connect(MenuServUpdate, &QAction::triggered, this, [this] { PacksRefresh(); });
  connect(BitBtnSplit200, &QPushButton::clicked, this, [this] { PackSplitRun(); });
  connect(BitBtnCopy, &QPushButton::clicked, this, [this] { PackCopyRun(); });
  connect(BitBtnMerge, &QPushButton::clicked, this, [this] { PacksMergeRun(); });
  connect(BitBtnSave, &QPushButton::clicked, this, [this] { PackSaveRun(); });
  connect(BitBtnRest, &QPushButton::clicked, this, [this] { PackRestoreRun(); });
  connect(BitBtnSaveAs, &QPushButton::clicked, this, [this] { PackSaveAsRun(); });
  connect(BitBtnNext, &QPushButton::clicked, this, [this] { CommandRun([] {}); });

  // The casts give both branches one pointer type, which the conditional operator needs.
  View = Table.Corrective ? static_cast<TRegisterView *>(new TKrktView(PanelMain, Edition))
                          : static_cast<TRegisterView *>(new TIhodView(PanelMain, Edition));
  View->Images.Clear();
  PicturesFill(*View, {QStyle::SP_ArrowUp, QStyle::SP_ArrowDown, QStyle::SP_FileIcon,
                       QStyle::SP_FileDialogDetailedView, QStyle::SP_MessageBoxWarning,
                       QStyle::SP_DialogDiscardButton, QStyle::SP_DialogYesButton,
                       QStyle::SP_BrowserReload, QStyle::SP_DialogCancelButton});
  ListViewSet(View, RegColPack, "Быстрый поиск", "Поиск по наименованию",
              "Наименование, которое требуется найти");
  // The file must be named before ListReload runs, because BaseControl and the loading work on
  // View->Use.
  View->Use->FileNameSet(Table.Corrective ? Edition.FileKrkt() : Edition.FileIhod());
}

// Returns before UpdateBegin when the register file is not usable, so UpdateBegin and UpdateEnd
// stay paired. An initial register is loaded twice: the first load gives the codes of the packs to
// stamp, the second lets the rows show the stamped values.
bool TFormRegister::ListReload() {
  if (!View->Use->BaseControl(true, true, true))
    return false;
  View->UpdateBegin();
  View->ListLoad(false, true, true, true);
  if (!Corrective()) {
    // An initial pack always reports the report's own year and period.
    const TPfrReport &report = Edition.Report();
    for (int row = 0; row < View->ItemCode.Count(); ++row) {
      int32_t kind = -1;
      std::string code;
      // A row without a card entry has nothing to stamp and is passed over.
      if (!View->ItemCode.EntryGet(row, kind, code))
        continue;
      View->Use->CardValueUpdate(0, code, "СВД", InfoTypeText(0));
      View->Use->CardValueUpdate(0, code, "ГОД", report.ReportYear);
      View->Use->CardValueUpdate(0, code, "ПЕР", report.ReportPeriod);
    }
    View->ListLoad(false, false, false, false);
  }
  // The row is looked up by Kind and Code after the last load, because an index taken earlier
  // could now belong to another pack.
  View->RowSelect(View->ItemCode.EntryFind(Kind, Code));
  View->UpdateEnd();
  View->PackNumberMaxSet();
  return true;
}

int TFormRegister::ExecuteShow(bool ToolBarShown, bool Result, bool Edit) {
  return ListShow(ToolBarShown, Result, Edit);
}

bool TFormRegister::PackSelect(bool ToolBarShown, bool Result, bool Edit) {
  View->ChooseMode = true;
  return ExecuteShow(ToolBarShown, Result, Edit) == mrOK;
}

// Whatever the result, PackNumberMaxSet runs before the base class ends the window.
void TFormRegister::done(int Result) {
  View->PackNumberMaxSet();
  TLegacyListWindow::done(Result);
}

void TFormRegister::ItemChosenHandle(int Row, int32_t, const std::string &) {
  PackOpen(Row, false);
}

// Answers false when nothing was written: no row, a row without an entry, an edition without a
// pack window, an unreadable register card, a window that did not load its list, or a failed
// write. The kind read from the row is not used further; the register card is addressed as kind 0
// throughout.
bool TFormRegister::PackOpen(int Row, bool Refresh) {
  int32_t kind = -1;
  std::string code;
  if (Row < 0 || !View->ItemCode.EntryGet(Row, kind, code) || !Edition.PackWindowMake)
    return false;
  TLxBInfo card;
  if (!View->Use->CardGet(0, code, card))
    return false;
  const auto value = [&card](const char *Key, const std::string &Default) {
    return StrTrim(card.FieldGet(Key, Default));
  };
  std::unique_ptr<TPackWindow> window = Edition.PackWindowMake();
  TCrimUse &use = window->CardUse();
  const TPfrReport &report = Edition.Report();
  // Going through a number and back drops leading zeros, so a cell with "0007" gives the pack
  // number "7", and the card file below is looked up under that text.
  use.PackNumber = StrOfInt(IntOfStr(View->Cell(RegColPack, Row)));
  if (Corrective()) {
    // A corrective pack carries its own type, year and period in its card. The year is filled up
    // to four digits: "14" becomes "0014", and a missing year becomes "0000".
    use.InfoType = pfrlegacy::PackKindOfText(value("СВД", "исходные"));
    use.PackYear = StrPadLeft(value("ГОД", ""), '0', 4);
    use.PackPeriod = value("ПЕР", "");
    use.CorrRegNumber = value("кРНР", "");
  } else {
    // An initial pack takes year and period from the report, the same values ListReload stamps on
    // its card. The two form references are lent for the time of the run.
    use.InfoType = 0;
    use.PackYear = report.ReportYear;
    use.PackPeriod = report.ReportPeriod;
    use.CorrRegNumber.clear();
    use.VFormKard = KardForm;
    use.VFormKrkt = KrktForm;
  }
  use.QuarterDatesSet();
  use.FileNameSet(Edition.PackFile(use.PackNumber));
  // Two pages a person card of every pack listed above this one.
  int32_t before = 0;
  // The lines are walked in display order up to this pack's own row, so sorting the list
  // differently changes the page numbers.
  for (int line = 0; line < View->ListBox->Lines.Count(); ++line) {
    const int row = View->RowOfLine(line);
    if (row == Row)
      break;
    before += IntOfStr(View->Cell(RegColCount, row));
  }
  // With PagesBefore 10 and packs of 3 and 5 cards listed above, before is 8 and the first page is
  // 10 + 1 + 16 = 27.
  use.FirstPageNumber = PagesBefore + 1 + 2 * before;
  window->CaptionSet(StrFirstUpper(use.WordFormGet(0, 256)));
  window->RefreshMode = Refresh;
  const bool loaded = window->ExecuteEdit(true, true, true);
  // The lent references are taken back as soon as the run is over, so the card object no longer
  // points at those windows.
  use.VFormKard = nullptr;
  use.VFormKrkt = nullptr;
  // A window that never loaded its list knows nothing of the pack's totals: writing its empty
  // footer would wipe the pack's stored count and sums.
  bool written = false;
  // The card is looked up again after the run, so that no totals go to a card that has disappeared
  // meanwhile.
  if (loaded && View->Use->CardExists(0, code)) {
    // Brings a total to two decimals, so 1234.5 is stored as "1234.50".
    const auto amount = [&window](int Column) {
      return StrTrim(StrOfFloat(2, FloatOfStr(window->Total(Column))));
    };
    written = View->Use->CardValueUpdate(0, code, "КОЛ",
                                         StrOfInt(IntOfStr(window->Total(CrimTotalCount))));
    // The call stands to the left of && so that this field is written even if the one before
    // failed; written ends true when each write succeeded.
    written = View->Use->CardValueUpdate(0, code, "СУМ", amount(CrimTotalBase)) && written;
    written = View->Use->CardValueUpdate(0, code, "НАЧ", amount(CrimTotalAccrued)) && written;
    if (Corrective())
      written = View->Use->CardValueUpdate(0, code, "Ндо", amount(CrimTotalAdditional)) && written;
  }
  // use came from this window and must not be touched past this point.
  window.reset();
  View->Use->StampSeen.Clear();
  View->ChangesCheck();
  return written;
}

void TFormRegister::PacksRefresh() {
  LogWrite(0, " Команда \"Обновить информацию по пачкам\"...");
  CommandRun([this] {
    // By code: each pack's totals reload the list, which may order it anew.
    const std::vector<std::string> codes = View->CodesShown();
    // The row is searched for again on each turn; PackOpen turns away a negative one.
    for (const std::string &code : codes)
      PackOpen(View->ItemCode.EntryFind(0, code), true);
  });
  LogWrite(0, " Команда \"Обновить информацию по пачкам\" завершена");
}

// The register card is read once the cursor's row has given a code; Pack may be used when the
// answer is true.
bool TFormRegister::Selected(TRegisterPack &Pack) {
  int32_t kind = -1;
  std::string code;
  return View->ItemCode.EntryGet(View->RowSelected(), kind, code) &&
         RegisterPackOf(*View->Use, code, Pack);
}

// Called after the service's own CommandRun has returned, since PacksRefresh opens another one.
void TFormRegister::PacksFollow() {
  // The list read anew first: the counter follows the packs now listed.
  ListReload();
  PacksRefresh();
}

// The refresh at the end runs whether or not a pack was selected, and it does not depend on the
// numbers collected in made.
void TFormRegister::PackSplitRun() {
  const std::string command = " Команда \"по " + StrOfInt(pfrlegacy::PackCardsMax) + "\"";
  LogWrite(0, command + "...");
  CommandRun([&] {
    TRegisterPack pack;
    std::vector<std::string> made;
    if (Selected(pack))
      Section6PackSplit(Edition, *View->Use, pack, made);
  });
  PacksFollow();
  LogWrite(0, command + " завершена");
}

// With no pack selected the opening log line is written here, so that the closing line still has
// its partner.
void TFormRegister::PackCopyRun() {
  CommandRun([&] {
    TRegisterPack pack;
    std::string number;
    if (Selected(pack))
      Section6PackCopy(Edition, *View->Use, pack, number);
    else
      LogWrite(0, "Копирование карточек в новую пачку...");
  });
  LabelProgress->clear();
  PacksFollow();
  LogWrite(0, "Копирование карточек в новую пачку завершено");
}

// Codes and numbers are collected from the list before the merge starts, because the callback
// reloads the list while the merge is running and would upset a walk over its lines.
void TFormRegister::PacksMergeRun() {
  if (Corrective())
    return;
  CommandRun([&] {
    std::vector<TMergePack> packs;
    for (int line = 0; line < View->ListBox->Lines.Count(); ++line) {
      const int row = View->RowOfLine(line);
      int32_t kind = -1;
      std::string code;
      if (View->ItemCode.EntryGet(row, kind, code))
        packs.push_back({code, View->Cell(RegColPack, row)});
    }
    Section6PacksMerge(Edition, packs, [this](const std::string &Code) {
      // The row of the pack as the list stands now; the job asks and offers its card file.
      ListReload();
      View->RowSelect(View->ItemCode.EntryFind(0, Code));
      // The same permission that guards deleting by hand is asked for, so a pack that may not be
      // deleted stays in the register.
      if (View->DeleteAllowed(0))
        View->CardDelete();
    });
  });
  PacksFollow();
  LogWrite(0, "Объединение пачек завершено");
}

void TFormRegister::PackSaveRun() {
  // The folder is settled before the command frame opens; an empty answer ends the command with
  // nothing logged.
  const std::string folder = pfrlegacy::PackSaveFolder(Edition);
  if (folder.empty())
    return;
  CommandRun([&] {
    TRegisterPack pack;
    // Without a selection the service is still called, with an empty number.
    Section6PackSave(Edition, Corrective(), Selected(pack) ? pack.PackNumber : "");
  });
  LabelProgress->clear();
  LogWrite(0, "Сохранение пачки в каталоге \"" + folder + "\" завершено");
}

void TFormRegister::PackRestoreRun() {
  CommandRun([&] {
    const std::string folder = pfrlegacy::PackSaveFolder(Edition);
    // This leaves the lambda alone: the list and the totals are refreshed below even when there is
    // no folder or the dialog is cancelled.
    if (folder.empty())
      return;
    TLxOpenDialog open;
    open.Title = "Сохраненные пачки";
    open.Filter = Edition.Table.RestoreFilter;
    open.DefaultExt = ".LXB";
    open.InitialDir = folder;
    std::string number;
    if (open.Execute(this))
      Section6PackRestore(Edition, *View->Use, open.FileName, number);
  });
  LabelProgress->clear();
  PacksFollow();
}

void TFormRegister::PackSaveAsRun() {
  CommandRun([&] {
    TRegisterPack pack;
    if (!Selected(pack))
      return;
    pfrlegacy::PackFileCopyAs(this, Edition.PackFile(pack.PackNumber),
                              {"Файл нельзя сохранить сам в себя!", "Сохранение пачки в файл"});
  });
}

// Works from the stored register card, not from the cells of the list, so the buttons and the
// period group follow what was last written there.
void TFormRegister::ButtonsRefresh(int32_t Kind, bool FromList) {
  const bool enabled = isEnabled();
  std::string code;
  SelectedKind(code);
  // Gives an empty text when no pack is selected, so the tests below need no separate case for
  // that.
  const auto value = [&](const char *Key) {
    std::string v;
    if (!code.empty())
      View->Use->CardValueDefGet(0, code, Key, "", v);
    return StrTrim(v);
  };
  const std::string svd = value("СВД");
  const int32_t type = pfrlegacy::PackKindOfText(svd);
  const TPfrReport &report = Edition.Report();
  // Types 1 and 2, correcting and cancelling, show the year and period kept in the pack; any other
  // type shows those of the report.
  const bool own = type == 1 || type == 2;
  PeriodGroupShow(svd, own ? value("ПЕР") : report.ReportPeriod,
                  own ? value("ГОД") : report.ReportYear, false);

  BitBtnNext->setEnabled(false);
  BitBtnNext->setVisible(false);
  BitBtnMerge->setEnabled(enabled && !Corrective() && IntOfStr(View->TotalGet(RegColType)) > 1);
  BitBtnRest->setEnabled(enabled && View->AddAllowed(0));
  const bool selected = enabled && Kind != KindNone && !code.empty();
  BitBtnCopy->setEnabled(selected);
  BitBtnSave->setEnabled(selected);
  // The count is the one PackOpen or the card editor last stored, not a fresh count of the cards.
  // A pack of exactly PackCardsMax cards is not offered for splitting.
  BitBtnSplit200->setEnabled(selected && IntOfStr(value("КОЛ")) > pfrlegacy::PackCardsMax);
  BitBtnSaveAs->setEnabled(selected && MenuServSpec->isChecked());
  CardCommandsRefresh(Kind, FromList, "Работа с ", 4);
}

} // namespace pfr
