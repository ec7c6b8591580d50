/*
 * Builds the two windows of the report, one over the pack register and one over the persons of a
 * pack, on shared base classes that do the list handling and file work. Opening a pack fills a
 * TSpisUse on the stack from the pack card, runs the person list over it and, when that list has
 * closed, writes its totals back into the card. Printing and the XML file start from the rows on
 * screen and stop when the pack check fails. The static tables at the top tell the shared code
 * which keys, buttons and copy rules apply here. Column indexes, card keys and table order must
 * stay in step, since cells are addressed by number.
 */
#include "forms/pfr-records/PersRecords63_11a/Lists63.h"

#include "forms/pfr-records/PersRecords63_11a/Adv64.h"
#include "forms/pfr-records/PersRecords63_11a/Import63.h"
#include "forms/pfr-records/PersRecords63_11a/Print63.h"

#include "forms/pfr-records/common/personlist/PersonList.h"
#include "forms/pfr/common/ImportProgress.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/PackService.h"
#include "forms/pfr/common/legacy/PackXml.h"
#include "forms/pfr/common/legacy/PechLib13.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace persrecords63_11a {

using namespace pfrlegacy;

namespace {

// The line break used in the message box texts.
const std::string CR = "\r";

// The keys a card without sums reads zero in.
const std::vector<std::string> &SumKeys() {
  // Built on the first call and kept, so the reference returned stays valid. The list holds 26
  // keys: 12 months without the taxable flag, 12 with it, then the two totals.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (bool taxable : {false, true})
      for (int m = 1; m <= 12; ++m)
        k.push_back(MonthKey(taxable, m));
    k.push_back("Сум");
    k.push_back("Соб");
    return k;
  }();
  return keys;
}

// Names the card keys the shared renumbering works with. The first five are the same keys
// RecordLoad reads into the number, name and insurance number columns.
const pfrrecords::TPersonListEdition &ListEdition() {
  static const pfrrecords::TPersonListEdition e{"ТБН", "ФАМ", "ИМЯ", "ОТЧ", "СРН", SumKeys()};
  return e;
}

TLxColLiColumn NameColumn(const char *Header, const char *Sample, bool Sorted) {
  return LegacyNameColumn(Header, Sample, Sorted, TLxSortMode::Ascending);
}

const TKardWindow &Kard63Window() {
  // Static because TFormKard's constructor hands this reference to its base. The buttons are given
  // as pointers to members of that base, the same members ButtonsRefresh later enables or greys.
  static const TKardWindow window{
      .List = Kard63List(),
      .Buttons = {{&pfrlegacy::TFormKard::BitBtnSave, "BitBtnSave", "Сохранить", 132,
                   "Сохранить пачку для последующего восстановления в качестве "
                   "\"корректирующей\" или \"отменяющей\""},
                  {&pfrlegacy::TFormKard::BitBtnRest, "BitBtnRest", "Корр. / Отм.", 160,
                   "Восстановить ранее сохраненную пачку в качестве \"корректирующей\" или "
                   "\"отменяющей\""},
                  {&pfrlegacy::TFormKard::BitBtnCopy, "BitBtnCopy", "Копировать", 188,
                   "Копировать в новую пачку"},
                  KardSplitButton(216, "BitBtnSplit"),
                  {&pfrlegacy::TFormKard::BitBtnOpen, "BitBtnOpen", "Открыть папку", 244,
                   "Открыть папку базы данных"}},
      .Kind = PackKind63(),
      .InventoryLabels = false,
      .CommandsReload = true,
      .PersonFileFilter = "(*.LXB) LXB-файлы|*.LXB|(*.*) Все файлы|*.*",
      .PersonFileExt = "LXB",
      .CopyInitialOnly = false,
      .CancelHint = "Выход из отчета",
      .PeriodGroupReadOnly = false,
      .CopyEndInFrame = false};
  return window;
}

} // namespace

const TPackKind &PackKind63() {
  // The form is compared as text with FormName, so a pack of another form is not known here and
  // gets the refusal text instead.
  static const TPackKind kind{.Known = [](const std::string &Form) { return Form == FormName; },
                              .UseOf = [](const std::string &) -> std::unique_ptr<TPackUse> {
                                // Each call makes a new object, and the unique_ptr passes its
                                // ownership to the caller.
                                return std::make_unique<TSpisUse>();
                              },
                              .CardAdd =
                                  [](TKardUse &Kard, const TPackSource &Source,
                                     const std::string &Pack, bool, std::string &Code) {
                                    // Year and contract come from the source pack's card; form,
                                    // category and information type come from the source
                                    // description, and the number is the new pack's.
                                    std::string year, contract;
                                    Kard.CardValueDefGet(0, Source.Code, "ГОД", "", year);
                                    Kard.CardValueDefGet(0, Source.Code, "ДГВ", "", contract);
                                    // The contract is reduced to "1" or "0": a blank cell becomes
                                    // "0", because PackCardAdd refuses a card with an empty field.
                                    // A source card without a year is therefore not copied and the
                                    // call returns false.
                                    return PackCardAdd(Kard, Code,
                                                       {year, StrTrim(contract) == "1" ? "1" : "0",
                                                        PackKindTextOfCell(Source.KindCell),
                                                        Source.Form, Source.Category, Pack});
                                  },
                              .Refusal = CR + "Только для пачек СЗВ-6-3!" + CR,
                              .CopyJoin = " ",
                              .SplitLogsNewPack = true};
  return kind;
}

TSpisView::TSpisView(QWidget *Panel, TLegacyEdition &Edition, TSpisUse &Use)
    : TLegacyView(Panel), Use(Use), CardJob(std::make_unique<TSpisJob>(Edition)), Edition(Edition) {
  // The job shares the view's TSpisUse, so the import, the editor and the list work on the same
  // person file.
  CardJob->Use = &Use;
  CardJob->VisIt = this;
  // The base class gets a plain pointer; CardJob keeps the ownership.
  Job = CardJob.get();
}

// The members, CardJob among them, are destroyed after this body and before the base class.
// Clearing Job first keeps the base destructor from seeing a pointer to a deleted job.
TSpisView::~TSpisView() { Job = nullptr; }

void TSpisView::ColumnsDefine() {
  // The sums sort ascending at every click of their heads; only "N" toggles back to unsorted.
  const auto sum = [](const char *Header) {
    TLxColLiColumn c = LegacyMoneyColumn(Header, "Сумма облагаемая", true, vtDecimal);
    c.SortMode = TLxSortMode::Ascending;
    return c;
  };
  // The order is that of TSpis63Column: the lock is column 0, the number 1, the taxable sum 7. The
  // last column has no enum value and RecordLoad puts nothing in it, so a new column needs a
  // change in the enum, here and in RecordLoad's keys.
  const std::vector<TLxColLiColumn> table = {
      LegacyLockColumn(),
      LegacyNumberColumn(false),
      NameColumn("Фамилия", "ШШШШШШШШШ", true),
      NameColumn("Имя", "ШШШШШШШ", true),
      NameColumn("Отчество", "ШШШШШШШШ", true),
      NameColumn("СНИЛС", "000-000-000 00", false),
      sum("Сумма всего"),
      sum("Сумма облагаемая"),
      {.Width = 10},
  };
  ColumnsApply(table);
}

// Turns one card into one row: the code entry, the lock cell, seven value cells, then RowAdd to
// finish the row.
void TSpisView::RecordLoad(TLxBase &Record) {
  const std::string code = Record.FieldGet("К", "");
  // Without a code the row could not be traced back to its card, so such a record is skipped
  // before a cell or code entry is added.
  if (code.empty())
    return;
  ItemCode.EntryAdd(0, code);
  CellAdd(Spis63ColLock, CardLockLetter(Record, ""));
  // The keys follow the columns from Spis63ColNumber on, hence the index col - 1: column 1 reads
  // "ТБН", column 5 "СРН" and column 7 "Соб".
  const char *const keys[] = {"ТБН", "ФАМ", "ИМЯ", "ОТЧ", "СРН", "Сум", "Соб"};
  for (int col = Spis63ColNumber; col <= Spis63ColTaxable; ++col)
    CellAdd(col, Record.FieldGet(keys[col - 1], ""));
  RowAdd();
}

// Gives no text of its own and ignores the default; the values shown are those stored by
// RecordLoad.
void TSpisView::CellTextGet(int, int, std::string &Text, const std::string &) { Text.clear(); }

// The base class chooses the image first, then the lock column replaces it with the row's lock
// picture.
void TSpisView::CellImageGet(int Col, int Row, int &Image) {
  TLegacyView::CellImageGet(Col, Row, Image);
  if (Col == Spis63ColLock)
    Image = LockImage(Row);
}

void TSpisView::EditFormCreate(int32_t, TLxForm *&EditForm) {
  // The editor writes through the view's own TSpisUse and starts with the category of the pack,
  // which a person card does not choose for itself.
  auto *form = new TFormSpisJob(Edition);
  form->Use = &Use;
  form->CategoryShow(Use.PackCategory);
  EditForm = form;
}

TFormSpis::TFormSpis(TLegacyEdition &Edition, TSpisUse &Use) : TPackPersonsWindow(Edition, Use) {
  setObjectName(QStringLiteral("FormSpis"));
  ZapButtonMake();
  RenumStartMake(188, "Начальный номер карточек при перенумерации");
  RenumButtonMake(220);
  BitBtnAdv = LxButtonMake(PanelResult, "BitBtnADV64", "Работа с АДВ-6-&4", "");
  BButtonRTF = LxButtonMake(PanelResult, "BButtonRTF", "Доку&мент",
                            "Формирование, просмотр и печать документа");
  BitBtnXml = LxButtonMake(PanelResult, "BitBtnXml", "Фа&йл (7.0)",
                           "Формирование и запись файла на магнитный носитель (формат 7.0)");
  ProgressLabelMake();
  // Inserting at positions 0 to 3 puts these widgets ahead of what the base class has already laid
  // out. The progress label must exist by then, so ProgressLabelMake comes before this loop.
  int at = 0;
  for (QWidget *w : {static_cast<QWidget *>(BitBtnAdv), static_cast<QWidget *>(BButtonRTF),
                     static_cast<QWidget *>(BitBtnXml), static_cast<QWidget *>(LabelProgress)})
    ResultLayout->insertWidget(at++, w);
  // Pack code and totals are read at the click, not here: PackWork sets PackCode after the
  // constructor, and the totals change with the list.
  connect(BitBtnAdv, &QPushButton::clicked, this, [this] {
    CommandRun([this] {
      TFormAdv64 adv(this->Edition, PackCode, StrOfInt(IntOfStr(Total(Spis63ColNumber))),
                     TwoDecimals(Total(Spis63ColSum)), TwoDecimals(Total(Spis63ColTaxable)), this);
      adv.Execute();
    });
  });
  connect(BitBtnXml, &QPushButton::clicked, this, [this] { BitBtnXmlClick(); });
  connect(BButtonRTF, &QPushButton::clicked, this, [this] { BButtonRTFClick(); });
  // Its tool bar reads as the pack list's.
  PersonsCommandsMake(" карточку");
  HintSet(BitBtnCancel, "Завершить работу с пачкой");
  View = new TSpisView(PanelMain, Edition, Use);
  PersonsViewSet(View);
}

// The base class sets the shared buttons; the ADV-6-4 button depends on the window alone and stays
// enabled even when the list has no rows.
void TFormSpis::ButtonsRefresh(int32_t Kind, bool FromList) {
  TPackPersonsWindow::ButtonsRefresh(Kind, FromList);
  BitBtnAdv->setEnabled(isEnabled());
}

void TFormSpis::BitBtnImportClick() {
  // The import fills cards through the same job the list's editor uses and reports in the window's
  // own label.
  CommandRun([this] { PersonsImport63({*View, *View->CardJob, LabelProgress}, this); });
}

// Only asks for the close, after the base class has handled the event. PackWork reads the totals
// once ExecuteEdit has returned.
void TFormSpis::showEvent(QShowEvent *event) {
  TPackPersonsWindow::showEvent(event);
  if (AutoClose)
    CloseRequested = true;
}

// Judges the rows as loaded in the list rather than reading the file again. False stops both the
// print and the XML file.
bool TFormSpis::PackCheck() {
  // In the order the rows were stored.
  std::vector<pfrrecords::TPersonListRow> rows;
  for (int row = 0; row < View->ListBox->Lines.Count(); ++row) {
    std::string code;
    View->ItemCode.CodeGet(row, "", code);
    rows.push_back({code, View->Cell(Spis63ColNumber, row), View->Cell(Spis63ColSurname, row),
                    View->Cell(Spis63ColName, row), View->Cell(Spis63ColPatronymic, row),
                    View->Cell(Spis63ColSnils, row)});
  }
  return pfrrecords::RegisterCheck(rows);
}

void TFormSpis::BitBtnZapClick() {
  // Nothing is removed unless the box is answered with "Очистить". The month keys are passed along
  // with the two totals, so a card is not judged by its totals alone.
  CommandRun([this] {
    if (MsgOKCancel("Внимание",
                    CR + "Очистить картотеку от нулевых записей?" + CR + CR +
                        "Будут удалены карточки с нулевыми суммами." + CR,
                    "Очистить", "Отменить") != mrOK)
      return;
    int removed = 0;
    pfrrecords::ZeroCardsRemove(Use.FileName(), SumKeys(), View->ListBox->Lines.Count(),
                                pfrrecords::WalkProgressOf(LabelProgress), removed);
    LabelProgress->clear();
  });
}

bool TFormSpis::CardsRenumber(const std::vector<std::string> &Codes, int32_t Start,
                              const TWalkProgress &Progress) {
  return pfrrecords::CardsRenumber(Use, ListEdition(), Codes, Start, Progress);
}

// The form gets its whole content before ModalShow; a failed pack check leaves before the form is
// made.
void TFormSpis::BitBtnXmlClick() {
  CommandRun([this] {
    if (!PackCheck())
      return;
    TSzv63Xml xml(Edition, this);
    xml.InfoKind = XmlInfoKindOf(InfoKind);
    xml.PackNumber = PackNumber;
    // A corrective or cancelling pack reports its own earlier year.
    xml.Year = Use.PackKind == 1 || Use.PackKind == 2 ? Use.PackYear : Edition.Report().ReportYear;
    xml.Category = Use.PackCategory;
    // PackWork has already brought the contract to a plain number, so "01" in the card arrives
    // here as "1" and an exact comparison is enough.
    xml.CivilLaw = Use.PackContract == "1";
    // A corrective pack (kind 1) shares the use of its own year with a cancelling one (kind 2) but
    // does not set this flag.
    xml.Cancelling = Use.PackKind == 2;
    // One set of rows serves both the line count and the card reader, so the count matches the
    // cards that can be read.
    const std::vector<int> rows = RowsShown();
    xml.LineCount = int(rows.size());
    xml.CardRead = pfrlegacy::RowCardsRead(*View, Use, rows);
    xml.TotalAll = TwoDecimals(Total(Spis63ColSum));
    xml.TotalTaxable = TwoDecimals(Total(Spis63ColTaxable));
    xml.ModalShow();
  });
}

void TFormSpis::BButtonRTFClick() {
  CommandRun([this] {
    if (!PackCheck())
      return;
    const TPrintList list = PrintListOf(*View, Use, RowsShown());
    std::vector<int> unread;
    RtfPrintRun({.FileName = Szv63PrintFile(Edition, PackNumber), .Viewer = Edition.Print()},
                [&](TRtfPage &Page) { Szv63RtfWrite(Page, Edition, View->Use, list, unread); });
    // A card that cannot be read prints no empty page; the box names its lines (fault
    // mended: an empty page went for a printed form unnoticed).
    if (!unread.empty()) {
      std::string lines;
      for (int n : unread)
        lines += (lines.empty() ? "" : ", ") + StrOfInt(n);
      MsgOK("Сообщение", CR + "Не напечатаны карточки строк: " + lines + CR, "Продолжить");
    }
  });
}

// The loop stops one short of the end, which leaves the last period box visible. Comparing i + 1
// with the size, instead of i with size - 1, avoids an unsigned wrap when there are no boxes.
TFormKard::TFormKard(TLegacyEdition &Edition, QWidget *Owner)
    : pfrlegacy::TFormKard(Edition, Owner, Kard63Window()) {
  // The information is yearly: the period group shows its box "год" alone.
  for (size_t i = 0; i + 1 < CheckBoxPeriod.size(); ++i)
    CheckBoxPeriod[i]->hide();
}

// Reads the pack card into a TSpisUse, runs the person list over it and stores the totals. The
// result is false on each path, so it does not tell whether the pack was opened.
bool TFormKard::PackWork(int Row, bool SilentRun, bool, bool) {
  int32_t kind = -1;
  std::string code;
  // The row is tested first, so the code lookup is not tried with a negative index when nothing is
  // selected.
  if (Row < 0 || !View->ItemCode.EntryGet(Row, kind, code))
    return false;
  const pfr::TPfrReport &report = Edition.Report();
  TSpisUse use;
  const std::string pack = View->Cell(Kard63ColPack, Row);
  use.FileNameSet(PackFileName(Edition, pack));
  use.PackCategory = View->Cell(Kard63ColCategory, Row);
  // Reads from the pack register's card, not from the person file that the local use stands for.
  const auto value = [&](const char *Key, const std::string &Default) {
    std::string v;
    View->Use->CardValueDefGet(0, code, Key, Default, v);
    return StrTrim(v);
  };
  use.PackContract = StrOfInt(IntOfStr(value("ДГВ", "0")));
  const std::string info = value("СВД", "исходные");
  // An unknown text gives a negative kind, which counts as 0, initial. The list still receives the
  // text itself as InfoKind.
  use.PackKind = std::max(PackKindOfText(info), 0);
  use.PackYear = report.ReportYear;
  use.PackPeriod = report.ReportPeriod;
  // Corrective and cancelling packs replace the report's year and period with those of the card.
  // The year is padded to four digits because the dates below are joined as text: 2011 gives
  // 20110101 and 20111231.
  if (use.PackKind > 0) {
    use.PackYear = StrPadLeft(StrOfInt(IntOfStr(value("ГОД", "2011"))), '0', 4);
    use.PackPeriod = value("ПЕР", "3");
  }
  use.PeriodBegin = use.PackYear + "0101";
  use.PeriodEnd = use.PackYear + "1231";
  // The list keeps a reference to use, so use is filled before this and declared earlier, which
  // makes it outlive the list.
  TFormSpis list(Edition, use);
  list.InfoKind = info;
  list.PackNumber = pack;
  list.PackCode = code;
  // Must be set before ExecuteEdit, since showEvent looks at it as the window appears.
  list.AutoClose = SilentRun;
  list.setWindowTitle(CpToQt(StrFirstUpper(use.WordFormGet(0, 256))));
  list.ExecuteEdit(true, true, true);
  // Only a list that read its file knows the pack's totals (fault mended: a person file that
  // could not be opened wrote no persons and no sums into its pack card).
  if (list.Loaded && View->Use->CardExists(0, code)) {
    // The card is looked up again before this because it may have gone while the list was open.
    // The total of the number column serves as the count of persons.
    View->Use->CardValueUpdate(0, code, "КОЛ", StrOfInt(IntOfStr(list.Total(Spis63ColNumber))));
    View->Use->CardValueUpdate(0, code, "Сум", TwoDecimals(list.Total(Spis63ColSum)));
    View->Use->CardValueUpdate(0, code, "Соб", TwoDecimals(list.Total(Spis63ColTaxable)));
  }
  // Forgetting the stamp first makes ChangesCheck take the register as changed, so the row shows
  // the new totals.
  View->Use->StampSeen.Clear();
  View->ChangesCheck();
  return false;
}

// Replaces the base class's restore with a message; no file or card is touched.
void TFormKard::PackRestoreRun() {
  MsgCancel("Сообщение", CR + "Временно недоступно!" + CR, "Отмена");
}

void TFormKard::ButtonsRefresh(int32_t Kind, bool FromList) {
  CardCommandsRefresh(Kind, FromList, "Работа с ", 4);
  const int row = View->RowSelected();
  const bool on = isEnabled();
  // The row test also guards the cell read. Saving, copying, opening the folder and splitting need
  // a selected pack of this form; restoring needs only an enabled window.
  const bool ours = row >= 0 && StrTrim(View->Cell(Kard63ColForm, row)) == FormName;
  BitBtnRest->setEnabled(on);
  BitBtnSave->setEnabled(on && ours);
  BitBtnCopy->setEnabled(on && ours);
  BitBtnOpen->setEnabled(on && ours && View->SpecMode);
  // Strictly more than the limit: a pack holding exactly PackCardsMax cards still fits and cannot
  // be split.
  BitBtnSplit200->setEnabled(on && ours &&
                             IntOfStr(View->Cell(Kard63ColCount, row)) > PackCardsMax);
  // With no pack selected the group shows the report's own year and caption, as for an
  // initial pack.
  if (row < 0) {
    PeriodGroupShow(PackKindTexts[0], "12", Edition.Report().ReportYear, true);
    return;
  }
  std::string info, year;
  int32_t kind = -1;
  std::string code;
  View->ItemCode.EntryGet(row, kind, code);
  View->Use->CardValueDefGet(0, code, "СВД", "", info);
  View->Use->CardValueDefGet(0, code, "ГОД", "", year);
  info = StrTrim(info);
  // Blank or unrecognised information counts as not earlier and shows the report's year. A
  // corrective pack whose card says 2010 shows 2010.
  const bool earlier = info == PackKindTexts[1] || info == PackKindTexts[2];
  PeriodGroupShow(info, "12", earlier ? StrTrim(year) : Edition.Report().ReportYear, true);
}

void PackListRun(kit::THost &Host, pfrpacks::TPacksLegacy &Edition, pfrpacks::TFormRekv &Rekv) {
  // Comes first because the lists take year, period and pack numbers from Edition.Report().
  pfrpacks::PacksReportSet(Edition.Report(), Rekv);
  pfrpacks::PacksWithBooks(Host, Edition, [&] {
    TFormKard kard(Edition);
    // The file is named before the title and the list ask for it. PathJob is joined without a
    // separator, so it has to end with one.
    kard.View->Use->FileNameSet(Edition.Head.PathJob + "Pachki.LXB");
    kard.setWindowTitle(CpToQt(StrFirstUpper(kard.View->Use->WordFormGet(0, 256))));
    kard.ExecuteChoose(true, true, true);
  });
}

} // namespace persrecords63_11a
