#include "forms/pfr-records/PersRecords63_11a/Lists63.h"

#include "forms/pfr-records/PersRecords63_11a/Adv64.h"
#include "forms/pfr-records/PersRecords63_11a/Import63.h"
#include "forms/pfr-records/PersRecords63_11a/Print63.h"

#include "forms/pfr-records/common/personlist/PersonList.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/KardView.h"
#include "forms/pfr/common/legacy/PackService.h"
#include "forms/pfr/common/legacy/PackXml.h"
#include "forms/pfr/common/legacy/PechLib13.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace persrecords63_11a {

using namespace pfrlegacy;

namespace {

const std::string CR = "\r";

// The keys a card without sums reads zero in.
const std::vector<std::string> &SumKeys() {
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

const pfrrecords::TPersonListEdition &ListEdition() {
  static const pfrrecords::TPersonListEdition e{"ТБН", "ФАМ", "ИМЯ", "ОТЧ", "СРН", SumKeys()};
  return e;
}

std::function<void(int, int)> ProgressOf(QLabel *Label) {
  Label->setText(CpToQt("Ожидайте..."));
  QCoreApplication::processEvents();
  return [Label](int Done, int Total) {
    Label->setText(CpToQt(StrOfInt(Done) + " / " + StrOfInt(Total)));
    QCoreApplication::processEvents();
  };
}

TLxColLiColumn NameColumn(const char *Header, const char *Sample, bool Sorted) {
  return {.WidthKind = TLxWidthKind::WeightOverCaption,
          .Width = 10,
          .Caption = Sample,
          .SortMode = TLxSortMode::Ascending,
          .ImageAsc = ImageAsc,
          .ImageDesc = ImageDesc,
          .SortOrder = Sorted ? TLxSortOrder::Ascending : TLxSortOrder::None,
          .HeaderText = Header,
          .HeaderAlign = TLxAlign::Center,
          .Storage = TLxStorage::Shown};
}

} // namespace

const TPackKind &PackKind63() {
  static const TPackKind kind{.Known = [](const std::string &Form) { return Form == FormName; },
                              .UseOf = [](const std::string &) -> std::unique_ptr<TPackUse> {
                                return std::make_unique<TSpisUse>();
                              },
                              .CardAdd =
                                  [](TKardUse &Kard, const TPackSource &Source,
                                     const std::string &Pack, bool, std::string &Code) {
                                    std::string year, contract;
                                    Kard.CardValueDefGet(0, Source.Code, "ГОД", "", year);
                                    Kard.CardValueDefGet(0, Source.Code, "ДГВ", "", contract);
                                    return PackCardAdd(Kard, Code,
                                                       {year, StrTrim(contract) == "1" ? "1" : "0",
                                                        PackKindTextOfCell(Source.KindCell),
                                                        Source.Form, Source.Category, Pack});
                                  },
                              .Refusal = CR + "Только для пачек СЗВ-6-3!" + CR};
  return kind;
}

TSpisView::TSpisView(QWidget *Panel, TLegacyEdition &Edition, TSpisUse &Use)
    : TLegacyView(Panel), Use(Use), CardJob(std::make_unique<TSpisJob>(Edition)), Edition(Edition) {
  CardJob->Use = &Use;
  CardJob->VisIt = this;
  Job = CardJob.get();
}

TSpisView::~TSpisView() { Job = nullptr; }

void TSpisView::ColumnsDefine() {
  const auto sum = [](const char *Header) {
    return LegacyMoneyColumn(Header, "Сумма облагаемая", true, vtDecimal);
  };
  const std::vector<TLxColLiColumn> table = {
      LegacyLockColumn(),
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
       .Storage = TLxStorage::Shown,
       .CellAlign = TLxAlign::Center},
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

void TSpisView::RecordLoad(TLxBase &Record) {
  const std::string code = Record.FieldGet("К", "");
  if (code.empty())
    return;
  ItemCode.EntryAdd(0, code);
  CellAdd(Spis63ColLock, CardLockLetter(Record, ""));
  const char *const keys[] = {"ТБН", "ФАМ", "ИМЯ", "ОТЧ", "СРН", "Сум", "Соб"};
  for (int col = Spis63ColNumber; col <= Spis63ColTaxable; ++col)
    CellAdd(col, Record.FieldGet(keys[col - 1], ""));
  RowAdd();
}

void TSpisView::CellTextGet(int, int, std::string &Text, const std::string &) { Text.clear(); }

void TSpisView::CellImageGet(int Col, int Row, int &Image) {
  TLegacyView::CellImageGet(Col, Row, Image);
  if (Col == Spis63ColLock) {
    const std::string lock = Cell(Spis63ColLock, Row);
    Image = lock == "И" ? ImageEdit : lock == "З" ? ImageBusy : ImageNormal;
  }
}

void TSpisView::EditFormCreate(int32_t, TLxForm *&EditForm) {
  auto *form = new TFormSpisJob(Edition);
  form->Use = &Use;
  form->CategoryShow(Use.PackCategory);
  EditForm = form;
}

TFormSpis::TFormSpis(TLegacyEdition &Edition, TSpisUse &Use) : Edition(Edition), Use(Use) {
  setObjectName(QStringLiteral("FormSpis"));
  setMinimumSize(600, 460);
  Edition.ServicePeriodsAlarm();
  BitBtnImport = EditButtonAdd("BitBtnImport", "Импорт", 124);
  BitBtnZap = EditButtonAdd("BitBtnZap", "Очистить", 156);
  BitBtnZap->setToolTip(CpToQt("Удалить нулевые записи без стажа"));
  auto *labelRenum = new QLabel(CpToQt("Нач. номер:"), PanelEdit);
  labelRenum->setGeometry(4, 188, 70, 21);
  EditRenum = new QLineEdit(QStringLiteral("1"), PanelEdit);
  EditRenum->setObjectName(QStringLiteral("EditRenum"));
  EditRenum->setGeometry(76, 188, 48, 21);
  EditRenum->setToolTip(CpToQt("Начальный номер карточек при перенумерации"));
  BitBtnRenum = EditButtonAdd("BitBtnRenum", "Нумерация", 220);
  BitBtnRenum->setToolTip(CpToQt("Перенумерация карточек во всем списке"));
  BitBtnAdv = LxButtonMake(PanelResult, "BitBtnADV64", "Работа с АДВ-6-&4", "");
  BButtonRTF = LxButtonMake(PanelResult, "BButtonRTF", "Доку&мент",
                            "Формирование, просмотр и печать документа");
  BitBtnXml = LxButtonMake(PanelResult, "BitBtnXml", "Фа&йл (7.0)",
                           "Формирование и запись файла на магнитный носитель (формат 7.0)");
  LabelProgress = new QLabel(PanelResult);
  LabelProgress->setObjectName(QStringLiteral("LabelProgress"));
  int at = 0;
  for (QWidget *w : {static_cast<QWidget *>(BitBtnAdv), static_cast<QWidget *>(BButtonRTF),
                     static_cast<QWidget *>(BitBtnXml), static_cast<QWidget *>(LabelProgress)})
    ResultLayout->insertWidget(at++, w);
  connect(BitBtnAdv, &QPushButton::clicked, this, [this] {
    CommandRun([this] {
      TFormAdv64 adv(this->Edition, PackCode, StrOfInt(IntOfStr(Total(Spis63ColNumber))),
                     TwoDecimals(Total(Spis63ColSum)), TwoDecimals(Total(Spis63ColTaxable)), this);
      adv.Execute();
    });
  });
  connect(BitBtnImport, &QPushButton::clicked, this, [this] {
    CommandRun([this] { PersonsImport63({*View, *View->CardJob, LabelProgress}, this); });
  });
  connect(BitBtnZap, &QPushButton::clicked, this, [this] { BitBtnZapClick(); });
  connect(BitBtnRenum, &QPushButton::clicked, this, [this] { BitBtnRenumClick(); });
  connect(BitBtnXml, &QPushButton::clicked, this, [this] { BitBtnXmlClick(); });
  connect(BButtonRTF, &QPushButton::clicked, this, [this] { BButtonRTFClick(); });
  CardCommandsMake(
      "", "Да", [this] { View->CardAdd(); }, [this] { View->CardEdit(); },
      [this] { View->CardDelete(); }, [this] { View->CardUnlock(); });
  View = new TSpisView(PanelMain, Edition, Use);
  PicturesFill(*View, {QStyle::SP_ArrowUp, QStyle::SP_ArrowDown, QStyle::SP_FileIcon,
                       QStyle::SP_FileDialogDetailedView, QStyle::SP_MessageBoxWarning});
  ListViewSet(View, 2, "Быстрый поиск", "Поиск по фамилии", "Фамилия, которую требуется найти");
  CloseTimerStart();
}

TFormSpis::~TFormSpis() {
  delete ListView;
  ListView = nullptr;
  Edition.ServicePeriodsRetreat();
}

int TFormSpis::ExecuteEdit(bool ToolBarShown, bool Result, bool Edit) {
  View->ChooseMode = false;
  if (!FModules.Load(Edition, Use.PeriodBegin, true))
    return mrNone;
  LogWrite(1, "Подготовка БД \"" + Use.FileName() + "\" к работе...");
  const int result = ListShow(ToolBarShown, Result, Edit);
  if (result != mrNone) {
    const int cards = IntOfStr(Total(Spis63ColNumber));
    if (cards > pfrrecords::PackDocumentsMax)
      pfrrecords::PackOverfullTell(cards, "- документов в пачке больше, чем " +
                                              StrOfInt(pfrrecords::PackDocumentsMax));
    LogWrite(0, "Работа с пачкой \"" + PackNumber + "\" завершена");
  }
  FModules.Unload();
  return result;
}

bool TFormSpis::ListPrepare() {
  Loaded = PackListLoad(Use, PackNumber);
  return Loaded;
}

void TFormSpis::showEvent(QShowEvent *event) {
  TLegacyListWindow::showEvent(event);
  if (AutoClose)
    CloseRequested = true;
}

std::vector<int> TFormSpis::RowsShown() {
  std::vector<int> rows;
  for (int line = 0; line < View->ListBox->Lines.Count(); ++line)
    rows.push_back(View->RowOfLine(line));
  return rows;
}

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
  CommandRun([this] {
    if (MsgOKCancel("Внимание",
                    CR + "Очистить картотеку от нулевых записей?" + CR + CR +
                        "Будут удалены карточки с нулевыми суммами." + CR,
                    "Очистить", "Отменить") != mrOK)
      return;
    int removed = 0;
    pfrrecords::ZeroCardsRemove(Use.FileName(), SumKeys(), View->ListBox->Lines.Count(),
                                ProgressOf(LabelProgress), removed);
    LabelProgress->clear();
  });
}

void TFormSpis::BitBtnRenumClick() {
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
    for (int row : RowsShown()) {
      std::string code;
      View->ItemCode.CodeGet(row, "", code);
      codes.push_back(code);
    }
    const bool ok =
        pfrrecords::CardsRenumber(Use, ListEdition(), codes, start, ProgressOf(LabelProgress));
    LogWrite(0, log + (ok ? " " : " НЕ ") + "выполнена");
    if (ok)
      MsgOK("Сообщение", CR + "Перенумерация выполнена." + CR, "Продолжить");
    else
      MsgOK("Внимание", CR + "Произошла ошибка. Попробуйте повторить действие." + CR, "Продолжить");
    LabelProgress->clear();
    Use.StampSeen.Clear();
  });
}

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
    xml.CivilLaw = Use.PackContract == "1";
    xml.Cancelling = Use.PackKind == 2;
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
                [&](TRtfPage &Page) { Szv63RtfWrite(Page, Edition, Use, list, unread); });
    if (!unread.empty()) {
      std::string lines;
      for (int n : unread)
        lines += (lines.empty() ? "" : ", ") + StrOfInt(n);
      MsgOK("Сообщение", CR + "Не напечатаны карточки строк: " + lines + CR, "Продолжить");
    }
  });
}

void TFormSpis::ButtonsRefresh(int32_t Kind, bool FromList) {
  CardCommandsRefresh(Kind, FromList, "Выбрать ", 3);
  for (QPushButton *b : {BitBtnImport, BitBtnZap, BitBtnRenum, BitBtnXml, BitBtnAdv, BButtonRTF})
    b->setEnabled(isEnabled());
}

TFormKard::TFormKard(TLegacyEdition &Edition, QWidget *Owner)
    : TLegacyRegisterWindow(Owner), Edition(Edition) {
  setObjectName(QStringLiteral("FormKard"));
  setMinimumSize(760, 480);
  BitBtnSave = EditButtonAdd("BitBtnSave", "Сохранить", 132);
  BitBtnSave->setToolTip(CpToQt("Сохранить пачку для последующего восстановления в качестве "
                                "\"корректирующей\" или \"отменяющей\""));
  BitBtnRest = EditButtonAdd("BitBtnRest", "Корр. / Отм.", 160);
  BitBtnRest->setToolTip(CpToQt("Восстановить ранее сохраненную пачку в качестве "
                                "\"корректирующей\" или \"отменяющей\""));
  BitBtnCopy = EditButtonAdd("BitBtnCopy", "Копировать", 188);
  BitBtnCopy->setToolTip(CpToQt("Копировать в новую пачку"));
  const std::string max = StrOfInt(PackCardsMax);
  BitBtnSplit200 = EditButtonAdd("BitBtnSplit200", "по " + max, 216);
  BitBtnSplit200->setToolTip(
      CpToQt("Разделить пачку на несколько. Максимальное количество документов в пачке: " + max));
  BitBtnOpen = EditButtonAdd("BitBtnOpen", "Открыть папку", 244);
  BitBtnOpen->setToolTip(CpToQt("Открыть папку базы данных"));
  LabelProgress = new QLabel(PanelResult);
  LabelProgress->setObjectName(QStringLiteral("LabelProgress"));
  ResultLayout->insertWidget(0, BitBtnOK);
  ResultLayout->insertWidget(1, LabelProgress, 1);
  PeriodGroupMake();
  CardCommandsMake(
      " карточку", "Работа с пачкой", [this] { View->CardAdd(); }, [this] { View->CardEdit(); },
      [this] { View->CardDelete(); }, [this] { View->CardUnlock(); });
  ServiceMenuMake();
  connect(BitBtnSave, &QPushButton::clicked, this, [this] { PackSaveRun(); });
  connect(BitBtnRest, &QPushButton::clicked, this,
          [] { MsgCancel("Сообщение", CR + "Временно недоступно!" + CR, "Отмена"); });
  connect(BitBtnCopy, &QPushButton::clicked, this, [this] { PackCopyRun(); });
  connect(BitBtnSplit200, &QPushButton::clicked, this, [this] { PackSplitRun(); });
  connect(BitBtnOpen, &QPushButton::clicked, this, [this] { PersonFileCopyRun(); });
  View = new TKardView(PanelMain, Edition);
  View->Images.Clear();
  PicturesFill(*View, {QStyle::SP_ArrowUp, QStyle::SP_ArrowDown, QStyle::SP_FileIcon,
                       QStyle::SP_FileDialogDetailedView, QStyle::SP_MessageBoxWarning,
                       QStyle::SP_DialogDiscardButton, QStyle::SP_DialogYesButton,
                       QStyle::SP_BrowserReload, QStyle::SP_DialogCancelButton});
  ListViewSet(View, 2, "Быстрый поиск", "Поиск по наименованию",
              "Наименование, которое требуется найти");
}

bool TFormKard::ExecuteChoose(bool ToolBarShown, bool Result, bool Edit) {
  View->ChooseMode = true;
  return ListShow(ToolBarShown, Result, Edit) == mrOK;
}

void TFormKard::ItemChosenHandle(int Row, int32_t, const std::string &) { PackOpen(Row, false); }

void TFormKard::PackOpen(int Row, bool AutoClose) {
  int32_t kind = -1;
  std::string code;
  if (Row < 0 || !View->ItemCode.EntryGet(Row, kind, code))
    return;
  const pfr::TPfrReport &report = Edition.Report();
  TSpisUse use;
  const std::string pack = View->Cell(Kard63ColPack, Row);
  use.FileNameSet(PackFileName(Edition, pack));
  use.PackCategory = View->Cell(Kard63ColCategory, Row);
  const auto value = [&](const char *Key, const std::string &Default) {
    std::string v;
    View->Use->CardValueDefGet(0, code, Key, Default, v);
    return StrTrim(v);
  };
  use.PackContract = StrOfInt(IntOfStr(value("ДГВ", "0")));
  const std::string info = value("СВД", "исходные");
  use.PackKind = std::max(PackKindOfText(info), 0);
  use.PackYear = report.ReportYear;
  use.PackPeriod = report.ReportPeriod;
  if (use.PackKind > 0) {
    use.PackYear = StrPadLeft(StrOfInt(IntOfStr(value("ГОД", "2011"))), '0', 4);
    use.PackPeriod = value("ПЕР", "3");
  }
  use.PeriodBegin = use.PackYear + "0101";
  use.PeriodEnd = use.PackYear + "1231";
  TFormSpis list(Edition, use);
  list.InfoKind = info;
  list.PackNumber = pack;
  list.PackCode = code;
  list.AutoClose = AutoClose;
  list.setWindowTitle(CpToQt(StrFirstUpper(use.WordFormGet(0, 256))));
  list.ExecuteEdit(true, true, true);
  // Only a list that read its file knows the pack's totals.
  if (list.Loaded && View->Use->CardExists(0, code)) {
    View->Use->CardValueUpdate(0, code, "КОЛ", StrOfInt(IntOfStr(list.Total(Spis63ColNumber))));
    View->Use->CardValueUpdate(0, code, "Сум", TwoDecimals(list.Total(Spis63ColSum)));
    View->Use->CardValueUpdate(0, code, "Соб", TwoDecimals(list.Total(Spis63ColTaxable)));
  }
  View->Use->StampSeen.Clear();
  View->ChangesCheck();
}

bool TFormKard::Source(TPackSource &S) {
  const int row = View->RowSelected();
  int32_t kind = -1;
  if (!View->ItemCode.EntryGet(row, kind, S.Code))
    return false;
  // The pack stays selected when the command reloads the list.
  Kind = kind;
  Code = S.Code;
  S.PackNumber = View->Cell(Kard63ColPack, row);
  S.Form = StrTrim(View->Cell(Kard63ColForm, row));
  S.Category = View->Cell(Kard63ColCategory, row);
  S.KindCell = View->Cell(Kard63ColKind, row);
  return true;
}

void TFormKard::PackSplitRun() {
  CommandRun([this] {
    TPackSource s;
    std::vector<std::string> made;
    if (Source(s))
      PackSplit(*View->Use, Edition, s, made, PackKind63());
    ListReload();
  });
  PacksRefresh();
}

void TFormKard::PackCopyRun() {
  CommandRun([this] {
    TPackSource s;
    std::string number;
    if (Source(s))
      PackCopy(*View->Use, Edition, s, number, PackKind63());
    LabelProgress->clear();
    ListReload();
  });
  PacksRefresh();
}

void TFormKard::PackSaveRun() {
  CommandRun([this] {
    TPackSource s;
    if (Source(s))
      PackSave(Edition, s.PackNumber);
    LabelProgress->clear();
    ListReload();
  });
}

void TFormKard::PersonFileCopyRun() {
  CommandRun([this] {
    TPackSource s;
    if (Source(s) && s.Form == FormName)
      PersonFileCopy(PackFileName(Edition, s.PackNumber),
                     "(*.LXB) LXB-файлы|*.LXB|(*.*) Все файлы|*.*", "LXB");
    ListReload();
  });
}

void TFormKard::ButtonsRefresh(int32_t Kind, bool FromList) {
  CardCommandsRefresh(Kind, FromList, "Работа с ", 4);
  const int row = View->RowSelected();
  const bool on = isEnabled();
  const bool ours = row >= 0 && StrTrim(View->Cell(Kard63ColForm, row)) == FormName;
  BitBtnRest->setEnabled(on);
  BitBtnSave->setEnabled(on && ours);
  BitBtnCopy->setEnabled(on && ours);
  BitBtnOpen->setEnabled(on && ours && View->SpecMode);
  BitBtnSplit200->setEnabled(on && ours &&
                             IntOfStr(View->Cell(Kard63ColCount, row)) > PackCardsMax);
  if (row < 0)
    return;
  std::string info, year;
  int32_t kind = -1;
  std::string code;
  View->ItemCode.EntryGet(row, kind, code);
  View->Use->CardValueDefGet(0, code, "СВД", "", info);
  View->Use->CardValueDefGet(0, code, "ГОД", "", year);
  info = StrTrim(info);
  const bool earlier = info == PackKindTexts[1] || info == PackKindTexts[2];
  PeriodGroupShow(info, "12", earlier ? StrTrim(year) : Edition.Report().ReportYear);
}

void PackListRun(kit::THost &Host, pfrpacks::TPacksLegacy &Edition, pfrpacks::TFormRekv &Rekv) {
  pfrpacks::PacksReportSet(Edition.Report(), Rekv);
  pfrpacks::PacksWithBooks(Host, Edition, [&] {
    TFormKard kard(Edition);
    kard.View->Use->FileNameSet(Edition.Head.PathJob + "Pachki.LXB");
    kard.setWindowTitle(CpToQt(StrFirstUpper(kard.View->Use->WordFormGet(0, 256))));
    kard.ExecuteChoose(true, true, true);
  });
}

} // namespace persrecords63_11a
