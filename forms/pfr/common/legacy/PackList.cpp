#include "forms/pfr/common/legacy/PackList.h"

#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/legacy/PackImport.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/modules/DllServicePeriods08a.h"
#include "framework/modules/LxModuleLog.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

namespace pfrlegacy {

namespace {

const std::string CR = "\r";

TLxColLiColumn Money(const char *Header, bool Sortable, const char *Sample) {
  return LegacyMoneyColumn(Header, Sample, Sortable, vtText);
}

TLxColLiColumn Name(const char *Header, const char *Sample, bool SortedAtStart) {
  return {.WidthKind = TLxWidthKind::WeightOverCaption,
          .Width = 10,
          .Caption = Sample,
          .SortMode = TLxSortMode::AscendingOrOff,
          .ImageAsc = ImageAsc,
          .ImageDesc = ImageDesc,
          .SortOrder = SortedAtStart ? TLxSortOrder::Ascending : TLxSortOrder::None,
          .HeaderText = Header,
          .HeaderAlign = TLxAlign::Center,
          .Storage = TLxStorage::Shown};
}

// The money columns 6 to 13 and their cards' keys (the balances computed).
constexpr const char *SumHeaders[] = {"Долг (Стр.)", "Нач. (Стр.)", "Упл. (Стр.)", "+/- (Стр.)",
                                      "Долг (Нак.)", "Нач. (Нак.)", "Упл. (Нак.)", "+/- (Нак.)"};
// The debt, accrued and paid keys of the insurance and the funded part.
constexpr struct {
  const char *Debt, *Accrued, *Paid;
} PartKeys[] = {{"ДСЧ", "ССЧ", "УСЧ"}, {"ДНЧ", "СНЧ", "УНЧ"}};
constexpr const char *ExtraHeaders[] = {"Донач.(стр.)", "Доупл.(стр.)", "Донач.(нак.)",
                                        "Доупл.(нак.)"};
constexpr const char *ExtraKeys[] = {"донС", "доуС", "донН", "доуН"};
constexpr const char *NovaIncomeHeaders[] = {"Сумма", "До предела", "Сверх предела"};
constexpr const char *NovaIncomeKeys[] = {"ЧК", "ЧдК", "ЧхК"};

bool Corrective(const TPackUse &Use) { return Use.PackKind == 1 || Use.PackKind == 2; }

} // namespace

std::string PackLimitText(int32_t Cards) {
  const std::string limit = StrOfInt(PackCardsMax);
  return CR + "Документов в пачке: " + StrOfInt(Cards) + CR +
         "Пачка должна быть разделена на несколько!" + CR +
         "(Максимальное количество документов в пачке: " + limit + ")" + CR + CR +
         "Для этого нужно завершить работу с пачкой" + CR + "и нажать кнопку \"по " + limit +
         "\"." + CR;
}

TPackListView::TPackListView(QWidget *Panel, TPackUse &Use, bool Nova)
    : TLegacyView(Panel), Use(Use), Nova(Nova), CardJob(std::make_unique<TSpisJob>()) {
  CardJob->Use = &Use;
  CardJob->VisIt = this;
  Job = CardJob.get();
}

TPackListView::~TPackListView() { Job = nullptr; }

void TPackListView::ColumnsDefine() {
  std::vector<TLxColLiColumn> table = {
      {.Width = 16, .Storage = TLxStorage::Hooked, .CellImage = ImageNormal},
      {.WidthKind = TLxWidthKind::Caption,
       .Caption = "0000",
       .SortMode = TLxSortMode::AscendingOrOff,
       .ValueType = vtInteger,
       .ImageAsc = ImageAsc,
       .ImageDesc = ImageDesc,
       .SortOrder = TLxSortOrder::Ascending,
       .HeaderText = "N",
       .HeaderAlign = TLxAlign::Center,
       .TotalMode = TLxTotalMode::Rows,
       .TotalAlign = TLxAlign::Center,
       .Storage = TLxStorage::Shown,
       .CellAlign = TLxAlign::Center},
      Name("Фамилия", "ШШШШШШШШШ", true),
      Name("Имя", "ШШШШШШШ", true),
      Name("Отчество", "ШШШШШШШШ", true),
      Name("СНИЛС", "000-000-000 00", false),
  };
  for (const char *h : SumHeaders)
    table.push_back(Money(h, true, "999999.99"));
  if (Nova) {
    for (const char *h : NovaIncomeHeaders)
      table.push_back(Money(h, false, " 999999.99 "));
    table.push_back({.WidthKind = TLxWidthKind::WeightOverCaption,
                     .Width = 10,
                     .Caption = " Трудовой ",
                     .HeaderText = "Договор",
                     .HeaderAlign = TLxAlign::Center,
                     .Storage = TLxStorage::Shown});
  }
  if (Corrective(Use))
    for (const char *h : ExtraHeaders)
      table.push_back(Money(h, true, "999999.99"));
  table.push_back({.Width = 10});
  ColumnsApply(table);
}

void TPackListView::RecordLoad(TLxBase &Record) {
  const std::string code = Record.FieldGet("К", "");
  if (code.empty())
    return;
  const auto v = [&](const char *Key) { return Record.FieldGet(Key, ""); };
  ItemCode.EntryAdd(0, code);
  CellAdd(0, CardLockLetter(Record, ""));
  int col = 1;
  for (const char *key : {"ТБН", "ФАМ", "ИМЯ", "ОТЧ", "СРН"})
    CellAdd(col++, v(key));
  for (const auto &part : PartKeys) {
    const std::string debt = v(part.Debt), accrued = v(part.Accrued), paid = v(part.Paid);
    CellAdd(col++, debt);
    CellAdd(col++, accrued);
    CellAdd(col++, paid);
    CellAdd(col++, NumStrSub(NumStrAdd(debt, accrued), paid));
  }
  if (Nova) {
    for (const char *key : NovaIncomeKeys)
      CellAdd(col++, v(key));
    CellAdd(col++, v("ДГВ"));
  }
  if (Corrective(Use))
    for (const char *key : ExtraKeys)
      CellAdd(col++, v(key));
  RowAdd();
}

void TPackListView::CellTextGet(int Col, int, std::string &Text, const std::string &) {
  if (Col == 0)
    Text.clear();
}

void TPackListView::CellImageGet(int Col, int Row, int &Image) {
  TLegacyView::CellImageGet(Col, Row, Image);
  if (Col != 0)
    return;
  std::string lock;
  CellGet(0, Row, "", lock);
  Image = lock == "И" ? ImageEdit : lock == "З" ? ImageBusy : ImageNormal;
}

void TPackListView::EditFormCreate(int32_t, TLxForm *&EditForm) {
  EditForm = PersonEditorMake(*CardJob);
}

TPackListWindow::TPackListWindow(TLegacyEdition &Edition, TPackUse &Use, bool Nova)
    : Edition(Edition), Use(Use) {
  setMinimumSize(600, 460);
  Edition.ServicePeriodsAlarm();
  BitBtnImport = EditButtonAdd("BitBtnImport", "Импорт", 124);
  BitBtnAdv = LxButtonMake(PanelResult, "BitBtnADV63", "Работа с АДВ-6-&3", "");
  if (Nova) {
    BitBtnAdv->setObjectName(QStringLiteral("BitBtnADV65"));
    BitBtnAdv->setText(CpToQt("Работа с АДВ-6-&5"));
  }
  BitBtnAdv->setFixedSize(140, 25);
  BitBtnAdv->setEnabled(false);
  LabelProgress = new QLabel(PanelResult);
  LabelProgress->setObjectName(QStringLiteral("LabelProgress"));
  ResultLayout->insertWidget(0, BitBtnAdv);
  ResultLayout->insertWidget(1, LabelProgress);
  connect(BitBtnImport, &QPushButton::clicked, this, [this] { BitBtnImportClick(); });

  CardCommandsMake(
      "", "Да", [this] { View->CardAdd(); }, [this] { View->CardEdit(); },
      [this] { View->CardDelete(); }, [this] { View->CardUnlock(); });

  View = Nova ? static_cast<TPackListView *>(new TNovaView(PanelMain, Use))
              : static_cast<TPackListView *>(new TSpisView(PanelMain, Use));
  PicturesFill(*View, {QStyle::SP_ArrowUp, QStyle::SP_ArrowDown, QStyle::SP_FileIcon,
                       QStyle::SP_FileDialogDetailedView, QStyle::SP_MessageBoxWarning});
  ListViewSet(View, 2, "Быстрый поиск", "Поиск по фамилии", "Фамилия, которую требуется найти");

  Timer1 = new QTimer(this);
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, [this] {
    if (CloseRequested && isVisible())
      done(mrCancel);
  });
  Timer1->start();
}

TPackListWindow::~TPackListWindow() {
  delete ListView;
  ListView = nullptr;
  Edition.ServicePeriodsRetreat();
}

int TPackListWindow::ExecuteEdit(bool ToolBarShown, bool Result, bool Edit) {
  View->ChooseMode = false;
  return ExecuteShow(ToolBarShown, Result, Edit);
}

bool TPackModules::Load(TLegacyEdition &Edition, const std::string &PeriodBegin,
                        bool AddressRequired) {
  LogWrite(1, "Загрузка модулей...");
  TDllServicePeriods08a *periods = Edition.ServicePeriods();
  TDllAddrDir08a *address = Edition.AddrDir();
  const THeadVar &g = Edition.Globals();
  const std::string sysDll = g.PathSysDll, app = g.PathApplication;
  const auto prepare = [&](TLxDll *Dll, const char *File, bool Warn) {
    if (Dll && Dll->Candidates.empty())
      Dll->CandidatesSysAdd(sysDll, app, File);
    return Dll && Dll->Load(Warn);
  };
  const bool periodsIn = prepare(periods, "ServicePeriods08a.dll", true);
  const bool addressIn = periodsIn && prepare(address, "AddrDir08a.dll", AddressRequired);
  if (!periods || !periodsIn || (AddressRequired && (!address || !addressIn))) {
    if (!periods || (AddressRequired && !address))
      MsgCancelTextLast("Внимание!", "Отмена",
                        LxDllMissingText(periods ? "AddrDir08a.dll" : "ServicePeriods08a.dll"));
    if (periodsIn)
      periods->Unload();
    LogWrite(0, "Выгрузка модулей завершена");
    return false;
  }
  TLxModuleLog log;
  log.LogPath = Edition.PathLog();
  log.LogLevel = g.LogLevel;
  log.IconPng = g.IconPng;
  periods->CloneParamSet("");
  log.HandOn(*periods);
  periods->PathAppSet(app);
  periods->PathSystemSet(Edition.PathSystem());
  periods->PathSysDllSet(sysDll);
  periods->PeriodSet(PeriodBegin);
  periods->Alarm();
  Periods = periods;
  if (addressIn) {
    address->CloneParamSet("");
    log.HandOn(*address);
    address->PathAppSet(app);
    address->PathSystemSet(Edition.PathSystem());
    address->PathARusSet(g.PathARus);
    address->PathSysDllSet(sysDll);
    address->Alarm();
    Address = address;
  }
  LogWrite(0, "Загрузка модулей завершена");
  return true;
}

void TPackModules::Unload() {
  if (!Periods)
    return;
  LogWrite(1, "Выгрузка модулей...");
  if (Address) {
    Address->Retreat();
    Address->LogDisable();
  }
  Periods->Retreat();
  Periods->LogDisable();
  if (Address)
    Address->Unload();
  Periods->Unload();
  Periods = nullptr;
  Address = nullptr;
  LogWrite(0, "Выгрузка модулей завершена");
}

bool TPackListWindow::ModulesLoad() {
  if (!FModules.Load(Edition, Use.PeriodBegin, true))
    return false;
  View->CardJob->Place = {&Edition, FModules.Address, FModules.Periods};
  return true;
}

void TPackListWindow::ModulesUnload() {
  if (!FModules.Periods)
    return;
  View->CardJob->Place = {&Edition, nullptr, nullptr};
  FModules.Unload();
}

int TPackListWindow::ExecuteShow(bool ToolBarShown, bool Result, bool Edit) {
  View->CardJob->CategoryCode = CategoryCode;
  View->CardJob->InfoKind = InfoKind;
  if (!ModulesLoad())
    return mrNone;
  LogWrite(1, "Подготовка БД \"" + Use.FileName() + "\" к работе...");
  const int result = ListShow(ToolBarShown, Result, Edit);
  if (result != mrNone) {
    const int32_t cards = IntOfStr(Total(1));
    if (cards > PackCardsMax) {
      MsgOK("Внимание!", PackLimitText(cards), "Да");
      LogWrite(0, "- документов в пачке больше, чем " + StrOfInt(PackCardsMax));
    }
    LogWrite(0, "Работа с пачкой \"" + PackNumber + "\" завершена");
  }
  ModulesUnload();
  return result;
}

void TPackListWindow::BitBtnImportClick() {
  CommandRun([this] {
    // The picker is a window of its own: the list stays disabled while it runs.
    PersonsImport({*View, *View->CardJob, CategoryCode, InfoKind, "", LabelProgress});
  });
}

bool TPackListWindow::ListPrepare() {
  if (!Use.BaseControl(true, true, true))
    return false;
  LogWrite(1, "Подготовка БД \"" + Use.FileName() + "\" к работе выполнена");
  LogWrite(1, "Стартовое чтение картотеки...");
  View->UpdateBegin();
  View->ListLoad(false, true, true, true);
  View->RowSelect(View->ItemCode.EntryFind(Kind, Code));
  View->UpdateEnd();
  Loaded = true;
  LogWrite(1, "Стартовое чтение картотеки завершено");
  LogWrite(0, "Работа с пачкой \"" + PackNumber + "\"...");
  return true;
}

void TPackListWindow::showEvent(QShowEvent *event) {
  TLegacyListWindow::showEvent(event);
  // The question waits until the window is on the screen.
  QTimer::singleShot(0, this, [this] { ShownQuestion(); });
}

void TPackListWindow::ShownQuestion() {
  if (DebtQuestion &&
      MsgOKCancel("Внимание!",
                  CR + "ВНИМАНИЕ!" + CR + CR + "Сейчас будет произведен расчет задолженности" + CR +
                      "по пачке " + PackNumber + ": \"" + InfoKind + "\"-\"" + CategoryCode +
                      "\"." + CR + CR + "Дождитесь завершения, окно будет закрыто автоматически!" +
                      CR,
                  "Продолжить", "Отменить") == mrOK)
    CloseRequested = true;
  if (SilentRun)
    CloseRequested = true;
}

void TPackListWindow::ButtonsRefresh(int32_t Kind, bool FromList) {
  CardCommandsRefresh(Kind, FromList, "Выбрать ", 3);
  BitBtnAdv->setEnabled(isEnabled() && IsIndividualForm);
  BitBtnImport->setEnabled(isEnabled());
}

TFormSpis::TFormSpis(TLegacyEdition &Edition, TPackUse &Use)
    : TPackListWindow(Edition, Use, false) {
  setObjectName(QStringLiteral("FormSpis"));
}

TFormNova::TFormNova(TLegacyEdition &Edition, TPackUse &Use) : TPackListWindow(Edition, Use, true) {
  setObjectName(QStringLiteral("FormNova"));
}

} // namespace pfrlegacy
