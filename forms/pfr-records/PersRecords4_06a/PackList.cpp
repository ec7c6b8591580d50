/*
 * Runs the window that lists the packs and starts the work on them. The commands go to View, which
 * edits cards through a TKardJob; a chosen row arrives in ItemChosenHandle and on to PackOpen,
 * which shows the person list or the statement window according to the pack's form. The pack
 * number counter in Doc is taken anew from the rows after the list is loaded and after each
 * command, so the next number follows the highest one present. The split runs inside Framed, which
 * locks the window meanwhile and has the list look for changes afterwards.
 */
#include "forms/pfr-records/PersRecords4_06a/PackList.h"

#include "forms/pfr-records/PersRecords4_06a/Adv.h"
#include "forms/pfr-records/PersRecords4_06a/KardJob.h"
#include "forms/pfr-records/PersRecords4_06a/ListCommands.h"
#include "forms/pfr-records/PersRecords4_06a/Persons.h"
#include "forms/pfr-records/PersRecords4_06a/SpisList.h"
#include "forms/pfr-records/common/older07/KardView07.h"
#include "framework/output/HeadVar.h"
#include "framework/output/Peop.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>

namespace persrecords4_06a {

namespace {

pfrrecords::TKardViewEdition ViewEdition(TSzv4Doc &Doc) {
  using namespace pfrrecords;
  // The four keys fill columns 1 to 4, after the state column. RowOf and PackNumberMaxSet read
  // cells by these numbers, so a column moved here must be moved there too.
  return {
      .Columns = {KardStateColumn(), KardNumberColumn("Пачка", 10, true),
                  KardComputedColumn("Категория", 50, true), KardColumn("Тип формы", 20, true),
                  KardColumn("Тип сведения", 20, true), KardSpacerColumn()},
      .Keys = {"ПАЧ", "КАТ", "ФРМ", "СВД"},
      .EditFormMake = [&Doc] { return new TFormKardJob(Doc, *KardUse()); },
      // The totals header stays hidden under the packs.
      .Totals = false,
      .CellText =
          [](int, const std::string &Stored) {
            // The category is the one computed column, so the column argument is ignored. Only a
            // stored value equal to the whole code is replaced by its shown text; anything else
            // appears as stored.
            const int i = PackCodeIndex(PackCategories, Stored, false);
            return i >= 0 && Stored == PackCategories[size_t(i)].Code
                       ? PackCategories[size_t(i)].Shown
                       : Stored;
          },
  };
}

} // namespace

TFormKard::TFormKard(TSzv4Doc &Doc) : Doc(Doc) {
  setObjectName(QStringLiteral("FormKard"));
  resize(640, 440);
  setMinimumSize(400, 200);
  BitBtnAdd = EditButtonAdd("BitBtnAdd", "Доба&вить", 4);
  BitBtnEdit = EditButtonAdd("BitBtnEdit", "Ис&править", 32);
  BitBtnDel = EditButtonAdd("BitBtnDel", "У&далить", 60);
  BitBtnUnlock = EditButtonAdd("BitBtnUnlock", "Раз&блокировать", 88);
  BitBtnSplit = LxButtonMake(PanelResult, "BitBtnSplit", "Разделить по 200",
                             "Разделить пачку на несколько по 200 карточек");
  // Работа с пачкой and the split on the left, Выход on the right.
  ResultLayout->removeWidget(BitBtnOK);
  ResultLayout->insertWidget(0, BitBtnOK);
  ResultLayout->insertWidget(1, BitBtnSplit);
  connect(BitBtnSplit, &QPushButton::clicked, this, [this] { BitBtnSplitClick(); });

  HintSet(PanelMain, "Список карточек");
  View = new pfrrecords::TKardView(PanelMain, ViewEdition(Doc), std::make_unique<TKardJob>(Doc));
  // The job works on the same shared pack list that the dialog made by ViewEdition checks against,
  // so duplicates are looked for where the card is saved.
  View->KardJob->Use = KardUse();
  PeopPicturesFill(*View);
  // Wraps a command so that the counter is taken again once it has run. After pack 9 of 7, 8 and 9
  // is deleted the counter falls to 8, and the next new card is offered 9 again.
  const auto counted = [this](std::function<void()> Run) {
    return [this, Run] {
      Run();
      PackNumberMaxSet();
    };
  };
  CardCommandsLay(*this,
                  {{{CmdAdd, BitBtnAdd, counted([this] { View->CardAdd(); })},
                    {CmdEdit, BitBtnEdit, counted([this] { View->CardEdit(); })},
                    {CmdDel, BitBtnDel, counted([this] { View->CardDelete(); })},
                    {CmdUnlock, BitBtnUnlock, counted([this] { View->CardUnlock(); })}}},
                  {"Работа с пачкой", "Выбрать карточку", "Работать с выбранной пачкой", "Выход",
                   "Выход из отчета"});
  ListViewSet(View, 2, "Быстрый поиск", "Поиск по наименованию",
              "Наименование, которое требуется найти");
  PopupMenu->setObjectName(QStringLiteral("PopupMenu1"));
}

bool TFormKard::ExecuteChoose(bool ToolBarShown, bool ResultShown, bool EditShown) {
  View->ChooseOn = true;
  return ListShow(ToolBarShown, ResultShown, EditShown) == mrOK;
}

bool TFormKard::ListPrepare() {
  // When the check of the pack base fails, nothing is loaded and the caller learns it from the
  // false result.
  if (!KardUse()->BaseControl(true, true, true))
    return false;
  View->UpdateBegin();
  View->ListLoad(false, true, true, true);
  // The row can be looked up only after the load, and the counter below also needs the loaded
  // rows.
  View->RowSelect(View->ItemCode.EntryFind(Kind, Code));
  View->UpdateEnd();
  PackNumberMaxSet();
  return true;
}

void TFormKard::PackNumberMaxSet() {
  std::vector<std::string> numbers;
  for (int line = 0; line < View->ListBox->Lines.Count(); ++line) {
    std::string n;
    // CellGet wants a row, not a line of the list box, hence the translation through RowOfLine.
    View->CellGet(1, View->RowOfLine(line), "", n);
    numbers.push_back(n);
  }
  Doc.LastPackNumber() = PackNumberMax(numbers);
}

bool TFormKard::RowOf(int Row, TPackRow &Pack) const {
  // The lower bound also catches a negative row, such as a search that found none. Pack is left
  // untouched when the result is false.
  if (Row < 0 || Row >= View->ListBox->Lines.Count())
    return false;
  View->CellGet(1, Row, "", Pack.Number);
  View->CellGet(2, Row, "", Pack.Category);
  View->CellGet(3, Row, "", Pack.Form);
  View->CellGet(4, Row, "", Pack.InfoType);
  return true;
}

void TFormKard::ButtonsRefresh(int32_t Kind_, bool FromList) {
  TLxListWindow::ButtonsRefresh(Kind_, FromList);
  TKardUse &use = *KardUse();
  const bool enabled = isEnabled(), chosen = enabled && Kind_ != KindNone;
  // The word forms need a real card kind, so without a selection they are asked for kind 0. The
  // enabling tests below still get the Kind_ passed in.
  const int32_t kind = Kind_ == KindNone ? 0 : Kind_;
  const std::string form3 = use.WordFormGetCall(kind, 3);
  CommandSet(CmdAdd, enabled && View->AddAllowed(0), "Добавить " + form3, false, FromList);
  CommandSet(CmdEdit, chosen && View->EditAllowed(Kind_), "Исправить " + form3, true, FromList);
  CommandSet(CmdDel, chosen && View->DeleteAllowed(Kind_), "Удалить " + form3, true, FromList);
  CommandSet(CmdUnlock, chosen && View->UnlockAllowed(Kind_),
             "Разрешить доступ к " + use.WordFormGetCall(kind, 2), true, FromList);
  // Its menu and pop-up items are shown only while a pack can be worked with.
  CommandSet(CmdOK, enabled && View->ChooseAllowed(Kind_),
             "Работа с " + use.WordFormGetCall(kind, 4), true, FromList);
  std::string code, form;
  SelectedKind(code);
  if (!code.empty())
    use.CardValueDefGetCall(0, code, "ФРМ", "", form);
  // The ADV-11 pack cannot be split. With no pack selected form stays empty and the button stays
  // on; the click then relies on RowOf to turn the row down.
  BitBtnSplit->setEnabled(enabled && form != FormAdv);
}

void TFormKard::OKRun() {
  View->CardChoose();
  PackNumberMaxSet();
}

void TFormKard::ItemChosenHandle(int Row, int32_t, const std::string &) { PackOpen(Row); }

// The search and the timer are stopped before Work so that neither touches the list while the pack
// files change. Emptying StampSeen afterwards keeps ChangesCheck from taking the base as already
// seen.
void TFormKard::Framed(const std::function<void()> &Work) {
  View->SearchClose();
  View->TimerDisable();
  setEnabled(false);
  Work();
  setEnabled(true);
  // The commands follow the window's state again.
  View->SelectionUpdate();
  View->TimerEnable();
  KardUse()->StampSeen = {};
  View->ChangesCheck();
  PackNumberMaxSet();
}

void TFormKard::BitBtnSplitClick() {
  Framed([this] {
    TPackRow pack;
    // This return leaves only the lambda, so Framed still unlocks the window and restarts the
    // timer.
    if (!RowOf(View->RowSelected(), pack))
      return;
    std::vector<std::string> made;
    // The counter is handed over as the number from which the new packs go on; Framed takes it
    // anew from the list afterwards.
    PackSplit(*KardUse(), Doc.G().PathJob, Doc.LastPackNumber(), pack, made);
  });
}

void TFormKard::PackOpen(int Row) {
  TPackRow pack;
  if (!RowOf(Row, pack))
    return;
  const std::string &job = Doc.G().PathJob;
  if (pack.Form != FormAdv) {
    SpisUseAlarm();
    SpisUse()->FileNameSet(PackFileName(job, pack.Number, pack.Form));
    SpisUse()->FormSet(pack.Form);
    {
      // The window holds a reference to the shared person list, so its block must end before
      // SpisUseRetreat gives that list up.
      TFormSpis list(Doc, *SpisUse(), pack);
      list.ExecuteEdit(true, true, true);
    }
    SpisUseRetreat();
    return;
  }
  TAdvPassed passed;
  int32_t packs = 0, persons = 0;
  SpisUseAlarm();
  for (int line = 0; line < View->ListBox->Lines.Count(); ++line) {
    const int row = View->RowOfLine(line);
    TPackRow other;
    // The statement covers the other packs only: the opened row and any ADV-11 pack are passed
    // over.
    if (row == Row || !RowOf(row, other) || other.Form == FormAdv)
      continue;
    SpisUse()->FileNameSet(PackFileName(job, other.Number, other.Form));
    // A pack counts even when it has no contents file yet; persons and sums need the file. Two
    // packs, one with 200 persons and one without a file, give 2 packs and 200 persons.
    ++packs;
    if (OsFileExists(SpisUse()->FileName())) {
      persons += SpisUse()->CardCountGet();
      SpisSumsAdd(*SpisUse(), passed.InsuranceSum, passed.SavingsSum);
    }
  }
  SpisUseRetreat();
  passed.PackNumber = pack.Number;
  passed.TariffCode = pack.Category;
  passed.PersonsCount = StrOfInt(persons);
  passed.PacksCount = StrOfInt(packs);
  // The shared person list is already given up here; the statement window works from the totals in
  // passed and from its own file.
  TFormADV adv(Doc);
  adv.FileNameSet(PackFileName(job, pack.Number, pack.Form));
  adv.setWindowTitle(CpToQt("АДВ-11: Пачка " + pack.Number));
  adv.Execute(passed);
}

} // namespace persrecords4_06a
