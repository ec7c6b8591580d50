/*
 * Builds the window that lists the persons of one pack and runs the commands over them: import,
 * recalculation, renumbering, clearing, debt files, the data file and the printed forms. A view
 * turns card records into rows; a base window handles the showing and the common buttons, and a
 * derived one adds the commands, with the Nova flag choosing between two layouts. ExecuteShow
 * loads the helper modules, hands them to the view's card job, shows the list, then takes them
 * back and unloads them. Commands typically ask, log, walk the cards with progress in a label and
 * report the outcome. Whatever reads cells or totals by column number relies on the order set by
 * ColumnsDefine and RecordLoad.
 */
#include "forms/pfr/common/legacy/PackList.h"

#include "forms/pfr/common/ImportProgress.h"
#include "forms/pfr/common/legacy/Adv.h"
#include "forms/pfr/common/legacy/PackCheckCards.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/legacy/PackImport.h"
#include "forms/pfr/common/legacy/PackXml.h"
#include "forms/pfr/common/legacy/PechLib13.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/modules/DllServicePeriods08a.h"
#include "framework/modules/LxModuleLog.h"
#include "framework/output/EFFile.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <memory>

namespace pfrlegacy {

namespace {

const std::string CR = "\r";

// Amount: the total adds the values cut to two decimals and shows two (the debts and
// contributions); else the decimal sum keeping the most decimals (the incomes).
TLxColLiColumn Money(const char *Header, bool Sortable, const char *Sample, bool Amount) {
  TLxColLiColumn c = LegacyMoneyColumn(Header, Sample, Sortable, vtText);
  if (Amount)
    c.TotalMode = TLxTotalMode::AmountSum;
  return c;
}

TLxColLiColumn Name(const char *Header, const char *Sample, bool SortedAtStart) {
  return LegacyNameColumn(Header, Sample, SortedAtStart, TLxSortMode::AscendingOrOff);
}

// The money columns 6 to 13 and their cards' keys (the balances computed).
constexpr const char *SumHeaders[] = {"Долг (Стр.)", "Нач. (Стр.)", "Упл. (Стр.)", "+/- (Стр.)",
                                      "Долг (Нак.)", "Нач. (Нак.)", "Упл. (Нак.)", "+/- (Нак.)"};
// The debt, accrued and paid keys of the insurance and the funded part.
constexpr struct {
  const char *Debt, *Accrued, *Paid;
} PartKeys[] = {{"ДСЧ", "ССЧ", "УСЧ"}, {"ДНЧ", "СНЧ", "УНЧ"}};
// Headers and keys are matched by position alone, here and in the income pair below: the first key
// fills the column of the first header. A change of order in one array needs the same change in
// its partner.
constexpr const char *ExtraHeaders[] = {"Донач.(стр.)", "Доупл.(стр.)", "Донач.(нак.)",
                                        "Доупл.(нак.)"};
constexpr const char *ExtraKeys[] = {"донС", "доуС", "донН", "доуН"};
constexpr const char *NovaIncomeHeaders[] = {"Сумма", "До предела", "Сверх предела"};
constexpr const char *NovaIncomeKeys[] = {"ЧК", "ЧдК", "ЧхК"};

// Kinds 1 and 2 get the four extra money columns and the commands over changes and previous sums;
// any other value, an unset kind included, gets neither.
bool Corrective(const TPackUse &Use) { return Use.PackKind == 1 || Use.PackKind == 2; }

const std::string Reminder = CR + "Теперь требуется выполнить перерасчет сумм уплаты!" + CR + CR +
                             "Нажмите кнопку \"Перерасчет\" для этого." + CR;
const std::string Failed = CR + "Произошла ошибка. Попробуйте повторить действие." + CR;

// The end of a command over the cards: its log line and the box of its outcome.
void Outcome(bool Ok, const std::string &Log, const char *Done, const std::string &Success,
             const std::string &Failure = Failed) {
  // One text serves both results: the log " Перенумерация с N 5" with "выполнена" ends as "с N 5
  // выполнена" or "с N 5 НЕ выполнена". Done therefore has to agree in gender with the noun in
  // Log.
  LogWrite(0, Log + (Ok ? " " : " НЕ ") + Done);
  if (Ok)
    MsgOK("Сообщение", Success, "Продолжить");
  else
    MsgOK("Внимание", Failure, "Продолжить");
}

// A debts file's dialog: the document folder, the pack's name and the file's filter.
template <class TDialog>
void DebtsDialogPrepare(TDialog &Dialog, const std::string &Folder, const std::string &Pack,
                        TDebtsKind Kind) {
  // The open and the save dialog need nothing in common here but these four field names, which is
  // why this is a template.
  Dialog.InitialDir = Folder;
  // The pack's number alone: the dialog adds the extension.
  Dialog.FileName = Pack;
  Dialog.Filter = DebtsFileFormOf(Kind).Filter;
  Dialog.DefaultExt = DebtsFileFormOf(Kind).Ext;
}

// The texts of the two debts files' commands.
struct TDebtsTexts {
  // SaveLog and ReadLog end in an opening quotation mark; the commands append the file name and
  // the closing mark.
  const char *SaveAsk, *SaveLog, *SaveDone, *ReadAsk, *ReadLog, *ReadDone, *ReadError;
  bool ReadFailureReport; // the changes file names the staff in its failure box
};
const TDebtsTexts &DebtsTextsOf(TDebtsKind Kind) {
  // The row order is fixed by the index in the return below: Debts first, then the changes. Any
  // kind other than Debts takes the second row.
  static const TDebtsTexts texts[] = {
      {"Сохранить \"долги на конец периода\" в файл?", " Сохранение долгов в файл \"",
       "Сохранение \"долгов на конец периода\" выполнено.",
       "Загрузить \"долги на начало периода\" из файла?", " Загрузка долгов из файла \"",
       "Загрузка \"долгов на начало периода\" выполнено.", "Ошибка чтения файла долгов!", false},
      {"Сохранить изменения \"долгов на конец периода\" в файл?",
       " Сохранение изменения долгов в файл \"",
       "Сохранение изменения \"долгов на конец периода\" выполнено.",
       "Загрузить изменения \"долгов на начало периода\" из файла?",
       " Загрузка изменения долгов из файла \"",
       "Загрузка изменения \"долгов на начало периода\" выполнено.",
       "Ошибка чтения файла изменений долгов!", true},
  };
  return texts[Kind == TDebtsKind::Debts ? 0 : 1];
}

} // namespace

std::string PackLimitText(int32_t Cards) {
  // Both mentions of the limit come from PackCardsMax, the constant ExecuteShow tests against, so
  // the box and the test cannot drift apart. For 201 cards the text names 201 once and 200 twice.
  const std::string limit = StrOfInt(PackCardsMax);
  return CR + "Документов в пачке: " + StrOfInt(Cards) + CR +
         "Пачка должна быть разделена на несколько!" + CR +
         "(Максимальное количество документов в пачке: " + limit + ")" + CR + CR +
         "Для этого нужно завершить работу с пачкой" + CR + "и нажать кнопку \"по " + limit +
         "\"." + CR;
}

TPackListView::TPackListView(QWidget *Panel, TPackUse &Use, bool Nova)
    : TLegacyView(Panel), Use(Use), Nova(Nova), CardJob(std::make_unique<TSpisJob>()) {
  // The view owns the job, and the job points back at the view and the pack object without owning
  // them, so Use has to outlive the view. Job, the inherited pointer, names the same object as
  // CardJob.
  CardJob->Use = &Use;
  CardJob->VisIt = this;
  Job = CardJob.get();
}

// CardJob is destroyed after this body and the base class after that; clearing Job first keeps the
// base from meeting a pointer to a freed job.
TPackListView::~TPackListView() { Job = nullptr; }

// The columns are 0 the lock mark, 1 the number, 2 to 4 the names, 5 СНИЛС and 6 to 13 the money.
// The Nova list adds incomes in 14 to 16 and the contract in 17. The four extra sums of a
// corrective pack follow, from 14 in the plain list and from 18 in the Nova one. RecordLoad has to
// add its cells in exactly this order.
void TPackListView::ColumnsDefine() {
  std::vector<TLxColLiColumn> table = {
      {.Width = 16, .Storage = TLxStorage::Hooked, .CellImage = ImageNormal},
      LegacyNumberColumn(true),
      Name("Фамилия", "ШШШШШШШШШ", true),
      Name("Имя", "ШШШШШШШ", true),
      Name("Отчество", "ШШШШШШШШ", true),
      Name("СНИЛС", "000-000-000 00", false),
  };
  for (const char *h : SumHeaders)
    table.push_back(Money(h, true, "999999.99", true));
  if (Nova) {
    for (const char *h : NovaIncomeHeaders)
      table.push_back(Money(h, false, " 999999.99 ", false));
    table.push_back({.WidthKind = TLxWidthKind::WeightOverCaption,
                     .Width = 10,
                     .Caption = " Трудовой ",
                     .HeaderText = "Договор",
                     .HeaderAlign = TLxAlign::Center,
                     .Storage = TLxStorage::Shown});
  }
  if (Corrective(Use))
    for (const char *h : ExtraHeaders)
      table.push_back(Money(h, true, "999999.99", true));
  // A closing column without a header, for which RecordLoad adds no cell.
  table.push_back({.Width = 10});
  ColumnsApply(table);
}

void TPackListView::RecordLoad(TLxBase &Record) {
  // A record without a code makes no row: the commands reach a card through its code, so such a
  // row could not be worked on.
  const std::string code = Record.FieldGet("К", "");
  if (code.empty())
    return;
  const auto v = [&](const char *Key) { return Record.FieldGet(Key, ""); };
  // Keeps the card's code beside the row; renumbering later gets from the row back to the card
  // through it.
  ItemCode.EntryAdd(0, code);
  // The letter is stored as the cell's value, but what the user sees of it is the picture:
  // CellTextGet blanks the text and CellImageGet supplies the image.
  CellAdd(0, CardLockLetter(Record, ""));
  int col = 1;
  for (const char *key : {"ТБН", "ФАМ", "ИМЯ", "ОТЧ", "СРН"})
    CellAdd(col++, v(key));
  // The insurance part fills columns 6 to 9, the funded part 10 to 13. The fourth of each is
  // computed and not read from the card: a debt of 100, 250 accrued and 300 paid leave a balance
  // of 50.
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
  // The base answers first, for whatever column is asked; the lock picture then replaces its
  // answer in column 0, so the two steps cannot change places.
  TLegacyView::CellImageGet(Col, Row, Image);
  if (Col == 0)
    Image = LockImage(Row);
}

void TPackListView::EditFormCreate(int32_t, TLxForm *&EditForm) {
  // The editor works on this view's own card job. The import asks for it through this method as
  // well and fills all its persons with the one form.
  EditForm = PersonEditorMake(*CardJob);
}

TPackPersonsWindow::TPackPersonsWindow(TLegacyEdition &Edition, TPackUse &Use)
    : Edition(Edition), Use(Use) {
  setMinimumSize(600, 460);
  // Paired with ServicePeriodsRetreat in the destructor.
  Edition.ServicePeriodsAlarm();
  BitBtnImport = EditButtonAdd("BitBtnImport", "Импорт", 124);
  connect(BitBtnImport, &QPushButton::clicked, this, [this] { BitBtnImportClick(); });
}

TPackPersonsWindow::~TPackPersonsWindow() {
  // The view is deleted by hand, while this window's members still exist. Left to Qt, it would go
  // with its parent panel in the QWidget destructor, after those members are gone.
  delete ListView;
  ListView = nullptr;
  Edition.ServicePeriodsRetreat();
}

TLegacyView &TPackPersonsWindow::PersonsView() const {
  // The cast relies on the view having come in through PersonsViewSet, which takes a TLegacyView.
  // Before that call there is no view to refer to.
  return static_cast<TLegacyView &>(*ListView);
}

void TPackPersonsWindow::ZapButtonMake() {
  BitBtnZap = EditButtonAdd("BitBtnZap", "Очистить", 156);
  HintSet(BitBtnZap, "Удалить нулевые записи без стажа");
  connect(BitBtnZap, &QPushButton::clicked, this, [this] { BitBtnZapClick(); });
}

void TPackPersonsWindow::RenumButtonMake(int Top) {
  BitBtnRenum = EditButtonAdd("BitBtnRenum", "Нумерация", Top);
  HintSet(BitBtnRenum, "Перенумерация карточек во всем списке");
  connect(BitBtnRenum, &QPushButton::clicked, this, [this] { BitBtnRenumClick(); });
}

void TPackPersonsWindow::RenumStartMake(int Top, const std::string &Hint) {
  auto *labelRenum = new QLabel(CpToQt("Нач. номер:"), PanelEdit);
  labelRenum->setObjectName(QStringLiteral("LabelRenum"));
  labelRenum->setGeometry(4, Top, 70, 21);
  // The text is not checked while it is typed; RenumberStartOf turns it into a number when the
  // command starts.
  EditRenum = new QLineEdit(QStringLiteral("1"), PanelEdit);
  EditRenum->setObjectName(QStringLiteral("EditRenum"));
  EditRenum->setGeometry(76, Top, 48, 21);
  if (!Hint.empty())
    HintSet(EditRenum, Hint);
}

void TPackPersonsWindow::ProgressLabelMake() {
  LabelProgress = new QLabel(PanelResult);
  LabelProgress->setObjectName(QStringLiteral("LabelProgress"));
}

void TPackPersonsWindow::PersonsCommandsMake(const std::string &ToolSuffix, bool Separated) {
  // The handlers look the view up when they run and not now, so the commands may be made before
  // the view is set, as the constructor of the list window does.
  CardCommandsMake(
      ToolSuffix, "Да", [this] { PersonsView().CardAdd(); }, [this] { PersonsView().CardEdit(); },
      [this] { PersonsView().CardDelete(); }, [this] { PersonsView().CardUnlock(); }, Separated,
      Separated, false);
}

void TPackPersonsWindow::PersonsViewSet(TLegacyView *View) {
  PicturesFill(*View, {QStyle::SP_ArrowUp, QStyle::SP_ArrowDown, QStyle::SP_FileIcon,
                       QStyle::SP_FileDialogDetailedView, QStyle::SP_MessageBoxWarning});
  // Column 2 is the surname, the one the quick search goes by.
  ListViewSet(View, 2, "Быстрый поиск", "Поиск по фамилии", "Фамилия, которую требуется найти");
  CloseTimerStart();
}

int TPackPersonsWindow::ExecuteEdit(bool ToolBarShown, bool Result, bool Edit) {
  // ExecuteShow does not touch the mode, so a caller that goes there directly keeps whatever mode
  // the view has.
  PersonsView().ChooseMode = false;
  return ExecuteShow(ToolBarShown, Result, Edit);
}

int TPackPersonsWindow::ExecuteShow(bool ToolBarShown, bool Result, bool Edit) {
  // Both modules are required here. A failed Load has already released what it took, and nothing
  // has been handed to the card job yet, so there is nothing to undo on this return.
  if (!FModules.Load(Edition, Use.PeriodBegin, true))
    return mrNone;
  // The job may use the modules from here until the second call, which passes nulls. That one has
  // to come before Unload, or the job would keep pointers to modules no longer loaded.
  ModulesHanded(FModules.Address, FModules.Periods);
  LogWrite(1, "Подготовка БД \"" + Use.FileName() + "\" к работе...");
  const int result = ListShow(ToolBarShown, Result, Edit);
  if (result != mrNone) {
    // Column 1 totals to the number of cards. The check comes after the list was shown and merely
    // warns: 200 cards pass in silence, 201 bring the box and a log line.
    const int32_t cards = IntOfStr(Total(1));
    if (cards > PackCardsMax) {
      MsgOK("Внимание!", PackLimitText(cards), "Да");
      LogWrite(0, "- документов в пачке больше, чем " + StrOfInt(PackCardsMax));
    }
    LogWrite(0, "Работа с пачкой \"" + PackNumber + "\" завершена");
  }
  ModulesHanded(nullptr, nullptr);
  FModules.Unload();
  return result;
}

bool TPackPersonsWindow::ListPrepare() {
  Loaded = PackListLoad(Use, PackNumber);
  return Loaded;
}

// Maps the lines on the screen to rows of the view, top to bottom, so the current sort decides the
// order. Renumbering, printing and the data file follow that order; CardsCheck puts the rows back
// into loading order.
std::vector<int> TPackPersonsWindow::RowsShown() {
  std::vector<int> rows;
  const int lines = ListView->ListBox->Lines.Count();
  rows.reserve(size_t(lines));
  for (int line = 0; line < lines; ++line)
    rows.push_back(ListView->RowOfLine(line));
  return rows;
}

void TPackPersonsWindow::BitBtnRenumClick() {
  CommandRun([this] {
    const int32_t start = RenumberStartOf(QtToCp(EditRenum->text()));
    if (MsgOKCancel("Внимание",
                    CR + "Выполнить перенумерацию карточек с номера \"" + StrOfInt(start) + "\"?" +
                        CR,
                    "Выполнить", "Отменить") != mrOK)
      return;
    const std::string log = " Перенумерация с N " + StrOfInt(start);
    LogWrite(1, log + "...");
    std::vector<std::string> codes;
    // The codes are gathered before the first card is changed, in the order the user sees, and
    // CardsRenumber gets them as a finished list.
    for (int row : RowsShown()) {
      std::string code;
      ListView->ItemCode.CodeGet(row, "", code);
      codes.push_back(code);
    }
    // The lines done and the lines of the list, with no waiting text before the first: the
    // numbering walks the list, not the card file.
    const bool ok = CardsRenumber(codes, start, [this](int32_t Done, int32_t Lines) {
      // Done is passed on less one: the first line is reported as 1 and becomes position 0.
      pfrrecords::ProgressPositionShow(LabelProgress, size_t(Done - 1), size_t(Lines));
    });
    // The rule settles just when the progress text disappears: before the outcome box is shown, or
    // after the user has answered it.
    const bool last = Edition.Rules.RenumClearedLast;
    if (!last)
      LabelProgress->clear();
    Outcome(ok, log, "выполнена", CR + "Перенумерация выполнена." + CR);
    if (last)
      LabelProgress->clear();
    Use.StampSeen.Clear(); // the frame then reloads the list
  });
}

void TPackPersonsWindow::ButtonsRefresh(int32_t Kind, bool FromList) {
  CardCommandsRefresh(Kind, FromList, "Выбрать ", 3);
  // Import is made by this class, but the other four have to come from the derived window. They
  // are used without a null test, so all must exist by the first refresh.
  for (QPushButton *b : {BitBtnImport, BitBtnZap, BitBtnRenum, BitBtnXml, BButtonRTF})
    b->setEnabled(isEnabled());
}

TPackListWindow::TPackListWindow(TLegacyEdition &Edition, TPackUse &Use, bool Nova)
    : TPackPersonsWindow(Edition, Use) {
  BitBtnAdv =
      LxButtonMake(PanelResult, "BitBtnADV63", "Работа с АДВ-6-&3", "Работать с выбранной пачкой");
  if (Nova) {
    BitBtnAdv->setObjectName(QStringLiteral("BitBtnADV65"));
    BitBtnAdv->setText(CpToQt("Работа с АДВ-6-&5"));
  }
  BitBtnAdv->setFixedSize(140, 25);
  BitBtnAdv->setEnabled(false);
  ProgressLabelMake();
  // The file and document buttons are later inserted at position 1 as well, each pushing the
  // earlier widgets along. The row therefore begins BitBtnAdv, BButtonRTF, BitBtnXml,
  // LabelProgress.
  ResultLayout->insertWidget(0, BitBtnAdv);
  ResultLayout->insertWidget(1, LabelProgress);
  ZapButtonMake();
  BitBtnRecalc = EditButtonAdd("BitBtnRecalc", "Перерасчет", 188);
  HintSet(BitBtnRecalc, "Перерасчет сумм уплаты во всем списке");
  // The start number above the button that uses it.
  RenumStartMake(220, "Начальный номер карточек при перенумерации");
  RenumButtonMake(252);
  connect(BitBtnRecalc, &QPushButton::clicked, this, [this] { BitBtnRecalcClick(); });
  BitBtnXml = LxButtonMake(PanelResult, "BitBtnXml", "Фа&йл (7.0)",
                           "Формирование и запись файла на магнитный носитель (формат 7.0)");
  BitBtnXml->setFixedSize(100, 25);
  ResultLayout->insertWidget(1, BitBtnXml);
  connect(BitBtnXml, &QPushButton::clicked, this, [this] { BitBtnXmlClick(); });
  BButtonRTF = LxButtonMake(PanelResult, "BButtonRTF", "Доку&мент",
                            "Формирование, просмотр и печать документа");
  BButtonRTF->setFixedSize(100, 25);
  ResultLayout->insertWidget(1, BButtonRTF);
  connect(BButtonRTF, &QPushButton::clicked, this, [this] { BButtonRTFClick(); });
  BitBtnPrn = EditButtonAdd("BitBtnPrn", "Печать долгов", 284);
  HintSet(BitBtnPrn, "Сформировать список с указанием долга");
  connect(BitBtnPrn, &QPushButton::clicked, this, [this] { BitBtnPrnClick(); });
  // BitBtnNext and BitBtnPrnVed take the same place, 316. One needs Nova off and the other needs
  // it on, so they cannot meet; ButtonsRefresh tests both pointers before using them.
  if (!Nova && Edition.Rules.PersonListNextPeriod && Edition.Rules.PersonListNextButton) {
    BitBtnNext = EditButtonAdd("BitBtnNext", "След. период", 316);
    HintSet(BitBtnNext, "Установить следующий период");
    connect(BitBtnNext, &QPushButton::clicked, this, [this] { BitBtnNextClick(); });
  }
  if (Nova) {
    BitBtnPrnVed = EditButtonAdd("BitBtnPrnVed", "В&едомость", 316);
    HintSet(BitBtnPrnVed, "Ведомость для внутреннего контроля");
    connect(BitBtnPrnVed, &QPushButton::clicked, this, [this] { BitBtnPrnVedClick(); });
  }
  // CommandRun is wrapped around the call here because BitBtnADVClick, unlike the handlers of the
  // other buttons, does not enter it itself.
  connect(BitBtnAdv, &QPushButton::clicked, this,
          [this] { CommandRun([this] { BitBtnADVClick(); }); });

  MenuServ = MainMenu->addMenu(CpToQt("Сервис"));
  MenuServ->setObjectName(QStringLiteral("MenuServ"));
  const std::string initialOnly = " (только для \"исходных\" и \"корректирующих\" сведений)";
  const std::string correctiveOnly = " (только для \"корректирующих\" или \"отменяющих\" сведений)";
  // Every menu command gets its CommandRun here, so the handlers behind the menu do not call it
  // themselves. Run is captured by value because the connection outlives this constructor.
  const auto item = [this](const char *Name, const std::string &Caption, const std::string &Hint,
                           std::function<void()> Run) {
    QAction *a = MenuServ->addAction(CpToQt(Caption));
    a->setObjectName(QString::fromLatin1(Name));
    a->setToolTip(CpToQt(Hint));
    connect(a, &QAction::triggered, this, [this, Run] { CommandRun(Run); });
    return a;
  };
  const std::string save = "Сохранить \"долги на конец периода\" в файл";
  const std::string read = "Загрузить \"долги на начало периода\" из файла";
  const std::string changesSave = "Сохранить изменения \"долгов на конец периода\" в файл";
  const std::string changesRead = "Загрузить изменения \"долгов на начало периода\" из файла";
  const std::string toRan = "Скопировать \"текущие\" начисления в \"предыдущие\"";
  MenuServDolgSave =
      item("MenuServDolgSave", save, save, [this] { DebtsSaveClick(TDebtsKind::Debts); });
  MenuServDolgRead = item("MenuServDolgRead", read, read + initialOnly,
                          [this] { DebtsReadClick(TDebtsKind::Debts); });
  MenuServDolgizmSave = item("MenuServDolgizmSave", changesSave, changesSave + correctiveOnly,
                             [this] { DebtsSaveClick(TDebtsKind::Changes); });
  MenuServDolgizmRead = item("MenuServDolgizmRead", changesRead, changesRead + initialOnly,
                             [this] { DebtsReadClick(TDebtsKind::Changes); });
  MenuServToRan =
      item("MenuServToRan", toRan, toRan + correctiveOnly, [this] { MenuServToRanClick(); });
  const std::string rsv = "Печать сводной таблицы для РСВ-1";
  MenuServPrnRSV = item("MenuServPrnRSV", rsv, rsv, [this] { MenuServPrnRSVClick(); });

  // The tool bar and the pop-up menu run their six commands in one row, without a separator.
  PersonsCommandsMake("", false);
  // Keeps the view under its own type as well, since the commands need its CardJob and Nova; the
  // base window's destructor deletes it.
  View = Nova ? static_cast<TPackListView *>(new TNovaView(PanelMain, Use))
              : static_cast<TPackListView *>(new TSpisView(PanelMain, Use));
  PersonsViewSet(View);
}

// Address and Periods are set on success alone, so after a failed first Load the Unload has
// nothing to do.
bool TPackModules::Load(TLegacyEdition &Edition, const std::string &PeriodBegin,
                        bool AddressRequired) {
  LogWrite(1, "Загрузка модулей...");
  TDllServicePeriods08a *periods = Edition.ServicePeriods();
  TDllAddrDir08a *address = Edition.AddrDir();
  const THeadVar &g = Edition.Globals();
  const std::string sysDll = g.PathSysDll, app = g.PathApplication;
  // Search paths are added only while the list is empty: a second Load of the same module object
  // does not repeat them, and paths set beforehand are kept. A null module simply answers false.
  const auto prepare = [&](TLxDll *Dll, const char *File, bool Warn) {
    if (Dll && Dll->Candidates.empty())
      Dll->CandidatesSysAdd(sysDll, app, File);
    return Dll && Dll->Load(Warn);
  };
  const bool periodsIn = prepare(periods, "ServicePeriods08a.dll", true);
  // The address module is tried only once the periods module is in. When it is not required, its
  // failure is accepted and the periods module serves alone.
  const bool addressIn = periodsIn && prepare(address, "AddrDir08a.dll", AddressRequired);
  if (!periods || !periodsIn || (AddressRequired && (!address || !addressIn))) {
    // This box covers an edition that has no module object at all; an object that exists but does
    // not load had the Warn flag passed to its own Load. If both objects are absent, the periods
    // module is the one named.
    if (!periods || (AddressRequired && !address))
      MsgCancelTextLast("Внимание!", "Отмена",
                        LxDllMissingText(periods ? "AddrDir08a.dll" : "ServicePeriods08a.dll"));
    // The periods module may already be in when the address module failed, and it must not stay
    // loaded behind a false answer.
    if (periodsIn)
      periods->Unload();
    LogWrite(0, "Выгрузка модулей завершена");
    return false;
  }
  TLxModuleLog log;
  log.LogPath = Edition.PathLog();
  log.LogLevel = g.LogLevel;
  log.IconPng = g.IconPng;
  // Parameters, log, paths and the start of the period are all set before Alarm is called. The
  // address module below is prepared in the same way, with Alarm last.
  periods->CloneParamSet("");
  log.HandOn(*periods);
  periods->PathAppSet(app);
  periods->PathSystemSet(Edition.PathSystem());
  periods->PathSysDllSet(sysDll);
  periods->PeriodSet(PeriodBegin);
  periods->Alarm();
  // Being set this late, Periods also marks a completed load; Unload goes by it.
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
  // Makes a second call, or one after a failed first Load, harmless to the log and the modules:
  // neither is touched.
  if (!Periods)
    return;
  LogWrite(1, "Выгрузка модулей...");
  // Both modules are withdrawn and cut off from the log before either is unloaded, the address
  // module ahead of the periods module it was loaded after.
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

void TPackListWindow::ModulesHanded(TDllAddrDir08a *Address, TDllServicePeriods08a *Periods) {
  // Category and information type are copied at each handover, so values set on the window before
  // a showing reach the job with the modules. The edition stays in Place even when the pointers
  // are null.
  View->CardJob->CategoryCode = CategoryCode;
  View->CardJob->InfoKind = InfoKind;
  View->CardJob->Place = {&Edition, Address, Periods};
}

void TPackListWindow::BitBtnImportClick() {
  // The braces fill TPersonsImport by position, so a change in the order of its fields has to be
  // carried over here. The import needs the edition that ModulesHanded put into the job and
  // returns at once without it.
  CommandRun([this] {
    // The picker is a window of its own: the list stays disabled while it runs.
    PersonsImport({*View, *View->CardJob, CategoryCode, InfoKind, "", LabelProgress, Debts});
  });
}

void TPackListWindow::BitBtnRecalcClick() {
  CommandRun([this] {
    if (MsgOKCancel("Внимание",
                    CR + "Выполнить перерасчет сумм уплаты" + CR + "для всего списка?" + CR,
                    "Перерасчет", "Отмена") != mrOK)
      return;
    LogWrite(1, " Перерасчет сумм уплаты...");
    const bool ok = PackRecalc(Use, pfrrecords::WalkProgressOf(LabelProgress));
    LabelProgress->clear();
    Outcome(ok, " Перерасчет сумм уплаты", "выполнен", CR + "Перерасчет выполнен." + CR);
  });
}

// Ask is off when ShownQuestion has already had the user's consent. The answer is false for a user
// who cancels as well as for a pass that stopped, so the caller goes on only after a complete
// pass.
bool TPackListWindow::BitBtnNextClick(bool Ask) {
  bool complete = false;
  CommandRun([&] {
    if (Ask && MsgOKCancel(
                   "Внимание",
                   CR + "Выполнить подготовку пачки" + CR + "к следующему отчетному периоду?" + CR +
                       CR + "\"Текущие\" суммы будут обнулены," + CR + "записи стажа - удалены," +
                       CR + "\"исходящие\" долги - записаны во \"входящие\"." + CR,
                   "Выполнить", "Отменить") != mrOK)
      return;
    // The debt at the start of the period as the report's ADV-6-2 sums give it.
    TNextPeriodDebt debt;
    Edition.ReportSum("СНд", debt.AccruedS);
    Edition.ReportSum("СУд", debt.PaidS);
    Edition.ReportSum("ННд", debt.AccruedN);
    Edition.ReportSum("НУд", debt.PaidN);
    std::string failed;
    complete = PackNextPeriod(Use, debt, failed, pfrrecords::WalkProgressOf(LabelProgress));
    LabelProgress->clear();
    // Only a pass that stopped is logged and shown: it leaves the pack half prepared (house
    // decision 7).
    if (!complete) {
      // An empty failed means that no single card is to blame, and the box then names the pack
      // file; otherwise it shows the card at which the pass stopped.
      LogWrite(0, " Подготовка пачки " + PackNumber + " НЕ выполнена");
      MsgCancel("Внимание!",
                CR + "Пачка " + PackNumber + ": подготовка к следующему периоду" + CR +
                    "не выполнена" +
                    (failed.empty() ? std::string(", файл пачки недоступен.")
                                    : ", не записана карточка:" + CR + failed) +
                    CR,
                "Отмена");
    }
  });
  return complete;
}

void TPackListWindow::MenuServToRanClick() {
  const std::string what = "Копирование начислений в \"предыдущие\"";
  if (MsgOKCancel("Внимание",
                  CR + "Выполнить копирование \"текущих начислений\"" + CR +
                      "в \"предыдущие начисления\"" + CR + "для всего списка?" + CR,
                  "Копировать", "Отменить") != mrOK)
    return;
  LogWrite(1, " " + what + "...");
  const bool ok = PackCopyToPrevious(Use, pfrrecords::WalkProgressOf(LabelProgress));
  LabelProgress->clear();
  Outcome(ok, " " + what, "выполнено", CR + what + " выполнено." + CR);
  // A second box, after success only: the copied sums call for a recalculation, which is left to
  // the user. Loading debts ends in the same way.
  if (ok)
    MsgOK("Сообщение", Reminder, "Продолжить");
}

// The working step of BitBtnRenumClick; the question, the log, the progress text and the outcome
// box stay in the base window.
bool TPackListWindow::CardsRenumber(const std::vector<std::string> &Codes, int32_t Start,
                                    const TWalkProgress &Progress) {
  return PackRenumber(Use, Codes, Start, Progress);
}

void TPackListWindow::BitBtnZapClick() {
  CommandRun([this] {
    if (MsgOKCancel("Внимание",
                    CR + "Очистить картотеку от нулевых записей?" + CR + CR +
                        "Будут удалены карточки без стажа с нулевыми суммами." + CR,
                    "Очистить", "Отменить") != mrOK)
      return;
    PackClear(Use, View->Nova, pfrrecords::WalkProgressOf(LabelProgress));
    LabelProgress->clear();
  });
}

void TPackListWindow::DebtsSaveClick(TDebtsKind Kind) {
  const TDebtsTexts &t = DebtsTextsOf(Kind);
  if (MsgOKCancel("Внимание", CR + t.SaveAsk + CR, "Сохранить", "Отменить") != mrOK)
    return;
  TLxSaveDialog dialog;
  DebtsDialogPrepare(dialog, Edition.PathJob(), PackNumber, Kind);
  if (!dialog.Execute(this))
    return;
  const std::string file = dialog.FileName;
  LogWrite(1, t.SaveLog + file + "\"...");
  std::vector<std::string> lines;
  // The file is written only after the lines of the whole pack were built. When the walk over the
  // cards fails, DebtsFileWrite is not called and an existing file of that name keeps its
  // contents.
  const bool ok = DebtsLinesBuild(Use, Kind, lines, pfrrecords::WalkProgressOf(LabelProgress)) &&
                  DebtsFileWrite(file, lines);
  LabelProgress->clear();
  Outcome(ok, t.SaveLog + file + "\"", "выполнено", CR + t.SaveDone + CR);
}

void TPackListWindow::DebtsReadClick(TDebtsKind Kind) {
  const TDebtsTexts &t = DebtsTextsOf(Kind);
  if (MsgOKCancel("Внимание", CR + t.ReadAsk + CR, "Загрузить", "Отменить") != mrOK)
    return;
  TLxOpenDialog dialog;
  DebtsDialogPrepare(dialog, Edition.PathJob(), PackNumber, Kind);
  if (!dialog.Execute(this))
    return;
  const std::string file = dialog.FileName;
  LogWrite(0, t.ReadLog + file + "\"...");
  // The file is read and checked whole before any card changes; a failure abandons the
  // command here, with the card file released, its one box naming it (house decision 12).
  std::vector<TDebtLine> lines;
  int32_t bad = 0;
  if (!DebtsFileRead(file, lines, bad)) {
    LogWrite(0, " Ошибка чтения файла \"" + file + "\"");
    MsgCancel("Ошибка",
              CR + t.ReadError + CR + CR + "Попробуйте повторить действие." + CR +
                  "Если ошибка повторяется, сообщите" + CR + "обслуживающему персоналу." + CR,
              "Отменить");
    return;
  }
  const bool ok = DebtsApply(Use, Kind, lines, pfrrecords::WalkProgressOf(LabelProgress));
  LabelProgress->clear();
  Outcome(ok, t.ReadLog + file + "\"", "выполнено", CR + t.ReadDone + CR,
          t.ReadFailureReport
              ? CR + "Произошла ошибка." + CR + "Сообщите обслуживающему персоналу." + CR
              : Failed);
  if (ok)
    MsgOK("Сообщение", Reminder, "Продолжить");
}

bool TPackListWindow::CardsCheck() {
  // The cards in the order the list took them in, whatever its sort shows.
  std::vector<int> order = RowsShown();
  // Row numbers grow in loading order, so sorting them undoes the shown sort: lines that show rows
  // 2, 0, 1 are checked as 0, 1, 2.
  std::sort(order.begin(), order.end());
  std::vector<TCheckRow> rows;
  for (int row : order) {
    const auto cell = [&](int Col) {
      std::string text;
      View->CellGet(Col, row, "", text);
      return text;
    };
    // Cells 1 to 5 are number, surname, name, patronymic and СНИЛС. The contract column exists in
    // the Nova list alone; in a corrective plain list the same position holds one of the extra
    // sums, so the text stays empty there.
    rows.push_back({cell(1), cell(2), cell(3), cell(4), cell(5),
                    View->Nova ? cell(PackColNovaContract) : std::string()});
  }
  // The namespace is needed: the bare name would find this method and not the free function.
  return pfrlegacy::CardsCheck(rows, View->Nova, Use.PackContract);
}

void TPackListWindow::BitBtnXmlClick() {
  CommandRun([this] {
    if (View->Nova)
      LogWrite(0, "Команда \"Файл (7.0)\"...");
    // A refused pack still closes the command's log lines.
    if (!DebtPackRefused(true) && CardsCheck()) {
      std::unique_ptr<TPackXml> xml;
      if (View->Nova)
        xml = std::make_unique<TNovaXml>(Edition, Use, this);
      else
        xml = std::make_unique<TSpisXml>(Edition, Use, this);
      xml->FullForm = IsIndividualForm;
      xml->CategoryCode = CategoryCode;
      xml->InfoKind = XmlInfoKindOf(InfoKind);
      xml->PackNumber = PackNumber;
      // LineCount and CardRead are both made from this one snapshot, so the line numbers the
      // writer asks for agree with the count it was given.
      const std::vector<int> rows = RowsShown();
      xml->LineCount = int(rows.size());
      xml->CardRead = RowCardsRead(*View, Use, rows);
      xml->Total = [this](int Column) { return Total(Column); };
      xml->ModalShow();
    }
    if (View->Nova)
      LogWrite(0, "Команда \"Файл (7.0)\" завершена");
  });
}

// Answers true when the command must not go on. The box is shown in either window, while the log
// line needs both Logged and the Nova list. Callers put this test ahead of CardsCheck, so the
// cards of a debt pack are not checked first.
bool TPackListWindow::DebtPackRefused(bool Logged) {
  if (!IsDebtPack)
    return false;
  const std::string text = "Для пачки \"Неоплаченные долги\" не выполняется!";
  if (Logged && View->Nova)
    LogWrite(0, " " + text);
  MsgCancel("Сообщение", CR + text + CR, "Отмена");
  return true;
}

void TPackListWindow::BitBtnADVClick() {
  // The SZV-6-4 window logs the refusal of its document and file commands only.
  if (DebtPackRefused(false))
    return;
  const pfr::TPfrReport &report = Edition.Report();
  std::unique_ptr<TFormAdv> adv;
  if (View->Nova)
    adv = std::make_unique<TFormAdv65>(Edition, this);
  else
    adv = std::make_unique<TFormAdv63>(Edition, this);
  adv->EditYear->setText(CpToQt(report.ReportYear));
  // All boxes are cleared before the report's own period is ticked, so no tick set by the form
  // itself stays beside it.
  for (QCheckBox *b : adv->CheckBoxPeriod)
    b->setChecked(false);
  adv->PeriodTick(false, IntOfStr(report.ReportPeriod));
  // findText gives -1 for a contract that is not in the list, and index -1 leaves the box with
  // nothing chosen.
  if (adv->ComboBoxDg)
    adv->ComboBoxDg->setCurrentIndex(adv->ComboBoxDg->findText(CpToQt(Use.PackContract)));
  adv->KindTick(InfoKind);
  adv->PackNumber = PackNumber;
  // A pack of a kind above 0 also brings a year and period of its own, which go in beside those of
  // the report set above; true selects that second group of ticks.
  if (Use.PackKind > 0) {
    adv->EditYearK->setText(CpToQt(Use.PackYear));
    adv->PeriodTick(true, IntOfStr(Use.PackPeriod));
  }
  // The three income totals stand in neighbouring columns from PackColNovaIncome on, in the order
  // of NovaIncomeKeys: sum, up to the limit, above the limit.
  if (View->Nova) {
    adv->EditPachSum->setText(CpToQt(Total(PackColNovaIncome)));
    adv->EditPachStd->setText(CpToQt(Total(PackColNovaIncome + 1)));
    adv->EditPachUxx->setText(CpToQt(Total(PackColNovaIncome + 2)));
  }
  // The sums come as the list's totals and not from the card file. Edit3 takes column 1, whose
  // total is the number of cards.
  const std::pair<QLineEdit *, int> sums[] = {{adv->EditSN, PackColInsAccrued},
                                              {adv->EditSU, PackColInsPaid},
                                              {adv->EditNN, PackColFundAccrued},
                                              {adv->EditNU, PackColFundPaid},
                                              {adv->Edit3, 1}};
  for (const auto &[edit, column] : sums)
    edit->setText(CpToQt(Total(column)));
  adv->CategoryCode = CategoryCode;
  adv->Execute();
}

void TPackListWindow::BButtonRTFClick() {
  CommandRun([this] {
    const bool nova = View->Nova;
    if (nova)
      LogWrite(0, "Команда \"Документ\"...");
    if (!DebtPackRefused(true) && CardsCheck()) {
      const TPrintList list = PrintListOf(*View, Use, RowsShown());
      const TReportMarks marks = ReportMarksOf(Edition, InfoKind, Use, nova);
      // The writer that runs receives this list, and it is shown once after PrintRun is back, not
      // in a box per card.
      std::vector<int> unread;
      PrintRun(nova ? "_S64.rtf" : "SZV6.rtf", true, [&](TRtfPage &Page) {
        if (nova)
          SZV64CardsRtfWrite(Page, Edition, Use, list, CategoryCode, marks, unread);
        else if (IsIndividualForm)
          SZV6CardsRtfWrite(Page, Edition, Use, list, CategoryCode, marks, unread);
        else
          SZV6ListRtfWrite(Page, Edition, Use, list, CategoryCode, marks, unread);
      });
      UnreadLinesShow(unread);
    }
    if (nova)
      LogWrite(0, "Команда \"Документ\" завершена");
  });
}

void TPackListWindow::PrintRun(const char *Ending, bool Wait,
                               const std::function<void(TRtfPage &)> &Write) {
  // The SZV-6-4 window says so while the viewer of its forms, debts and statement starts.
  const bool wait = Wait && View->Nova;
  // The ending tells the prints of one pack apart, for example Dolg.rtf for the debts and Ved.rtf
  // for the statement.
  RtfPrintRun({.FileName = PackPrintFileName(Edition.PathJob(), PackNumber, Ending),
               .Viewer = Edition.Print(),
               .BeforeShow =
                   [this, wait] {
                     if (wait)
                       LabelProgress->setText(CpToQt("Ожидайте..."));
                   }},
              Write);
  if (wait)
    LabelProgress->clear();
}

void TPackListWindow::BitBtnPrnClick() {
  CommandRun([this] {
    const TPrintList list = PrintListOf(*View, Use, RowsShown());
    PrintRun("Dolg.rtf", true, [&](TRtfPage &Page) { DebtRtfWrite(Page, Edition, Use, list); });
  });
}

void TPackListWindow::MenuServPrnRSVClick() {
  // No CommandRun here, since the menu item already wraps the call.
  const TPrintList list = PrintListOf(*View, Use, RowsShown());
  PrintRun("RSV1.rtf", false,
           [&](TRtfPage &Page) { RsvSumsRtfWrite(Page, Edition, list, View->Nova); });
}

void TPackListWindow::BitBtnPrnVedClick() {
  CommandRun([this] {
    const TPrintList list = PrintListOf(*View, Use, RowsShown());
    PrintRun("Ved.rtf", true, [&](TRtfPage &Page) {
      PackStatementRtfWrite(Page, Edition, Use, list, PackNumber, [this](int Line, int Lines) {
        LabelProgress->setText(Lines ? CpToQt(StrOfInt(Line) + " / " + StrOfInt(Lines))
                                     : QString());
        // The statement is written in the thread that draws the window, so without this the label
        // would not be repainted until the end.
        QCoreApplication::processEvents();
      });
      // The progress is cleared; the viewer starts next.
      LabelProgress->setText(CpToQt("Ожидайте..."));
    });
  });
}

void TPackListWindow::DebtsAccumulate(TDebtLists &Lists) {
  // The debts are taken from the cells of the list and not from the card file, so the list has to
  // be current when this is called. Lines that map to no row are passed over.
  for (int row : RowsShown()) {
    if (row < 0)
      continue;
    std::string number, insurance, funded;
    // Column 5 is СНИЛС, the number by which the import's picker later looks a person up in these
    // lists; column 10 is the debt of the funded part.
    View->CellGet(5, row, "", number);
    View->CellGet(PackColInsDebt, row, "", insurance);
    View->CellGet(10, row, "", funded);
    Lists.Add(number, insurance, funded);
  }
}

void TPackListWindow::showEvent(QShowEvent *event) {
  TLegacyListWindow::showEvent(event);
  // The question waits until the window is on the screen.
  QTimer::singleShot(0, this, [this] { ShownQuestion(); });
}

// Settles how an automatic showing ends. With DebtQuestion alone, consent just closes the window.
// With NextPeriodRun it first runs the next-period pass without asking again, and only a complete
// pass gathers the debts, sets NextPeriodDone and closes. A refusal leaves the window open, unless
// SilentRun is set, which closes it whatever the answer was.
void TPackListWindow::ShownQuestion() {
  const bool asked = DebtQuestion || NextPeriodRun;
  if (asked &&
      MsgOKCancel("Внимание!",
                  CR + "ВНИМАНИЕ!" + CR + CR + "Сейчас будет произведен расчет задолженности" + CR +
                      "по пачке " + PackNumber + ": \"" + InfoKind + "\"-\"" + CategoryCode +
                      "\"." + CR + CR + "Дождитесь завершения, окно будет закрыто автоматически!" +
                      CR,
                  "Продолжить", "Отменить") == mrOK) {
    // A pass that stopped leaves its box and the window open: no debts of half a pack are
    // gathered as if the pack were done (house decision 7).
    if (!NextPeriodRun)
      CloseRequested = true;
    else if (BitBtnNextClick(false)) {
      // The lists are optional: without them the pass still counts as done, but no debts are
      // passed on.
      if (Debts)
        DebtsAccumulate(*Debts);
      NextPeriodDone = true;
      CloseRequested = true;
    }
  }
  // The close timer closes the window at its next tick.
  if (SilentRun)
    CloseRequested = true;
}

void TPackListWindow::ButtonsRefresh(int32_t Kind, bool FromList) {
  TPackPersonsWindow::ButtonsRefresh(Kind, FromList);
  // Enabled for the individual form alone, as is BitBtnNext below; this comes after the base
  // refresh, which handles the shared buttons.
  BitBtnAdv->setEnabled(isEnabled() && IsIndividualForm);
  const bool on = isEnabled();
  for (QPushButton *b : {BitBtnRecalc, BitBtnPrn})
    b->setEnabled(on);
  if (BitBtnPrnVed)
    BitBtnPrnVed->setEnabled(on);
  if (BitBtnNext)
    BitBtnNext->setEnabled(on && IsIndividualForm);
  // A pack without its type loads no debts either.
  const bool opening = Use.PackKind == 0 || Use.PackKind == 1;
  // Kind 1 belongs to both groups. A pack of kind 0 can load debts but not save changes, kind 1
  // can do both, and kind 2 can save changes and copy to the previous sums but not load.
  MenuServDolgRead->setEnabled(on && opening);
  MenuServDolgizmRead->setEnabled(on && opening);
  MenuServDolgizmSave->setEnabled(on && Corrective(Use));
  MenuServToRan->setEnabled(on && Corrective(Use));
}

// The base constructor has built the whole window by the time the body runs; this class and the
// next add just the value of Nova and an object name.
TFormSpis::TFormSpis(TLegacyEdition &Edition, TPackUse &Use)
    : TPackListWindow(Edition, Use, false) {
  setObjectName(QStringLiteral("FormSpis"));
}

TFormNova::TFormNova(TLegacyEdition &Edition, TPackUse &Use) : TPackListWindow(Edition, Use, true) {
  setObjectName(QStringLiteral("FormNova"));
}

} // namespace pfrlegacy
