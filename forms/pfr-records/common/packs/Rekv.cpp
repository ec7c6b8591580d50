/*
 * Builds and runs the parameters window of the pack plug-ins, laid out by the flags of the
 * edition. Execute fills it from the organisation, the document and then the stored card, shows
 * it, and after OK passes the values to Head and Values through GlobalsSet before it starts the
 * pack list. The card is saved last, once the list has closed and the document's number is known.
 * The sums live only as texts in the edits, which the buttons, the percentages, the checks and the
 * step to the next period read and write by name.
 */
#include "forms/pfr-records/common/packs/Rekv.h"

#include "forms/pfr-records/common/older07/Rekv07.h"
#include "forms/pfr/common/EdPfr.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/Kard.h"
#include "forms/pfr/common/legacy/KardJob.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxLog.h"
#include "framework/ui/LxCardTold.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string_view>
#include <utility>

namespace pfrpacks {

namespace {

const char *const CardCode = "Реквизиты и параметры";

// The card's keys with their captions, in the card's order: the mode and the period, the
// requisites both parameters cards keep, the sums; the debts of the payments only where the
// edition keeps them.
const std::vector<std::pair<std::string, std::string>> &Dictionary(bool DebtKeys) {
  // Each list is built once, at the first call, and shared from then on. The second is a copy of
  // the first with the two debt keys at its end, so a key added to the first reaches both.
  static const std::vector<std::pair<std::string, std::string>> plain = [] {
    std::vector<std::pair<std::string, std::string>> d = {{"ЪФЛИП", "ФЛ/ИП за себя"},
                                                          {"ГОД", "Год"},
                                                          {"ПЕР", "Период"},
                                                          {"ПАЧ", "Номер пачки"},
                                                          {"ДЗП", "Дата заполнения"}};
    d.insert(d.end(), pfrrecords::RekvRequisiteKeys.begin(), pfrrecords::RekvRequisiteKeys.end());
    d.insert(d.end(), pfrrecords::RekvSumKeys.begin(), pfrrecords::RekvSumKeys.end());
    return d;
  }();
  static const std::vector<std::pair<std::string, std::string>> debts = [] {
    std::vector<std::pair<std::string, std::string>> d = plain;
    d.insert(d.end(), {{"дСп", "Долг стр. (платеж)"}, {"дНп", "Долг нак. (платеж)"}});
    return d;
  }();
  return DebtKeys ? debts : plain;
}

// clang-format off
const TLxFieldRow Rows[] = {
    // The period boxes stand first in their row, the year after them.
    {.Name = "EditYear", .Label = "LabelYear", .Caption = "Календарного года", .Line = 0,
     .Column = 4, .Keys = EditKeyDigits, .Key = "ГОД"},
    // The inventory's number and date: the line under the requisites (placed there below).
    {.Name = "EditPach", .Label = "LabelPach", .Caption = "Номер пачки АДВ-6-2 ", .Host = 1,
     .Keys = EditKeyDigits, .Key = "ПАЧ"},
    {.Name = "EditDate", .Label = "LabelDate", .Caption = "Дата заполнения", .Host = 1,
     .Column = 3, .Keys = DateKeyFilter, .Key = "ДЗП"},
};
// Host, line and column are given here as for one group of six lines without part captions or a
// plus sign; the constructor works out the real places from them. Even lines are the insurance
// part and odd lines the funded part, and the constructor's part captions count on that.
const TLxFieldRow SumRows[] = {
    // The sums: 2. payments, 3. debt at the beginning, 4. current period; S lines, then N.
    {.Name = "EditPerS", .Label = "LabelPerS", .Caption = "Переплата", .Host = 2, .Line = 0,
     .Keys = EditKeyDecimal, .Key = "СПп"},
    {.Name = "EditUplS", .Label = "LabelUplS", .Caption = "Уплачено", .Host = 2, .Line = 0,
     .Column = 3, .Keys = EditKeyDecimal, .Key = "СУп"},
    {.Name = "EditSumS", .Host = 2, .Line = 0, .Column = 6, .Keys = EditKeyDecimal, .Key = "УСп"},
    {.Name = "EditPerN", .Label = "LabelPerN", .Caption = "Переплата", .Host = 2, .Line = 1,
     .Keys = EditKeyDecimal, .Key = "НПп"},
    {.Name = "EditUplN", .Label = "LabelUplN", .Caption = "Уплачено", .Host = 2, .Line = 1,
     .Column = 3, .Keys = EditKeyDecimal, .Key = "НУп"},
    {.Name = "EditSumN", .Host = 2, .Line = 1, .Column = 6, .Keys = EditKeyDecimal, .Key = "УНп"},
    {.Name = "EditOSN", .Label = "LabelOSN", .Caption = "Начислено", .Host = 2, .Line = 2,
     .Keys = EditKeyDecimal, .Key = "СНд"},
    {.Name = "EditOSU", .Label = "LabelOSU", .Caption = "Уплачено", .Host = 2, .Line = 2,
     .Column = 3, .Keys = EditKeyDecimal, .Key = "СУд"},
    {.Name = "EditOPS", .Label = "LabelOPS", .Caption = "%", .Host = 2, .Line = 2, .Column = 6,
     .Keys = EditKeyDecimal, .Key = "ПСд"},
    {.Name = "EditONN", .Label = "LabelONN", .Caption = "Начислено", .Host = 2, .Line = 3,
     .Keys = EditKeyDecimal, .Key = "ННд"},
    {.Name = "EditONU", .Label = "LabelONU", .Caption = "Уплачено", .Host = 2, .Line = 3,
     .Column = 3, .Keys = EditKeyDecimal, .Key = "НУд"},
    {.Name = "EditOPN", .Label = "LabelOPN", .Caption = "%", .Host = 2, .Line = 3, .Column = 6,
     .Keys = EditKeyDecimal, .Key = "ПНд"},
    {.Name = "EditSN", .Label = "LabelSN", .Caption = "Начислено", .Host = 2, .Line = 4,
     .Keys = EditKeyDecimal, .Key = "СН"},
    {.Name = "EditSU", .Label = "LabelSU", .Caption = "Уплачено", .Host = 2, .Line = 4,
     .Column = 3, .Keys = EditKeyDecimal, .Key = "СУ"},
    {.Name = "EditPS", .Label = "LabelPS", .Caption = "%", .Host = 2, .Line = 4, .Column = 6,
     .Keys = EditKeyDecimal, .Key = "ПС"},
    {.Name = "EditOstS", .Label = "LabelOstS", .Caption = "Переплата", .Host = 2, .Line = 4,
     .Column = 9, .Keys = EditKeyDecimal, .Key = "ОСп"},
    {.Name = "EditDolgS", .Label = "LabelDolgS", .Caption = "Долг", .Host = 2, .Line = 4,
     .Column = 11, .Keys = EditKeyDecimal, .Key = "дСп"},
    {.Name = "EditNN", .Label = "LabelNN", .Caption = "Начислено", .Host = 2, .Line = 5,
     .Keys = EditKeyDecimal, .Key = "НН"},
    {.Name = "EditNU", .Label = "LabelNU", .Caption = "Уплачено", .Host = 2, .Line = 5,
     .Column = 3, .Keys = EditKeyDecimal, .Key = "НУ"},
    {.Name = "EditPN", .Label = "LabelPN", .Caption = "%", .Host = 2, .Line = 5, .Column = 6,
     .Keys = EditKeyDecimal, .Key = "ПН"},
    {.Name = "EditOstN", .Label = "LabelOstN", .Caption = "Переплата", .Host = 2, .Line = 5,
     .Column = 9, .Keys = EditKeyDecimal, .Key = "ОНп"},
    {.Name = "EditDolgN", .Label = "LabelDolgN", .Caption = "Долг", .Host = 2, .Line = 5,
     .Column = 11, .Keys = EditKeyDecimal, .Key = "дНп"},
};
// clang-format on

// The edits of the sums by their Rekv.LXB keys, in the order of ReportSumKeys.
constexpr std::array<const char *, 18> SumEdits = {
    "EditOSN",  "EditOSU",  "EditONN",  "EditONU",  "EditSN",    "EditSU",
    "EditNN",   "EditNU",   "EditPerS", "EditPerN", "EditUplS",  "EditUplN",
    "EditSumS", "EditSumN", "EditOstS", "EditOstN", "EditDolgS", "EditDolgN"};

// The rows of a percentage: accrued, paid, percent.
struct TPercentRow {
  const char *Accrued, *Paid, *Percent;
};
// ParamsCheck picks these rows by index to check the debt before the current period, so a change
// of order here changes which refusal comes first.
constexpr TPercentRow PercentRows[] = {{"EditSN", "EditSU", "EditPS"},
                                       {"EditNN", "EditNU", "EditPN"},
                                       {"EditOSN", "EditOSU", "EditOPS"},
                                       {"EditONN", "EditONU", "EditOPN"}};

// The fields of one part's payment distribution.
struct TMoveEdits {
  // Payment, DebtAccrued and Accrued are what the distribution reads; the other four are its
  // results.
  const char *Payment, *DebtAccrued, *DebtPaid, *Accrued, *Paid, *Over, *Debt;
};
constexpr TMoveEdits MoveS{"EditSumS", "EditOSN",  "EditOSU",  "EditSN",
                           "EditSU",   "EditOstS", "EditDolgS"};
constexpr TMoveEdits MoveN{"EditSumN", "EditONN",  "EditONU",  "EditNN",
                           "EditNU",   "EditOstN", "EditDolgN"};

// The position carries the meaning: box i stands for 3 * (i + 1) months, so box 2 is nine months.
// PeriodMonths and PeriodTick both rely on it, and PeriodNames must keep the same order.
constexpr const char *PeriodCaptions[] = {"1 квартал", "1 полугодие", "9 месяцев", "год"};
constexpr const char *PeriodNames[] = {"CheckBox3", "CheckBox6", "CheckBox9", "CheckBox12"};

} // namespace

void SumsMove(TSumsMove &S, const TLxNumRules &Rules) {
  // The three inputs are brought to the largest number of decimals among them before the split:
  // with 100, 30.5 and 50.25 that is two. They are rewritten in S itself, so the caller gets back
  // the amounts that were really split.
  const int32_t d = std::max(
      {NumStrDecimals(S.Accrued), NumStrDecimals(S.DebtAccrued), NumStrDecimals(S.Payment)});
  for (std::string *t : {&S.Payment, &S.DebtAccrued, &S.Accrued})
    *t = Rules.StrOfFloat(d, Rules.FloatOfStr(*t));
  const pfrlegacy::TKardPayment p =
      pfrlegacy::KardPaymentSplit(S.Payment, S.DebtAccrued, S.Accrued, Rules);
  S.DebtPaid = p.DebtPaid;
  S.Paid = p.CurrentPaid;
  S.Over = p.Overpaid;
  S.Debt = p.DebtLeft;
}

const char *const RekvRnrHint = "Регистрационный номер работодателя (Формат \"999-999-999999\")";

void RekvKppShow(TLxField &Field) {
  const std::string text = Field.Text();
  // The check's result goes only to the indicator beside the field; refusing a wrong KPP is left
  // to ParamsCheck.
  Field.Info->setText(CpToQt(KPPCheckMessage(text, KPPCheck(text))));
}

pfrrecords::TRekvRequisiteEdition RekvRequisitesShort(std::span<const char *const> Capitals) {
  return {.NameCaption = "Наименование",
          .ShortNameCaption = "Наименование (сокращенное)",
          .RnrCaption = "Регистрационный номер",
          .RnrHint = RekvRnrHint,
          .KppKeys = EditKeyKPP,
          .KppCheck = RekvKppShow,
          .Capitals = Capitals};
}

std::unique_ptr<TLxBUse> RekvPacksRecordMake(const TRekvPacksEdition &Edition) {
  // The same condition as in ValuesWrite, so the record is made with the very keys that are later
  // written to it.
  return kit::SettingsRecordMake(CardCode, Dictionary(Edition.Adv62 && Edition.DebtSums));
}

// The base is initialised before the members, so it reads Edition.Counter while the parameter is
// still whole; the parameter is moved into the member only after that.
TFormRekv::TFormRekv(kit::THost &Host, TLxIni &Ini, TDocValues &Values, TPfrRecordsHead &Head,
                     TRekvPacksEdition Edition)
    : TFormRekvBase(Host, Ini, Values, Edition.Counter, "Плательщи&к"), Head(Head),
      Edition(std::move(Edition)) {
  // Inside the constructor the plain name Edition means the parameter, which has been moved from,
  // so the member must be reached through this.
  setWindowTitle(CpToQt(this->Edition.Adv62 ? "Параметры отчета / Опись сведений (АДВ-6-2)"
                                            : "Параметры отчета"));
  resize(900, 700);
  auto *mode = new QHBoxLayout;
  Layout->insertLayout(0, mode);
  RadioButtonFirm = new QRadioButton(CpToQt("Работодатель"), this);
  RadioButtonFirm->setObjectName(QStringLiteral("RadioButtonFirm"));
  RadioButtonFLIP = new QRadioButton(CpToQt("ФЛ / ИП за себя"), this);
  RadioButtonFLIP->setObjectName(QStringLiteral("RadioButtonFLIP"));
  RadioButtonFirm->setChecked(true);
  mode->addWidget(RadioButtonFirm);
  mode->addWidget(RadioButtonFLIP);
  mode->addStretch();

  auto *period = new QGroupBox(CpToQt(this->Edition.PeriodCaption), this);
  period->setObjectName(QStringLiteral("GroupBoxPeriod"));
  Layout->addWidget(period);
  auto *requisites = new QGroupBox(this);
  requisites->setObjectName(QStringLiteral("PanelRequisites"));
  Layout->addWidget(requisites);
  // One group holds the six lines of sums, or each of three groups two of them.
  const std::vector<std::string> &groups = this->Edition.SumGroups;
  std::vector<QWidget *> sumHosts;
  for (size_t g = 0; g < groups.size(); ++g) {
    auto *box = new QGroupBox(CpToQt(groups[g]), this);
    box->setObjectName(g == 0 ? QStringLiteral("GroupBoxSums")
                              : QStringLiteral("GroupBoxSums") + QString::number(g + 1));
    Layout->addWidget(box);
    sumHosts.push_back(box);
  }
  QWidget *sums = sumHosts.front();
  // One group takes all six lines, three groups take two each. SumGroups must hold at least one
  // caption, since both this division and front() above need it.
  const int linesPerGroup = 6 / int(groups.size());
  // With the parts' captions in front, every sum moves one column on.
  const int shift = this->Edition.PartCaptions ? 1 : 0;
  // The payments' "+" takes the column after the overpayment; what follows it moves on.
  const int plus = this->Edition.PaymentPlus ? 1 : 0;
  // Matches the first two lines past their first field, the overpayment, which stays before the
  // plus.
  const auto payments = [&](const TLxFieldRow &Row) { return Row.Line < 2 && Row.Column > 1; };
  for (const TLxFieldRow &row : SumRows) {
    TLxFieldRow r = row;
    r.Host = 2 + row.Line / linesPerGroup;
    r.Line = row.Line % linesPerGroup;
    r.Column += shift + (payments(row) ? plus : 0);
    FSumRows.push_back(r);
  }
  FRequisiteRows = pfrrecords::RekvRequisiteRows(this->Edition.Requisites);
  if (this->Edition.EgrnAboveKpp) {
    auto at = [this](std::string_view Name) {
      return std::ranges::find_if(
          FRequisiteRows, [Name](const TLxFieldRow &R) { return R.Name && R.Name == Name; });
    };
    // Only the line numbers change places; the rows keep their order in the list. Both names must
    // be among the requisites, because the search result is used without a check.
    std::swap(at("EditKPP")->Line, at("EditEGRN")->Line);
  }
  FRows = pfrrecords::RekvCapitalsApply(Rows, this->Edition.Requisites.Capitals);
  int requisitesEnd = 1; // under the payer's kind
  for (const TLxFieldRow &row : FRequisiteRows)
    requisitesEnd = std::max(requisitesEnd, row.Line + 1);
  // The pack number and the date are the rows with Host 1. Their line is known only now, one below
  // the lowest requisite, so it cannot stand in the table.
  for (TLxFieldRow &row : FRows)
    if (row.Host == 1)
      row.Line = requisitesEnd;
  // Such an edition takes any text as the pack number, so the digits filter is dropped;
  // ParamsCheck then asks only that the field is not blank.
  if (!this->Edition.PachNormalised)
    for (TLxFieldRow &row : FRows)
      if (std::string_view(row.Name) == "EditPach")
        row.Keys = nullptr;
  // The field builder below is given three sum hosts whatever the edition. With a single group the
  // index is cut to the last one, so hosts 3 and 4 repeat host 2 and no row uses them.
  const auto sumHost = [&sumHosts](size_t G) { return sumHosts[std::min(G, sumHosts.size() - 1)]; };
  // The INN and KPP indicators show an incomplete number's "Неверная длина" whole.
  Fields.InfoLongest = "Неверная длина";
  // A row's Host is its index in this list: 0 is the period, 1 the requisites, 2 and up the sums.
  Fields.Build({FRows, FRequisiteRows, FSumRows},
               {period, requisites, sumHost(0), sumHost(1), sumHost(2)});
  auto *periods = new QHBoxLayout;
  for (size_t i = 0; i < CheckBoxPeriod.size(); ++i) {
    CheckBoxPeriod[i] = new QCheckBox(CpToQt(PeriodCaptions[i]), period);
    CheckBoxPeriod[i]->setObjectName(QString::fromLatin1(PeriodNames[i]));
    periods->addWidget(CheckBoxPeriod[i]);
    // The signal is clicked and not toggled: Qt sends it for the user's click but not for
    // setChecked, so the ticks PeriodTick sets do not call PeriodClick again.
    connect(CheckBoxPeriod[i], &QCheckBox::clicked, this, [this, i] { PeriodClick(int(i)); });
  }
  Fields.Grid(0)->addLayout(periods, 0, 0, 1, 3);
  // Radio buttons exclude one another within the same parent. These two belong to the requisites
  // box, so the payer's kind is chosen apart from the mode above.
  RadioButtonU = new QRadioButton(CpToQt("Юридическое лицо"), requisites);
  RadioButtonU->setObjectName(QStringLiteral("RadioButtonU"));
  RadioButtonF =
      new QRadioButton(CpToQt("Физическое лицо / Индивидуальный предприниматель"), requisites);
  RadioButtonF->setObjectName(QStringLiteral("RadioButtonF"));
  RadioButtonU->setChecked(true);
  Fields.Place(RadioButtonU, 1, 0, 0, 2);
  Fields.Place(RadioButtonF, 1, 0, 2, 2);
  ButtonSumS = LxButtonMake(sums, "ButtonSumS", "=", "");
  ButtonSumN = LxButtonMake(sums, "ButtonSumN", "=", "");
  BitBtnMoveS = LxButtonMake(sums, "BitBtnMoveS", "Стр.", "");
  BitBtnMoveN = LxButtonMake(sums, "BitBtnMoveN", "Нак.", "");
  // The buttons move on by the same amount as the payment fields in SumRows, so "=" keeps its
  // place just before the total of column 6 and the distribution button just after it.
  Fields.Place(ButtonSumS, 2, 0, 5 + shift + plus);
  Fields.Place(ButtonSumN, 2, 1, 5 + shift + plus);
  Fields.Place(BitBtnMoveS, 2, 0, 7 + shift + plus);
  Fields.Place(BitBtnMoveN, 2, 1, 7 + shift + plus);
  for (int line = 0; plus && line < 2; ++line) {
    auto *sign = new QLabel(QStringLiteral("+"), sums);
    sign->setObjectName(QString::fromLatin1(line ? "LabelPlusN" : "LabelPlusS"));
    Fields.Place(sign, 2, line, 2 + shift);
  }
  if (shift)
    for (int line = 0; line < 6; ++line) {
      const int group = line / linesPerGroup;
      auto *part = new QLabel(CpToQt(line % 2 ? "Накопительная часть" : "Страховая часть"),
                              sumHost(size_t(group)));
      part->setObjectName(
          QString::fromLatin1(line % 2 ? "LabelPartN%1" : "LabelPartS%1").arg(line / 2 + 2));
      Fields.Place(part, 2 + group, line % linesPerGroup, 0);
    }
  Fields.TabOrderSet();
  // The tab key follows the period row as it reads: the boxes, then the year.
  QWidget::setTabOrder(CheckBoxPeriod.back(), Edit("EditYear"));
  Fields.RulesApply();
  Edit("EditINN")->setReadOnly(true);
  // Tab passes over the debt's percentages, and where the edition says so the current ones.
  for (const auto &[percent, current] :
       {std::pair{"EditOPS", false}, {"EditOPN", false}, {"EditPS", true}, {"EditPN", true}})
    if (!current || this->Edition.CurrentPercentsSkipped)
      Edit(percent)->setFocusPolicy(Qt::ClickFocus);
  for (const char *percent : {"EditPS", "EditPN", "EditOPS", "EditOPN"}) {
    QLineEdit *e = Edit(percent);
    // A percentage of twelve decimals shows whole.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("100.000000000000")) + 12);
  }
  if (this->Edition.SumColours) {
    for (const char *name :
         {"EditOSU", "EditONU", "EditSU", "EditNU", "EditSumS", "EditSumN", "EditOstS", "EditOstN"})
      EditColourSet(Edit(name), TLxFieldColour::MoneyGreen);
    for (const char *name : {"EditPS", "EditPN", "EditOPS", "EditOPN"})
      EditColourSet(Edit(name), TLxFieldColour::ButtonFace);
  }
  // The percentage signals are connected further down, so these zeros do not start any
  // calculation.
  for (const char *name : SumEdits)
    TextPut(name, "0");
  PeriodTick(3);
  if (!this->Edition.Adv62) {
    // The year is the only period; nothing of the inventory is shown.
    for (QWidget *w :
         std::initializer_list<QWidget *>{RadioButtonFirm, RadioButtonFLIP, CheckBoxPeriod[0],
                                          CheckBoxPeriod[1], CheckBoxPeriod[2], Edit("EditPach")})
      w->hide();
    for (QWidget *w : sumHosts)
      w->hide();
    if (QWidget *label = findChild<QLabel *>(QStringLiteral("LabelPach")))
      label->hide();
    // The fields of the inventory are hidden and not removed, as other methods go on reading them
    // by name. With the year ticked and its box disabled, PeriodMonths returns 12 and the period
    // check passes.
    PeriodTick(12);
    CheckBoxPeriod[3]->setEnabled(false);
  }
  // Hidden only: SumsMoveRun still writes both debts and GlobalsSet still hands them on, while
  // KeyKept holds them back from the card.
  if (!this->Edition.DebtSums)
    for (const char *name : {"EditDolgS", "EditDolgN", "LabelDolgS", "LabelDolgN"})
      if (QWidget *w = findChild<QWidget *>(QString::fromLatin1(name)))
        w->hide();
  // The packs' parameters windows give their two buttons no hint.
  ButtonsAdd(false);
  BitBtnNext = LxButtonMake(this, "BitBtnNext", "&След. период", this->Edition.NextHint);
  // Takes the last item of the layout for the row that ButtonsAdd has just added, without checking
  // it. Nothing may be added to the layout between the two calls.
  auto *buttons = static_cast<QHBoxLayout *>(Layout->itemAt(Layout->count() - 1)->layout());
  if (this->Edition.NextButtonFirst) {
    buttons->insertWidget(1, BitBtnNext); // after the row's stretch
    QWidget::setTabOrder(BitBtnNext, BitBtnOK);
    QWidget::setTabOrder(BitBtnOK, BitBtnCancel);
  } else
    buttons->addWidget(BitBtnNext);
  InfoLabelsFit();
  // A 1366 x 768 screen shows the whole window; its body scrolls above the buttons.
  BodyScroll(700);

  // Each change of an accrued or paid sum, typed or set by code, works out its line's percentage
  // again. The row is captured by value, so the handler does not depend on the loop variable.
  for (const TPercentRow &row : PercentRows)
    for (const char *source : {row.Accrued, row.Paid})
      connect(Edit(source), &QLineEdit::textChanged, this,
              [this, row] { PaidPercentSet(row.Accrued, row.Paid, row.Percent); });
  connect(ButtonSumS, &QPushButton::clicked, this, [this] { PaymentSum(false); });
  connect(ButtonSumN, &QPushButton::clicked, this, [this] { PaymentSum(true); });
  connect(BitBtnMoveS, &QPushButton::clicked, this, [this] { SumsMoveRun(false); });
  connect(BitBtnMoveN, &QPushButton::clicked, this, [this] { SumsMoveRun(true); });
  connect(BitBtnNext, &QPushButton::clicked, this, [this] { NextPeriod(); });
  if (this->Edition.PachNormalised)
    connect(Edit("EditPach"), &QLineEdit::editingFinished, this, [this] { PachNormalize(); });
  // The form of ownership refreshes the registration number's length too.
  connect(Edit("EditForma"), &QLineEdit::textChanged, this, [this] {
    for (TLxField &f : Fields.Fields())
      if (f.Row->Name && std::string_view(f.Row->Name) == "EditRNR" && f.Row->Check)
        f.Row->Check(f);
  });
  // A newly chosen organisation overwrites the fields, hence the true; after clearing, a pack
  // number already entered is left alone.
  connect(BitBtnFirm, &QPushButton::clicked, this, [this] {
    if (Firm.Choose(this->Host.OrgsChooser()) != kit::TOrgChosen::None)
      FirmFieldsFill(true);
  });
  connect(BitBtnFirmClear, &QPushButton::clicked, this, [this] {
    if (Firm.Clear())
      FirmFieldsFill(false);
  });
  // Registered at the end, when the window is fully built, for the packs' windows that read it
  // through Head.
  Head.FormRekv = this;
}

TFormRekv::~TFormRekv() {
  // Cleared only if it still points here, so that closing this window does not drop another that
  // registered later.
  if (Head.FormRekv == this)
    Head.FormRekv = nullptr;
}

void TFormRekv::showEvent(QShowEvent *Event) {
  TFormRekvBase::showEvent(Event);
  if (BitBtnOK)
    BitBtnOK->setFocus();
}

std::string TFormRekv::Text(const char *Name) const { return TextOf(Edit(Name)); }
void TFormRekv::TextPut(const char *Name, const std::string &Value) { TextSet(Edit(Name), Value); }

// Returns the months of the first ticked box, 3, 6, 9 or 12, or 0 when none is ticked, which
// ParamsCheck refuses.
int32_t TFormRekv::PeriodMonths() const {
  for (size_t i = 0; i < CheckBoxPeriod.size(); ++i)
    if (CheckBoxPeriod[i]->isChecked())
      return int32_t(3 * (i + 1));
  return 0;
}

// Ticks the one box that matches and clears the others. A number that matches none, such as 0,
// leaves the whole row clear.
void TFormRekv::PeriodTick(int32_t Months) {
  for (size_t i = 0; i < CheckBoxPeriod.size(); ++i)
    CheckBoxPeriod[i]->setChecked(int32_t(3 * (i + 1)) == Months);
}

void TFormRekv::PeriodClick(int Index) {
  // Qt has already switched the box when the click arrives, so an unticked box here means the user
  // cleared the chosen period; no period is left then.
  if (!CheckBoxPeriod[size_t(Index)]->isChecked()) {
    PeriodTick(0);
    return;
  }
  // 2010 reports half-years: the quarter ticks the first half, nine months the year.
  if (IntOfStr(StrTrim(Text("EditYear"))) == 2010 && (Index == 0 || Index == 2))
    ++Index;
  // Index may have been raised above: in 2010 a click on the quarter gives index 1 and ticks 6
  // months, and nine months gives index 3 and ticks 12.
  PeriodTick(3 * (Index + 1));
}

void TFormRekv::PaidPercentSet(const char *Accrued, const char *Paid, const char *Percent) {
  // KardPercent takes the paid sum first and the accrued one second, the reverse of this method's
  // own parameters.
  TextPut(Percent, pfrlegacy::KardPercent(Text(Paid), Text(Accrued), Edition.NumRules));
}

// Covers all four lines at once, including those where no text changed and so no signal came.
void TFormRekv::PercentsAll() {
  for (const TPercentRow &row : PercentRows)
    PaidPercentSet(row.Accrued, row.Paid, row.Percent);
}

// Adds the overpayment and the sum paid: 10 and 90 give a total of 100. Where the edition moves
// the focus, the insurance button leads to the funded one, and that one to the insurance part's
// distribution.
void TFormRekv::PaymentSum(bool Funded) {
  const char *over = Funded ? "EditPerN" : "EditPerS", *paid = Funded ? "EditUplN" : "EditUplS";
  TextPut(Funded ? "EditSumN" : "EditSumS",
          Edition.NumRules.NumStrAdd(StrTrim(Text(over)), StrTrim(Text(paid))));
  QWidget *next = Funded ? static_cast<QWidget *>(BitBtnMoveS) : ButtonSumN;
  if (Edition.SumsFocusNext && next->isEnabled())
    next->setFocus();
}

void TFormRekv::SumsMoveRun(bool Funded) {
  // All seven fields are written back, not just the four results, because SumsMove also rewrites
  // the three amounts it reads. Setting the accrued and paid sums refreshes their percentages
  // through the signals.
  const TMoveEdits &e = Funded ? MoveN : MoveS;
  TSumsMove s{StrTrim(Text(e.Payment)),
              StrTrim(Text(e.DebtAccrued)),
              "",
              StrTrim(Text(e.Accrued)),
              "",
              "",
              ""};
  SumsMove(s, Edition.NumRules);
  for (const auto &[name, value] : {std::pair{e.Payment, s.Payment},
                                    {e.DebtAccrued, s.DebtAccrued},
                                    {e.DebtPaid, s.DebtPaid},
                                    {e.Accrued, s.Accrued},
                                    {e.Paid, s.Paid},
                                    {e.Over, s.Over},
                                    {e.Debt, s.Debt}})
    TextPut(name, value);
  // The last step of the focus chain that PaymentSum begins; after the funded part the focus is
  // left where it is.
  if (Edition.SumsFocusNext && !Funded && BitBtnMoveN->isEnabled())
    BitBtnMoveN->setFocus();
}

void TFormRekv::PachNormalize() {
  QLineEdit *pach = Edit("EditPach");
  EditIntegerNormalize(pach);
  TextSet(pach, pfr::PackNumberPad(TextOf(pach)));
}

void TFormRekv::FirmFieldsFill(bool Force) {
  TDllOrgs08a *orgs = Host.Orgs08a();
  const std::string ref = Firm.Ref(), code = Firm.Code();
  // Without a chosen organisation the module is not asked at all: the name and the type text stay
  // empty and the fill goes on with a null module.
  if (code.empty())
    orgs = nullptr;
  std::string group, name;
  if (orgs)
    orgs->FindNamesOfCard(ref, group, name, 1024);
  TextSet(EditFirm, name);
  LogWrite(0, "Организация: " + name);
  std::string typeText;
  if (orgs)
    orgs->FindTypeOfCard(ref, typeText);
  const int32_t type = IntOfStr(typeText);
  RadioButtonU->setChecked(type == 0);
  RadioButtonF->setChecked(type != 0);
  // Only a warning: neither the mode nor the payer's kind is changed here, and the fill continues
  // after the box.
  if (RadioButtonU->isChecked() && RadioButtonFLIP->isChecked())
    MsgOK("Внимание!",
          "\rУстановлен режим \"ФЛ / ИП за себя\",\rа плательщик - \"Юридическое лицо\".\r\rДля "
          "юридических лиц болжен быть режим \"Работодатель\".\r",
          "Продолжить");
  auto values = pfrrecords::RekvFirmValues(orgs, code, type);
  for (auto &[field, value] : values)
    if (std::string(field) == "EditRNR") {
      // In the self mode the card's number as a person paying for himself.
      if (orgs && RadioButtonFLIP->isChecked())
        orgs->FindRNIPOfCard(code, value);
      // Trimmed, twelve bare digits given their dashes (house decision 10).
      value = pfr::PfrRegNumDashed(value);
    }
  // Must be worked out before RequisitesPut writes the fields; afterwards a name that had been
  // empty could no longer be told from one the user entered.
  const bool nameFilled = Force || Text("EditName").empty();
  RequisitesPut(values, Force);
  // For these two types the short name is taken from the full one. Depending on the edition it
  // follows the filling of the name, or is filled only when it is empty itself; Force fills it in
  // both cases.
  if (type == 0 || type == 1)
    if (Edition.ShortNameWithName ? nameFilled : Force || Text("EditShortName").empty())
      TextPut("EditShortName", Text("EditName"));
  // The organisation's own number serves as the pack number only when forced or when the field is
  // empty. Execute forces it and then puts the document's number over it.
  if (Edition.Adv62 && (Force || Text("EditPach").empty())) {
    std::string number;
    if (orgs)
      orgs->FindNumberOfCard(code, number);
    TextPut("EditPach", pfr::PackNumberPad(number));
  }
  Fields.ChecksRun();
}

void TFormRekv::ValuesRead(TLxBInfo &Card) {
  // A key the card lacks returns false and leaves the field as it was, with its default or the
  // organisation's value. A key stored with an empty value does count and empties the field.
  const auto stored = [this, &Card](const char *Key, std::string &Value) {
    if (!Card.ItemFind(Key))
      return false;
    Value = Card.FieldGet(Key, "");
    if (Edition.ValuesTrimmed)
      Value = StrTrim(Value);
    return true;
  };
  std::string v;
  if (Edition.Adv62) {
    // A stored "0" means the employer mode where only "1" counts, and the self mode where any
    // non-empty text does.
    const bool self = stored("ЪФЛИП", v) && (Edition.SelfModeOnlyOne ? v == "1" : !v.empty());
    (self ? RadioButtonFLIP : RadioButtonFirm)->setChecked(true);
    // A card without the period gets the first quarter; a stored value that matches no box leaves
    // all of them clear.
    PeriodTick(stored("ПЕР", v) ? IntOfStr(v) : 3);
  }
  for (TLxField &f : Fields.Fields())
    if (f.Row->Key && f.Control && KeyKept(f.Row->Key) && stored(f.Row->Key, v))
      f.TextSet(v);
}

// Both ValuesRead and ValuesWrite ask here, so a key refused is neither loaded from the card nor
// saved to it. Without the inventory that holds for the mode, the pack number and the sums.
bool TFormRekv::KeyKept(const std::string &Key) const {
  if (!Edition.DebtSums && (Key == "дСп" || Key == "дНп"))
    return false;
  if (Edition.Adv62)
    return true;
  static const std::set<std::string> inventory = [] {
    std::set<std::string> keys = {"ЪФЛИП", "ПАЧ", "дСп", "дНп"};
    for (const auto &[key, caption] : pfrrecords::RekvSumKeys)
      keys.insert(key);
    return keys;
  }();
  return !inventory.contains(Key);
}

void TFormRekv::ValuesWrite(TLxBInfo &Card) {
  for (const auto &[key, caption] : Dictionary(Edition.Adv62 && Edition.DebtSums)) {
    if (!KeyKept(key))
      continue;
    // The mode and the period have no edit of their own and are read from the buttons: half a year
    // is stored as "6", no period as an empty text. A key without a field is written empty.
    std::string value;
    if (key == "ЪФЛИП")
      value = RadioButtonFLIP->isChecked() ? "1" : "";
    else if (key == "ПЕР")
      value = PeriodMonths() ? StrOfInt(PeriodMonths()) : "";
    else
      for (TLxField &field : Fields.Fields())
        if (field.Row->Key && key == field.Row->Key)
          value = field.Text();
    Card.FieldSet(key, Edition.ValuesTrimmed ? StrTrim(value) : value);
  }
}

void TFormRekv::YearNormalize() {
  QLineEdit *year = Edit("EditYear");
  // Gives the year four digits, so 12 becomes 0012. GlobalsSet compares the text with "2010" and
  // puts month and day straight after it, so it needs this form.
  TextSet(year, StrPadLeft(StrOfInt(IntOfStr(StrTrim(TextOf(year)))), '0', 4));
}

// Stops at the first failure. The order counts: the year is normalised before it is compared, and
// the pack number before it is tested for zero.
bool TFormRekv::ParamsCheck() {
  // Such editions tidy the fields before the first check, so they stay tidied even when a check
  // then refuses. Otherwise the year and the pack number are normalised only when their own check
  // is reached.
  if (Edition.NormalisedAlways) {
    YearNormalize();
    TextTrim(Edit("EditRNR"));
    TextTrim(Edit("EditINN"));
    if (RadioButtonU->isChecked())
      TextTrim(Edit("EditKPP"));
    if (Edition.Adv62 && Edition.PachNormalised)
      PachNormalize();
  }
  if (!FirmCheck())
    return false;
  if (PeriodMonths() == 0)
    return Refuse(CheckBoxPeriod[0], "\rНе указан отчетный период!\r");
  if (RadioButtonFLIP->isChecked() && !CheckBoxPeriod[3]->isChecked())
    return Refuse(CheckBoxPeriod[3], "\rОтчетность \"ИП/ФЛ за себя\" должна быть годовой!\r");
  QLineEdit *year = Edit("EditYear");
  YearNormalize();
  const int32_t y = IntOfStr(TextOf(year));
  if (y == 0)
    return Refuse(year, "\rНе указан календарный год!\r");
  // With no text for it the lower limit does not apply and earlier years pass; the upper limit
  // holds in any case.
  if (y < Edition.Year && !Edition.YearTooEarly.empty())
    return Refuse(year, Edition.YearTooEarly);
  if (y > Edition.Year)
    return Refuse(year, Edition.YearTooLate);
  if (!RegNumberCheck() || !InnCheck())
    return false;
  // Only a legal entity needs a KPP; for an individual the field is not looked at.
  if (RadioButtonU->isChecked()) {
    QLineEdit *kpp = Edit("EditKPP");
    const std::string k = TextTrim(kpp);
    if (k.empty())
      return Refuse(kpp, "\rНе указан КПП работодателя!\r");
    if (k.size() != 9) {
      // The box first, over the KPP as typed; then it is filled to nine.
      Refuse(kpp, "\rЕсли КПП должен состоять из 9 цифр!\r");
      // Four characters are filled with zeros up to nine, and a longer text is cut to its first
      // nine. The window is still refused this time, so the user sees the changed KPP before
      // pressing OK again.
      TextSet(kpp, StrLeft(StrPadRight(k, '0', 9), 9));
      return false;
    }
  }
  // Without the inventory there is no pack number and there are no sums to check, so the date is
  // the last condition.
  if (!Edition.Adv62)
    return DateCheck();
  if (Edition.PachNormalised)
    PachNormalize();
  // Blanks alone are no number either (fault mended: they passed, and the report's number
  // became 0).
  if (Edition.PachNormalised ? IntOfStr(Text("EditPach")) == 0 : StrTrim(Text("EditPach")).empty())
    return Refuse(Edit("EditPach"), "\rНе указан \"Номер пачки АДВ-6-2\"!\r");
  if (!DateCheck())
    return false;
  // Debt lines come first, then the current period. Accrued 100 and paid 120 give a difference
  // that begins with a minus and are refused; equal sums pass.
  for (const TPercentRow *row :
       {&PercentRows[2], &PercentRows[3], &PercentRows[0], &PercentRows[1]})
    if (Edition.NumRules.NumStrSub(StrTrim(Text(row->Accrued)), StrTrim(Text(row->Paid)))
            .starts_with("-"))
      return Refuse(Edit(row->Paid), "\r\"Уплачено\" не может быть больше, чем \"Начислено\"!\r");
  return true;
}

bool TFormRekv::DateCheck() {
  const std::string date = StrTrim(Text("EditDate"));
  if (date.empty())
    return Refuse(Edit("EditDate"), "\rНе указана \"Дата заполнения\"!\r");
  // A date the calendar does not have (31.02.2012) is refused with the field's name, so that
  // it reaches neither the print nor the file (house decision 11).
  if (DateTextToYMD(date, "").empty())
    return Refuse(Edit("EditDate"), "\r\"Дата заполнения\"\rуказана неверно!\r");
  return true;
}

void TFormRekv::NextPeriod() {
  const int32_t year = IntOfStr(StrTrim(Text("EditYear")));
  // A year-only edition just steps the year, up to the year it reports; there are no sums to carry
  // over.
  if (!Edition.Adv62) {
    if (year >= Edition.Year) {
      MsgOK("Внимание!", Edition.YearTooLate, "Вернуться");
      return;
    }
    TextPut("EditYear", StrPadLeft(StrOfInt(year + 1), '0', 4));
    PeriodTick(12);
    return;
  }
  // The last period of the reported year has no successor here. A year already beyond it is
  // stopped only where the edition says so.
  if ((CheckBoxPeriod[3]->isChecked() && year == Edition.Year) ||
      (Edition.NextRefusesLaterYears && year > Edition.Year)) {
    MsgOK("Внимание!", Edition.YearTooLate, "Вернуться");
    return;
  }
  const TLxNumRules &r = Edition.NumRules;
  const auto t = [this](const char *Name) { return StrTrim(Text(Name)); };
  // The new opening debt is all that was accrued less all that was paid: debt 30 and current 100
  // accrued, 30 and 80 paid, leave 20.
  TextPut("EditOSN", r.NumStrSub(r.NumStrAdd(t("EditOSN"), t("EditSN")),
                                 r.NumStrAdd(t("EditOSU"), t("EditSU"))));
  TextPut("EditONN", r.NumStrSub(r.NumStrAdd(t("EditONN"), t("EditNN")),
                                 r.NumStrAdd(t("EditONU"), t("EditNU"))));
  // Only after both debts are worked out, since they are read from these very fields.
  for (const char *name : {"EditOSU", "EditONU", "EditSN", "EditNN", "EditSU", "EditNU"})
    TextPut(name, "0");
  PercentsAll();
  // The overpayment left at the end opens the next period. With nothing paid yet it is also the
  // whole total, which is why the same text goes into both fields before the source is set to 0.
  TextPut("EditPerS", Text("EditOstS"));
  TextPut("EditPerN", Text("EditOstN"));
  TextPut("EditUplS", "0");
  TextPut("EditUplN", "0");
  TextPut("EditSumS", Text("EditOstS"));
  TextPut("EditSumN", Text("EditOstN"));
  TextPut("EditOstS", "0");
  TextPut("EditOstN", "0");
  const int32_t months = PeriodMonths();
  int32_t next = months, nextYear = year;
  // In 2010 a quarter or half-year leads to the year. In other years the step is three months, so
  // 9 becomes 12. After 12 comes 3 in both cases, and with nothing ticked the row stays clear.
  if (year == 2010)
    next = months == 3 || months == 6 ? 12 : months ? 3 : 0;
  else
    next = months == 12 ? 3 : months ? months + 3 : 0;
  // The year advances whenever the step wraps round to the first quarter: after 12 months, and in
  // 2010 after nine as well.
  if (months && (months == 12 || (year == 2010 && months >= 9)))
    ++nextYear;
  TextPut("EditYear", StrPadLeft(StrOfInt(nextYear), '0', 4));
  PeriodTick(next);
  TextPut("EditPach", pfr::PackNumberPad(Values[dvNumber]));
}

void TFormRekv::GlobalsSet() {
  Head.SelfMode = RadioButtonFLIP->isChecked();
  Head.SumDecimals = 2;
  const std::string y = Text("EditYear");
  Values[dvYear] = y;
  // A year-only edition reports the whole year under period number 0 and returns here, leaving the
  // document's number and the sums in Head as they were.
  if (!Edition.Adv62) {
    Head.PeriodNumber = "0";
    Head.PeriodBegin = y + "0101";
    Head.PeriodEnd = y + "1231";
    Values[dvPeriod] = "12";
    return;
  }
  // The conversion to a number and back drops the zeros that pad the field: 00012 is kept as 12.
  Values[dvNumber] = StrOfInt(IntOfStr(Text("EditPach")));
  const int32_t months = PeriodMonths();
  const bool half = y == "2010";
  // Months, period number, first and last day.
  struct TPeriodRow {
    int32_t Months;
    const char *Number, *Begin, *End;
  };
  // The ticked months count from January, but the dates are those of the last quarter in them:
  // nine months give period 3, from 1 July to 30 September.
  static constexpr TPeriodRow Quarters[] = {{3, "1", "0101", "0331"},
                                            {6, "2", "0401", "0630"},
                                            {9, "3", "0701", "0930"},
                                            {12, "4", "1001", "1231"}};
  static constexpr TPeriodRow HalfYears[] = {{6, "1", "0101", "0630"}, {12, "2", "0701", "1231"}};
  // 2010 reports its half-years in place of the second quarter and the fourth; a quarter or
  // nine months ticked for 2010 (a stored card's period) keep the quarters' rows.
  for (std::span<const TPeriodRow> rows :
       {std::span<const TPeriodRow>(Quarters),
        half ? std::span<const TPeriodRow>(HalfYears) : std::span<const TPeriodRow>()})
    for (const TPeriodRow &p : rows)
      if (p.Months == months) {
        // The quarters run first and the half-years after them, so a match in the second table
        // overwrites the first. Six months of 2010 start as period 2 from 1 April and end as
        // period 1 from 1 January.
        Head.PeriodNumber = p.Number;
        Head.PeriodBegin = y + p.Begin;
        Head.PeriodEnd = y + p.End;
      }
  // Must come after the tables, as it replaces the fourth quarter or second half-year they have
  // just set with the whole year.
  if (Head.SelfMode && months == 12) {
    Head.PeriodNumber = "0";
    Head.PeriodBegin = y + "0101";
    Head.PeriodEnd = y + "1231";
  }
  Values[dvPeriod] = StrPadLeft(StrOfInt(months), '0', 2);
  // SumEdits and ReportSumKeys are matched by position alone, so a change in one needs the same
  // change in the other, or ReportSum returns a different field's text.
  for (size_t i = 0; i < SumEdits.size(); ++i)
    Head.ReportSums[i] = TextOf(Edit(SumEdits[i]));
}

bool TFormRekv::Execute() {
  // Runs before the card is loaded, so that stored values take the place of the organisation's
  // where the card has them.
  FirmFieldsFill(true);
  // Each way out below has its Release: one when the card cannot be read, one right after the
  // window closes, whatever the result.
  Firm.Hold();
  TextPut("EditYear", Values[dvYear]);
  const auto dateShow = [this] {
    TLxDate date;
    // A document date that cannot be read is shown as today's date.
    TextPut("EditDate", date.YMDSet(Values[dvDate]) ? date.TextGet() : DateTextToday(""));
  };
  if (Edition.Adv62)
    TextPut("EditPach", pfr::PackNumberPad(Values[dvNumber]));
  dateShow();
  // A stored card that cannot be read is named in a box and the report is not opened (fault
  // mended: the window opened on the defaults, and its OK saved them over the card).
  if (!CardLoadTold(Ini)) {
    Firm.Release();
    return false;
  }
  // Stored percentages are kept as they are; only those still empty after the load are worked out
  // from the sums.
  for (const TPercentRow &row : PercentRows)
    if (StrTrim(Text(row.Percent)).empty())
      PaidPercentSet(row.Accrued, row.Paid, row.Percent);
  // Year and date always come from the document.
  TextPut("EditYear", Values[dvYear]);
  dateShow();
  if (!Edition.ShownCaption.empty())
    setWindowTitle(CpToQt(Edition.ShownCaption));
  const std::string year = Edition.LimitYear.empty() ? Values[dvYear] : Edition.LimitYear;
  // The year comes from the edition, or from the document where the edition names none. Without a
  // limit function the text says 0.
  const std::string limit = Edition.BaseLimit ? Edition.BaseLimit(year) : "0";
  if (Edition.Adv62)
    MsgOK(
        "Внимание!",
        "\rПРОЧИТАЙТЕ ВНИМАТЕЛЬНО!\r\rЕсли у кого-либо из сотрудников есть превышение\rпредельной "
        "суммы (" +
            limit + " руб. для " + year + " года)," + "\rто заполнение сумм начислений и платежей" +
            "\rпроизводится по-особому,\rне так, как указано в инструкции.\r" +
            "\rОбратитесь к обслуживающему персоналу или" +
            "\rпоставщику программы за консультацией.\r",
        "Прочитано");
  const int result = UiModalShow(this);
  Firm.Release();
  if (result != mrOK)
    return false;
  Values[dvFirm] = Firm.Ref();
  // Must run before the list starts, because the packs' units read the period, the mode and the
  // sums from Head. It also sets the document's number that becomes the base on the next line.
  GlobalsSet();
  Head.Report().PackNumberBase = Values[dvNumber];
  LogWrite(0, "Работа со списком пачек...");
  if (OnListRun)
    OnListRun(*this);
  LogWrite(0, "Работа со списком пачек завершена");
  // A pack list that did not open (its module missing) leaves the document's number (fault
  // mended: it came back as 0, and the next packs were numbered from the start again).
  const int32_t last = IntOfStr(Head.LastPackNumber());
  // The highest pack number the list left becomes the document's number. If it is 0, the number
  // typed in the window is taken, or without the inventory the document keeps its own.
  Values[dvNumber] =
      StrOfInt(last != 0 ? last : IntOfStr(Edition.Adv62 ? Text("EditPach") : Values[dvNumber]));
  LogWrite(0, "Сохранение параметров...");
  // A card that could not be saved says so (house decision 7).
  const bool saved = CardSaveTold(Ini);
  LogWrite(0, "Сохранение параметров завершено");
  return saved;
}

} // namespace pfrpacks
