/*
 * Builds the window in which one pack of pension reporting data is edited, and carries its values
 * between the card in the list and the pack's person file on disk. TKardJob receives the list's
 * events and passes the card to the window through RecordToForm and back through FormToRecord. In
 * between, the OK button closes the window only if PackCheck accepts the fields. The sums stand in
 * edits held by card key for two pages, the current report and the previous one, and the choice in
 * ComboBoxSv decides which page is open and where its values come from. PachOld, the number as
 * loaded, lets the check tell a renumbered pack from an unchanged one.
 */
#include "forms/pfr/common/legacy/KardJob.h"

#include "forms/pfr/common/EdPfr.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "framework/modules/DllRefBooks10a.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxScroll.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>
#include <vector>

namespace pfrlegacy {

namespace {

// Line break of the message texts built below.
const std::string CR = "\r";

// clang-format off
constexpr TKardSumEdit SumEdits[] = {
    {"СПп", "EditPerS", TKardSumRole::Entry}, {"СУп", "EditUplS", TKardSumRole::Entry},
    {"УСп", "EditSumS", TKardSumRole::Result},
    {"НПп", "EditPerN", TKardSumRole::Entry}, {"НУп", "EditUplN", TKardSumRole::Entry},
    {"УНп", "EditSumN", TKardSumRole::Result},
    {"СНд", "EditOSN", TKardSumRole::Entry}, {"СУд", "EditOSU", TKardSumRole::Result},
    {"ПСд", "EditOPS", TKardSumRole::Percent},
    {"ННд", "EditONN", TKardSumRole::Entry}, {"НУд", "EditONU", TKardSumRole::Result},
    {"ПНд", "EditOPN", TKardSumRole::Percent},
    {"СН", "EditSN", TKardSumRole::Entry}, {"СУ", "EditSU", TKardSumRole::Result},
    {"ПС", "EditPS", TKardSumRole::Percent}, {"ОСп", "EditOstS", TKardSumRole::Result},
    {"дСп", "EditDolgS", TKardSumRole::Result},
    {"НН", "EditNN", TKardSumRole::Entry}, {"НУ", "EditNU", TKardSumRole::Result},
    {"ПН", "EditPN", TKardSumRole::Percent}, {"ОНп", "EditOstN", TKardSumRole::Result},
    {"дНп", "EditDolgN", TKardSumRole::Result},
};
// The percentages and the pair each follows: paid, accrued.
constexpr struct { const char *Percent, *Paid, *Accrued; } PercentPairs[] = {
    {"ПС", "СУ", "СН"}, {"ПН", "НУ", "НН"}, {"ПСд", "СУд", "СНд"}, {"ПНд", "НУд", "ННд"},
};
// The keys of one part's payment distribution: total, debt accrued and paid, current accrued
// and paid, overpayment and debt left.
struct TPartKeys { const char *Total, *Debt, *DebtPaid, *Current, *CurrentPaid, *Over, *Left; };
// These keys must occur in SumEdits, because PaymentDistribute looks the edits up by them on
// either page.
constexpr TPartKeys InsuranceKeys = {"УСп", "СНд", "СУд", "СН", "СУ", "ОСп", "дСп"};
constexpr TPartKeys FundedKeys = {"УНп", "ННд", "НУд", "НН", "НУ", "ОНп", "дНп"};
// The header's amounts, written two decimals.
constexpr struct { const char *Key, *Name; } HeaderAmounts[] = {
    {"ЧК", "EditPachSum"}, {"ЧдК", "EditPachStd"}, {"ЧхК", "EditPachUxx"},
    {"СНЧ", "EditPachSN"}, {"СУП", "EditPachSU"}, {"ННЧ", "EditPachNN"}, {"НУП", "EditPachNU"},
};
// clang-format on
constexpr const char *ContractItems[] = {"трудовой", "гражданско-правовой"};
// Runs parallel to PeriodCaptions and to the CheckBoxPeriod boxes: index 1 is the half-year,
// stored as 6. A change of order here has to be made in the captions too, and PeriodBoxClick
// relies on the index following a quarter being the next longer period.
constexpr int32_t PeriodMonthsOf[] = {3, 6, 9, 12};
constexpr const char *PeriodCaptions[] = {"1 квартал", "1 полугодие", "9 месяцев", "год"};

// Appended to object names, so the two pages' widgets stay distinct: EditPerS on the current page,
// EditPerS_Old on the previous one.
const char *const PageSuffix[] = {"", "_Old"};

// Both pages are stored in one card. The previous page's sums take a prefix to their key, so "СН"
// is kept as "СН" for page 0 and as "ыСН" for page 1.
std::string PageKey(int Page, const std::string &Key) { return Page ? "ы" + Key : Key; }

// The object name is more than a label: the header amounts are found again by it when a card is
// loaded or saved, and PackCheck finds the control to focus the same way.
QLineEdit *EditMake(QWidget *Parent, const std::string &Name) {
  auto *e = new QLineEdit(Parent);
  e->setObjectName(CpToQt(Name));
  return e;
}

QLabel *LabelMake(QWidget *Parent, const std::string &Text) {
  return new QLabel(CpToQt(Text), Parent);
}

// Leaves the combo without a choice, which ComboText reports as an empty string.
void ComboFill(QComboBox *Combo, std::span<const char *const> Items) {
  for (const char *i : Items)
    Combo->addItem(CpToQt(i));
  Combo->setCurrentIndex(-1);
}

// The item of the text; -1 for none.
int ComboIndex(const QComboBox *Combo, const std::string &Text) {
  // Compares whole texts exactly, so callers pass the stored value already trimmed; the first
  // match wins.
  for (int i = 0; i < Combo->count(); ++i)
    if (QtToCp(Combo->itemText(i)) == Text)
      return i;
  return -1;
}

std::string ComboText(const QComboBox *Combo) {
  return Combo->currentIndex() < 0 ? "" : QtToCp(Combo->currentText());
}

// An empty total is a zero one, written as every other.
std::string AmountFormat(const std::string &Text) {
  return StrTrim(StrOfFloat(2, FloatOfStr(StrTrim(Text))));
}

} // namespace

std::span<const TKardSumEdit> KardSumEdits() { return SumEdits; }

// Share of the accrued sum that was paid, in percent with twelve decimals. Paid 50 of accrued 200
// gives 25; paid 300 of 200 gives 150, as the result is not capped.
std::string KardPercent(const std::string &Paid, const std::string &Accrued,
                        const TLxNumRules &Rules) {
  // With nothing accrued the share is zero; this also keeps the division below from a zero
  // divisor.
  if (!NumStrNonZero(Accrued))
    return Rules.StrOfFloat(12, 0);
  return Rules.StrOfFloat(12, Rules.FloatOfStr(Paid) / Rules.FloatOfStr(Accrued) * 100);
}

// Spends the payment S on the old debt D first, then on the current accrual N, and what remains is
// the overpayment. With S 100, D 30 and N 50, the debt takes 30, the period 50, and 20 is overpaid
// with no debt left. With S 60 the debt takes 30, the period the other 30, and 20 of the accrual
// stays as debt.
TKardPayment KardPaymentSplit(std::string S, std::string D, std::string N,
                              const TLxNumRules &Rules) {
  // The three amounts are first brought to the longest fraction among them, so the comparisons and
  // subtractions work on equal decimals: "100", "30.5" and "50.25" are all taken with two.
  const int32_t d = std::max({NumStrDecimals(S), NumStrDecimals(D), NumStrDecimals(N)});
  S = Rules.StrOfFloat(d, Rules.FloatOfStr(S));
  D = Rules.StrOfFloat(d, Rules.FloatOfStr(D));
  N = Rules.StrOfFloat(d, Rules.FloatOfStr(N));
  TKardPayment p;
  std::string rest = S;
  // The smaller of the money at hand and the debt: a payment below the debt goes to it whole and
  // leaves nothing for the period.
  p.DebtPaid = NumStrCompare(rest, D) > 0 ? D : rest;
  rest = Rules.NumStrSub(rest, p.DebtPaid);
  p.DebtLeft = Rules.NumStrSub(D, p.DebtPaid);
  p.CurrentPaid = NumStrCompare(rest, N) > 0 ? N : rest;
  rest = Rules.NumStrSub(rest, p.CurrentPaid);
  // The debt left joins two remainders, the unpaid old debt and the unpaid part of the current
  // accrual.
  p.DebtLeft = Rules.NumStrAdd(p.DebtLeft, Rules.NumStrSub(N, p.CurrentPaid));
  p.Overpaid = rest;
  return p;
}

TPackEditor::TPackEditor(TLegacyEdition &Edition, QWidget *Owner)
    : TLxFormMain(Owner), Edition(Edition) {}

// Call this last in a form's constructor. It connects to ComboBoxSv, ButtonKt and EditYear, so the
// derived form must have created them by then. Coming last also means that filling the combo
// during construction does not run ComboBoxSvChange on a half-built form.
void TPackEditor::ButtonsRowMake(QVBoxLayout *Main, const char *OkHint, const char *CancelHint) {
  auto *bar = new QHBoxLayout;
  CheckBoxEn = new QCheckBox(CpToQt("Разрешить исправление"), this);
  CheckBoxEn->setObjectName(QStringLiteral("CheckBoxEn"));
  CheckBoxEn->setEnabled(false);
  bar->addWidget(CheckBoxEn);
  bar->addStretch(1);
  BitBtnOK = LxButtonAdd(this, bar, "BitBtnOK", "Сохранить", OkHint);
  BitBtnCancel = LxButtonAdd(this, bar, "BitBtnCancel", "Отменить", CancelHint);
  BitBtnOK->setDefault(true);
  Main->addLayout(bar);
  Main->addWidget(StatusBarLx);

  // A refused check leaves the window open with the focus where PackCheck put it. Cancel closes
  // without checking anything.
  connect(BitBtnOK, &QPushButton::clicked, this, [this] {
    if (PackCheck())
      done(mrOK);
  });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
  connect(CheckBoxEn, &QCheckBox::toggled, this, [this] { CheckBoxEnClick(); });
  // Fires for changes made by code as well as by the user, but not when the index is set to the
  // value it already has. Code that needs the rules applied in that case calls ComboBoxSvChange
  // itself.
  connect(ComboBoxSv, &QComboBox::currentIndexChanged, this, [this] { ComboBoxSvChange(); });
  connect(ButtonKt, &QPushButton::clicked, this, [this] { ButtonKtClick(); });
  EditKeyPressSet(EditYear, EditKeyDigits);
  EditExitSet(EditYear, [this](QWidget *) { EditYearExit(); });
}

// The number's edit is closed for a debt pack, see CheckBoxDolgClick, and a disabled widget cannot
// take the focus, so Cancel gets it instead.
void TPackEditor::showEvent(QShowEvent *event) {
  TLxFormMain::showEvent(event);
  if (EditPach->isEnabled())
    EditPach->setFocus();
  else
    BitBtnCancel->setFocus();
}

void TPackEditor::CheckBoxEnClick() { FixedFieldsEnable(CheckBoxEn->isChecked()); }

// Rewrites the year as a number padded to four digits, so "12" becomes "0012". PackCheck calls
// this again, because Enter can press the default button without the field losing the focus.
void TPackEditor::EditYearExit() {
  TextSet(EditYear, StrPadLeft(StrOfInt(IntOfStr(TextTrimmedOf(EditYear))), '0', 4));
}

// The current category goes in as the starting point of the choice and is replaced only if the
// user picks one. In TFormKardJob the edit is read-only, so the user changes the category through
// this button.
void TPackEditor::ButtonKtClick() {
  std::string category = TextTrimmedOf(EditKt);
  if (CategoryChoose(Edition, TextTrimmedOf(EditYear), category))
    TextSet(EditKt, category);
}

// Builds the widgets from top to bottom and joins most handlers at the end. The fields get no
// values here; they come later, through RecordToForm.
TFormKardJob::TFormKardJob(TLegacyEdition &Edition, QWidget *Owner) : TPackEditor(Edition, Owner) {
  setObjectName(QStringLiteral("FormKardJob"));
  resize(620, 520);
  setMinimumSize(540, 512);
  // What the form's size does not hold scrolls; the button bar stays below.
  auto *outer = new QVBoxLayout(this);
  QScrollArea *scroll = LxFieldsScroll(this);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *body = new QWidget;
  body->setObjectName(QStringLiteral("PanelPack"));
  auto *main = new QVBoxLayout(body);
  main->setContentsMargins(0, 0, 0, 0);

  auto *data = new QGroupBox(CpToQt("Реквизиты пачки"), this);
  auto *grid = new QGridLayout(data);
  // Rows close together, so the sums below keep their height in the form's size.
  grid->setVerticalSpacing(2);
  LabelPach = LabelMake(data, "Номер пачки(файл)");
  LabelPach->setObjectName(QStringLiteral("LabelPach"));
  EditPach = EditMake(data, "EditPach");
  CheckBoxDolg = new QCheckBox(CpToQt("Неоплаченные долги"), data);
  CheckBoxDolg->setObjectName(QStringLiteral("CheckBoxDolg"));
  LabelSv = LabelMake(data, "Тип сведений");
  LabelSv->setObjectName(QStringLiteral("LabelSv"));
  ComboBoxSv = new QComboBox(data);
  ComboBoxSv->setObjectName(QStringLiteral("ComboBoxSv"));
  // The order of these items matters: ComboBoxSvChange takes index 1 as the correcting type and
  // index 2 as the cancelling one.
  ComboFill(ComboBoxSv, PackKindTexts);
  ButtonKt = LxButtonMake(data, "ButtonKt", "Категория плательщика", "");
  EditKt = EditMake(data, "EditKt");
  EditKt->setReadOnly(true);
  ComboBoxFr = new QComboBox(data);
  ComboBoxFr->setObjectName(QStringLiteral("ComboBoxFr"));
  // The forms offered depend on the edition. RecordToForm may append one more, when a card holds a
  // form outside this list.
  for (const std::string &form : Edition.Rules.PackForms)
    ComboBoxFr->addItem(CpToQt(form));
  ComboBoxFr->setCurrentIndex(-1);
  ComboBoxDg = new QComboBox(data);
  ComboBoxDg->setObjectName(QStringLiteral("ComboBoxDg"));
  ComboFill(ComboBoxDg, ContractItems);
  grid->addWidget(LabelPach, 0, 0);
  grid->addWidget(EditPach, 0, 1);
  grid->addWidget(CheckBoxDolg, 0, 2);
  grid->addWidget(LabelSv, 1, 0);
  grid->addWidget(ComboBoxSv, 1, 1);
  // The category's button stands over its edit.
  grid->addWidget(ButtonKt, 0, 3);
  grid->addWidget(EditKt, 1, 3);
  grid->addWidget(LabelMake(data, "Тип Формы"), 2, 0);
  grid->addWidget(ComboBoxFr, 2, 1);
  LabelDgv = LabelMake(data, "Тип договора");
  LabelDgv->setObjectName(QStringLiteral("LabelDgv"));
  grid->addWidget(LabelDgv, 2, 2);
  grid->addWidget(ComboBoxDg, 2, 3);

  GroupBoxPeriod = new QGroupBox(CpToQt(" Исходные сведения за период "), data);
  GroupBoxPeriod->setObjectName(QStringLiteral("GroupBoxPeriod"));
  auto *period = new QHBoxLayout(GroupBoxPeriod);
  period->setContentsMargins(6, 2, 6, 2);
  // Four boxes that behave as one choice: PeriodBoxClick clears the others when one is ticked.
  // Check boxes also allow none to be ticked, which PeriodMonths returns as 0.
  for (int i = 0; i < 4; ++i) {
    CheckBoxPeriod[size_t(i)] = new QCheckBox(CpToQt(PeriodCaptions[i]), GroupBoxPeriod);
    CheckBoxPeriod[size_t(i)]->setObjectName(CpToQt("CheckBox" + StrOfInt(PeriodMonthsOf[i])));
    period->addWidget(CheckBoxPeriod[size_t(i)]);
    connect(CheckBoxPeriod[size_t(i)], &QCheckBox::toggled, this,
            [this, i](bool on) { PeriodBoxClick(i, on); });
  }
  LabelYear = LabelMake(GroupBoxPeriod, "Календарного года");
  EditYear = EditMake(GroupBoxPeriod, "EditYear");
  period->addWidget(LabelYear);
  period->addWidget(EditYear);
  grid->addWidget(GroupBoxPeriod, 3, 0, 1, 5);

  EditKol = EditMake(data, "EditKol");
  LabelRNR = LabelMake(data, "РНР в корр.период");
  EditRNRcorr = EditMake(data, "EditRNRcorr");
  // The year and the number keep their text in capitals, however it comes.
  EditUpperCaseSet(EditYear);
  EditUpperCaseSet(EditRNRcorr);
  HintSet(EditRNRcorr, "Регистрационный номер работодателя в корректируемый период (Формат "
                       "\"999-999-999999\")");
  // Twelve bare digits take their dashes when the user leaves the field (house decision 10).
  EditExitSet(EditRNRcorr, [this](QWidget *) {
    TextSet(EditRNRcorr, pfr::PfrRegNumDashed(TextOf(EditRNRcorr)));
  });
  // Starts at zero to match the empty field and follows it through EditRNRcorrChange. A complete
  // number in the hinted format counts 14, dashes included, which lets the user see whether a
  // digit is missing.
  LabelRNRcorrInfo = LabelMake(data, "0");
  LabelRNRcorrInfo->setObjectName(QStringLiteral("LabelRNRcorrInfo"));
  // The count's long caption on a row of its own width, so the columns above stay narrow.
  auto *counts = new QHBoxLayout;
  counts->setSpacing(6);
  counts->addWidget(LabelMake(data, "Количество застрахованных лиц"));
  counts->addWidget(EditKol, 1);
  counts->addWidget(LabelRNR);
  counts->addWidget(EditRNRcorr, 1);
  counts->addWidget(LabelRNRcorrInfo);
  grid->addLayout(counts, 4, 0, 1, 5);

  auto *totals = new QGridLayout;
  totals->setHorizontalSpacing(6);
  totals->setVerticalSpacing(2);
  std::array<QLineEdit *, 7> amounts{};
  // Created in table order under the table's names. RecordToForm and FormToRecord walk the same
  // table and find the edits by these names.
  for (size_t i = 0; i < std::size(HeaderAmounts); ++i) {
    amounts[i] = EditMake(data, HeaderAmounts[i].Name);
    EditKeyPressSet(amounts[i], EditKeyDecimal);
  }
  // Assigned by position, so a row moved or inserted in HeaderAmounts has to be followed here.
  EditPachSum = amounts[0], EditPachStd = amounts[1], EditPachUxx = amounts[2];
  EditPachSN = amounts[3], EditPachSU = amounts[4], EditPachNN = amounts[5],
  EditPachNU = amounts[6];
  QLabel *incomes = LabelMake(data, "Суммы доходов");
  incomes->setObjectName(QStringLiteral("LabelChK"));
  totals->addWidget(incomes, 1, 0);
  totals->addWidget(EditPachSum, 1, 1);
  totals->addWidget(EditPachStd, 1, 2);
  totals->addWidget(EditPachUxx, 1, 3);
  // The incomes and each part's accrued and paid sums under their heads.
  for (const auto &[name, text, row, column] : {std::tuple{"LabelChKAll", "всего", 0, 1},
                                                {"LabelChKStd", "до предела", 0, 2},
                                                {"LabelChKUxx", "сверх", 0, 3},
                                                {"LabelAccrued", "Начислено", 2, 1},
                                                {"LabelPaid", "Уплачено", 2, 2}}) {
    QLabel *head = LabelMake(data, text);
    head->setObjectName(QString::fromLatin1(name));
    head->setAlignment(Qt::AlignCenter);
    totals->addWidget(head, row, column);
  }
  totals->addWidget(LabelMake(data, "Страховая часть"), 3, 0);
  totals->addWidget(EditPachSN, 3, 1);
  totals->addWidget(EditPachSU, 3, 2);
  totals->addWidget(LabelMake(data, "Накопительная часть"), 4, 0);
  totals->addWidget(EditPachNN, 4, 1);
  totals->addWidget(EditPachNU, 4, 2);
  grid->addLayout(totals, 5, 0, 1, 5);
  main->addWidget(data);

  PageControl = new QTabWidget(this);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  const char *tabs[] = {"Су&ммы текущего отчета", "Суммы пред&ыдущего отчета"};
  // Both pages get the same layout. Page 0 holds the current report's sums, page 1 the previous
  // report's, and the handlers are given the page number to tell them apart.
  for (int p = 0; p < 2; ++p) {
    auto *page = new QWidget(PageControl);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    TPage &pg = Pages[size_t(p)];
    // The page's eleven columns scroll in the form's width rather than widen the window.
    QScrollArea *sums = LxFieldsScroll(page);
    sums->setFrameShape(QFrame::NoFrame);
    pg.Frame = new QWidget;
    pg.Frame->setObjectName(CpToQt(std::string("PanelSums") + PageSuffix[p]));
    sums->setWidget(pg.Frame);
    pageLayout->addWidget(sums);
    auto *g = new QGridLayout(pg.Frame);
    g->setVerticalSpacing(2);
    // Each group's caption over its columns, then the heads of its columns; the insurance
    // part's row under them, the funded part's below: "Переплата" + "Уплачено", "=", the
    // payment total and the distribute button, then the debt and the period's sums.
    struct TGroup {
      // The ampersand makes the next character the keyboard shortcut, which moves to the edit set
      // as the caption's buddy.
      const char *Caption;
      int First, Span;
      std::vector<int> Columns;        // of each edit of one part, in SumEdits order
      std::vector<const char *> Heads; // over those edits
    };
    // The first group leaves columns 1, 3 and 5 free for the plus sign, the equals button and the
    // distribute button. The groups must stay in the order of SumEdits and match its sizes: 6, 6
    // and 10 edits for the two parts together, 22 in all.
    const TGroup groups[] = {
        {"&2. Платежи текущие", 0, 6, {0, 2, 4}, {"Переплата", "Уплачено", ""}},
        {"&3. Долг на начало", 6, 3, {6, 7, 8}, {"Начислено", "Уплачено", "%"}},
        {"&4. Текущий период",
         9,
         5,
         {9, 10, 11, 12, 13},
         {"Начислено", "Уплачено", "%", "Переплата", "Долг"}},
    };
    // Runs on across the groups and is not reset, so each group takes the stretch of SumEdits
    // after the one before. The third group starts at index 12 with "СН"; its sixth edit, index
    // 17, is "НН" and falls on row 3, column 9, under "СН".
    size_t next = 0;
    for (const TGroup &grp : groups) {
      QLabel *caption = LabelMake(pg.Frame, grp.Caption);
      g->addWidget(caption, 0, grp.First, 1, grp.Span);
      // Its letter takes the group's first sum, over the heads between.
      const size_t perPart = grp.Columns.size();
      for (size_t i = 0; i < 2 * perPart; ++i, ++next) {
        const TKardSumEdit &s = SumEdits[next];
        QLineEdit *e = EditMake(pg.Frame, std::string(s.Name) + PageSuffix[p]);
        EditKeyPressSet(e, EditKeyDecimal);
        // Eleven columns of sums share the page: each keeps the room of a whole amount.
        EditWidthFit(e, "99999999.99");
        // From here on the handlers reach the edit by its card key, so a key used in PercentPairs
        // or TPartKeys has to be listed in SumEdits.
        pg.Edits[s.Key] = e;
        if (i == 0)
          caption->setBuddy(e);
        const size_t part = i / perPart, pos = i % perPart;
        g->addWidget(e, 2 + int(part), grp.Columns[pos]);
        // Heads are made for the first part only, as the second part's row shares them. An empty
        // head marks a column without a caption, here that of the payment total.
        if (part == 0 && *grp.Heads[pos]) {
          QLabel *head = LabelMake(pg.Frame, grp.Heads[pos]);
          head->setAlignment(Qt::AlignCenter);
          pg.Heads[s.Key] = head;
          g->addWidget(head, 1, grp.Columns[pos]);
        }
      }
    }
    for (int row : {2, 3})
      g->addWidget(LabelMake(pg.Frame, "+"), row, 1);
    const auto button = [&](const char *Name, const char *Caption) {
      QPushButton *b =
          LxButtonMake(pg.Frame, (std::string(Name) + PageSuffix[p]).c_str(), Caption, "");
      return b;
    };
    pg.ButtonSEq = button("ButtonSumS", "=");
    pg.ButtonNEq = button("ButtonSumN", "=");
    pg.ButtonSDist = button("BitBtnMoveS", "Стр.");
    pg.ButtonNDist = button("BitBtnMoveN", "Нак.");
    g->addWidget(pg.ButtonSEq, 2, 3);
    g->addWidget(pg.ButtonNEq, 3, 3);
    g->addWidget(pg.ButtonSDist, 2, 5);
    g->addWidget(pg.ButtonNDist, 3, 5);
    // The flag picks the part of the payment: false for the insurance row, true for the funded
    // one.
    connect(pg.ButtonSEq, &QPushButton::clicked, this, [this, p] { PaymentTotal(p, false); });
    connect(pg.ButtonNEq, &QPushButton::clicked, this, [this, p] { PaymentTotal(p, true); });
    connect(pg.ButtonSDist, &QPushButton::clicked, this,
            [this, p] { PaymentDistribute(p, false); });
    connect(pg.ButtonNDist, &QPushButton::clicked, this, [this, p] { PaymentDistribute(p, true); });
    // Both sums of a pair recompute its share (fault mended where the edition binds the accrued
    // sum alone: a distribution writes the paid sum after it, and the share shown and stored
    // stayed that of the paid sum before).
    for (const auto &pair : PercentPairs)
      for (const char *key : {pair.Paid, pair.Accrued})
        connect(pg.Edits[key], &QLineEdit::textChanged, this, [this, p] { PercentsCompute(p); });
    PageControl->addTab(page, CpToQt(tabs[p]));
  }
  main->addWidget(PageControl, 1);
  // No caption is cut: the columns give way to the labels.
  for (QLabel *label : findChildren<QLabel *>())
    label->setMinimumWidth(label->sizeHint().width());
  // The count of the number's characters grows to two digits.
  LabelRNRcorrInfo->setMinimumWidth(
      LabelRNRcorrInfo->fontMetrics().horizontalAdvance(QStringLiteral("999")));
  scroll->setWidget(body);
  outer->addWidget(scroll, 1);

  // The row goes to the outer layout, not the scrolled body, and comes after the fields because it
  // connects to them.
  ButtonsRowMake(outer, "Завершить и сохранить все изменения",
                 "Завершить с отменой всех изменений");
  // Joined after construction, so a loaded card runs this handler only when the box really
  // changes; RecordToForm therefore also calls it directly.
  connect(CheckBoxDolg, &QCheckBox::toggled, this, [this] { CheckBoxDolgClick(); });
  connect(EditRNRcorr, &QLineEdit::textChanged, this, [this] { EditRNRcorrChange(); });
}

// The period as its number of months, 3, 6, 9 or 12, or 0 when no box is ticked.
int32_t TFormKardJob::PeriodMonths() const {
  for (int i = 0; i < 4; ++i)
    if (CheckBoxPeriod[size_t(i)]->isChecked())
      return PeriodMonthsOf[i];
  return 0;
}

// Ticking a box runs PeriodBoxClick, which clears the others and may move the tick, so the year
// has to be in its field first. With 2010 in the year and 3 months asked for, the half-year box
// ends up ticked. A number outside the table changes nothing.
void TFormKardJob::PeriodTick(int32_t Months) {
  for (int i = 0; i < 4; ++i)
    if (PeriodMonthsOf[i] == Months)
      CheckBoxPeriod[size_t(i)]->setChecked(true);
}

// Makes the four boxes exclusive. Clearing a box is let through without action, so the period can
// be left empty.
void TFormKardJob::PeriodBoxClick(int Index, bool Checked) {
  if (!Checked || FPeriodBusy)
    return;
  // The setChecked calls below raise toggled again for the boxes they change; the flag makes those
  // nested calls return at once.
  FPeriodBusy = true;
  int tick = Index;
  // 2010 reports half-years only.
  if (IntOfStr(TextTrimmedOf(EditYear)) == 2010 && (Index == 0 || Index == 2))
    tick = Index + 1;
  // Includes the box just clicked, which goes off again when the tick has moved on: in 2010 a
  // click on nine months ends with the whole year ticked.
  for (int i = 0; i < 4; ++i)
    CheckBoxPeriod[size_t(i)]->setChecked(i == tick);
  FPeriodBusy = false;
}

// Counts the text as typed, without trimming, so stray blanks show in the number too.
void TFormKardJob::EditRNRcorrChange() {
  LabelRNRcorrInfo->setText(CpToQt(StrOfInt(int32_t(TextOf(EditRNRcorr).size()))));
}

// Opens or closes the fields that identify a stored pack; CheckBoxEn is the user's switch for it.
// The form has an exception by year and quarter, and the contract type stays open in either state.
void TFormKardJob::FixedFieldsEnable(bool On) {
  for (QWidget *w : {static_cast<QWidget *>(ButtonKt), static_cast<QWidget *>(EditKt),
                     static_cast<QWidget *>(ComboBoxSv), static_cast<QWidget *>(CheckBoxDolg)})
    w->setEnabled(On);
  // Where the edition says so, a 2013 pack of the first quarter may still change its form.
  ComboBoxFr->setEnabled(On ||
                         (Edition.Rules.FormOpenIn2013FirstQuarter &&
                          TextTrimmedOf(EditYear) == "2013" && CheckBoxPeriod[0]->isChecked()));
  ComboBoxDg->setEnabled(true);
}

// A debt pack has its own number sequence and no information type, so its number and type are
// closed. Each run writes the next free number of the matching sequence over the field and clears
// the type, which is why RecordToForm restores both from the card afterwards.
void TFormKardJob::CheckBoxDolgClick() {
  const bool debt = CheckBoxDolg->isChecked();
  const pfr::TPfrReport &report = Edition.Report();
  LabelPach->setEnabled(!debt);
  EditPach->setEnabled(!debt);
  TextSet(EditPach, debt ? pfr::DebtPackName(IntOfStr(report.DebtPackNumberMax) + 1)
                         : pfr::PackNumberFormat(IntOfStr(report.PackNumberMax) + 1));
  LabelSv->setEnabled(!debt);
  ComboBoxSv->setEnabled(!debt);
  // Clearing the type signals a change only if something was chosen. When nothing was, the handler
  // is called by hand below, so the type's rules are applied once in both cases.
  const bool changed = ComboBoxSv->currentIndex() != -1;
  ComboBoxSv->setCurrentIndex(-1);
  if (!changed)
    ComboBoxSvChange();
}

// Puts one page into a state: its caption, whether it can be edited, the colours by role and, with
// Zero, cleared sums. A closed page is grey throughout; on an open one entries are white, results
// green and percentages grey.
void TFormKardJob::PageSet(int Page, const std::string &Caption, bool On, bool Zero) {
  TPage &pg = Pages[size_t(Page)];
  PageControl->setTabText(Page, CpToQt(Caption));
  pg.Frame->setEnabled(On);
  for (const TKardSumEdit &s : SumEdits) {
    QLineEdit *e = pg.Edits[s.Key];
    // Through the palette: a style sheet gave the edits another font than the window's.
    if (!On)
      EditColourSet(e, TLxFieldColour::ButtonFace);
    else
      EditColourSet(e, s.Role == TKardSumRole::Entry    ? TLxFieldColour::Window
                       : s.Role == TKardSumRole::Result ? TLxFieldColour::MoneyGreen
                                                        : TLxFieldColour::ButtonFace);
    // Percentages are left out because they are derived from the paid and accrued sums, not kept
    // apart from them.
    if (Zero && s.Role != TKardSumRole::Percent)
      TextSet(e, "0.00");
  }
}

// Applies the rules of the chosen information type to period, year and pages. It overwrites
// fields, so a caller that loads values must reckon with what this replaces.
void TFormKardJob::ComboBoxSvChange() {
  const int item = ComboBoxSv->currentIndex();
  // The correcting and the cancelling type refer to an earlier period, which the user enters. The
  // first item and no choice at all both count as closed and take their data from the report.
  const bool open = item == 1 || item == 2;
  if (!open) {
    GroupBoxPeriod->setTitle(CpToQt(" Исходные сведения за период "));
    const pfr::TPfrReport &report = Edition.Report();
    // For a closed type the report's own year replaces whatever the field held, including a year
    // just loaded from the card.
    TextSet(EditYear, report.ReportYear);
    for (int i = 0; i < 4; ++i)
      CheckBoxPeriod[size_t(i)]->setChecked(PeriodMonthsOf[i] == IntOfStr(report.ReportPeriod));
    PageSet(0, " Текущие су&ммы (из параметров отчета) ", false, false);
    // A key for which the report has no sum keeps the text already in its edit.
    for (auto &[key, edit] : Pages[0].Edits) {
      std::string value;
      if (Edition.ReportSum(key, value))
        TextSet(edit, value);
    }
    // Without an earlier period to refer to, the previous page is closed and its sums zeroed, so
    // none are left over from another type and saved with the card.
    PageSet(1, " (Не требуются) ", false, true);
  } else {
    GroupBoxPeriod->setTitle(CpToQt(std::string(item == 1 ? " Корректирующие" : " Отменяющие") +
                                    " сведения за период "));
    // A correction needs both new and old sums. A cancellation states just the old ones, so its
    // current page is closed and zeroed.
    if (item == 1)
      PageSet(0, " Новые су&ммы ", true, false);
    else
      PageSet(0, " (Не требуются) ", false, true);
    PageSet(1,
            std::string(" Стар&ые суммы (указанные в ") +
                (item == 1 ? "корректируемом" : "отменяемом") + " отчете) ",
            true, false);
  }
  // The boxes and the year close, not their group: its caption names the type.
  for (QCheckBox *b : CheckBoxPeriod)
    b->setEnabled(open);
  for (QWidget *w : {static_cast<QWidget *>(EditYear), static_cast<QWidget *>(EditRNRcorr),
                     static_cast<QWidget *>(LabelRNR), static_cast<QWidget *>(LabelRNRcorrInfo)})
    w->setEnabled(open);
  // In editions without the rule the label stays enabled even while the year beside it is closed.
  LabelYear->setEnabled(open || !Edition.Rules.PeriodYearLabelFollows);
  for (QLineEdit *e : {EditYear, EditRNRcorr})
    EditColourSet(e, open ? TLxFieldColour::Window : TLxFieldColour::ButtonFace);
  // Editions differ in which percentages a change of type recomputes. This kind recomputes the
  // visible page alone and stops here.
  if (Edition.Rules.TypeShares == TTypeShares::PageShown) {
    PercentsCompute(PageControl->currentIndex() == 1 ? 1 : 0);
    return;
  }
  // A correction is passed over here, so this step leaves the percentages on its current page as
  // they stand.
  if (item != 1)
    PercentsCompute(0);
  if (!open && Edition.Rules.TypeShares == TTypeShares::CurrentAndOld)
    PercentsCompute(1);
}

// Rewrites the page's four percentages from their pairs. The edits written here are not among
// those whose changes trigger this method, so it does not set itself off again.
void TFormKardJob::PercentsCompute(int Page) {
  TPage &pg = Pages[size_t(Page)];
  for (const auto &pair : PercentPairs)
    TextSet(pg.Edits[pair.Percent],
            KardPercent(TextTrimmedOf(pg.Edits[pair.Paid]), TextTrimmedOf(pg.Edits[pair.Accrued]),
                        Edition.Rules.NumRules));
}

void TFormKardJob::PaymentTotal(int Page, bool Funded) {
  TPage &pg = Pages[size_t(Page)];
  const char *over = Funded ? "НПп" : "СПп", *paid = Funded ? "НУп" : "СУп";
  // The edition decides whether blanks around a typed amount are removed before the addition.
  const auto operand = [&](const char *Key) {
    return Edition.Rules.PaymentTotalTrimmed ? TextTrimmedOf(pg.Edits[Key]) : TextOf(pg.Edits[Key]);
  };
  TextSet(pg.Edits[Funded ? "УНп" : "УСп"],
          Edition.Rules.NumRules.NumStrAdd(operand(over), operand(paid)));
  // Leads the keyboard through the four buttons: insurance total, funded total, then distribution
  // of the insurance part. PaymentDistribute makes the last step, to the funded distribution.
  if (Edition.Rules.SumsFocusNext)
    (Funded ? pg.ButtonSDist : pg.ButtonNEq)->setFocus();
}

// Spreads one part's payment total over its debt and its current accrual with KardPaymentSplit,
// then writes the two paid sums, the overpayment and the debt left. The other part's row is not
// touched.
void TFormKardJob::PaymentDistribute(int Page, bool Funded) {
  TPage &pg = Pages[size_t(Page)];
  const TPartKeys &k = Funded ? FundedKeys : InsuranceKeys;
  const auto text = [&](const char *Key) { return TextTrimmedOf(pg.Edits[Key]); };
  const TLxNumRules &rules = Edition.Rules.NumRules;
  // The payment, the debt and the period's accrued sum first take the decimals of the longest.
  const int32_t d = std::max({NumStrDecimals(text(k.Total)), NumStrDecimals(text(k.Debt)),
                              NumStrDecimals(text(k.Current))});
  // The rounded texts go back into the edits, so the user sees the figures the split works with.
  // The split then reads the edits afresh, which is why this loop has to come before it.
  for (const char *key : {k.Total, k.Debt, k.Current})
    TextSet(pg.Edits[key], rules.StrOfFloat(d, rules.FloatOfStr(text(key))));
  const TKardPayment p = KardPaymentSplit(text(k.Total), text(k.Debt), text(k.Current), rules);
  // Writing the paid sums also refreshes their percentages, through the textChanged connections
  // made in the constructor.
  TextSet(pg.Edits[k.DebtPaid], p.DebtPaid);
  TextSet(pg.Edits[k.CurrentPaid], p.CurrentPaid);
  TextSet(pg.Edits[k.Over], p.Overpaid);
  TextSet(pg.Edits[k.Left], p.DebtLeft);
  if (Edition.Rules.SumsFocusNext && !Funded)
    pg.ButtonNDist->setFocus();
}

// Tells whether the category is found in the reference book as of 1 January of the year: for
// "2013" the date passed is "20130101". Without the reference module the answer is false, the same
// as for an unknown category.
bool CategoryValidIn(TLegacyEdition &Edition, const std::string &Year,
                     const std::string &Category) {
  TDllRefBooks10a *books = RefBooksAlarm(Edition);
  if (!books)
    return false;
  std::string k;
  books->FindKOfPeriodKod(Edition.PathSystem() + "Category.LXB", Year + "0101", Category, "", k);
  books->Retreat();
  return !k.empty();
}

// Category is both input and output: its present value selects the starting entry, and it is
// overwritten only when the user makes a choice. A false result leaves it as it was.
bool CategoryChoose(TLegacyEdition &Edition, const std::string &Year, std::string &Category) {
  TDllRefBooks10a *books = RefBooksAlarm(Edition);
  if (!books)
    return false;
  const std::string book = Edition.PathSystem() + "Category.LXB", date = Year + "0101";
  std::string k;
  // The key of the present category, handed to the list below and read back after it as the key of
  // the entry chosen.
  books->FindKOfPeriodKod(book, date, Category, "", k);
  const bool chosen = books->PFRExecutePeriodK("Категории (" + Year + " год)", book, date, k);
  // The list works with the book's keys while the card stores the category code, so the chosen key
  // is turned back into a code.
  if (chosen)
    books->FindKodOf(book, k, "", Category);
  books->Retreat();
  return chosen;
}

// An empty result means the number may be used. A new pack has no old number and is not tested; an
// unchanged number is passed as well, since the file found under it is the pack's own.
std::string PackFileTakenText(TLegacyEdition &Edition, const std::string &OldNumber,
                              const std::string &NewNumber) {
  if (OldNumber.empty() || NewNumber == OldNumber ||
      !OsFileExists(PackFileName(Edition, NewNumber)))
    return "";
  return CR + "Файл сведений пачки " + NewNumber + " уже существует:" + CR + "\"" + NewNumber +
         "Spis.LXB\"" + CR + CR + "Укажите другой номер пачки!" + CR;
}

// Logs the new number, moves the person file to it and tells the user if that did not work.
// Results other than Failed and TargetExists count as success. On false the caller must keep the
// old number, or the card and the file part company.
bool PackFileRenameTold(TLegacyEdition &Edition, const std::string &Form,
                        const std::string &OldNumber, const std::string &NewNumber,
                        bool OldQuoted) {
  LogWrite(0, "- новый номер пачки (" + Form + "): " + NewNumber);
  const TPackRename renamed =
      PackFileMove(PackFileName(Edition, OldNumber), PackFileName(Edition, NewNumber), OldQuoted);
  if (renamed != TPackRename::Failed && renamed != TPackRename::TargetExists)
    return true;
  MsgOK("Внимание",
        CR + "Ошибка переименования файла:" + CR + "\"" + OldNumber + "Spis.LXB\" в \"" +
            NewNumber + "Spis.LXB\"!" + CR,
        "Продолжить");
  return false;
}

// Dereferences Use, so test that pointer before calling, as PackCheck does. The category test is
// handed over as a function, because it needs the edition's reference book.
TPackCheckFailure TFormKardJob::HeaderCheck(const TPackHeader &Header) {
  return PackHeaderCheck(Header, Edition, *Use, [this](const auto &Y, const auto &C) {
    return CategoryValidIn(Edition, Y, C);
  });
}

// Snapshot of the fields the header check looks at. The number is taken as it stands, since
// PackCheck has normalised it just before.
TPackHeader TFormKardJob::Header() const {
  TPackHeader h;
  h.Code = Code;
  h.Debt = CheckBoxDolg->isChecked();
  h.PackNumber = TextOf(EditPach);
  h.InfoType = ComboText(ComboBoxSv);
  h.Year = TextTrimmedOf(EditYear);
  h.Category = TextTrimmedOf(EditKt);
  h.Form = ComboText(ComboBoxFr);
  h.Contract = ComboText(ComboBoxDg);
  h.Period = PeriodMonths();
  return h;
}

// Runs in stages: tidy the year and number, ask about the category, check the header, then look
// for a file already held under the new number. The first failure ends it, with one message and
// the focus on the control at issue.
bool TFormKardJob::PackCheck() {
  // Has to come first: the category is looked up by this year, and the field may not have been
  // left yet.
  EditYearExit();
  // Asked only in the self-reporting mode with a category other than "ФЛ". It is a warning, not a
  // rule: the second button goes on to the checks.
  const bool back =
      Edition.SelfMode() && TextTrimmedOf(EditKt) != "ФЛ" &&
      MsgOKCancel("Внимание!",
                  "\rЕсли режим отчетности \"ФЛ / ИП за себя\",\rто и категория должна бы быть "
                  "\"ФЛ\".\r\rУточните и исправьте при необходимости.\r",
                  "Вернуться", "Оставить так") == mrOK;
  // The number is normalised whatever the answer.
  const std::string number = TextTrimmedOf(EditPach);
  TextSet(EditPach, CheckBoxDolg->isChecked() ? pfr::DebtPackNameNormalize(number)
                                              : pfr::PackNumberTextFormat(number));
  if (back)
    return false; // the focus stays where it was
  // A No of zero stands for no failure. Without Use the header is not checked, but the file test
  // below still runs.
  TPackCheckFailure failure;
  if (Use)
    failure = HeaderCheck(Header());
  const std::string pach = TextOf(EditPach);
  // A renumbered pack never takes over the person file of another number (fault mended: the
  // move deleted that file first, and with it the persons of the pack it belonged to).
  if (!failure.No) {
    // Compares with the number loaded from the card, so a pack saved under its own number does not
    // collide with its own file.
    const std::string taken = PackFileTakenText(Edition, PachOld, TextOf(EditPach));
    if (!taken.empty())
      failure = {18, taken, "EditPach"};
  }
  if (!failure.No)
    return true;
  MsgOK("Внимание!", failure.Text, "Вернуться");
  // A check that names no control leaves the focus where it was.
  if (QWidget *w = failure.Focus.empty() ? nullptr : findChild<QWidget *>(CpToQt(failure.Focus)))
    w->setFocus();
  return false;
}

// Loads the card in an order that matters, because several of these fields run handlers that
// overwrite others: the debt mark before number and type, the year before the period, the sums
// before the stored percentages.
void TFormKardJob::RecordToForm(TLxBase &Record) {
  // Every value is taken trimmed (fault mended: a form or type stored with a blank chose no
  // item, and the next save removed it from the card).
  const auto value = [&](const char *Key, const std::string &Default) {
    return StrTrim(Record.FieldGet(Key, Default));
  };
  const pfr::TPfrReport &report = Edition.Report();
  // Remembered for PackCheck, which needs the number under which the person file now lies.
  PachOld = value("ПАЧ", "");
  CheckBoxDolg->setChecked(!value("Долг", "").empty());
  // Called even if the box did not change, as then no signal came. It proposes a new number and
  // clears the type; the lines below put the card's own values over both.
  CheckBoxDolgClick();
  const std::string pach = PachOld;
  if (CheckBoxDolg->isChecked())
    TextSet(EditPach, pach.empty() ? pfr::DebtPackName(IntOfStr(report.DebtPackNumberMax) + 1)
                                   : pfr::DebtPackNameNormalize(pach));
  else
    TextSet(EditPach, pach.empty() ? pfr::PackNumberFormat(IntOfStr(report.PackNumberMax) + 1)
                                   : pfr::PackNumberTextFormat(pach));
  TextSet(EditKt, value("КАТ", ""));
  const std::string frm = value("ФРМ", "");
  // Where the edition says so, a pack of a form it does not offer keeps it, shown.
  if (Edition.Rules.PackFormOtherKept && !frm.empty() && ComboIndex(ComboBoxFr, frm) < 0)
    ComboBoxFr->addItem(CpToQt(frm));
  const int form = ComboIndex(ComboBoxFr, frm);
  if (form >= 0)
    ComboBoxFr->setCurrentIndex(form);
  // May run ComboBoxSvChange at once, which fills the year and sums from the report. The card's
  // values are loaded after it for that reason.
  ComboBoxSv->setCurrentIndex(ComboIndex(ComboBoxSv, value("СВД", "")));
  ComboBoxDg->setCurrentIndex(ComboIndex(ComboBoxDg, value("ДГВ", "")));
  for (const auto &a : HeaderAmounts)
    TextSet(findChild<QLineEdit *>(CpToQt(a.Name)), value(a.Key, ""));
  TextSet(EditKol, value("КОЛ", ""));
  // A card without this number shows the employer's own one from the report.
  TextSet(EditRNRcorr, value("РНРкп", report.ReportRegNumber));
  // If the card has no year, the one already in the field stays.
  TextSet(EditYear, value("ГОД", TextOf(EditYear)));
  // The first quarter is assumed when the card has no period. Follows the year, since 2010 moves
  // the tick.
  PeriodTick(IntOfStr(value("ПЕР", "3")));
  for (int p = 0; p < 2; ++p) {
    auto &edits = Pages[size_t(p)].Edits;
    for (const TKardSumEdit &s : KardSumEdits())
      if (s.Role != TKardSumRole::Percent)
        TextSet(edits[s.Key], value(PageKey(p, s.Key).c_str(), "0"));
    // Computed first for all pairs, then replaced below by those the card holds. Loading the
    // stored ones before the sums would lose them, as changing a sum recomputes the percentages.
    PercentsCompute(p);
    for (const TKardSumEdit &s : KardSumEdits()) {
      const std::string stored = value(PageKey(p, s.Key).c_str(), "");
      if (s.Role == TKardSumRole::Percent && !stored.empty())
        TextSet(edits[s.Key], stored);
    }
  }
  // The type's rules last: they open or close the period and the pages.
  ComboBoxSvChange();
}

// Writes the fields to the card and, if the number changed, moves the person file along. The file
// is moved last, when the card is filled, so a failure needs just the number put back.
void TFormKardJob::FormToRecord(TLxBase &Record) {
  // Each of the three forms takes its person file along, also where an edition offers two
  // (fault mended: a held pack of the other form, renumbered, lost its persons to the old
  // number).
  const auto formKnown = [](const std::string &Frm) {
    return Frm == "СЗВ-6-4" || Frm == "СЗВ-6-2" || Frm == "СЗВ-6-1";
  };
  // Read before the fields below overwrite them; the move needs the old number and the old form.
  const std::string oldPach = Record.FieldGet("ПАЧ", "");
  const bool oldFile = formKnown(Record.FieldGet("ФРМ", ""));
  const bool debt = CheckBoxDolg->isChecked();
  const std::string number = TextTrimmedOf(EditPach);
  // The same normalisation as in PackCheck, so the card gets the number that was checked.
  const std::string pach =
      debt ? pfr::DebtPackNameNormalize(number) : pfr::PackNumberTextFormat(number);
  // Any non-empty value means a debt pack when the card is loaded again.
  Record.FieldSet("Долг", debt ? "1" : "");
  Record.FieldSet("ПАЧ", pach);
  for (const auto &a : HeaderAmounts)
    Record.FieldSet(a.Key, AmountFormat(TextOf(findChild<QLineEdit *>(CpToQt(a.Name)))));
  // Trimmed, also where an edition takes them as typed (fault mended: a count typed with a
  // blank went so into the inventory file's count of persons).
  Record.FieldSet("КОЛ", TextTrimmedOf(EditKol));
  // Kept with its dashes, as the pack's file gives it to the fund (house decision 10).
  Record.FieldSet("РНРкп", pfr::PfrRegNumDashed(TextTrimmedOf(EditRNRcorr)));
  Record.FieldSet("ГОД", TextTrimmedOf(EditYear));
  // Boxes exclude one another, so this gives the same result as PeriodMonths; with none ticked an
  // empty period is stored rather than a zero.
  int32_t months = 0;
  for (int i = 0; i < 4; ++i)
    if (CheckBoxPeriod[size_t(i)]->isChecked())
      months = PeriodMonthsOf[i];
  Record.FieldSet("ПЕР", months ? StrOfInt(months) : "");
  // Both pages are stored whatever the type, percentages included, the previous one under its
  // prefixed keys.
  for (int p = 0; p < 2; ++p)
    for (const TKardSumEdit &s : KardSumEdits())
      Record.FieldSet(PageKey(p, s.Key), TextTrimmedOf(Pages[size_t(p)].Edits[s.Key]));
  Record.FieldSet("КАТ", TextTrimmedOf(EditKt));
  Record.FieldSet("ФРМ", ComboText(ComboBoxFr));
  Record.FieldSet("СВД", ComboText(ComboBoxSv));
  Record.FieldSet("ДГВ", ComboText(ComboBoxDg));

  // The move is tried only if the old and the new form both keep a person file and the number
  // differs. A new card has no old form, so nothing is moved for it.
  const bool newFile = formKnown(ComboText(ComboBoxFr));
  if (!oldFile || !newFile || oldPach == pach)
    return;
  // A failed move keeps the old number (fault mended: the card took a number without a person
  // file while its persons stayed under the old one).
  if (!PackFileRenameTold(Edition, ComboText(ComboBoxFr), oldPach, pach))
    Record.FieldSet("ПАЧ", oldPach);
}

// Built on the first call and shared by later ones, so the reference stays valid while the program
// runs. AskWithoutFile makes a deleted pack raise the question even when its file is not on disk.
const TKardEditor &LegacyKardEditor() {
  static const TKardEditor editor{
      .Make = [](TLegacyEdition &Edition) -> TPackEditor * { return new TFormKardJob(Edition); },
      .DeleteQuestion = CR + "Пачка удалена из списка." + CR +
                        "Удалить файл, содержащий сведения пачки?" + CR + CR +
                        "Рекомендуется удалить ненужный файл." + CR,
      .AskWithoutFile = true};
  return editor;
}

// Opens the fields according to IsNew before the base class shows the form. Forms that are not
// pack editors go straight to the base class.
int TKardJob::FormShow(int32_t Kind, TLxForm *Form, bool IsNew) {
  if (auto *f = dynamic_cast<TPackEditor *>(Form)) {
    f->ShownFieldsEnable(IsNew);
    // Signals are held back so that setting the box does not run CheckBoxEnClick over the state
    // ShownFieldsEnable has just set.
    f->CheckBoxEn->blockSignals(true);
    f->CheckBoxEn->setChecked(IsNew);
    f->CheckBoxEn->blockSignals(false);
  }
  return TLxBVisItJobIt::FormShow(Kind, Form, IsNew);
}

// Here and in the two methods below the base class goes first, so the editor's own handling has
// the last word on the values.
void TKardJob::RecordNew(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::RecordNew(Kind, Record, Form, Auto);
  if (auto *f = dynamic_cast<TPackEditor *>(Form))
    f->RecordNew(Record);
}

void TKardJob::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::RecordToForm(Kind, Record, Form, Auto);
  if (auto *f = dynamic_cast<TPackEditor *>(Form))
    f->RecordToForm(Record);
}

// For a pack editor this may also rename the person file, so it reaches beyond the card.
void TKardJob::FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::FormToRecord(Kind, Record, Form, Auto);
  if (auto *f = dynamic_cast<TPackEditor *>(Form))
    f->FormToRecord(Record);
}

// Notes the number, code and file name while the record can still be read; RecordDeleteAfter works
// from these notes.
void TKardJob::RecordDeleteBefore(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) {
  TLxBVisItJobIt::RecordDeleteBefore(Kind, Record, Counter);
  FDeletedPach = Record.FieldGet("ПАЧ", "");
  FDeletedCode = Record.FieldGet("К", "");
  PersonFileName = PackFileName(Edition, FDeletedPach);
}

void TKardJob::RecordDeleteAfter(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) {
  TLxBVisItJobIt::RecordDeleteAfter(Kind, Record, Counter);
  // Copied and cleared before the question is asked, so notes of one deletion cannot serve
  // another. A later call without fresh notes has an empty code, and the offer returns at once.
  const std::string code = FDeletedCode, pach = FDeletedPach;
  FDeletedCode.clear();
  FDeletedPach.clear();
  if (Use)
    PackFileDeleteOffer(*Use, Kind, code, pach, PersonFileName, Editor.DeleteQuestion,
                        Editor.AskWithoutFile);
}

// Offers to delete the person file of a pack taken off the list. Nothing is asked or deleted
// unless the card is gone, the number is known and no other pack uses it.
void PackFileDeleteOffer(TLxBUseIt &Use, int32_t Kind, const std::string &Code,
                         const std::string &PackNumber, const std::string &File,
                         const std::string &Question, bool WithoutFile) {
  // A card that still exists means the deletion did not take place, so its file has to stay.
  if (Code.empty() || Use.CardExists(Kind, Code))
    return;
  // A pack still listed under that number keeps its cards (fault mended: the person file is
  // that pack's too, and "Удалить" deleted the persons of a pack still in the list).
  std::string other;
  // The file must be on disk for the question to make sense, unless the editor asks for it
  // regardless through WithoutFile.
  if (PackNumber.empty() ||
      (Use.CodeOfValueDefFind(0, "ПАЧ", PackNumber, "", other) && !other.empty()) ||
      (!WithoutFile && !OsFileExists(File)))
    return;
  // Closing the question counts like "Нет": without an explicit yes the file is kept.
  if (MsgYesNo("Внимание", Question, "Удалить", "Нет") != mrYes)
    return;
  PackFileDeleteHeld(File);
}

} // namespace pfrlegacy
