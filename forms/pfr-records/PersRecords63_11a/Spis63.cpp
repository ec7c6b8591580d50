/*
 * Fills, edits and stores one person's card of the pack: twelve monthly payments, the taxable part
 * of each, and the two totals. RecordToForm loads the editor from the stored card or, on import,
 * from the personnel card and the payroll months cut at the yearly limit. Once the user or the
 * automatic pass accepts the form, FormToRecord writes it back. Amounts travel as decimal texts,
 * and code that sets a whole column goes through MonthsPut. The totals are derived from the month
 * fields, recomputed on each change and once more before storing.
 */
#include "forms/pfr-records/PersRecords63_11a/Spis63.h"

#include "forms/common/ForeignBase.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/FormSpisJob.h"
#include "forms/pfr/common/legacy/PersonCard.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <deque>
#include <vector>

namespace persrecords63_11a {

using namespace pfrlegacy;

namespace {

constexpr const char *MonthNames[] = {"Январь",   "Февраль", "Март",   "Апрель",
                                      "Май",      "Июнь",    "Июль",   "Август",
                                      "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};

// The keys and captions live as long as the module: the file objects keep a view of them.
const std::vector<TPackField> &PersonFields() {
  // A deque leaves its elements in place while it grows at the end, so the c_str() pointers handed
  // out earlier stay valid; in a vector, short strings would move with a reallocation.
  static std::deque<std::string> texts;
  static const std::vector<TPackField> fields = [] {
    std::vector<TPackField> f = {{"ТБН", "Табельный номер"},
                                 {"ФАМ", "Фамилия"},
                                 {"ИМЯ", "Имя"},
                                 {"ОТЧ", "Отчество"},
                                 {"СРН", "Страховой номер"}};
    const auto text = [](const std::string &T) { return texts.emplace_back(T).c_str(); };
    // Twelve payment keys come first, then twelve taxable ones. With five personal fields before
    // them and two totals after, the catalogue has 31 entries, "У01" at index 5 and "у01" at index
    // 17.
    for (bool taxable : {false, true})
      for (int m = 1; m <= 12; ++m)
        f.push_back({text(MonthKey(taxable, m)),
                     text((taxable ? "Облагаемая " : "Сумма ") + StrPadLeft(StrOfInt(m), '0', 2))});
    f.push_back({"Сум", "Сумма всего"});
    f.push_back({"Соб", "Сумма облагаемая"});
    return f;
  }();
  return fields;
}

QLineEdit *EditMake(QWidget *Parent, const std::string &Name) {
  auto *e = new QLineEdit(Parent);
  e->setObjectName(CpToQt(Name));
  return e;
}

} // namespace

// The text is read as a floating-point number and written again, so "12.5" becomes "12.50"; the
// trim drops any padding left by the formatting.
std::string TwoDecimals(const std::string &Text) {
  return StrTrim(StrOfFloatHalfUp(2, FloatOfStr(Text)));
}

std::span<const TPackField> PersonFields63() { return PersonFields(); }

// The two keys of a month differ only in the case of the letter (March is "У03" and "у03"), so a
// comparison that ignored case would mix payments with taxable sums. Month counts from 1, while
// the arrays of months count from 0.
std::string MonthKey(bool Taxable, int Month) {
  return (Taxable ? "у" : "У") + StrPadLeft(StrOfInt(Month), '0', 2);
}

TSpisUse::TSpisUse() : TPackUse(PersonFields63()) {}

// With F = "1.5", a month of "100.00" becomes "1.50" by Set, "101.50" by Add and "150.00" by Mul.
// Set ignores the old amount, so it fills blank months too.
std::array<std::string, 12> MonthsFun(const std::array<std::string, 12> &Months, TMonthFun Fun,
                                      const std::string &F) {
  std::array<std::string, 12> out;
  for (size_t m = 0; m < 12; ++m) {
    const std::string v = StrTrim(Months[m]);
    switch (Fun) {
    case TMonthFun::Set:
      out[m] = TwoDecimals(F);
      break;
    case TMonthFun::Add:
      // The addition works on decimal texts; a blank month stands in as "0" and so takes the value
      // of F.
      out[m] = TwoDecimals(NumStrAdd(v.empty() ? "0" : v, F));
      break;
    case TMonthFun::Mul:
      out[m] = StrTrim(StrOfFloatHalfUp(2, FloatOfStr(v) * FloatOfStr(F)));
      break;
    }
  }
  return out;
}

// Blank months are skipped, and a year of blanks still gives a written zero, not an empty text.
// Two decimals are applied once, to the finished sum.
std::string MonthsTotal(const std::array<std::string, 12> &Months) {
  std::string total = "0";
  for (const std::string &m : Months)
    if (!StrTrim(m).empty())
      total = NumStrAdd(total, StrTrim(m));
  return TwoDecimals(total);
}

// Gathers each month's income and exempt sums, then hands the whole year to MonthsLimitSplit for
// the taxable part. Without a payroll record both inputs are twelve empty texts and the split
// still runs.
TImportMonths ImportMonths(const TDedUzavPerson *Payroll, const std::string &Limit,
                           bool Unlimited) {
  TImportMonths out;
  std::array<std::string, 12> exempt;
  if (Payroll) {
    out.Income = Payroll->Months("ИТ");
    // Several groups can carry a sum for the same month, so they are added up; a month that no
    // group fills stays an empty text.
    for (const TMonthGroup &g : Payroll->Groups("ПФРФк", "ПФРФ"))
      for (size_t m = 0; m < 12; ++m)
        if (!StrTrim(g.Months[m]).empty())
          exempt[m] = NumStrAdd(exempt[m].empty() ? "0" : exempt[m], StrTrim(g.Months[m]));
  }
  for (std::string &m : out.Income)
    m = StrTrim(m);
  out.Taxable = MonthsLimitSplit(out.Income, exempt, Limit, Unlimited).Taxable;
  return out;
}

TFormSpisJob::TFormSpisJob(TLegacyEdition &Edition, QWidget *Owner)
    : TLxFormMain(Owner), Edition(Edition) {
  setObjectName(QStringLiteral("FormSpisJob"));
  auto *main = new QVBoxLayout(this);
  PageControl = new QTabWidget(this);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  auto *page = new QWidget(PageControl);
  auto *grid = new QGridLayout(page);
  const auto label = [page](const char *Text) { return new QLabel(CpToQt(Text), page); };
  EditTbn = EditMake(page, "EditTbn");
  EditPFN = EditMake(page, "EditPFN");
  EditFio = EditMake(page, "EditFio");
  EditIm = EditMake(page, "EditIm");
  EditOt = EditMake(page, "EditOt");
  for (QLineEdit *e : {EditPFN, EditFio, EditIm, EditOt})
    EditUpperCaseSet(e);
  LabelPFNInfo = label("");
  LabelPFNInfo->setObjectName(QStringLiteral("LabelPFNInfo"));
  grid->addWidget(label("&2. Номер"), 0, 0);
  grid->addWidget(EditTbn, 0, 1);
  grid->addWidget(label("&3. СНИЛС"), 0, 2);
  grid->addWidget(EditPFN, 0, 3);
  grid->addWidget(LabelPFNInfo, 0, 4);
  grid->addWidget(label("Фамилия"), 1, 0);
  grid->addWidget(EditFio, 1, 1);
  grid->addWidget(label("Имя"), 1, 2);
  grid->addWidget(EditIm, 1, 3);
  grid->addWidget(label("Отчество"), 1, 4);
  grid->addWidget(EditOt, 1, 5);
  auto *sums = new QGroupBox(CpToQt(" &4. Суммы по месяцам "), page);
  auto *sg = new QGridLayout(sums);
  sg->addWidget(new QLabel(CpToQt("Сумма всего"), sums), 0, 1);
  sg->addWidget(new QLabel(CpToQt("Облагаемая"), sums), 0, 2);
  for (int m = 0; m < 12; ++m) {
    EditProSum[size_t(m)] = EditMake(sums, "EditProSum" + StrOfInt(m + 1));
    EditDedSum[size_t(m)] = EditMake(sums, "EditDedSum" + StrOfInt(m + 1));
    sg->addWidget(new QLabel(CpToQt(MonthNames[m]), sums), m + 1, 0);
    sg->addWidget(EditProSum[size_t(m)], m + 1, 1);
    sg->addWidget(EditDedSum[size_t(m)], m + 1, 2);
  }
  EditProSumResult = EditMake(sums, "EditProSumResult");
  EditDedSumResult = EditMake(sums, "EditDedSumResult");
  sg->addWidget(new QLabel(CpToQt("ИТОГО"), sums), 13, 0);
  sg->addWidget(EditProSumResult, 13, 1);
  sg->addWidget(EditDedSumResult, 13, 2);
  for (QLineEdit *e : {EditProSumResult, EditDedSumResult})
    e->setReadOnly(true);
  // All 24 month fields and both result fields must exist before these handlers are connected:
  // TotalsCompute goes through every one of them, and the pointers have no value until the fields
  // are made.
  for (auto *column : {&EditProSum, &EditDedSum})
    for (QLineEdit *e : *column) {
      // The starting zero is set before textChanged is connected, so it computes nothing; the call
      // at the end of the constructor shows the first totals.
      TextSet(e, "0.00");
      EditKeyPressSet(e, EditKeyAmount);
      EditExitSet(e, [this](QWidget *Edit) {
        EditAmountNormalize(Edit);
        TotalsCompute();
      });
      // This fires for typing and for texts set by code alike. It cannot loop, because
      // TotalsCompute writes only the two result fields, which have no such handler.
      connect(e, &QLineEdit::textChanged, this, [this] { TotalsCompute(); });
    }
  grid->addWidget(sums, 2, 0, 1, 4);
  auto *fun = new QGroupBox(CpToQt(" &5. Функции "), page);
  auto *fl = new QVBoxLayout(fun);
  EditFun = EditMake(fun, "EditFun");
  EditKeyPressSet(EditFun, EditKeyDecimal);
  fl->addWidget(EditFun);
  BitBtnFunSet = LxButtonMake(fun, "BitBtnFunSet", "Установить", "");
  BitBtnFunAdd = LxButtonMake(fun, "BitBtnFunAdd", "Прибавить", "");
  BitBtnFunMul = LxButtonMake(fun, "BitBtnFunMul", "Умножить", "");
  // The buttons stay disabled until EditFun holds some text; its textChanged handler below
  // switches all three together.
  for (QPushButton *b : {BitBtnFunSet, BitBtnFunAdd, BitBtnFunMul}) {
    fl->addWidget(b);
    b->setEnabled(false);
  }
  // The category memo and the keys' help stand under the group, on the page.
  auto *right = new QVBoxLayout;
  right->addWidget(fun);
  MemoCtgr = new QPlainTextEdit(page);
  MemoCtgr->setObjectName(QStringLiteral("MemoCtgr"));
  MemoCtgr->setReadOnly(true);
  right->addWidget(MemoCtgr, 1);
  right->addWidget(label("* (знак \"умножить\")\nповтор суммы предыдущего месяца"));
  right->addWidget(label("/ (знак \"разделить\") (только для \"облагаемой\")\nповтор суммы всего "
                         "этого же месяца"));
  grid->addLayout(right, 2, 4, 1, 2);
  PageControl->addTab(page, CpToQt("О&сновные данные"));
  main->addWidget(PageControl, 1);
  auto *bar = new QHBoxLayout;
  bar->addStretch(1);
  BitBtnOK = LxButtonAdd(this, bar, "BitBtnOK", "Сохранить", "");
  BitBtnCancel = LxButtonAdd(this, bar, "BitBtnCancel", "Отменить", "");
  BitBtnOK->setDefault(true);
  main->addLayout(bar);
  main->addWidget(StatusBarLx);
  connect(BitBtnOK, &QPushButton::clicked, this, [this] {
    if (CardCheck())
      done(mrOK);
  });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
  connect(EditPFN, &QLineEdit::textChanged, this, [this] { EditPFNChange(); });
  connect(EditFun, &QLineEdit::textChanged, this, [this] {
    for (QPushButton *b : {BitBtnFunSet, BitBtnFunAdd, BitBtnFunMul})
      b->setEnabled(!TextOf(EditFun).empty());
  });
  connect(BitBtnFunSet, &QPushButton::clicked, this, [this] { Fun(TMonthFun::Set); });
  connect(BitBtnFunAdd, &QPushButton::clicked, this, [this] { Fun(TMonthFun::Add); });
  connect(BitBtnFunMul, &QPushButton::clicked, this, [this] { Fun(TMonthFun::Mul); });
  KeyPreviewEnable();
  TotalsCompute();
}

void TFormSpisJob::showEvent(QShowEvent *event) {
  TLxFormMain::showEvent(event);
  PageControl->setCurrentIndex(0);
  EditTbn->setFocus();
}

std::array<std::string, 12> TFormSpisJob::Months(bool Taxable) const {
  std::array<std::string, 12> out;
  for (size_t m = 0; m < 12; ++m)
    out[m] = TextTrimmedOf(Taxable ? EditDedSum[m] : EditProSum[m]);
  return out;
}

// Setting the texts one by one fires the totals over a half-written column; the call at the end
// leaves them right for the finished one, and also runs when no text has changed.
void TFormSpisJob::MonthsPut(bool Taxable, const std::array<std::string, 12> &Months) {
  for (size_t m = 0; m < 12; ++m) {
    QLineEdit *e = Taxable ? EditDedSum[m] : EditProSum[m];
    TextSet(e, StrTrim(Months[m]));
    EditAmountNormalize(e);
  }
  TotalsCompute();
}

void TFormSpisJob::TotalsCompute() {
  TextSet(EditProSumResult, MonthsTotal(Months(false)));
  TextSet(EditDedSumResult, MonthsTotal(Months(true)));
}

// The length is that of the text as typed, outer spaces included: "112-233-445 95" shows 14 before
// the message. This only informs; CardCheck decides on saving, with the trimmed number.
void TFormSpisJob::EditPFNChange() {
  const std::string t = TextOf(EditPFN);
  LabelPFNInfo->setText(
      CpToQt(StrOfInt(int32_t(t.size())) + " - " + SNILSCheckMessage(t, SNILSCheck(t))));
}

// Only the payments column is calculated; the taxable column keeps its amounts.
void TFormSpisJob::Fun(TMonthFun F) {
  MonthsPut(false, MonthsFun(Months(false), F, TextTrimmedOf(EditFun)));
}

// The memo only informs: this form does not cut typed amounts to the limit, which ImportMonths
// applies to payroll months. Without an open pack the report year picks the limit.
void TFormSpisJob::CategoryShow(const std::string &Category) {
  const std::string year = Use ? Use->PackYear : Edition.Report().ReportYear;
  MemoCtgr->setPlainText(CpToQt(
      "Категория: \"" + Category + "\"\nИтог по графе \"Облагаемая сумма\"\n" +
      (Category == "НР" ? std::string("НЕ ограничен!")
                        : "Ограничен суммой в " + Edition.PensionBaseLimitOf(year) + " р.")));
}

bool TFormSpisJob::KeyPreview(QWidget *Control, QKeyEvent *Event) {
  // "+" and the keys beside "1" on either layout step on like Tab.
  const QString text = Event->text();
  // Combinations with Ctrl or Alt are left out, so shortcuts on these keys pass on.
  if (!(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
      (text == QLatin1String("+") || text == QLatin1String("`") || text == QLatin1String("~") ||
       text == CpToQt("Ё") || text == CpToQt("ё"))) {
    FocusNext(Control);
    return true;
  }
  const bool star = KeyTyped(Event, '*'), slash = KeyTyped(Event, '/');
  if (!star && !slash)
    return false;
  // The search stops at the month field that is the control; in other fields, such as the names or
  // the calculator, the star and the slash reach the final return and are handled as usual.
  for (size_t m = 0; m < 12; ++m) {
    const bool all = Control == EditProSum[m], taxable = Control == EditDedSum[m];
    if (!all && !taxable)
      continue;
    if (slash && all)
      return false; // the amount filter swallows it
    // "*" repeats the month before (nothing in January); "/" the month's "Сумма всего".
    QLineEdit *from = nullptr;
    // In March's taxable field "*" takes February's taxable amount and "/" takes March's payment.
    // In January the star leaves the source null, so the focus moves on and the amount stays.
    if (star && m > 0)
      from = all ? EditProSum[m - 1] : EditDedSum[m - 1];
    else if (slash)
      from = EditProSum[m];
    // The text is copied as it stands; the totals follow through textChanged, and the exit handler
    // normalizes the copy when the focus leaves.
    if (from)
      TextSet(Control, TextOf(from));
    FocusNext(Control);
    return true;
  }
  return false;
}

bool TFormSpisJob::CardCheck() {
  // A month still being typed in is written as when it is left.
  MonthsPut(false, Months(false));
  MonthsPut(true, Months(true));
  // The trimmed number goes back into the field, so what is checked is what will be stored. On
  // failure the page is brought forward before the focus is set, so the user sees the field to
  // correct.
  const std::string number = TextTrimmedOf(EditPFN);
  TextSet(EditPFN, number);
  if (!PersonNumberCheck(Use ? Use->FileName() : "", Code, number)) {
    PageControl->setCurrentIndex(0);
    EditPFN->setFocus();
    return false;
  }
  return true;
}

// Accepts the filled form without showing it. CardCheck hangs on the OK button and is not called
// here.
int TSpisJob::FormAuto(int32_t, TLxForm *, bool) { return mrOK; }

void TSpisJob::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::RecordToForm(Kind, Record, Form, Auto);
  auto *f = dynamic_cast<TFormSpisJob *>(Form);
  if (!f)
    return;
  // The personnel card is the source only in an automatic pass with PersonCard set; in every other
  // case, an automatic pass without a card included, the fields come from the record.
  if (Auto && PersonCard) {
    const auto put = [&](QLineEdit *Edit, const char *Key) {
      TextSet(Edit, StrTrim(PersonCard->Field(Key)));
    };
    put(f->EditTbn, "ФН");
    put(f->EditFio, "ФФ");
    put(f->EditIm, "ФИ");
    put(f->EditOt, "ФО");
    put(f->EditPFN, "ФПФН");
    const TSpisUse &use = SpisUse();
    // PersonnelRecord may be null; the empty months are then still put into both columns, so
    // nothing of the person shown before remains.
    const TImportMonths months =
        ImportMonths(PersonnelRecord, Edition.PensionBaseLimitOf(use.PackYear),
                     pfr::BaseUnlimitedCategory(use.PackCategory));
    f->MonthsPut(false, months.Income);
    f->MonthsPut(true, months.Taxable);
  } else {
    const auto put = [&](QLineEdit *Edit, const std::string &Key) {
      TextSet(Edit, StrTrim(Record.FieldGet(Key, "")));
    };
    put(f->EditTbn, "ТБН");
    put(f->EditFio, "ФАМ");
    put(f->EditIm, "ИМЯ");
    put(f->EditOt, "ОТЧ");
    put(f->EditPFN, "СРН");
    // The stored totals are not read: MonthsPut derives them again from the months.
    for (bool taxable : {false, true}) {
      std::array<std::string, 12> months;
      for (int m = 1; m <= 12; ++m)
        months[size_t(m - 1)] = Record.FieldGet(MonthKey(taxable, m), "");
      f->MonthsPut(taxable, months);
    }
  }
  // Qt emits textChanged only when the text differs, so a number equal to the one shown before, or
  // an empty one in a new form, would not refresh the label.
  f->EditPFNChange();
  // Clearing the value also disables the three buttons through its handler, so the previous
  // person's figure cannot be applied by a stray click.
  TextSet(f->EditFun, "");
}

// Writes all 31 fields of the catalogue; a field added there needs its line here and in
// RecordToForm.
void TSpisJob::FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::FormToRecord(Kind, Record, Form, Auto);
  auto *f = dynamic_cast<TFormSpisJob *>(Form);
  if (!f)
    return;
  const auto set = [&](const std::string &Key, QLineEdit *Edit) {
    Record.FieldSet(Key, TextTrimmedOf(Edit));
  };
  set("ТБН", f->EditTbn);
  set("ФАМ", f->EditFio);
  set("ИМЯ", f->EditIm);
  set("ОТЧ", f->EditOt);
  set("СРН", f->EditPFN);
  for (int m = 1; m <= 12; ++m) {
    set(MonthKey(false, m), f->EditProSum[size_t(m - 1)]);
    set(MonthKey(true, m), f->EditDedSum[size_t(m - 1)]);
  }
  // The totals are computed right before they are stored, so the saved sums agree with the months
  // just written.
  f->TotalsCompute();
  set("Сум", f->EditProSumResult);
  set("Соб", f->EditDedSumResult);
}

} // namespace persrecords63_11a
