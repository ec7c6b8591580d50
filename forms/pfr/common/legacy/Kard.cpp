#include "forms/pfr/common/legacy/Kard.h"

#include "forms/pfr/common/legacy/PackList.h"
#include "forms/pfr/common/legacy/PackUse.h"
#include "framework/output/EFFile.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"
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
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>

#include <algorithm>

namespace pfrlegacy {

namespace {

const std::string CR = "\r";

// 4 for "СЗВ-6-4", 2 for "СЗВ-6-2", 1 for "СЗВ-6-1", else 0.
int FormClass(const std::string &Form) {
  return Form == "СЗВ-6-4" ? 4 : Form == "СЗВ-6-2" ? 2 : Form == "СЗВ-6-1" ? 1 : 0;
}

} // namespace

TKardButton KardSplitButton(int Top, const char *Name) {
  const std::string max = StrOfInt(PackCardsMax);
  return {&TFormKard::BitBtnSplit200, Name, "по " + max, Top,
          "Разделить пачку на несколько. Максимальное количество документов в пачке: " + max};
}

const std::vector<TKardButton> &LegacyKardButtons() {
  static const std::vector<TKardButton> buttons = {
      {&TFormKard::BitBtnSave, "BitBtnSave", "Сохранить", 132, ""},
      {&TFormKard::BitBtnRest, "BitBtnRest", "Корр. / Отм.", 160, ""},
      {&TFormKard::BitBtnOpen, "BitBtnOpen", "Открыть папку", 188, ""},
      {&TFormKard::BitBtnCopy, "BitBtnCopy", "Копировать", 0, "Копировать в новую пачку"},
      KardSplitButton(0)};
  return buttons;
}

const TKardWindow &LegacyKardWindow() {
  // The 2013 records' register: the inventory's pack labelled; every pack command ends with
  // the list read again, and the split and the copy recount every pack whatever they made (the
  // copy's end logged before that recount); "Открыть папку" saves with no filter; any pack of
  // the three forms is copied or split.
  static const TKardWindow window{.List = LegacyKardList(),
                                  .Buttons = LegacyKardButtons(),
                                  .Kind = LegacyPackKind(),
                                  .InventoryLabels = true,
                                  .CommandsReload = true,
                                  .PersonFileFilter = "",
                                  .PersonFileExt = "",
                                  .CopyInitialOnly = false,
                                  .CancelHint = "",
                                  .PeriodGroupReadOnly = false,
                                  .CopyEndInFrame = true};
  return window;
}

const TKardWindow &CalcKardWindow() {
  static const std::vector<TKardButton> buttons = [] {
    std::vector<TKardButton> b = LegacyKardButtons();
    for (TKardButton &button : b)
      if (button.Button == &TFormKard::BitBtnCopy)
        button.Hint.clear();
    return b;
  }();
  static const TKardWindow window = [] {
    TKardWindow w = LegacyKardWindow();
    w.Buttons = buttons;
    w.CopyEndInFrame = false;
    return w;
  }();
  return window;
}

TFormKard::TFormKard(TLegacyEdition &Edition, QWidget *Owner, const TKardWindow &Window)
    : TLegacyRegisterWindow(Owner), Edition(Edition), Window(Window) {
  setObjectName(QStringLiteral("FormKard"));
  setMinimumSize(760, 480);
  resize(760, 480);

  for (const TKardButton &b : Window.Buttons)
    if (b.Top) {
      this->*b.Button = EditButtonAdd(b.Name, b.Caption, b.Top);
      if (!b.Hint.empty()) // on the status line too, as every other hint of the window
        HintSet(this->*b.Button, b.Hint);
    }
  if (Edition.Rules.PersonListNextPeriod) {
    BitBtnNext = EditButtonAdd("BitBtnNext", "След. период", 300);
    connect(BitBtnNext, &QPushButton::clicked, this, [this] { NextPeriodClick(); });
  }
  if (Window.InventoryLabels) {
    LabelADV62 = new QLabel(CpToQt("Пачка АДВ-6-2"), PanelEdit);
    LabelADV62->setObjectName(QStringLiteral("LabelADV62"));
    LabelADV62->move(4, 224);
    LabelPach = new QLabel(CpToQt("№ "), PanelEdit);
    LabelPach->setObjectName(QStringLiteral("LabelPach"));
    LabelPach->move(4, 244);
  }

  int at = 0;
  ResultLayout->insertWidget(at++, BitBtnOK);
  for (const TKardButton &b : Window.Buttons)
    if (!b.Top) {
      this->*b.Button = LxButtonMake(PanelResult, b.Name, b.Caption, b.Hint);
      ResultLayout->insertWidget(at++, this->*b.Button);
    }
  LabelProgress = new QLabel(PanelResult);
  LabelProgress->setObjectName(QStringLiteral("LabelProgress"));
  ResultLayout->insertWidget(at, LabelProgress, 1);
  if (!Window.CancelHint.empty())
    HintSet(BitBtnCancel, Window.CancelHint);

  PeriodGroupMake();
  if (Window.PeriodGroupReadOnly)
    PeriodGroupReadOnlySet();

  // The register's pop-up menu runs its six commands without a separator (its toolbar has one).
  CardCommandsMake(
      " карточку", "Работа с пачкой", [this] { View->CardAdd(); }, [this] { View->CardEdit(); },
      [this] { View->CardDelete(); }, [this] { View->CardUnlock(); }, false, true, false);
  ServiceMenuMake();
  connect(BitBtnCopy, &QPushButton::clicked, this, [this] { PackCopyRun(); });
  connect(BitBtnSplit200, &QPushButton::clicked, this, [this] { PackSplitRun(); });
  connect(BitBtnSave, &QPushButton::clicked, this, [this] { PackSaveRun(); });
  connect(BitBtnRest, &QPushButton::clicked, this, [this] { PackRestoreRun(); });
  connect(BitBtnOpen, &QPushButton::clicked, this, [this] { PersonFileCopyRun(); });

  View = new TKardView(PanelMain, Edition, Window.List);
  View->Images.Clear();
  PicturesFill(*View, {QStyle::SP_ArrowUp, QStyle::SP_ArrowDown, QStyle::SP_FileIcon,
                       QStyle::SP_FileDialogDetailedView, QStyle::SP_MessageBoxWarning,
                       QStyle::SP_DialogDiscardButton, QStyle::SP_DialogYesButton,
                       QStyle::SP_BrowserReload, QStyle::SP_DialogCancelButton});
  ListViewSet(View, 2, "Быстрый поиск", "Поиск по наименованию",
              "Наименование, которое требуется найти");
}

TFormKard::~TFormKard() = default;

TLegacyView &TFormKard::RegisterView() { return *View; }

TKardUse &TFormKard::RegisterUse() { return *View->Use; }
void TFormKard::PackNumbersScan() { View->PackNumberMaxSet(); }
void TFormKard::SpecModeSet(bool On) { View->SpecMode = On; }

int TFormKard::ExecuteShow(bool ToolBarShown, bool Result, bool Edit) {
  return ListShow(ToolBarShown, Result, Edit);
}

bool TFormKard::ExecuteChoose(bool ToolBarShown, bool Result, bool Edit) {
  View->ChooseMode = true;
  return ExecuteShow(ToolBarShown, Result, Edit) == mrOK;
}

void TFormKard::ItemChosenHandle(int Row, int32_t, const std::string &) {
  PackWork(Row, false, false);
}

bool TFormKard::PackWork(int Row, bool SilentRun, bool DebtQuestion, bool NextPeriod) {
  if (Row < 0)
    return false;
  bool prepared = false;
  const std::string form = StrTrim(View->Cell(KardColForm, Row));
  const bool nova = PackIsNova(form);
  TPackUse *use = PackUseAlarm(nova);
  int32_t kind = -1;
  std::string code;
  View->ItemCode.EntryGet(Row, kind, code);
  if (use) {
    const TKardList &cols = View->List;
    const TPackRow row = {form, View->Cell(KardColCategory, Row),
                          View->CellOf(cols.ColContract, Row), View->Cell(cols.ColPack, Row)};
    PackContextSet(*use, Edition, row, *View->Use, code);
    std::string info;
    View->Use->CardValueDefGet(0, code, "СВД", "исходные", info);
    // Each pack gets a person list of its own, freed once its totals are read.
    std::unique_ptr<TPackListWindow> list;
    if (nova)
      list = std::make_unique<TFormNova>(Edition, *use);
    else
      list = std::make_unique<TFormSpis>(Edition, *use);
    list->IsDebtPack = !StrTrim(View->CellOf(cols.ColDebt, Row)).empty();
    list->IsIndividualForm = form == (nova ? "СЗВ-6-4" : "СЗВ-6-1");
    list->CategoryCode = row.Category;
    list->InfoKind = info;
    list->PackNumber = row.PackNumber;
    list->DebtQuestion = DebtQuestion;
    list->SilentRun = SilentRun;
    list->NextPeriodRun = NextPeriod;
    list->Debts = &Debts;
    list->setWindowTitle(CpToQt(StrFirstUpper(use->WordFormGet(0, 256))));
    list->ExecuteEdit(true, true, true);
    // Only a list that read its file knows the pack's totals (fault mended: a list that could
    // not read its person file wrote its empty totals, no persons and no sums, over the pack's).
    // A pack still in the register whose totals could not be written is named in the log
    // (house decision 7).
    if (!PackTotalsWrite(*View->Use, code, nova, use->PackKind, list->Loaded,
                         [&list](int Col) { return list->Total(Col); }) &&
        list->Loaded && !code.empty() && View->Use->CardExists(0, code))
      LogWrite(0, " Итоги пачки \"" + row.PackNumber + "\" НЕ записаны");
    prepared = list->NextPeriodDone;
  }
  PackUseRetreat(nova);
  View->Use->StampSeen.Clear();
  View->ChangesCheck();
  return prepared;
}

bool TFormKard::NextPeriodClick() {
  bool all = false;
  CommandRun([&] {
    for (int row = 0; row < View->ItemCode.Count(); ++row)
      if (IntOfStr(StrTrim(View->Cell(KardColKind, row))) > 0) {
        MsgCancel("Внимание!",
                  CR + "Перед переходом к следующему периоду нужно" + CR +
                      "удалить \"корректирующие\" и \"отменяющие\" пачки!" + CR,
                  "Отмена");
        return;
      }
    // A second run must not add the debts of the first again.
    Debts.Clear();
    // Every pack's list loads and frees the same outside modules: their files open once.
    TOsModulesKept modules;
    std::vector<std::string> left;
    // By code: each pack's totals reload the list, which may order it anew.
    for (const std::string &code : View->CodesShown()) {
      const int row = View->ItemCode.EntryFind(0, code);
      const std::string number = View->Cell(View->List.ColPack, row);
      // The person lists of SZV-6-1 and SZV-6-2 packs carry the preparation, and where the
      // edition says so those of SZV-6-4 packs.
      const int form = FormClass(StrTrim(View->Cell(KardColForm, row)));
      const bool prepares = form == 1 || form == 2 || (form == 4 && Edition.Rules.NextPeriodNova);
      if (!(prepares && PackWork(row, false, false, true)))
        left.push_back(number);
    }
    all = left.empty();
    if (all) {
      MsgOK("Сообщение",
            CR + "Если при расчете не было сообщений об ошибках" + CR +
                "и расчеты не были принудительно завершены" + CR +
                "или отменены, то можно приступать " + CR + "к добавлению пачек нового отчета," +
                CR + "а старые пачки нужно будет удалить." + CR,
            "Продолжить");
      return;
    }
    // A pack left unprepared (its list stopped, or its form takes no preparation) is named,
    // never covered by the box of a pass done (house decision 7).
    std::string names;
    for (const std::string &n : left)
      names += (names.empty() ? "" : ", ") + n;
    MsgCancel("Внимание!", CR + "Не подготовлены к следующему периоду пачки:" + CR + names + CR,
              "Отмена");
  });
  return all;
}

bool TFormKard::Source(TPackSource &S) {
  const int row = View->RowSelected();
  int32_t kind = -1;
  if (!View->ItemCode.EntryGet(row, kind, S.Code))
    return false;
  if (Window.CommandsReload) {
    // The pack stays selected when the command reloads the list.
    Kind = kind;
    Code = S.Code;
  }
  S.PackNumber = View->Cell(View->List.ColPack, row);
  S.Form = StrTrim(View->Cell(KardColForm, row));
  S.Category = View->Cell(KardColCategory, row);
  S.KindCell = View->Cell(KardColKind, row);
  S.Debt = View->List.ColDebt >= 0 && !StrTrim(View->Cell(View->List.ColDebt, row)).empty();
  return true;
}

void TFormKard::CommandEnd() {
  if (Window.CommandsReload)
    ListReload();
}

void TFormKard::PackCopyRun() {
  bool made = false;
  LogWrite(0, "Копирование карточек в новую пачку...");
  CommandRun([&] {
    TPackSource s;
    std::string number;
    // A pack made by a copy that then failed is refreshed too.
    made = Source(s) && (PackCopy(*View->Use, Edition, s, number, Window.Kind) || !number.empty());
    CommandEnd();
    if (Window.CopyEndInFrame)
      LogWrite(0, "Копирование карточек в новую пачку завершено");
  });
  View->PackNumberMaxSet();
  if (made || Window.CommandsReload)
    PacksRefresh();
  // Declined, refused or done, the copy's end is logged once.
  if (!Window.CopyEndInFrame)
    LogWrite(0, "Копирование карточек в новую пачку завершено");
}

void TFormKard::PackSplitRun() {
  bool made = false;
  CommandRun([&] {
    TPackSource s;
    std::vector<std::string> numbers;
    made = Source(s) && PackSplit(*View->Use, Edition, s, numbers, Window.Kind);
    CommandEnd();
  });
  View->PackNumberMaxSet();
  if (made || Window.CommandsReload)
    PacksRefresh();
}

void TFormKard::PackSaveRun() {
  CommandRun([&] {
    TPackSource s;
    if (Source(s))
      PackSave(Edition, s.PackNumber);
    CommandEnd();
  });
}

void TFormKard::PackRestoreRun() {
  // Without the folder of saved packs there is nothing to restore from.
  const std::string folder = PackSaveFolder(Edition);
  if (folder.empty())
    return;
  std::string number;
  CommandRun([&] {
    TLxOpenDialog open;
    open.Title = "Сохраненные пачки";
    open.Filter = "(*Spis.LXB) Пачки|*Spis.LXB";
    open.DefaultExt = ".LXB";
    open.InitialDir = folder;
    if (open.Execute(this))
      PackRestore(*View->Use, Edition, open.FileName, number);
  });
  View->PackNumberMaxSet();
  // A pack added by a restore, done or not, gets its person file and totals; where the table
  // says so every pack is recounted whatever the restore made.
  if (!number.empty() || Window.CommandsReload)
    PacksRefresh();
}

void TFormKard::PersonFileCopyRun() {
  CommandRun([&] {
    TPackSource s;
    if (Source(s) && Window.Kind.Known(s.Form))
      PersonFileCopy(PackFileName(Edition, s.PackNumber), Window.PersonFileFilter,
                     Window.PersonFileExt);
    CommandEnd();
  });
}

void TFormKard::ButtonsRefresh(int32_t Kind, bool FromList) {
  const bool enabled = isEnabled();
  std::string code;
  SelectedKind(code);
  const auto value = [&](const char *Key) {
    std::string v;
    if (!code.empty())
      View->Use->CardValueDefGet(0, code, Key, "", v);
    return v;
  };
  const std::string svd = value("СВД"), per = value("ПЕР"), god = value("ГОД");
  const std::string frm = value("ФРМ"), debt = value("Долг"), kol = value("КОЛ");
  PeriodGroupShow(svd, per, god, true);
  // A pack of a form this register does not make (a saved pack of another edition restored
  // here) is neither copied, split nor saved: the copy refused it only after it was offered.
  const int cls = Window.Kind.Known(frm) ? FormClass(frm) : 0;
  // Where the table says so, only a pack of initial information (or of none) is copied or
  // split.
  const int32_t kind = PackKindOfText(svd);
  const bool copy = enabled && cls > 0 && (!Window.CopyInitialOnly || kind <= 0);
  BitBtnCopy->setEnabled(copy);
  // A pack of any type is saved.
  BitBtnSave->setEnabled(enabled && cls > 0 && debt.empty());
  BitBtnSplit200->setEnabled(copy && debt.empty() && IntOfStr(kol) > PackCardsMax);
  BitBtnRest->setEnabled(enabled && View->AddAllowed(0));
  BitBtnOpen->setEnabled(enabled && View->SpecMode);
  if (BitBtnNext)
    BitBtnNext->setEnabled(enabled);

  CardCommandsRefresh(Kind, FromList, "Работа с ", 4);
}

} // namespace pfrlegacy
