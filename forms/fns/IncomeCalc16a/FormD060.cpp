/*
 * Runs the window of a 6-NDFL calculation, from loading a stored record through editing and import
 * to saving it or opening the file window. RunWindow builds the form and ModalRun loads the
 * record; ValuesToForm and FormToValues are the two directions of that exchange. The rows of both
 * sections live in the stores R1 and R2, shown through list masters: a dialog gets a copy of a row
 * and its result goes back by row number. Section 2 comments are kept beside their store in a
 * separate list. Edits mark the window modified, and done consults that mark when the window
 * closes.
 */
#include "forms/fns/IncomeCalc16a/FormD060.h"

#include "forms/common/DataRoots.h"
#include "forms/common/Host.h"
#include "forms/common/NextPeriod.h"
#include "forms/common/Stamps.h"
#include "forms/fns/IncomeCalc16a/D060File.h"
#include "forms/fns/IncomeCalc16a/Dialogs.h"
#include "forms/fns/common/TaxCardClose.h"
#include "forms/fns/common/TaxDeclEdit.h"
#include "framework/modules/DllPayTotals.h"
#include "framework/modules/LxDllUse.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxCardTold.h"
#include "framework/ui/LxInfo.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxPictures.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace incomecalc16a {

namespace {

const char CardCode[] = "Основные";

// The codes at the head of these captions are the ones NextPeriod names in its steps: 21, 31, 33
// and 34 lead on to another period, while 51 to 90 stand in no step. A code changed here has to
// change there too.
const std::vector<const char *> Periods = {
    "21 - 1 квартал",
    "31 - полугодие",
    "33 - девять месяцев",
    "34 - год",
    "51 - 1 квартал при реорганизации (ликвидации) организации",
    "52 - полугодие при реорганизации (ликвидации) организации",
    "53 - 9 месяцев при реорганизации (ликвидации) организации",
    "90 - год при реорганизации (ликвидации) организации"};
// The window names 212 as the default place when it builds the sender pages, so that code has to
// stay in this list.
const std::vector<const char *> Places = {
    "120 - По месту жительства индивидуального предпринимателя",
    "125 - По месту жительства адвоката",
    "126 - По месту жительства нотариуса",
    "212 - По месту учета российской организации",
    "213 - По месту учета в качестве крупнейшего налогоплательщика",
    "220 - По месту нахождения обособленного подразделения российской организации",
    "320 - По месту осуществления деятельности индивидуального предпринимателя",
    "335 - По месту нахождения обособленного подразделения иностранной организации в Российской "
    "Федерации"};

// The next period within the years of the form: the quarters follow each other, the year's
// end opens the next year; the reorganisation periods have none.
const TNextPeriodEdition NextPeriod = {
    .Steps = {{"21", 2016, 0, "31", 0},
              {"31", 2016, 0, "33", 0},
              {"33", 2016, 0, "34", 0},
              {"34", 2016, 0, "21", 1}},
    // Nothing carries over: the next period keeps both sections and lines 060 to 090.
    .Carry = {},
    .Wording = TPeriodWording::Named,
    // Without a period the first one is chosen.
    .NoPeriodText = "",
    .MessageCaption = "Сообщение",
    .MessageButton = "OK",
    .Rules = NumRulesStandard,
};

// The groups of the two sections, in the stored key order.
TRowGroup R1Group() {
  // The keys differ in letter case alone: R1_A, R1_D, R1_V are sums and R1_a, R1_d, R1_p are
  // taxes. Keys fix the order of a row's values (the rate is value 0), Cells the order of the
  // list's columns. Cells starts with an empty entry for the picture column, so value n shows in
  // column n + 1.
  return {.Keys = {{"R1_%"}, {"R1_A"}, {"R1_D"}, {"R1_V"}, {"R1_a"}, {"R1_d"}, {"R1_p"}},
          .Cells = {{},
                    {.Key = "R1_%"},
                    {.Key = "R1_A"},
                    {.Key = "R1_D"},
                    {.Key = "R1_V"},
                    {.Key = "R1_a"},
                    {.Key = "R1_d"},
                    {.Key = "R1_p"}},
          .Shown = {},
          .Trim = true};
}

// The comment is a shown cell but not a key, so a stored row has five values and the sixth text
// column reads the side list. The list is captured by reference and must outlive the use of this
// group.
TRowGroup R2Group(TRowSideList<std::string> &Comments) {
  return {.Keys = {{"R2_1"}, {"R2_2"}, {"R2_3"}, {"R2_S"}, {"R2_T"}},
          .Cells = {{},
                    {.Key = "R2_1"},
                    {.Key = "R2_2"},
                    {.Key = "R2_3"},
                    {.Key = "R2_S"},
                    {.Key = "R2_T"},
                    {.Of =
                         [&Comments](const TRowStore &, int Row) {
                           // A row can be shown before its comment is set, as Section2Put adds the
                           // row first; until then the cell is blank.
                           return Row < int(Comments.Items.size()) ? Comments[Row] : std::string();
                         }}},
          .Shown = {},
          .Trim = true};
}

// The positions are those of Keys in R1Group, and RowOf is the inverse. A key moved or added there
// must be moved in both, or sums and taxes land in each other's fields without any error.
TRateBlock BlockOf(const TRowStore &S, int Row) {
  const TRowStore::TRow r = S.Row(Row);
  return {r[0], r[1], r[2], r[3], r[4], r[5], r[6]};
}

TRowStore::TRow RowOf(const TRateBlock &B) {
  return {B.Rate, B.A, B.D, B.V, B.TaxA, B.TaxD, B.TaxP};
}

// The comment is left out because the row holds the five keyed values; Section2Put stores it
// separately.
TRowStore::TRow RowOf(const TDateLine &L) { return {L.D100, L.D110, L.D120, L.Sum, L.Tax}; }

// The integer a line begins with. Lines 070 to 090 are tax amounts: one past the 32-bit range
// keeps its digits, where the plain integer would wrap it into another (negative) sum.
std::string Whole(const std::string &S) { return IntTextOfStr(S); }

} // namespace

// The mask R* covers the rows of both sections and also the single lines such as R1_060.
std::unique_ptr<TLxBUse> RecordMake() {
  return kit::SettingsRecordMake(
      CardCode, {{"Ф_*", "Информация об отправителе"}, {"Д_*", "Документ"}, {"R*", "Разделы"}});
}

// The cast is not checked at run time, so the record passed in must really be a TLxIni. The
// application object has to exist before the form, since Qt allows no widget without it.
bool RunWindow(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  UiAppEnsure();
  TFormD060 form(Host, static_cast<TLxIni &>(Record), Values);
  return form.ModalRun();
}

// FileGuid is stamped once here and handed to the file window on each opening, so files made from
// one run of this window share the identifier. The build order below matters: pages, sender, lists
// with their stores, then the handlers that use them.
TFormD060::TFormD060(kit::THost &Host, TLxIni &Ini, TDocValues &Values)
    : FileGuid(StampGuid()), Host(Host), Ini(Ini), Values(Values) {
  const fns::TTaxFrame frame = fns::TaxFrameBuild(*this, "Расчет: " + Values[dvName], 1000, 800);
  QVBoxLayout *layout = frame.Layout;
  // The bottom bar's outer buttons stand 8 pixels from the window's edges.
  {
    const QMargins m = layout->contentsMargins();
    layout->setContentsMargins(8, m.top(), 8, m.bottom());
  }
  PageControl1 = frame.Pages;
  const auto page = [this](const char *Name, const char *Caption) {
    return fns::TaxPageAdd(*PageControl1, Name, Caption);
  };
  QWidget *firm = page("TabSheetFirm", "Отпра&витель");
  QWidget *form = page("TabSheetForm", "Описание &формы");
  QWidget *r1 = page("TabSheetR1", "Раздел &1");
  QWidget *r2 = page("TabSheetR2", "Раздел &2");
  // The sender part fills the first two pages and owns their fields. The rest of the window
  // reaches them by object name, for instance EditYear or ComboBoxPeriod, so these names act as
  // keys between the two.
  Sender = std::make_unique<fns::TTaxSender>(Host, this, firm, form,
                                             fns::TTaxSenderForm{.Program = ProgramVersion,
                                                                 .Format = FormatVersion,
                                                                 .Knd = FormCode,
                                                                 .Periods = Periods,
                                                                 .Places = Places,
                                                                 .PlaceDefault = "212",
                                                                 .Counter = kit::TOrgCounter::Busy,
                                                                 .Oktmo = true,
                                                                 .Okved = false,
                                                                 .OkvedHidden = false,
                                                                 // No activity code field.
                                                                 .OkvedCommaPoint = false,
                                                                 .Reorganisation = false,
                                                                 .KppEnvdFirst = false,
                                                                 .DateSteps = false,
                                                                 .KindsByIndex = false,
                                                                 .AfterFill = {},
                                                                 .Kinds = {},
                                                                 .Signers = {},
                                                                 .Reorgs = {},
                                                                 .SignerNamesApart = false,
                                                                 .AgentKindFirst = true,
                                                                 .OktmoEdits = {},
                                                                 .PlaceRule = {},
                                                                 .Wording = {},
                                                                 .InfoStart = {},
                                                                 .FirmCaption = {},
                                                                 .ColumnHeads = false,
                                                                 .UntickedRemoved = false,
                                                                 .NumbersCheckedOnEntering = true,
                                                                 .CodesAsStored = false,
                                                                 .NoKindInnOfPerson = false,
                                                                 .NoKindSignerNames = false},
                                             Values[dvFirm]);
  Sender->OnChanged = [this] { ModifiedSet(); };
  // The place and period lists would widen the window past its 1000 pixels.
  fns::TaxCombosNarrow(*PageControl1);

  // Section 1: the rate blocks and lines 060 to 090.
  auto *r1Layout = new QVBoxLayout(r1);
  auto *r1Head = new QLabel(CpToQt("Раздел 1. Обобщенные показатели"), r1);
  r1Head->setWordWrap(true);
  r1Layout->addWidget(r1Head);
  auto *panelR1 = new QWidget(r1);
  panelR1->setObjectName(QStringLiteral("PanelR1"));
  panelR1->setMinimumHeight(160);
  r1Layout->addWidget(panelR1, 1);
  auto *lines = new QFormLayout;
  r1Layout->addLayout(lines);
  const auto line = [this, r1, lines](const char *Name, const char *Caption, bool Signed) {
    auto *e = new QLineEdit(r1);
    e->setObjectName(QString::fromLatin1(Name));
    EditKeyPressSet(e, Signed ? EditKeyInteger : EditKeyDigits);
    EditExitSet(e, [e](QWidget *) { TextSet(e, Whole(TextOf(e))); });
    // textChanged fires for text set by code as well as for typing. Code that merely loads or
    // tidies the fields therefore runs between LoadingBegin and LoadingEnd.
    connect(e, &QLineEdit::textChanged, this, [this] { ModifiedSet(); });
    lines->addRow(CpToQt(Caption), e);
    return e;
  };
  Edit060 = line("Edit060", "060 Количество физических лиц, получивших доход", false);
  Edit070 = line("Edit070", "070 Сумма удержанного налога", true);
  Edit080 = line("Edit080", "080 Сумма налога, не удержанная налоговым агентом", true);
  Edit090 = line("Edit090", "090 Сумма налога, возвращенная налоговым агентом", true);

  // Section 2: the lines with split and merge.
  auto *r2Layout = new QVBoxLayout(r2);
  auto *r2Head = new QLabel(CpToQt("Раздел 2. Даты и суммы фактически полученных доходов и "
                                   "удержанного налога на доходы физических лиц"),
                            r2);
  r2Head->setWordWrap(true);
  r2Layout->addWidget(r2Head);
  auto *panelR2 = new QWidget(r2);
  panelR2->setObjectName(QStringLiteral("PanelR2"));
  panelR2->setMinimumHeight(160);
  r2Layout->addWidget(panelR2, 1);
  // The masters come first because the stores take plain pointers to them.
  MasterR1 = std::make_unique<TLxMaster>(panelR1);
  MasterR2 = std::make_unique<TLxMaster>(panelR2);
  R1 = std::make_unique<TRowStore>(R1Group(), MasterR1.get());
  R2 = std::make_unique<TRowStore>(R2Group(Comments), MasterR2.get());
  // Attaching ties the comment list to the rows of R2. Nothing in this window moves comments when
  // a row is deleted, so without the tie the comments would end up beside the wrong lines.
  R2->SideAttach(Comments);
  // Both extra buttons are children of the master's own button panel and are placed by hand, at
  // heights 92 and 120.
  BitBtnSeparate = LxButtonMake(MasterR2->PanelButton, "BitBtnSeparate", "Разделить", "Разделить");
  BitBtnMerge = LxButtonMake(MasterR2->PanelButton, "BitBtnMerge", "Объединить", "");
  BitBtnSeparate->setGeometry(4, 92, 100, BitBtnSeparate->sizeHint().height());
  BitBtnMerge->setGeometry(4, 120, 100, BitBtnMerge->sizeHint().height());
  BitBtnSeparate->setEnabled(false);
  BitBtnMerge->setEnabled(false);
  // Each carries its own picture beside those of Добавить, Исправить and Удалить.
  BitBtnSeparate->setIcon(LxStandardIcon(BitBtnSeparate->style(), QStyle::SP_ArrowDown));
  BitBtnMerge->setIcon(LxStandardIcon(BitBtnMerge->style(), QStyle::SP_ArrowUp));
  connect(BitBtnSeparate, &QPushButton::clicked, this, [this] { Section2Split(); });
  connect(BitBtnMerge, &QPushButton::clicked, this, [this] { Section2Merge(); });
  // This has to follow the stores and the two extra buttons, since it ends in R2Buttons, which
  // reads R2 and sets both buttons.
  MastersBind();
  // Tab walks Section 1 as it stands: the list with its buttons, then lines 060 to 090 under it.
  QWidget::setTabOrder(MasterR1->BitBtnDel, Edit060);
  for (auto [from, to] : {std::pair{Edit060, Edit070}, {Edit070, Edit080}, {Edit080, Edit090}})
    QWidget::setTabOrder(from, to);

  // The special database bar, shown when the payroll product lists other databases.
  PanelBD = new QWidget(this);
  PanelBD->setObjectName(QStringLiteral("PanelBD"));
  auto *bd = new QHBoxLayout(PanelBD);
  bd->addWidget(new QLabel(CpToQt(" Возможен Импорт из особой Базы Данных: "), PanelBD));
  ComboBoxBD = new QComboBox(PanelBD);
  ComboBoxBD->setObjectName(QStringLiteral("ComboBoxBD"));
  bd->addWidget(ComboBoxBD, 1);
  // The database choice stands between the tabs and the bottom bar.
  layout->insertWidget(layout->indexOf(PageControl1) + 1, PanelBD);
  auto &g = Host.GlobalsAs<THeadVarIncome>();
  // The payroll folders are looked up, never created (house decision 4): without the payroll
  // data folder the window opens all the same, with no list beside it and the bar hidden.
  g.PayrollFoldersSet();
  const std::vector<std::string> choices = g.PathMirvanData.empty()
                                               ? std::vector<std::string>{}
                                               : ChDirChoices(ChDirFileOf(g.PathMirvanData));
  for (const std::string &c : choices)
    ComboBoxBD->addItem(CpToQt(c));
  // Index -1 leaves the box without a choice when the list is empty; otherwise the first database
  // is preselected.
  ComboBoxBD->setCurrentIndex(choices.empty() ? -1 : 0);
  // The visibility is more than looks: BitBtnImportClick asks for it to decide whether a database
  // was chosen at all.
  PanelBD->setVisible(!choices.empty());

  QHBoxLayout *bottom = frame.Bar;
  bottom->setSpacing(4);
  BitBtnFile = LxButtonAdd(this, bottom, "BitBtnFile", "Фа&йл",
                           "Формирование и запись файла на магнитный носитель");
  BitBtnImport = LxButtonAdd(this, bottom, "BitBtnImport", "И&мпорт",
                             "Импорт данных из пакета программ \"Мирван\"");
  BitBtnZero =
      LxButtonAdd(this, bottom, "BitBtnZero", "Нулев&ой", "Формирование \"нулевой\" отчетности");
  BitBtnPeriod =
      LxButtonAdd(this, bottom, "BitBtnPeriod", "След. &период", "Установить следующий период");
  bottom->addStretch(1);
  BitBtnOK = LxButtonAdd(this, bottom, "BitBtnOK", "Сохранить");
  BitBtnCancel = LxButtonAdd(this, bottom, "BitBtnCancel", "Отменить");
  connect(BitBtnFile, &QPushButton::clicked, this, [this] { BitBtnFileClick(); });
  connect(BitBtnImport, &QPushButton::clicked, this, [this] { BitBtnImportClick(); });
  connect(BitBtnZero, &QPushButton::clicked, this, [this] { BitBtnZeroClick(); });
  connect(BitBtnPeriod, &QPushButton::clicked, this, [this] { BitBtnPeriodClick(); });
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { BitBtnOKClick(); });
  // The button only asks for the close: done may still keep the window open when there are unsaved
  // changes.
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] {
    BitBtnCancel->setFocus();
    done(mrCancel);
  });

  // These callbacks join the record to the window: loading it ends in ValuesToForm, saving it
  // starts from FormToValues, and the third sets or clears the modified mark.
  CardBind = std::make_unique<fns::TTaxCardBind>(
      Ini, [this](TLxBase &Card) { ValuesToForm(Card); },
      [this](TLxBase &Card) { FormToValues(Card); },
      [this](bool Changed) { Changed ? ModifiedSet() : ModifiedClear(); });
}

// The store is detached while both it and the comment list still exist, so it keeps no reference
// to a destroyed list whichever member goes first.
TFormD060::~TFormD060() { R2->SideDetach(Comments); }

// The handlers are set before Fill, because Fill needs OnFill for the columns. The selection
// handlers and R2Buttons come last, once the lists are there.
void TFormD060::MastersBind() {
  // Columns 0 to 7 match the cells of R1Group one for one: the picture, the rate and six sums. The
  // ninth column has no cell behind it. Under the rate stands the number of rows, under the sums
  // their totals.
  MasterR1->OnFill = [](TLxMaster *, TLxColLi *l) {
    l->ColumnsSet({
        {.Width = 16, .Storage = TLxStorage::Hooked, .CellImage = 2},
        {.WidthKind = TLxWidthKind::WeightOverCaption,
         .Width = 5,
         .Caption = " 000 ",
         .SortMode = TLxSortMode::AscendingOrOff,
         .ValueType = vtInteger,
         .HeaderText = " Ставка ",
         .HeaderAlign = TLxAlign::Center,
         .TotalMode = TLxTotalMode::Rows,
         .TotalAlign = TLxAlign::Center,
         .Storage = TLxStorage::Shown,
         .CellAlign = TLxAlign::Center},
        SumColumn(15, "Доход", " 000000.00 "),
        SumColumn(15, "Дивиденды", " 000000.00 "),
        SumColumn(15, "Вычеты", " 000000.00 "),
        SumColumn(15, "Налог", " 000000 "),
        SumColumn(15, "Налог (на дивиденды)", " 000000 "),
        SumColumn(15, "Аванс", " 000000 "),
        {.Width = 10},
    });
  };
  MasterR2->OnFill = [](TLxMaster *, TLxColLi *l) { Section2ColumnsSet(*l); };
  // Only the shown text is changed, the store keeps its own form: 20160331 in columns 1 to 3
  // appears as 31.03.2016.
  MasterR2->OnCellText = [](TLxMaster *, TLxColLi *, int Col, int, std::string &Text) {
    Section2CellShown(Col, Text);
  };
  MasterR1->OnAdd = [this](TLxMaster *) { Section1Add(); };
  MasterR1->OnEdit = [this](TLxMaster *) { Section1Edit(); };
  MasterR1->OnDelete = [this](TLxMaster *) { Section1Delete(); };
  MasterR2->OnAdd = [this](TLxMaster *) { Section2Add(); };
  MasterR2->OnEdit = [this](TLxMaster *) { Section2Edit(); };
  MasterR2->OnDelete = [this](TLxMaster *) { Section2Delete(); };
  MasterR1->Fill();
  MasterR2->Fill();
  // Insert, Space and Delete add, edit and delete; the bottom header shows the totals.
  for (TLxMaster *m : {MasterR1.get(), MasterR2.get()}) {
    MasterKeysBind(*m);
    MasterPicturesSet(*m);
    m->ColLi->HeaderDown->show();
    m->ColLi->HeaderDown->setEnabled(true);
  }
  // RowSelected gives -1 when nothing is selected, which turns off editing and deleting. The
  // Section 2 list also has to update the split button, which depends on the selection too.
  for (TLxMaster *m : {MasterR1.get(), MasterR2.get()})
    m->ColLi->OnSelectionChange = [this, m](TLxColLi *) {
      const bool selected = m->ColLi->RowSelected() >= 0;
      m->BitBtnEdit->setEnabled(selected);
      m->BitBtnDel->setEnabled(selected);
      if (m == MasterR2.get())
        R2Buttons();
    };
  // No selection event has come yet, so the starting state is set by hand.
  R2Buttons();
}

// A split needs a selected line, a merge at least two lines in the store. The line count can
// change without a selection event, so the methods that add, delete or merge Section 2 lines end
// by coming here, as does loading.
void TFormD060::R2Buttons() {
  BitBtnSeparate->setEnabled(MasterR2->ColLi->RowSelected() >= 0);
  BitBtnMerge->setEnabled(R2->Count() > 1);
}

// ---- opening and saving -------------------------------------------------------------------------

void TFormD060::ExecuteValuesPut() {
  // The correction number travels in the status slot of the register's values, hence dvStatus for
  // EditNum.
  TextSet(Sender->Fields.Edit("EditYear"), Values[dvYear]);
  Sender->CodeSet("ComboBoxPeriod", Values[dvPeriod]);
  TextSet(Sender->Fields.Edit("EditNum"), Values[dvStatus]);
  Sender->DateSet(Values[dvDate]);
}

// Returns true only when the window closed with mrOK, which BitBtnOKClick gives after the card has
// been written. The firm is held for the whole run, so both ways out, the failed load and the
// normal end, must release it.
bool TFormD060::ModalRun() {
  Sender->Firm.Hold();
  Sender->FirmDataShow(true);
  ExecuteValuesPut();
  // A stored card that cannot be read is told and the window stays closed: opened as a new
  // calculation, its first save would overwrite the stored one.
  if (!CardLoadTold(Ini)) {
    Sender->Firm.Release();
    return false;
  }
  // The register's year, period, correction number and date win over the stored ones.
  ExecuteValuesPut();
  // The memo shows the chosen period.
  TextSet(Sender->MemoForm, Sender->Text("ComboBoxPeriod"));
  PageControl1->setCurrentIndex(0);
  PageControl1->setFocus();
  const bool saved = UiModalShow(this) == mrOK;
  Sender->Firm.Release();
  return saved;
}

// Loading is bracketed so that filling the fields does not count as the user's changes.
// LinesNormalise opens a bracket of its own inside this one, so the pair has to work nested.
void TFormD060::ValuesToForm(TLxBase &Record) {
  LoadingBegin();
  Sender->Load(Record);
  // A line whose key is missing from the record leaves its field as it was, while a key stored
  // empty clears it.
  for (auto [edit, key] : {std::pair{Edit060, "R1_060"},
                           {Edit070, "R1_070"},
                           {Edit080, "R1_080"},
                           {Edit090, "R1_090"}})
    if (Record.ItemFind(key))
      TextSet(edit, StrTrim(Record.FieldGet(key, "")));
  LinesNormalise();
  R1->Load(Record);
  R2->Load(Record);
  R2Buttons();
  // A limit of 0 keeps no item under this key, so the mark is gone from the loaded record.
  // FormToValues repeats this because the save goes over the stored card.
  Record.FieldLimit(D060RecalcKey, 0);
  LoadingEnd();
}

// The counterpart of ValuesToForm: a field added to one must be added to the other, or it is lost
// on the next save and load.
void TFormD060::FormToValues(TLxBase &Record) {
  Sender->Save(Record);
  R1->Save(Record);
  // These four share the prefix R1_ with the rate blocks but are single fields outside the row
  // group, so R1 does not carry them.
  for (auto [edit, key] : {std::pair{Edit060, "R1_060"},
                           {Edit070, "R1_070"},
                           {Edit080, "R1_080"},
                           {Edit090, "R1_090"}})
    Record.FieldSet(key, TextTrimmedOf(edit));
  R2->Save(Record);
  // The card is written over the stored one: the mark dropped as it was loaded leaves the file
  // with the save, where it would otherwise outlive every save.
  Record.FieldLimit(D060RecalcKey, 0);
}

// Cuts the stored text to its leading integer, as leaving the field does: 1250.00 becomes 1250.
// The bracket keeps this tidying from marking the calculation as modified.
void TFormD060::LinesNormalise() {
  LoadingBegin();
  for (QLineEdit *e : {Edit060, Edit070, Edit080, Edit090})
    TextSet(e, Whole(TextOf(e)));
  LoadingEnd();
}

void TFormD060::BitBtnOKClick() {
  // Moving the focus makes the field being edited run its exit handler, so the check and the save
  // see the tidied number and not half-typed text.
  BitBtnOK->setFocus();
  if (!CalcCheck())
    return;
  // The card is written while the window is open: a failed write keeps it with the values
  // (decision 8).
  if (!fns::TaxCardWrite(Ini, *Sender, Values))
    return;
  // The mark must be cleared before done, which looks at it to decide whether the window may
  // close.
  ModifiedClear();
  done(mrOK);
}

// Saving, cancelling and reject all come through here. When TaxCloseKept answers true the call
// simply ends and the window stays open with its values.
void TFormD060::done(int Result) {
  if (!fns::TaxCloseKept(Result, Modified, BitBtnOK))
    TLxFormMain::done(Result);
}

// Closing without a button goes through the cancel button, so it takes the same path and meets the
// same question about unsaved changes.
void TFormD060::reject() { BitBtnCancel->click(); }

void TFormD060::resizeEvent(QResizeEvent *Event) {
  TLxFormMain::resizeEvent(Event);
  // A resize can arrive while the constructor is still running. This button is the last one made,
  // so once it is set the other five exist too.
  if (!BitBtnCancel)
    return;
  // The bar is the window's width; its buttons keep 8 pixels to each edge.
  const int w = std::max(0, std::min(100, (width() - 85) / 6));
  // Five buttons get the width w and the period button 20 more, so together they take 6w + 20, at
  // least 65 pixels less than the window until w reaches 0. At 1000 wide, 915 / 6 gives 152,
  // capped to 100. At 600 wide, 515 / 6 gives 85: five of 85 and one of 105 make 530.
  for (QPushButton *b : {BitBtnFile, BitBtnImport, BitBtnZero, BitBtnOK, BitBtnCancel})
    b->setFixedWidth(w);
  BitBtnPeriod->setFixedWidth(w + 20);
  // The layout placed the bar for the old widths before this event came; placed again now, the
  // buttons do not stand over each other or past the bar's end as the window opens.
  layout()->activate();
}

// Takes a snapshot of what the window holds now, with the rows in their shown order. The file
// window receives a function that calls this, not a finished copy, so it gets the values of the
// moment it asks.
TCalcValues TFormD060::CalcValues() const {
  TCalcValues v;
  v.Sender = Sender->Values();
  v.Date = TextTrimmedOf(Sender->Fields.Edit("EditDate"));
  v.Period = Sender->Code("ComboBoxPeriod");
  v.Year = TextTrimmedOf(Sender->Fields.Edit("EditYear"));
  v.Correction = TextTrimmedOf(Sender->Fields.Edit("EditNum"));
  v.Place = Sender->Code("ComboBoxKodPlace");
  v.L060 = TextTrimmedOf(Edit060);
  v.L070 = TextTrimmedOf(Edit070);
  v.L080 = TextTrimmedOf(Edit080);
  v.L090 = TextTrimmedOf(Edit090);
  v.Section1 = Section1();
  v.Section2 = Section2();
  return v;
}

void TFormD060::BitBtnFileClick() {
  BitBtnFile->setFocus();
  if (!CalcCheck())
    return;
  // The button stays off while the file window is open. The inner block destroys that window
  // before the button comes back.
  BitBtnFile->setEnabled(false);
  {
    TFormD060File file(
        this, [this] { return CalcValues(); }, FileGuid, Host.Globals());
    file.ModalShow();
  }
  BitBtnFile->setEnabled(true);
  BitBtnFile->setFocus();
}

// ---- the sections -------------------------------------------------------------------------------

std::vector<TRateBlock> TFormD060::Section1() const {
  // Order gives store row numbers in the order the list shows them, so the result follows the
  // sorting and not the order of entry.
  std::vector<TRateBlock> blocks;
  for (int row : R1->Order())
    blocks.push_back(BlockOf(*R1, row));
  return blocks;
}

std::vector<TDateLine> TFormD060::Section2() const {
  std::vector<TDateLine> lines;
  for (int row : R2->Order()) {
    const TRowStore::TRow r = R2->Row(row);
    // The index operator of the comment list is not const, hence the cast in this const method;
    // the comment is merely copied out.
    lines.push_back({r[0], r[1], r[2], r[3], r[4], const_cast<TFormD060 *>(this)->Comments[row]});
  }
  return lines;
}

// With Clear the blocks replace the section, without it they are appended, and equal rates are not
// joined.
void TFormD060::Section1Put(const std::vector<TRateBlock> &Blocks, bool Clear) {
  if (Clear)
    R1->Clear();
  for (const TRateBlock &b : Blocks)
    R1->Add(RowOf(b));
}

// The way in for new Section 2 lines, whether added, split off, zero or imported. Add returns the
// new row's number, and that number places the comment in the side list. An empty Lines with Clear
// just empties the section.
void TFormD060::Section2Put(const std::vector<TDateLine> &Lines, bool Clear) {
  if (Clear)
    R2->Clear();
  for (const TDateLine &l : Lines)
    Comments[R2->Add(RowOf(l))] = l.Comment;
  // A line's comment comes after the line: the list takes the cells again to show it.
  if (!Lines.empty())
    R2->ListFill();
  R2Buttons();
}

// A selected block serves as the template: the dialog opens with its values, but the result
// becomes a new row. A cancelled dialog changes nothing and leaves the modified mark alone.
void TFormD060::Section1Add() {
  TFormRazd1 d(this);
  d.PersonsCount = TextOf(Edit060);
  if (const int row = MasterR1->ColLi->RowSelected(); row >= 0)
    d.BlockSet(BlockOf(*R1, row));
  if (!d.Execute())
    return;
  ModifiedSet();
  R1->Add(RowOf(d.Block()));
}

void TFormD060::Section1Edit() {
  const int row = MasterR1->ColLi->RowSelected();
  if (row < 0)
    return;
  TFormRazd1 d(this);
  // Editing allows the same one rouble per person of line 060 as adding: without the persons
  // every difference in the tax would read as exceeded.
  d.PersonsCount = TextOf(Edit060);
  d.BlockSet(BlockOf(*R1, row));
  if (!d.Execute())
    return;
  ModifiedSet();
  R1->Replace(row, RowOf(d.Block()));
}

void TFormD060::Section1Delete() {
  const int row = MasterR1->ColLi->RowSelected();
  // Without a selection the first test ends the condition, so the question is not asked.
  if (row < 0 ||
      MsgOKCancelTextLast("Внимание!", "Удалить", "Отменить", "\rУдалить запись?\r") != mrOK)
    return;
  ModifiedSet();
  R1->Delete(row);
}

// As in Section 1, a selected line prefills the dialog and itself stays untouched. Its comment is
// not carried over, so the new line begins without one.
void TFormD060::Section2Add() {
  TFormRazd2 d(this);
  if (const int row = MasterR2->ColLi->RowSelected(); row >= 0) {
    const TRowStore::TRow r = R2->Row(row);
    d.LineSet({r[0], r[1], r[2], r[3], r[4], ""});
  }
  if (!d.Execute())
    return;
  ModifiedSet();
  Section2Put({d.Line()}, false);
}

void TFormD060::Section2Edit() {
  const int row = MasterR2->ColLi->RowSelected();
  if (row < 0)
    return;
  TFormRazd2 d(this);
  const TRowStore::TRow r = R2->Row(row);
  d.LineSet({r[0], r[1], r[2], r[3], r[4], ""});
  if (!d.Execute())
    return;
  ModifiedSet();
  // Replace gets the five values alone, since the comment is not part of the row and the dialog
  // was given an empty one.
  R2->Replace(row, RowOf(d.Line()));
}

void TFormD060::Section2Delete() {
  const int row = MasterR2->ColLi->RowSelected();
  if (row < 0 ||
      MsgOKCancelTextLast("Внимание!", "Удалить", "Отменить", "\rУдалить запись?\r") != mrOK)
    return;
  ModifiedSet();
  R2->Delete(row);
  // The deletion may have left a single line, with which a merge is no longer possible.
  R2Buttons();
}

// Splits the selected line into two with the same three dates. A line of 100000.00 with tax 13000,
// divided into 60000.00 and 7800 and the rest, keeps the first pair in its own row; 40000.00 and
// 5200 go to a new line without a comment.
void TFormD060::Section2Split() {
  const int row = MasterR2->ColLi->RowSelected();
  if (row < 0)
    return;
  TFormRazd2s d(this);
  // The row is copied before the store changes, and the dates of the second part are taken from
  // this copy.
  const TRowStore::TRow r = R2->Row(row);
  d.LineSet({r[0], r[1], r[2], r[3], r[4], ""});
  if (!d.Execute())
    return;
  ModifiedSet();
  R2->ValueSet(row, "R2_S", TextTrimmedOf(d.EditSum1));
  R2->ValueSet(row, "R2_T", TextTrimmedOf(d.EditTax1));
  Section2Put({{r[0], r[1], r[2], TextTrimmedOf(d.EditSum2), TextTrimmedOf(d.EditTax2), ""}},
              false);
}

void TFormD060::Section2Merge() {
  // As the split, the merge starts from the selected line: without one it does nothing.
  const int selected = MasterR2->ColLi->RowSelected();
  if (selected < 0)
    return;
  std::vector<std::pair<int, TDateLine>> lines;
  const std::vector<TDateLine> shown = Section2();
  const std::vector<int> order = R2->Order();
  // Section2 walks the same Order and nothing changes the store in between, so shown[k] is the
  // line of row order[k]. The dialog needs the row numbers to name the chosen lines afterwards.
  for (size_t k = 0; k < order.size(); ++k)
    lines.emplace_back(order[k], shown[k]);
  TFormRazd2m d(this, lines, selected);
  if (!d.Execute())
    return;
  const int first = d.First(), second = d.Second();
  // Either list of the dialog can end without a choice, which comes back as -1; this is settled
  // before any row is read.
  if (first < 0 || second < 0) {
    MsgOKTextLast("Внимание!", "Отмена", "\rНе выбраны объединяемые строки!\r");
    return;
  }
  ModifiedSet();
  // Both rows are copied out first. Of the merged line just the sum and the tax are written back,
  // so the result keeps the dates and the comment of the first line.
  const TRowStore::TRow a = R2->Row(first), b = R2->Row(second);
  const TDateLine m =
      MergeLines({a[0], a[1], a[2], a[3], a[4], ""}, {b[0], b[1], b[2], b[3], b[4], ""});
  R2->ValueSet(first, "R2_S", m.Sum);
  R2->ValueSet(first, "R2_T", m.Tax);
  // The sums are written before the deletion, because deleting shifts the numbers of the rows
  // behind it.
  R2->Delete(second);
  // Selects the merged line under its new number. With first 4 and second 2 it has moved up to 3;
  // with first 2 and second 4 it stays 2.
  MasterR2->ColLi->RowSelect(second < first ? first - 1 : first);
  R2Buttons();
}

// ---- zero report and next period ----------------------------------------------------------------

void TFormD060::BitBtnZeroClick() {
  LogWrite(0, "Режим \"Нулевой\"...");
  // The focus is noted before the button is disabled, since a disabled widget loses it.
  QWidget *focused = focusWidget();
  BitBtnZero->setEnabled(false);
  if (MsgOKCancelTextLast("Внимание!", "Заполнить", "Отменить",
                          "\rЗаполнить Разделы 1 и 2 сведениями \"нулевой\" отчетности?\r") ==
      mrOK) {
    for (QLineEdit *e : {Edit060, Edit070, Edit080, Edit090})
      TextSet(e, "0");
    // Section 1 is replaced by a single block at rate 13 with zero sums, whatever it held before.
    Section1Put({{"13", "0.00", "0.00", "0.00", "0", "0", "0"}}, true);
    // Section 2 is emptied before the second question, so that question just decides whether zero
    // lines are put in. Any answer but filling leaves the section empty.
    R2->Clear();
    R2Buttons();
    if (MsgOKCancelTextLast("Сообщение", "Заполнить", "Очистить",
                            "\r\"Раздел 2\" может быть пустым!\rПисьмом ФНС России\rот "
                            "25.04.2016 №11-2-06/0333@\rпереведен в НЕОБЯЗАТЕЛЬНЫЕ!\r\rЗаполнить "
                            "его нулевыми строками\rили очистить от всех записей?\r") == mrOK)
      Section2Put(
          ZeroSection2(TextOf(Sender->Fields.Edit("EditYear")), Sender->Code("ComboBoxPeriod")),
          false);
  }
  BitBtnZero->setEnabled(true);
  // The focus goes back only to a widget that can still take it.
  if (focused && focused->isEnabled() && focused->isVisible())
    focused->setFocus();
  LogWrite(0, "Режим \"Нулевой\" завершен");
}

void TFormD060::BitBtnPeriodClick() {
  TNextPeriodHost host =
      NextPeriodHostOf(Sender->Fields.Combo("ComboBoxPeriod"), Sender->Fields.Edit("EditYear"));
  // The original Apply is copied before it is replaced, and the new function calls that copy;
  // calling host.Apply from inside would call itself without end.
  const auto apply = host.Apply;
  // A move to another period also sets the correction number to 0. By the steps above, period 34
  // of 2016 leads to 21 of 2017.
  host.Apply = [this, apply](const TPeriodMove &Move) {
    TextSet(Sender->Fields.Edit("EditNum"), "0");
    apply(Move);
  };
  // The sections are not cleared by the move, so the user is told when old Section 2 lines are
  // still there.
  host.After = [this](const TPeriodMove &) {
    if (R2->Count() > 0)
      MsgOKTextLast("Сообщение", "Продолжить", "\rРаздел 2 оставлен без изменений!\r");
  };
  NextPeriodRun(NextPeriod, host);
}

// ---- the import ---------------------------------------------------------------------------------

void TFormD060::BitBtnImportClick() {
  LogWrite(0, "Импорт...");
  QWidget *focused = focusWidget();
  BitBtnImport->setEnabled(false);
  std::string folder;
  // With the bar hidden the folder stays empty, which ImportMirvan takes as the installation's
  // current database. The items go back from Qt text to the program's code page before the root is
  // worked out.
  if (PanelBD->isVisible()) {
    std::vector<std::string> items;
    for (int k = 0; k < ComboBoxBD->count(); ++k)
      items.push_back(QtToCp(ComboBoxBD->itemText(k)));
    folder = ChDirChosenRoot(items, ComboBoxBD->currentIndex());
    LogWrite(0, folder.empty() ? " БД текущая" : " БД=\"" + folder + "\"");
  }
  ImportMirvan(folder);
  BitBtnImport->setEnabled(true);
  if (focused && focused->isEnabled() && focused->isVisible())
    focused->setFocus();
  LogWrite(0, "Импорт завершен");
}

// Runs the payroll module for the year and period in the window, parses its text answer and puts
// the chosen part into the sections. Nothing in the window changes until the module has answered
// and the user has confirmed.
void TFormD060::ImportMirvan(const std::string &Folder) {
  auto &g = Host.GlobalsAs<THeadVarIncome>();
  TDllPayTotals16a dll;
  // Only the installation's own folders are candidates: a special database is data, never a
  // place to load a program from (house decision 2).
  ProductModuleCandidatesAdd(dll, g.PathMirvan, g.PathApplication, "Mirvan", "PayTotals16a.dll");
  // This return comes before the log is handed to the module, so there is nothing to take back.
  if (!dll.LoadWarn()) {
    LogWrite(0, "   Невозможно, нет модуля \"PayTotals16a.dll\"");
    MsgCancelTextLast("Внимание!", "Отменить", "\rНевозможно, нет модуля \"PayTotals16a.dll\"\r");
    return;
  }
  // Several folders may hold a copy of the module: the log names the one that ran, since the
  // special database's copies are passed over (house decision 2).
  LogWrite(0, "   Модуль: " + dll.Path());
  Host.ModuleLogHandOn(dll);
  // Appended to a folder path this names its parent, which works only if the path already ends
  // with a separator.
  const std::string up = std::string("..") + OsPathSep;
  // A chosen database serves as all four folders. Without one, the first is the parent of the
  // application folder and the other three the parent of the system folder.
  if (!Folder.empty()) {
    for (auto set : {&TLordDll::PathLxBaseSet, &TLordDll::PathBDSet, &TLordDll::PathSysSet,
                     &TLordDll::PathExpSet})
      (dll.*set)(Folder);
  } else {
    dll.PathLxBaseSet(g.PathApplication + up);
    for (auto set : {&TLordDll::PathBDSet, &TLordDll::PathSysSet, &TLordDll::PathExpSet})
      (dll.*set)(g.PathSystem + up);
  }
  dll.PrnAppSet(g.Print);
  // Trimmed as the check trims it: a leading blank would hand the module year 0.
  dll.YearSet(IntOfStr(TextTrimmedOf(Sender->Fields.Edit("EditYear"))));
  dll.MonthSet(ImportMonth(Sender->Code("ComboBoxPeriod")));
  dll.PrnAppSet(g.Print);
  // The module is in use for the span of this block, so its answer is fetched and handled inside.
  // If it cannot be put to use, the block is skipped and the log is still switched off at the end.
  if (TLxDllUse use(&dll, true); use) {
    std::string text;
    dll.NDFL616Result(text);
    // An empty answer is how a failed run shows itself; the sections are then left as they were.
    if (text.empty()) {
      LogWrite(0, "   ОШИБКА! Импорт некорректен!");
      MsgCancelTextLast("Внимание!", "Отменить", "\rИмпорт НЕ выполнен!\r");
    } else {
      const TNDFL616Tables t = NDFL616Parse(text);
      // The loop lets the user answer the questions again when nothing was found. It works on the
      // tables parsed once above, so going back does not run the module a second time; success and
      // refusal both leave by break.
      for (;;) {
        if (MsgOKCancelTextLast("Внимание!", "Выполнить", "Отменить",
                                "\rCведений из пакета программ \"МИРВАН\" подготовлены.\r\r"
                                "Выполнить Импорт?\r") != mrOK)
          break;
        // Trimmed: a blank typed after a code (which the check would trim away) must not hide
        // the module's figures for it.
        std::string oktmo = TextTrimmedOf(Sender->Fields.Edit("EditOKTMO"));
        std::string kpp = TextTrimmedOf(Sender->Fields.Edit("EditKPP"));
        // An empty code asks for the figures common to all codes. An empty field therefore needs
        // no question, and a refusal clears the local copy while the field keeps its text. The KPP
        // below works the same way.
        if (!oktmo.empty() &&
            MsgOKCancelTextLast("Внимание", "Учитывать", "Нет (Общие)",
                                "\rУчитывать ОКТМО=\"" + oktmo + "\" или нет" +
                                    "\r(использовать общие по всем ОКТМО сведения)?\r") != mrOK)
          oktmo.clear();
        if (!kpp.empty() &&
            MsgOKCancelTextLast("Внимание", "Учитывать", "Нет (Общие)",
                                "\rУчитывать КПП=\"" + kpp + "\" или нет" +
                                    "\r(использовать общие по всем КПП сведения)?\r") != mrOK)
          kpp.clear();
        const int header = ImportHeaderFind(t, oktmo, kpp);
        // A negative index means no header matches the pair of codes. Going back allows another
        // answer, for example the common figures in place of one code's.
        if (header < 0) {
          if (MsgOKCancelTextLast("Внимание!", "Вернуться", "Отменить",
                                  "НЕТ ИНФОРМАЦИИ\rпо указанным ОКТМО=\"" + oktmo + "\" и КПП=\"" +
                                      kpp + "\"!\r") == mrOK)
            continue;
          break;
        }
        const bool clear1 =
            MsgOKCancelTextLast("Внимание!", "Очистить", "Добавить",
                                "\rРаздел 1 ОЧИСТИТЬ перед импортом\rили ДОБАВИТЬ сведения к уже "
                                "существующим?\r") == mrOK;
        const TNDFL616Header &h = t.Headers[size_t(header)];
        TextSet(Edit060, h.L060);
        TextSet(Edit070, h.L070);
        TextSet(Edit080, h.L080);
        TextSet(Edit090, h.L090);
        // Text set by code does not pass through the exit handlers, so the module's figures are
        // cut to whole numbers here.
        for (QLineEdit *e : {Edit060, Edit070, Edit080, Edit090})
          TextSet(e, Whole(TextOf(e)));
        Section1Put(ImportRates(t, header), clear1);
        // By this question Section 1 is already filled. The answer decides between replacing and
        // adding in Section 2; neither choice undoes the first section.
        const bool clear2 =
            MsgOKCancelTextLast("Внимание!", "Очистить", "Добавить",
                                "\rРаздел 2 ОЧИСТИТЬ перед импортом\rили ДОБАВИТЬ сведения к уже "
                                "существующим?\r") == mrOK;
        Section2Put(ImportDates(t, header), clear2);
        InfoTextShow(
            "Внимание!", "Закрыть",
            "\rРАЗДЕЛ 1:\r- Не определены строки 080, 090.\r\rРАЗДЕЛ 2:\r- Заполнен "
            "информацией за весь период, а нужно только квартал.\rТак сделано для того, чтобы "
            "проконтроллировать все суммы.\rПеред формированием документа (файла) нужно "
            "УДАЛИТЬ\rвсе НЕНУЖНЫЕ строки.\r- Нет информации о датах выплаты доходов:\r"
            "используется последнее число месяца, нужно УКАЗАТЬ правильное.\r- Возможно суммы "
            "должны быть разделены на несколько частей.\rсейчас отпускные и больничные выплаты "
            "(если таковые были)\rуказаны отдельно от зарплаты, возможно их нужно объединить\r"
            "(или разделить дополнительно с учетом дат их выплат).\r\rТРЕБУЕТСЯ ТЩАТЕЛЬНЫЙ "
            "КОНТРОЛЬ!\r");
        break;
      }
    }
  }
  // Takes back the log handed to the module above. The refusals and failures after that point
  // leave by break or fall through, not by return, so they all pass here.
  dll.LogDisable();
}

} // namespace incomecalc16a
