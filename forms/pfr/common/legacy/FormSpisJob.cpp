/*
 * Edits one insured person's card of a legacy pack in a window of three tabs and works out the
 * contributions on it. PersonCardRun makes the window for TSpisJob, whose RecordToForm fills it
 * from the stored card or from an imported person and payroll, and whose FormToRecord writes it
 * back. Static row tables drive the building, loading, enabling and saving of the fields, so a
 * table's order is the order of the card's keys. The pack in Use decides which sums are open; the
 * service periods are held in PeriodLists and shown through Periods. BitBtnOKClick checks and
 * evens out the input before saving.
 */
#include "forms/pfr/common/legacy/FormSpisJob.h"

#include "forms/common/RowStore.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/ServicePeriodText.h"
#include "forms/pfr/common/legacy/PersonCard.h"
#include "forms/pfr/common/legacy/Rates.h"
#include "framework/output/Peop.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxPictures.h"
#include "framework/ui/LxScroll.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <deque>
#include <map>

namespace pfrlegacy {

std::string TPersonEditorPlace::VozPfFile() const {
  return (Edition ? Edition->PathSystem() : std::string()) + "VozPf.LXB";
}

namespace {

// The rules RuleHolds answers: rCurrent holds unless the pack kind is 2, rPrevious unless it is 0,
// rNever in no case. Any other number holds, so a field whose rule is none of these stays enabled.
enum TRule : int { rCurrent = 1, rPrevious, rNever };
// Positions in the list of host widgets passed to Fields.Build, which must name them in this
// order. hContrib is used by the SZV-6-4 window; the other one puts its contributions on hCalc.
enum THost : int { hNames, hAccrued, hPaid, hRan, hRau, hCalc, hContrib };

// The positions 0 and 1 are also the combo indexes set by ContractLoad and ImportToForm, so a new
// item needs a place in both comparisons.
const char *const ContractItems[] = {"трудовой", "гражданско-правовой"};

// Index of a pack sum in TPackContext::PackSums.
enum TSum : int {
  // Each accrued sum is directly followed by its paid one: sCHd is 4 and sCUd is 5. ShareRun
  // relies on this and reads the paid sum at the accrued index plus one, so the pairs must not be
  // split.
  sCH,
  sCU,
  sNN,
  sNU,
  sCHd,
  sCUd,
  sNNd,
  sNUd,
  sOldCH,
  sOldCU,
  sOldNN,
  sOldNU,
  sOldCHd,
  sOldCUd,
  sOldNNd,
  sOldNUd
};

void KeyUpper(QWidget *, char &Key) { Key = CharToUpper(Key); }

void PFNShow(TLxField &F) {
  const std::string t = F.Text();
  // The number before the dash is the length of the text, separators included; after it stands the
  // message for the code SNILSCheck returned. A row that names no Info label has nothing to write
  // to.
  if (F.Info)
    F.Info->setText(
        CpToQt(StrOfInt(int32_t(t.size())) + " - " + SNILSCheckMessage(t, SNILSCheck(t))));
}

// The contract type: the pack's when the card has none; no entry for any other text.
void ContractLoad(TLxField &F, TLxBInfo &Record) {
  const auto &form = F.Rows->Form<TFormSpisJob>();
  const std::string value = Record.FieldGet("ДГВ", form.Use.PackContract);
  const int i = StrTrim(value) == ContractItems[0]   ? 0
                : StrTrim(value) == ContractItems[1] ? 1
                                                     : -1;
  F.IndexSet(i);
}

// clang-format off
// In the order a new card is written: the names, then the number (the contract right after it,
// placed under the address line).
const TLxFieldRow MainRows[] = {
    {.Name = "EditTbn", .Label = "LabelTbn", .Caption = "&2. Номер", .Line = 0, .Key = "ТБН"},
    {.Name = "EditFio", .Label = "LabelFio", .Caption = "Фамилия", .Line = 2, .Keys = KeyUpper, .Key = "ФАМ"},
    {.Name = "EditIm", .Label = "LabelIm", .Caption = "Имя", .Line = 3, .Keys = KeyUpper, .Key = "ИМЯ"},
    {.Name = "EditOt", .Label = "LabelOt", .Caption = "Отчество", .Line = 4, .Keys = KeyUpper, .Key = "ОТЧ"},
    {.Name = "EditPFN", .Label = "LabelPFN", .Caption = "&3. СНИЛС", .Info = "LabelPFNInfo",
     .Line = 1, .Keys = KeyUpper, .Check = PFNShow, .Key = "СРН"},
};
const TLxFieldRow ContractRows[] = {
    {.Name = "ComboBoxDg", .Label = "LabelDg", .Caption = "&4. Тип договора", .Hint = "Тип договора",
     .Line = 7, .Kind = TLxFieldKind::Combo, .Items = ContractItems, .Key = "ДГВ", .Load = ContractLoad},
};
// An amount edit of the main tab's groups; its labelled rows name their line.
constexpr TLxFieldRow Amount(const char *Name, const char *Key, int Host, int Line, int Column,
                             TLxFieldRule Rule, const char *Label = nullptr,
                             const char *Caption = nullptr) {
  // EditKeyAmount does double duty: it handles the typing and, being the same for all amount rows,
  // is the mark by which the constructor finds the fields that get EditAmountNormalize.
  return {.Name = Name, .Label = Label, .Caption = Caption, .Host = Host, .Line = Line,
          .Column = Column, .Keys = EditKeyAmount, .Key = Key, .Enable = Rule,
          .Off = TLxFieldOff::Written};
}
// In the order a card is written.
const TLxFieldRow SumRows[] = {
    Amount("EditSct", "ССЧ", hAccrued, 1, 1, rCurrent, "LabelSct", "Страховая"),
    Amount("EditSnk", "СНЧ", hAccrued, 2, 1, rCurrent, "LabelSnk", "Накопительная"),
    Amount("EditDct", "ДСЧ", hAccrued, 1, 2, rCurrent),
    Amount("EditDnk", "ДНЧ", hAccrued, 2, 2, rCurrent),
    Amount("EditUct", "УСЧ", hPaid, 1, 1, rCurrent),
    Amount("EditUnk", "УНЧ", hPaid, 2, 1, rCurrent),
    Amount("EditTct", "уСЧ", hPaid, 1, 3, rCurrent),
    Amount("EditTnk", "уНЧ", hPaid, 2, 3, rCurrent),
    Amount("EditGct", "дСЧ", hPaid, 1, 5, rCurrent),
    Amount("EditGnk", "дНЧ", hPaid, 2, 5, rCurrent),
    Amount("EditRanST", "ыССЧ", hRan, 1, 1, rPrevious, "LabelRanST", "Страховая"),
    Amount("EditRanNT", "ыСНЧ", hRan, 2, 1, rPrevious, "LabelRanNT", "Накопительная"),
    Amount("EditRanSD", "ыДСЧ", hRan, 1, 2, rPrevious),
    Amount("EditRanND", "ыДНЧ", hRan, 2, 2, rPrevious),
    Amount("EditRauS", "ыУСЧ", hRau, 1, 1, rPrevious),
    Amount("EditRauN", "ыУНЧ", hRau, 2, 1, rPrevious),
    Amount("EditRauST", "ыуСЧ", hRau, 1, 3, rPrevious),
    Amount("EditRauNT", "ыуНЧ", hRau, 2, 3, rPrevious),
    Amount("EditRauSD", "ыдСЧ", hRau, 1, 5, rPrevious),
    Amount("EditRauND", "ыдНЧ", hRau, 2, 5, rPrevious),
    Amount("EditDonS", "донС", hRan, 1, 4, rNever),
    Amount("EditDonN", "донН", hRan, 2, 4, rNever),
    Amount("EditDouS", "доуС", hRau, 1, 7, rNever),
    Amount("EditDouN", "доуН", hRau, 2, 7, rNever),
};
// clang-format on

// The calculation tab of an edition: its rows built once from the column tables below.
struct TCalcColumn {
  // Joined with a suffix from RowSuffixes it gives the edit's name, so "EditCalcStd" and "Q" name
  // the quarter of that column. ButtonCalcQClick and ButtonCalcYClick build the same names from
  // it.
  const char *Prefix;
  std::array<const char *, 6> Keys; // before, months 1 to 3, quarter, year; null: not stored
};
// clang-format off
constexpr std::array<const char *, 6> RowSuffixes = {"B", "1", "2", "3", "Q", "Y"};
const TCalcColumn SpisIncome[] = {{"EditCalc", {nullptr, "Ч1", "Ч2", "Ч3", "ЧК", nullptr}}};
const TCalcColumn NovaIncome[] = {
    {"EditCalcSum", {"ЧП", "Ч1", "Ч2", "Ч3", "ЧК", "ЧЯ"}},
    {"EditCalcStd", {"ЧдП", "Чд1", "Чд2", "Чд3", "ЧдК", "ЧдЯ"}},
    {"EditCalcUxx", {"ЧхП", "Чх1", "Чх2", "Чх3", "ЧхК", "ЧхЯ"}},
    {"EditCalcCh1", {"Ч1П", "Ч11", "Ч12", "Ч13", "Ч1К", "Ч1Я"}},
    {"EditCalcCh2", {"Ч2П", "Ч21", "Ч22", "Ч23", "Ч2К", "Ч2Я"}},
};
// The contributions: only the months and the quarter are stored.
const TCalcColumn Contrib[] = {
    {"EditS", {nullptr, "Чс1", "Чс2", "Чс3", "ЧсК", nullptr}},
    {"EditN", {nullptr, "Чн1", "Чн2", "Чн3", "ЧнК", nullptr}},
    {"EditA", {nullptr, "Чя1", "Чя2", "Чя3", "ЧяК", nullptr}},
};
// clang-format on

// The calculation tab's lines: the group heads, the column heads, then the rows (the 6-1 tab
// has no before row, so its first month stands on line 3 as the 6-4 tab's).
constexpr int CalcFirstLine = 2;

std::vector<TLxFieldRow> CalcRows(bool Nova) {
  // push_back on a deque leaves existing elements where they are, so the c_str pointers in the
  // rows stay good; a vector would move short strings when it grows and break them. It is static
  // because the row tables kept by CalcRowsOf live as long as the program.
  static std::deque<std::string> names; // the rows keep pointers into it
  std::vector<TLxFieldRow> rows;
  auto add = [&](std::span<const TCalcColumn> Columns, int Host, int FirstColumn, bool YearShown) {
    // Columns outside, rows inside: the table runs down one column before starting the next. It is
    // also the order in which FormToCard rewrites the keys.
    for (size_t c = 0; c < Columns.size(); ++c)
      for (size_t r = 0; r < RowSuffixes.size(); ++r) {
        // The 6-1 tab has no before and year rows.
        if (!Nova && (r == 0 || r == 5))
          continue;
        names.push_back(std::string(Columns[c].Prefix) + RowSuffixes[r]);
        TLxFieldRow row{.Name = names.back().c_str(),
                        .Host = Host,
                        .Line = int(r) + CalcFirstLine,
                        .Column = FirstColumn + int(c),
                        .Keys = EditKeyAmount,
                        .Key = Columns[c].Keys[r],
                        .Off = TLxFieldOff::Written};
        // The before rows are worked out, not typed; so are the contributions' year rows,
        // shown and never stored.
        if (Nova && (r == 0 || (YearShown && r == 5)))
          row.Enable = rNever;
        rows.push_back(row);
      }
  };
  if (Nova)
    add(NovaIncome, hCalc, 1, false);
  else
    add(SpisIncome, hCalc, 1, false);
  // On the SZV-6-4 tab the contributions have a grid of their own from column 1; on the other tab
  // they share the income's grid and start at column 2, right of the single income column.
  add(Contrib, Nova ? hContrib : hCalc, Nova ? 1 : 2, true);
  return rows;
}

const std::vector<TLxFieldRow> &CalcRowsOf(bool Nova) {
  // Both tables are built on the first call and kept, so the returned reference and the row
  // pointers held by the fields outlive any window.
  static const std::vector<TLxFieldRow> spis = CalcRows(false), nova = CalcRows(true);
  return Nova ? nova : spis;
}

QLabel *LabelMake(QWidget *Parent, const char *Name, const std::string &Caption) {
  auto *l = new QLabel(CpToQt(Caption), Parent);
  l->setObjectName(QString::fromLatin1(Name));
  return l;
}

QGroupBox *GroupMake(QWidget *Parent, const char *Name, const std::string &Title) {
  auto *g = new QGroupBox(CpToQt(Title), Parent);
  g->setObjectName(QString::fromLatin1(Name));
  return g;
}

// The group of the thirteen service-period keys with the list's seven columns.
TRowGroup PeriodGroup() {
  TRowGroup g;
  for (const char *key : ServicePeriodCardKeys)
    g.Keys.push_back({key});
  auto date = [](const char *Key) {
    // Only the shown cell is converted; the store keeps the year-first text, which is what goes
    // back to the card.
    return TRowCell{.Of = [Key](const TRowStore &S, int Row) {
      const std::string v = S.Value(Row, Key);
      return YMDToDateTextRaw(v);
    }};
  };
  // One cell for each column of the Periods list, in the order set in its OnFill; a change here
  // needs the same change there. The remaining keys are stored without being shown.
  g.Cells = {date("С1"),    date("С2"),     {.Key = "СТ"}, {.Key = "СО"},
             {.Key = "СС"}, {.Key = "ССп"}, {.Key = "СД"}};
  return g;
}

// The paid-share buttons of groups 5.1 and 8.1: the shares of the debt and of the current
// accrual by the pack's totals, then their sum; and the "=" buttons that only sum.
// clang-format off
const TShareButton ShareButtons[] = {
    {"ButtonUct", "EditDct", "EditSct", "EditGct", "EditTct", "EditUct", sCHd, sCH, "ButtonUnk"},
    {"ButtonUnk", "EditDnk", "EditSnk", "EditGnk", "EditTnk", "EditUnk", sNNd, sNN, "EditUct"},
    {"ButtonRauS", "EditRanSD", "EditRanST", "EditRauSD", "EditRauST", "EditRauS", sOldCHd, sOldCH, "ButtonRauN"},
    {"ButtonRauN", "EditRanND", "EditRanNT", "EditRauND", "EditRauNT", "EditRauN", sOldNNd, sOldNN, "EditRauS"},
};
// The entries are the button, the total, the current part, the debt part and the control that gets
// the focus next, so "=" in the insurance row leads to "=" in the row below it.
const TSumButton SumButtons[] = {
    {"ButtonSct", "EditUct", "EditTct", "EditGct", "ButtonSnk"},
    {"ButtonSnk", "EditUnk", "EditTnk", "EditGnk", "EditUct"},
    {"ButtonRauSs", "EditRauS", "EditRauST", "EditRauSD", "ButtonRauNs"},
    {"ButtonRauNs", "EditRauN", "EditRauNT", "EditRauND", "EditRauS"},
};
// clang-format on

} // namespace

// ---- the job ---------------------------------------------------------------------------------

int TSpisJob::FormAuto(int32_t, TLxForm *, bool) { return mrOK; }

void TSpisJob::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::RecordToForm(Kind, Record, Form, Auto);
  auto *form = dynamic_cast<TFormSpisJob *>(Form);
  if (!form)
    return;
  // InfoKind is handed over before the import, which compares it to decide whether the card gets
  // periods and contributions.
  form->InfoKind = InfoKind;
  // An import needs a Person; without one, or with Auto false, the card's own fields are shown. A
  // missing Payroll is replaced by an empty record, because ImportToForm takes a reference.
  if (Auto && Person) {
    TLxBInfo empty;
    form->ImportToForm(*Person, Payroll ? *Payroll : empty);
  } else
    form->CardToForm(Record);
}

void TSpisJob::FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::FormToRecord(Kind, Record, Form, Auto);
  if (auto *form = dynamic_cast<TFormSpisJob *>(Form))
    form->FormToCard(Record);
}

TFormSpisJob *PersonEditorMake(TSpisJob &Job) { return new TFormSpisJob(Job.PackUse(), Job.Place); }

bool PersonCardRun(TSpisJob &Job, std::string &Code) {
  std::unique_ptr<TFormSpisJob> form(PersonEditorMake(Job));
  int32_t error = 0;
  // An empty Code asks for a new card; any other value names the card to edit. The window is
  // destroyed when this function returns.
  if (Code.empty())
    return Job.ItemAddForm(0, Code, error, form.get());
  return Job.ItemEditForm(0, Code, error, form.get());
}

// ---- the window ------------------------------------------------------------------------------

TFormSpisJob::TFormSpisJob(TPackUse &Use, const TPersonEditorPlace &Place, QWidget *Owner)
    : TLxFormMain(Owner), Use(Use), Place(Place), Nova(Use.HasContract()), Fields(this) {
  setObjectName(QString::fromLatin1(Nova ? "FormNovaJob" : "FormSpisJob"));
  resize(640, Nova ? 540 : 460);
  setMinimumSize(640, 460);
  auto *layout = new QVBoxLayout(this);
  PageControl = new QTabWidget(this);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  layout->addWidget(PageControl, 1);
  auto tab = [this](const char *Name, const char *Caption) {
    auto *w = new QWidget;
    w->setObjectName(QString::fromLatin1(Name));
    PageControl->addTab(w, CpToQt(Caption));
    return w;
  };
  TabSheetMain = tab("TabSheet1", "О&сновные данные");
  TabSheetStag = tab("TabSheet2", "Ст&аж");
  TabSheetCalc = tab("TabSheetCalc", "Доходы / Рас&чет");
  // The main and calculation tabs scroll rather than squeeze their rows.
  auto scrolled = [](QWidget *Tab, const char *Name) {
    auto *area = LxFieldsScroll(Tab);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *inner = new QWidget;
    inner->setObjectName(QString::fromLatin1(Name));
    area->setWidget(inner);
    auto *layout = new QVBoxLayout(Tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    return inner;
  };
  QWidget *mainPanel = scrolled(TabSheetMain, "PanelMain");
  QWidget *calcPanel = scrolled(TabSheetCalc, "PanelCalc");

  auto *main = new QVBoxLayout(mainPanel);
  auto *names = new QWidget(mainPanel);
  names->setObjectName(QStringLiteral("PanelNames"));
  main->addWidget(names);
  GroupBoxAccrued = GroupMake(mainPanel, "GroupBoxAccrued", " &5. Сумма начисленных взносов ");
  GroupBoxPaid = GroupMake(mainPanel, "GroupBoxPaid", "5.1 Сумма уплаченных страховых взносов");
  GroupBoxRan = GroupMake(mainPanel, "GroupBoxRan", " &8. Начислено в предыдущем отчете ");
  GroupBoxRau = GroupMake(mainPanel, "GroupBoxRau", "8.1 Уплачено в предыдущем отчете ");
  for (QGroupBox *g : {GroupBoxAccrued, GroupBoxPaid, GroupBoxRan, GroupBoxRau})
    main->addWidget(g);
  main->addStretch(1);

  auto *calc = new QGridLayout(calcPanel);
  auto *calcSums = new QWidget(calcPanel);
  calcSums->setObjectName(QStringLiteral("PanelCalcSums"));
  auto *calcContrib = new QWidget(calcPanel);
  calcContrib->setObjectName(QStringLiteral("PanelCalcContrib"));
  calc->addWidget(calcSums, 0, 0);
  calc->addWidget(calcContrib, 1, 0);

  // Kind 0 leaves groups 5 and 5.1 open and closes 8 and 8.1, kind 1 opens all four, kind 2 is the
  // reverse of kind 0. this->Use is spelled out because the constructor's parameter has the same
  // name and is not captured.
  Fields.RuleHolds = [this](TLxFieldRule Rule) {
    switch (Rule) {
    case rCurrent:
      return this->Use.PackKind != 2;
    case rPrevious:
      return this->Use.PackKind != 0;
    case rNever:
      return false;
    }
    return true;
  };
  Fields.OnRules = [this] {
    // The groups follow their edits; the differences stay read-only inside.
    GroupBoxAccrued->setEnabled(Fields.Holds(rCurrent));
    GroupBoxPaid->setEnabled(Fields.Holds(rCurrent));
    GroupBoxRan->setEnabled(Fields.Holds(rPrevious));
    GroupBoxRau->setEnabled(Fields.Holds(rPrevious));
  };
  const std::span<const TLxFieldRow> calcRows(CalcRowsOf(Nova));
  // The row lists follow the order of the card's keys, the contract between the number and the
  // sums where the window has one. The seven widgets must match THost, names first and the
  // contributions' panel last.
  if (Nova)
    Fields.Build(
        {MainRows, ContractRows, SumRows, calcRows},
        {names, GroupBoxAccrued, GroupBoxPaid, GroupBoxRan, GroupBoxRau, calcSums, calcContrib});
  else
    Fields.Build({MainRows, SumRows, calcRows}, {names, GroupBoxAccrued, GroupBoxPaid, GroupBoxRan,
                                                 GroupBoxRau, calcSums, calcContrib});
  if (Nova)
    ComboBoxDg = Fields.Combo("ComboBoxDg");
  // The label is created by Fields.Build from the Info name in the СНИЛС row, so it can be looked
  // up only after that call.
  LabelPFNInfo = findChild<QLabel *>(QStringLiteral("LabelPFNInfo"));
  LabelPFNInfo->setWordWrap(true);
  LabelPFNInfo->setMinimumWidth(220);

  ButtonARus =
      LxButtonMake(names, "ButtonARus", Nova ? "Адрес в России" : "&4. Адрес в России", "");
  EditAdr = new QLineEdit(names);
  EditAdr->setObjectName(QStringLiteral("EditAdr"));
  LxFieldEnable(EditAdr, false);
  Fields.Place(ButtonARus, hNames, 6, 0);
  Fields.Place(EditAdr, hNames, 6, 1, 2);
  if (Nova)
    ButtonARus->setEnabled(false);

  // The captions and buttons of the sum groups.
  struct TPlaced {
    int Host, Line, Column;
    const char *Name, *Caption;
  };
  // clang-format off
  const TPlaced captions[] = {
      {hAccrued, 0, 1, "LabelAccruedCur", "Текущие"}, {hAccrued, 0, 2, "LabelAccruedDebt", "Долг"},
      {hPaid, 0, 3, "LabelPaidCur", "Текущие"},       {hPaid, 0, 5, "LabelPaidDebt", "Долг"},
      {hPaid, 1, 4, "LabelPaidPlus1", "+"},           {hPaid, 2, 4, "LabelPaidPlus2", "+"},
      {hRan, 0, 1, "LabelRanCur", "Текущие"},         {hRan, 0, 2, "LabelRanDebt", "Долг"},
      {hRau, 0, 3, "LabelRauCur", "Текущие"},         {hRau, 0, 5, "LabelRauDebt", "Долг"},
      {hRau, 1, 4, "LabelRauPlus1", "+"},             {hRau, 2, 4, "LabelRauPlus2", "+"},
  };
  // Read across, a paid row says total = current + debt: the share button in column 0, the total
  // in 1, "=" in 2, the current part in 3, "+" in 4 and the debt in 5.
  const TPlaced buttons[] = {
      {hPaid, 1, 0, "ButtonUct", "&6. Страхов."}, {hPaid, 2, 0, "ButtonUnk", "&7. Накопит."},
      {hPaid, 1, 2, "ButtonSct", "="},            {hPaid, 2, 2, "ButtonSnk", "="},
      {hRan, 1, 3, "BitBtnDon", "Доначислено"},
      {hRau, 1, 0, "ButtonRauS", "&9. Страхов."}, {hRau, 2, 0, "ButtonRauN", "&0. Накопит."},
      {hRau, 1, 2, "ButtonRauSs", "="},           {hRau, 2, 2, "ButtonRauNs", "="},
      {hRau, 1, 6, "BitBtnDou", "Доуплачено"},
  };
  // clang-format on
  for (const TPlaced &c : captions)
    Fields.Place(LabelMake(this, c.Name, c.Caption), c.Host, c.Line, c.Column);
  // The buttons are kept by name for the connections below. operator[] yields a null pointer for
  // an unknown name, so each Button in ShareButtons and SumButtons needs an entry in the table
  // above.
  std::map<std::string, QPushButton *> made;
  for (const TPlaced &b : buttons) {
    made[b.Name] = LxButtonMake(this, b.Name, b.Caption, "");
    Fields.Place(made[b.Name], b.Host, b.Line, b.Column);
  }
  // b refers to an element of a table that lives as long as the program, so the reference captured
  // here stays valid after the loop.
  for (const TShareButton &b : ShareButtons)
    connect(made[b.Button], &QPushButton::clicked, this, [this, &b] { ShareRun(b); });
  for (const TSumButton &b : SumButtons)
    connect(made[b.Button], &QPushButton::clicked, this, [this, &b] { SumRun(b); });
  connect(made["BitBtnDon"], &QPushButton::clicked, this, [this] { BitBtnDonClick(); });
  connect(made["BitBtnDou"], &QPushButton::clicked, this, [this] { BitBtnDouClick(); });
  connect(ButtonARus, &QPushButton::clicked, this, [this] { ButtonARusClick(); });

  // The calculation tab's captions, buttons and memo.
  static const char *const lineCaptions[] = {"Предыдущий", "Месяц &1", "Месяц &2",
                                             "Месяц &3",   "",         ""};
  // The SZV-6-1 tab starts at month 1, having no before row. Months 2 and 3 carry no short-cut on
  // the SZV-6-4 tab, where the 2 belongs to the heading "(&2) до предела".
  for (int r = Nova ? 0 : 1; r < 4; ++r) {
    QLabel *l = LabelMake(this, ("LabelCalcLine" + StrOfInt(r)).c_str(),
                          !Nova || r < 2 ? lineCaptions[r] : "Месяц " + StrOfInt(r));
    // A caption's short-cut goes to the first edit of its line.
    l->setBuddy(Edit(std::string(Nova ? "EditCalcSum" : "EditCalc") + RowSuffixes[size_t(r)]));
    Fields.Place(l, hCalc, r + CalcFirstLine, 0);
  }
  ButtonCalcQ = LxButtonMake(this, "ButtonCalcQ", "&4. Квартал", "");
  Fields.Place(ButtonCalcQ, hCalc, 4 + CalcFirstLine, 0);
  connect(ButtonCalcQ, &QPushButton::clicked, this, [this] { ButtonCalcQClick(); });
  LabelS = LabelMake(this, "LabelS", "Страховая");
  LabelN = LabelMake(this, "LabelN", "Накопительная");
  LabelA = LabelMake(this, "LabelA", "Страховая");
  const int contribHost = Nova ? hContrib : hCalc, contribColumn = Nova ? 1 : 2;
  Fields.Place(LabelS, contribHost, 1, contribColumn);
  Fields.Place(LabelN, contribHost, 1, contribColumn + 1);
  Fields.Place(LabelA, contribHost, 1, contribColumn + 2);
  // The heads of the column groups above their columns.
  const auto group = [this](const char *Name, const char *Caption, int Host, int Column, int Span) {
    QLabel *l = LabelMake(this, Name, Caption);
    l->setAlignment(Qt::AlignCenter);
    Fields.Place(l, Host, 0, Column, Span);
  };
  group("LabelYoung", "Год рождения >= 1967", contribHost, contribColumn, 2);
  group("LabelOld", "Г.р. <= 1966", contribHost, contribColumn + 2, 1);
  if (!Nova)
    Fields.Place(LabelMake(this, "LabelCalcHead0", "Сумма дохода"), hCalc, 1, 1);
  if (Nova) {
    group("LabelTaxed", "Облагаемые суммы", hCalc, 2, 2);
    group("LabelDopTarif", "Суммы для расчета доп. тарифа", hCalc, 4, 2);
    const char *const heads[] = {"Сумма дохода", "(&2) до предела", "сверх предела",
                                 "ст.2&7 п.1 пп.1", "пп.2-1&8"};
    for (int c = 0; c < 5; ++c) {
      QLabel *l = LabelMake(this, ("LabelCalcHead" + StrOfInt(c)).c_str(), heads[c]);
      l->setBuddy(Edit(std::string(NovaIncome[c].Prefix) + "1"));
      Fields.Place(l, hCalc, 1, c + 1);
    }
    ButtonCalcY = LxButtonMake(this, "ButtonCalcY", "Всего", "");
    Fields.Place(ButtonCalcY, hCalc, 5 + CalcFirstLine, 0);
    connect(ButtonCalcY, &QPushButton::clicked, this, [this] { ButtonCalcYClick(); });
    BitBtnSumToStdUxx = LxButtonMake(this, "BitBtnSumToStdUxx", "Из сумм", "");
    Fields.Place(BitBtnSumToStdUxx, hCalc, 6 + CalcFirstLine, 2);
    connect(BitBtnSumToStdUxx, &QPushButton::clicked, this, [this] { BitBtnSumToStdUxxClick(); });
    const char *const contribLines[] = {"Предыдущий", "Месяц 1", "Месяц 2",
                                        "Месяц 3",    "Квартал", "Всего"};
    for (int r = 0; r < 6; ++r)
      Fields.Place(LabelMake(this, ("LabelContribLine" + StrOfInt(r)).c_str(), contribLines[r]),
                   hContrib, r + CalcFirstLine, 0);
  }
  ButtonCalc = LxButtonMake(this, "ButtonCalc", Nova ? "Расчет" : "&5. Расчет", "");
  BitBtn1 = Nova ? LxButtonMake(this, "BitBtnMoveSN", "Перенести в текущие", "")
                 : LxButtonMake(this, "BitBtn1", "&6. Перенести в текущие", "");
  BitBtn2 = Nova ? LxButtonMake(this, "BitBtnMoveA", "&5. В текущие", "")
                 : LxButtonMake(this, "BitBtn2", "&7. В текущие", "");
  Fields.Place(ButtonCalc, contribHost, 7 + CalcFirstLine, 0);
  Fields.Place(BitBtn1, contribHost, 7 + CalcFirstLine, contribColumn);
  Fields.Place(BitBtn2, contribHost, 7 + CalcFirstLine, contribColumn + 2);
  connect(ButtonCalc, &QPushButton::clicked, this, [this] { ButtonCalcClick(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  MemoCalc = new QPlainTextEdit(calcPanel);
  MemoCalc->setObjectName(QStringLiteral("MemoCalc"));
  MemoCalc->setReadOnly(true);
  calc->addWidget(MemoCalc, 2, 0);
  Fields.TabOrderSet();

  // The amount rows are found by their key handler; the names, the number and the contract get no
  // such treatment on leaving the field.
  for (TLxField &f : Fields.Fields())
    if (f.Row->Keys == EditKeyAmount)
      EditExitSet(qobject_cast<QLineEdit *>(f.Control), EditAmountNormalize);
  connect(Edit("EditPFN"), &QLineEdit::textChanged, this, [this] { EditPFNChange(); });

  // The service periods.
  auto *stag = new QVBoxLayout(TabSheetStag);
  auto *panel = new QWidget(TabSheetStag);
  panel->setObjectName(QStringLiteral("PanelStag"));
  stag->addWidget(panel);
  Periods = std::make_unique<TLxMaster>(panel);
  Periods->OnFill = [](TLxMaster *, TLxColLi *l) {
    auto column = [](const char *Header, const char *Sample) {
      // A sample makes the column as wide as that text, enough for a date; without one the column
      // takes a weight of 10, so the five text columns share the remaining width equally.
      return TLxColLiColumn{.WidthKind = Sample ? TLxWidthKind::Caption : TLxWidthKind::Weight,
                            .Width = Sample ? 0 : 10,
                            .Caption = Sample ? Sample : "",
                            .SortMode = TLxSortMode::AscendingOrOff,
                            .ImageAsc = 0, // the usual card pictures' sort marks
                            .ImageDesc = 1,
                            .HeaderText = Header,
                            .HeaderAlign = TLxAlign::Center,
                            .Storage = TLxStorage::Shown};
    };
    TLxColLiColumn start = column("Начало", " 00.00.0000 ");
    start.SortOrder = TLxSortOrder::Ascending;
    l->ColumnsSet(
        {start, column("Конец", " 00.00.0000 "), column("Территориальные условия", nullptr),
         column("Особые условия труда", nullptr),
         column("Основание исчисления страхового стажа", nullptr), column("Прочее", nullptr),
         column("Основание досрочного назначения пенсии", nullptr)});
  };
  // The sorted column's heading carries its direction's mark.
  LxCardPicturesFill(*Periods->ColLi);
  Periods->Fill();
  PeriodLists = std::make_unique<TRowStore>(PeriodGroup(), Periods.get());
  Periods->OnAdd = [this](TLxMaster *) { PeriodAdd(); };
  Periods->OnEdit = [this](TLxMaster *) { PeriodEdit(); };
  Periods->OnDelete = [this](TLxMaster *) { PeriodDelete(); };
  MasterKeysBind(*Periods);
  // Editing and deleting need a selected row. The handler runs on a change of selection, so it is
  // also called once by hand for the empty list the window starts with.
  auto buttonsUpdate = [this] {
    const bool selected = Periods->ColLi->RowSelected() >= 0;
    Periods->BitBtnEdit->setEnabled(selected);
    Periods->BitBtnDel->setEnabled(selected);
  };
  Periods->ColLi->OnSelectionChange = [buttonsUpdate](TLxColLi *) { buttonsUpdate(); };
  buttonsUpdate();

  layout->addWidget(LxSaveCancelPanel(this, [this] { return BitBtnOKClick(); }));
  layout->addWidget(StatusBarLx);
  BitBtnOK = findChild<QPushButton *>(QStringLiteral("BitBtnOK"));
  BitBtnCancel = findChild<QPushButton *>(QStringLiteral("BitBtnCancel"));
}

TFormSpisJob::~TFormSpisJob() {
  // The handler goes first, since emptying the list could change its selection and call it on a
  // window being torn down. PeriodLists works on the list owned by Periods, so it is released
  // while that list still exists.
  Periods->ColLi->OnSelectionChange = nullptr;
  PeriodLists.reset();
}

std::string TFormSpisJob::Text(const std::string &Name) {
  QLineEdit *e = Edit(Name);
  // An edit the window lacks reads as empty, and TextPut passes over it, so shared code may name
  // fields that only one of the two editions has.
  return e ? StrTrim(TextOf(e)) : std::string();
}

void TFormSpisJob::TextPut(const std::string &Name, const std::string &Text) {
  if (QLineEdit *e = Edit(Name))
    TextSet(e, Text);
}

// ---- card and form ---------------------------------------------------------------------------

void TFormSpisJob::CardToForm(TLxBInfo &Card) {
  Fields.Load(Card);
  // textChanged fires only for a changed text, so the check is run by hand to cover a number equal
  // to the one already there, an empty one included.
  EditPFNChange();
  AddressPartsTake(Card);
  PeriodLists->Load(Card);
  CalcAmountsShow(false);
}

// The SZV-6-4 card's calculation amounts and contributions with two decimals, an absent one
// as "0.00"; the previous income of an imported card only where the edition shows it so.
void TFormSpisJob::CalcAmountsShow(bool Imported) {
  if (!Nova)
    return;
  const bool previous = !Imported || (Place.Edition && Place.Edition->Rules.CalcPreviousSumShown2);
  for (const TLxFieldRow &row : CalcRowsOf(true))
    if (row.Key && (previous || std::string(row.Name) != "EditCalcSumB"))
      TextPut(row.Name, AmountText(FloatOfStr(Text(row.Name))));
}

void TFormSpisJob::AddressPartsTake(TLxBInfo &Card) {
  const bool stored = Place.Edition && Place.Edition->Rules.AddressPartsAsStored;
  for (size_t i = 0; i < AddressParts.size(); ++i) {
    // FormToCard trims the parts in either case, so blanks kept here matter for the shown line and
    // the address dialog, not for the saved card.
    const std::string part = Card.FieldGet(AddressPartKeys[i], "");
    AddressParts[i] = stored ? part : StrTrim(part);
  }
  AddressShow();
}

void TFormSpisJob::Clear() {
  for (TLxField &f : Fields.Fields())
    if (f.Control)
      f.Row->Kind == TLxFieldKind::Combo ? f.IndexSet(-1) : f.TextSet("");
  AddressParts = {};
  AddressShow();
  PeriodLists->Clear();
  MemoCalc->clear();
}

void TFormSpisJob::ImportToForm(TLxBInfo &Person, TLxBInfo &Payroll) {
  // The window is emptied first, because the steps below set only what the person and the payroll
  // supply, and the periods are added to the list, not put in place of it.
  Clear();
  const auto &sums = Use.PackSums;
  auto value = [&Person](const char *Key) { return StrTrim(Person.FieldGet(Key, "")); };
  const std::pair<const char *, const char *> names[] = {
      {"EditTbn", "ФН"},   {"EditFio", "ФФ"},    {"EditIm", "ФИ"},    {"EditOt", "ФО"},
      {"EditPFN", "ФПФН"}, {"EditDct", "~ДСЧ!"}, {"EditDnk", "~ДНЧ!"}};
  for (const auto &[edit, key] : names)
    TextPut(edit, value(key));
  EditPFNChange();
  if (ComboBoxDg) {
    const std::string contract = StrTrim(Person.FieldGet("ДГВ", Use.PackContract));
    ComboBoxDg->setCurrentIndex(contract == ContractItems[0]   ? 0
                                : contract == ContractItems[1] ? 1
                                                               : -1);
  }
  // The debt's paid part needs nothing but the pack's totals: the paid debt sCUd and the accrued
  // debt sCHd for the insurance part, sNUd and sNNd for the funded one.
  TextPut("EditGct", PaidShare(Text("EditDct"), sums[sCUd], sums[sCHd]));
  TextPut("EditGnk", PaidShare(Text("EditDnk"), sums[sNUd], sums[sNNd]));
  AddressPartsTake(Person);

  // A cancelling card gets no periods and no contributions. Its current paid parts stay empty, so
  // the totals summed at the end rest on the debt's shares alone.
  const bool cancelling = InfoKind == PackKindTexts[2];
  if (!cancelling) {
    std::vector<TServicePeriod> periods = ServicePeriodValuesOf(Person);
    // Periods outside the pack's reporting period are left out; one that overlaps it partly is
    // taken whole, its dates not cut to the bounds.
    for (const TServicePeriod &p : periods)
      if (PeriodOverlaps({p[spStart], p[spFinish]}, Use.PeriodBegin, Use.PeriodEnd))
        PeriodLists->Add(TRowStore::TRow(p.begin(), p.end()));
  }
  TextPut("EditTct", "");
  TextPut("EditTnk", "");
  if (!cancelling) {
    // The date is trimmed before its year is taken (fault mended: a date stored after a blank
    // gave the year "0197" and the rates of a person born before 1967).
    const std::string born = StrPadLeft(StrTrim(value("ФДр").substr(0, 4)), '0', 4);
    // A copy, so that the report's year and period can stand in for the pack's in this one
    // calculation while Use stays unchanged. This happens outside SZV-6-4 and only where the
    // edition asks for it.
    TPackContext months = Use;
    if (!Nova && Place.Edition && Place.Edition->Rules.SpisCalcOfReport) {
      months.PackYear = Place.Edition->Report().ReportYear;
      months.PackPeriod = Place.Edition->Report().ReportPeriod;
    }
    const TPayrollContrib c = PayrollContribCalc(Place.VozPfFile(), months, Payroll, born);
    TextPut("EditSct", c.Insurance);
    TextPut("EditSnk", c.Funded);
    TextPut("EditTct", PaidShare(c.Insurance, sums[sCU], sums[sCH]));
    TextPut("EditTnk", PaidShare(c.Funded, sums[sNU], sums[sNN]));
    if (Nova) {
      // The before row is filled only in editions that count from January; elsewhere it stays
      // empty from Clear, and the year total rests on the quarter alone.
      const bool fromJanuary = Place.Edition && Place.Edition->Rules.PreviousFromJanuary;
      const TLimitSplit split =
          LimitSplit(c,
                     Place.Edition ? Place.Edition->PensionBaseLimitOf(Use.PackYear)
                                   : pfr::PensionBaseLimit(Use.PackYear),
                     fromJanuary);
      if (fromJanuary) {
        TextPut("EditCalcSumB", split.SumB);
        TextPut("EditCalcStdB", split.StdB);
        TextPut("EditCalcUxxB", split.UxxB);
      }
      for (size_t m = 0; m < 3; ++m) {
        const std::string n = StrOfInt(int32_t(m + 1));
        TextPut("EditCalcSum" + n, split.Sum[m]);
        TextPut("EditCalcStd" + n, split.Std[m]);
        TextPut("EditCalcUxx" + n, split.Uxx[m]);
      }
      // The order matters: the quarter sums the months, the year adds the before row to the
      // quarter, and the calculation then reads all six rows.
      ButtonCalcQClick();
      ButtonCalcYClick();
      if (Place.Edition && Place.Edition->Rules.NovaAutoCalc)
        ButtonCalcClick();
    }
  }
  TextPut("EditUct", NumStrAdd(Text("EditTct"), Text("EditGct")));
  TextPut("EditUnk", NumStrAdd(Text("EditTnk"), Text("EditGnk")));
  // A cancelling pack's card too: its calculation is saved as zeros.
  CalcAmountsShow(true);
}

void TFormSpisJob::FormToCard(TLxBInfo &Card) {
  Fields.Save(Card);
  for (size_t i = 0; i < AddressParts.size(); ++i)
    Card.FieldSet(AddressPartKeys[i], StrTrim(AddressParts[i]));
  PeriodLists->Save(Card);
  // The calculation's keys come last, after the periods.
  for (const TLxFieldRow &row : CalcRowsOf(Nova))
    if (row.Key) {
      // The value Fields.Save has written is read before FieldLimit takes the key out, and is then
      // set again, which brings the key to the end of the card.
      const std::string value = Card.FieldGet(row.Key, "");
      Card.FieldLimit(row.Key, 0);
      Card.FieldSet(row.Key, value);
    }
}

// ---- showing and saving ----------------------------------------------------------------------

void TFormSpisJob::showEvent(QShowEvent *Event) {
  TLxFormMain::showEvent(Event);
  // Qt sends a show event each time the window appears again, as after being hidden. The flag
  // keeps the activation to the first one; a second run would zero the current sums of a kind 2
  // pack once more.
  if (!Shown) {
    Shown = true;
    FormActivate();
  }
}

void TFormSpisJob::FormActivate() {
  PageControl->setCurrentIndex(0);
  Edit("EditTbn")->setFocus();
  KindEnablingApply();
  // A kind 2 pack has its current sums zeroed before the differences are taken: an earlier accrual
  // of 100.00 then gives 0.00 less 100.00, that is minus 100.00. The accrued debts EditDct and
  // EditDnk are not touched.
  if (Use.PackKind == 2)
    for (const char *e :
         {"EditSct", "EditSnk", "EditUct", "EditUnk", "EditTct", "EditTnk", "EditGct", "EditGnk"})
      TextPut(e, "0.00");
  if (Use.PackKind == 1 || Use.PackKind == 2)
    DifferencesCompute();
}

// An edition that keeps the whole activation for a module's return gets its zeros and
// differences again; the others only what is enabled, leaving the sums as the user has them.
void TFormSpisJob::ModuleReturned() {
  if (Place.Edition && Place.Edition->Rules.ModuleReturnActivates)
    FormActivate();
  else
    KindEnablingApply();
}

void TFormSpisJob::KindEnablingApply() {
  Fields.RulesApply();
  const bool address = !Nova && Use.PackKind != 2;
  ButtonARus->setEnabled(address);
  // The line is read-only either way: white and enabled beside its button, else grey and disabled.
  LxFieldEnable(EditAdr, address);
  // Read-only is set after LxFieldEnable, so the address changes only through the address dialog,
  // which edits AddressParts; FormToCard saves those parts and never reads this line.
  EditAdr->setReadOnly(true);
  EditAdr->setEnabled(address);
}

void TFormSpisJob::EditPFNChange() { Fields.ChecksRun(); }

bool PersonNumberCheck(const std::string &FileName, const std::string &Code,
                       const std::string &Number) {
  const int32_t code = SNILSCheck(Number);
  // A true result means the number stays. "Вернуться" returns mrOK and refuses it; "Оставить так"
  // lets the number go on to the search for a repeat.
  if (code != 0 &&
      MsgOKCancel("Внимание!",
                  "\rОшибка в номере свидетельства ПФ:\r" + SNILSCheckMessage(Number, code) + "!\r",
                  "Вернуться", "Оставить так") == mrOK)
    return false;
  if (!OsFileExists(FileName))
    return true;
  // Any other card of the pack with the number, not only the first card holding it: when that
  // first card was the edited one, a repeat on a later card passed unseen.
  TLxBase base;
  base.FileNameSet(FileName);
  std::string tbn, names;
  bool found = false;
  if (base.BaseOpen()) {
    for (bool more = base.RecordGo(1) && base.RecordNext(); more && !found;
         more = base.RecordNext())
      if (base.View() && base.FieldGet("СРН", "") == Number && base.FieldGet("К", "") != Code) {
        // The walk stops at the first match, and its names are copied at once because the base is
        // closed before the message shows them.
        found = true;
        tbn = base.FieldGet("ТБН", "");
        names = base.FieldGet("ФАМ", "") + " " + base.FieldGet("ИМЯ", "") + " " +
                base.FieldGet("ОТЧ", "");
      }
    base.BaseClose();
  }
  return !found || MsgOKCancel("Внимание!",
                               "\rДублирование номера свидетельства ПФ\r\"" + Number +
                                   "\"\rЭтот же номер указан у застрахованного лица:\r(" + tbn +
                                   ") " + names + "!\r",
                               "Вернуться", "Оставить так") != mrOK;
}

bool TFormSpisJob::BitBtnOKClick() {
  QLineEdit *pfn = Edit("EditPFN");
  // The trimmed number is put back into the edit, so the text that is checked, compared and saved
  // is the same.
  const std::string number = StrTrim(TextOf(pfn));
  TextSet(pfn, number);
  auto back = [this, pfn] {
    PageControl->setCurrentIndex(0);
    pfn->setFocus();
  };
  bool ok = PersonNumberCheck(Use.FileName(), this->Code, number);
  if (!ok)
    back();
  // The sums are put into two-decimal form even after a refused number. The comparisons below then
  // work on uniform texts, in which an empty sum has become "0.00".
  for (const TLxFieldRow &row : SumRows)
    TextPut(row.Name, AmountText(FloatOfStr(Text(row.Name))));
  if (ok && !Nova && Use.PackKind != 2 && StrTrim(TextOf(EditAdr)).empty()) {
    MsgOK("Внимание!", "\rНе указан адрес застрахованного лица!\r", "Вернуться");
    PageControl->setCurrentIndex(0);
    ButtonARus->setFocus();
    ok = false;
  }
  if (ok) {
    const std::vector<int> order = PeriodLists->Order();
    const std::vector<TServicePeriod> rows = PeriodRows();
    const bool byBound = Place.Edition && Place.Edition->Rules.PeriodSaveByBound;
    for (size_t line = 0; line < order.size() && ok; ++line)
      if (!PeriodWarnings(rows[size_t(order[line])], order[line], byBound)) {
        PageControl->setCurrentIndex(1);
        Periods->ColLi->LineSelect(int(line));
        ok = false;
      }
  }
  if (ok && (Use.PackKind == 1 || Use.PackKind == 2)) {
    // The shown difference is compared with a fresh one, to find sums changed after "Доначислено"
    // or "Доуплачено" was last worked out. If one differs, all four are computed again and the
    // user is told; saving goes on.
    auto differs = [this](const char *Shown, const char *A, const char *B) {
      return NumStrCompare(Text(Shown), NumStrSub(Text(A), Text(B))) != 0;
    };
    if (differs("EditDonS", "EditSct", "EditRanST") ||
        differs("EditDonN", "EditSnk", "EditRanNT") || differs("EditDouS", "EditUct", "EditRauS") ||
        differs("EditDouN", "EditUnk", "EditRauN")) {
      DifferencesCompute();
      MsgOK("Сообщение", "\rСуммы \"Доначислено\" и \"Доуплачено\"\rрассчитаны автоматически!\r",
            "Продолжить");
    }
  }
  // For kind 2 the debt must equal that of the previous report. A differing debt is overwritten by
  // the earlier one and ok stays true, so the user is informed but not sent back.
  if (ok && Use.PackKind == 2 &&
      (NumStrCompareSigned(Text("EditDct"), Text("EditRanSD")) != 0 ||
       NumStrCompareSigned(Text("EditDnk"), Text("EditRanND")) != 0)) {
    TextPut("EditDct", Text("EditRanSD"));
    TextPut("EditDnk", Text("EditRanND"));
    MsgOK("Сообщение",
          "\rСуммы долга не должны отличаться\rот указанных ранее (в предыдущем "
          "отчете)!\r\rСуммы скопированы автоматически.\r",
          "Продолжить");
  }
  return ok;
}

void TFormSpisJob::AddressShow() { TextSet(EditAdr, PersonAddressLine(AddressParts)); }

void TFormSpisJob::ButtonARusClick() {
  if (!Place.AddrDir || !Place.Edition)
    return;
  if (Place.AddrDir->Execute("Адрес физического лица", "Адрес в России",
                             Place.Edition->PathJob() + "Init.LXB", AddressParts))
    AddressShow();
  ModuleReturned();
}

// ---- the sums --------------------------------------------------------------------------------

void TFormSpisJob::ShareRun(const TShareButton &B) {
  // For ButtonUct SumDebt is 4 and SumCurrent is 0, so the debt's share uses sums 5 and 4 and the
  // current share sums 1 and 0.
  const auto &s = Use.PackSums;
  // The paid sum follows the accrued one in the pack sums.
  TextPut(B.PaidDebt, PaidShare(Text(B.Debt), s[size_t(B.SumDebt + 1)], s[size_t(B.SumDebt)]));
  TextPut(B.PaidCurrent,
          PaidShare(Text(B.Current), s[size_t(B.SumCurrent + 1)], s[size_t(B.SumCurrent)]));
  // The button entry is null because SumRun reads only the total, the two parts and the focus.
  // Calling it last makes the total include both new shares.
  SumRun({nullptr, B.Total, B.PaidCurrent, B.PaidDebt, B.Focus});
}

void TFormSpisJob::SumRun(const TSumButton &B) {
  TextPut(B.Total, NumStrAdd(Text(B.Current), Text(B.Debt)));
  // Looked up as a plain QWidget, since the next control is a button in some table rows and an
  // edit in others.
  if (auto *focus = findChild<QWidget *>(QString::fromLatin1(B.Focus)))
    focus->setFocus();
}

void TFormSpisJob::BitBtnDonClick() {
  // Accrued now less accrued in the previous report: 150.00 against 120.00 gives 30.00, and a
  // lower new sum gives a negative difference.
  TextPut("EditDonS", NumStrSub(Text("EditSct"), Text("EditRanST")));
  TextPut("EditDonN", NumStrSub(Text("EditSnk"), Text("EditRanNT")));
}

void TFormSpisJob::BitBtnDouClick() {
  TextPut("EditDouS", NumStrSub(Text("EditUct"), Text("EditRauS")));
  TextPut("EditDouN", NumStrSub(Text("EditUnk"), Text("EditRauN")));
}

void TFormSpisJob::DifferencesCompute() {
  BitBtnDonClick();
  BitBtnDouClick();
}

// ---- the calculation tab ---------------------------------------------------------------------

void TFormSpisJob::ButtonCalcQClick() {
  if (!Nova) {
    TextPut("EditCalcQ", NumStrSum3(Text("EditCalc1"), Text("EditCalc2"), Text("EditCalc3")));
    return;
  }
  for (const TCalcColumn &c : NovaIncome) {
    const std::string p = c.Prefix;
    TextPut(p + "Q", NumStrSum3(Text(p + "1"), Text(p + "2"), Text(p + "3")));
  }
  // The focus moves on to the next step: quarter, year, calculation, then the transfer button, so
  // the SZV-6-4 tab can be worked through one button after another.
  ButtonCalcY->setFocus();
}

void TFormSpisJob::ButtonCalcYClick() {
  if (!Nova)
    return;
  for (const TCalcColumn &c : NovaIncome) {
    const std::string p = c.Prefix;
    TextPut(p + "Y", NumStrAdd(Text(p + "B"), Text(p + "Q")));
  }
  ButtonCalc->setFocus();
}

void TFormSpisJob::BitBtnSumToStdUxxClick() {
  for (const char *m : {"1", "2", "3"}) {
    // The month's whole income is put under the limit and the part over it is emptied. The before
    // row is not copied, only reformatted by the next loop, which also turns the emptied edits
    // into zeros.
    TextPut(std::string("EditCalcStd") + m, Text(std::string("EditCalcSum") + m));
    TextPut(std::string("EditCalcUxx") + m, "");
  }
  for (const char *c : {"EditCalcStd", "EditCalcUxx"})
    for (const char *r : {"B", "1", "2", "3"})
      TextPut(std::string(c) + r, AmountText(FloatOfStr(Text(std::string(c) + r))));
  ButtonCalcQ->setFocus();
}

void TFormSpisJob::ButtonCalcClick() {
  TRates rates;
  // The same choice of year as in ImportToForm; the two must agree, or pressing the button would
  // use another year's rates than the import did.
  const std::string year = !Nova && Place.Edition && Place.Edition->Rules.SpisCalcOfReport
                               ? Place.Edition->Report().ReportYear
                               : Use.PackYear;
  // The edition is asked for its rates; without one the common RatesGet is used. If the one asked
  // fails, the window stays as it was.
  if (Place.Edition ? !Place.Edition->RatesOf(year, Use.PackCategory, rates)
                    : !RatesGet(year, Use.PackCategory, rates))
    return;
  const std::string q = "\"";
  MemoCalc->setPlainText(
      CpToQt(q + "Категория" + q + "=" + q + Use.PackCategory + q + "; соответствующий " + q +
             "Код тарифа" + q + "=(" + rates.Code + ")\nПФР для 1966 и старше: " + rates.R66 +
             "%, 0%\nПФР для 1967 и моложе: " + rates.S67 + "%, " + rates.N67 + "%"));
  LabelS->setText(CpToQt("Стр. " + rates.S67 + "%"));
  LabelN->setText(CpToQt("Нак. " + rates.N67 + "%"));
  LabelA->setText(CpToQt("Стр. " + rates.R66 + "%"));
  // S and N carry the two rates for people born in 1967 or later, A the single one for 1966 and
  // earlier. All three columns are worked out whatever the birth year; the transfer buttons then
  // pick between them.
  const std::pair<const char *, const std::string *> columns[] = {
      {"EditS", &rates.S67}, {"EditN", &rates.N67}, {"EditA", &rates.R66}};
  for (const auto &[prefix, rate] : columns) {
    const std::string p = prefix;
    if (!Nova) {
      const auto c = MonthlyContrib({Text("EditCalc1"), Text("EditCalc2"), Text("EditCalc3")},
                                    Text("EditCalcQ"), *rate);
      const char *rows[] = {"1", "2", "3", "Q"};
      for (size_t i = 0; i < 4; ++i)
        TextPut(p + rows[i], c[i]);
      continue;
    }
    // The base is the part under the limit, EditCalcStd, not the whole income, so amounts over the
    // limit bear none of these contributions. Both std and the result follow RowSuffixes: before,
    // three months, quarter, year.
    std::array<std::string, 6> std;
    for (size_t r = 0; r < 6; ++r)
      std[r] = Text(std::string("EditCalcStd") + RowSuffixes[r]);
    const auto c = YearlyContrib(std, *rate);
    for (size_t r = 0; r < 6; ++r)
      TextPut(p + RowSuffixes[r], c[r]);
  }
  // The SZV-6-1/6-2 tab's buttons keep the focus.
  if (Nova)
    BitBtn1->setFocus();
}

// Takes over the quarter's contributions for those born in 1967 or later, insurance and funded.
// The paid sums are not worked out again here; that is left to the share buttons.
void TFormSpisJob::BitBtn1Click() {
  TextPut("EditSct", Text("EditSQ"));
  TextPut("EditSnk", Text("EditNQ"));
  if (Nova)
    Edit("EditS1")->setFocus();
}

// For those born in 1966 or earlier the funded part is set to zero, so that no value from an
// earlier transfer remains in it.
void TFormSpisJob::BitBtn2Click() {
  TextPut("EditSct", Text("EditAQ"));
  TextPut("EditSnk", "0.00");
  if (Nova)
    Edit("EditA1")->setFocus();
}

// ---- the service periods ---------------------------------------------------------------------

std::vector<TServicePeriod> TFormSpisJob::PeriodRows() const {
  std::vector<TServicePeriod> rows;
  for (int r = 0; r < PeriodLists->Count(); ++r) {
    const TRowStore::TRow row = PeriodLists->Row(r);
    // p starts with empty strings and copying stops at the shorter of the two, so a short stored
    // row leaves its remaining values empty.
    TServicePeriod p{};
    for (size_t i = 0; i < p.size() && i < row.size(); ++i)
      p[i] = row[i];
    rows.push_back(p);
  }
  return rows;
}

bool TFormSpisJob::PeriodWarnings(const TServicePeriod &Period, int Skip, bool ByBound) {
  // Skip is the row of the period being checked, or -1 for one not yet in the list. The questions
  // come one after another, and the first "Вернуться" ends them.
  for (const std::string &q : pfrrecords::ServicePeriodQuestions(
           PeriodRows(), Period, Skip, {Use.PeriodBegin, Use.PeriodEnd}, ByBound))
    if (MsgOKCancel("Внимание!", q, "Вернуться", "Оставить так") == mrOK)
      return false;
  return true;
}

bool TFormSpisJob::PeriodRun(TServicePeriod &Period, int Skip) {
  TDllServicePeriods08a *module = Place.ServicePeriods;
  if (!module)
    return false;
  for (;;) {
    // The simple form is used only when the pack does not ask for the full one and the module
    // offers it. Period is changed in place, so another round after a warning opens with what was
    // entered.
    const bool edited = Use.FormFull || !module->ExecuteSimpleExists()
                            ? module->Execute(Period)
                            : module->ExecuteSimple(Period);
    // Done before the result is looked at, so that the enabling is restored after a cancelled
    // dialog as well.
    ModuleReturned();
    if (!edited)
      return false;
    if (PeriodWarnings(Period, Skip))
      return true;
  }
}

void TFormSpisJob::PeriodAdd() {
  // -1 means no limit. The count is tested before the dialog opens, so a period that cannot be
  // added is never filled in.
  if (Use.ServiceRecordMax != -1 && PeriodLists->Count() >= Use.ServiceRecordMax) {
    MsgCancel("Сообщение",
              "\rДобавление записи о стаже невозможно!\r\rРазрешенное для данной "
              "пачки\rколичество записей о стаже: " +
                  StrOfInt(Use.ServiceRecordMax) + "\r",
              "Отмена");
    return;
  }
  const std::vector<TServicePeriod> rows = PeriodRows();
  const int selected = Periods->ColLi->RowSelected();
  // The selected row is offered as the model for the new period; a null pointer tells
  // PeriodProposal that there is none.
  TServicePeriod p = PeriodProposal(
      rows, selected >= 0 && selected < int(rows.size()) ? &rows[size_t(selected)] : nullptr,
      Use.PeriodBegin, Use.PeriodEnd);
  if (PeriodRun(p, -1))
    PeriodLists->Add(TRowStore::TRow(p.begin(), p.end()));
}

void TFormSpisJob::PeriodEdit() {
  const int row = Periods->ColLi->RowSelected();
  if (row < 0 || row >= PeriodLists->Count())
    return;
  // p is a copy, so a cancelled edit leaves the stored row as it was. Passing row as Skip keeps
  // the period from being compared with its old self.
  TServicePeriod p = PeriodRows()[size_t(row)];
  if (PeriodRun(p, row))
    PeriodLists->Replace(row, TRowStore::TRow(p.begin(), p.end()));
}

void TFormSpisJob::PeriodDelete() {
  const int row = Periods->ColLi->RowSelected();
  if (row < 0 || row >= PeriodLists->Count())
    return;
  if (MsgOKCancel("Внимание!", "\rУдалить запись ог стаже?\r", "Удалить", "Отменить") == mrOK)
    PeriodLists->Delete(row);
}

} // namespace pfrlegacy
