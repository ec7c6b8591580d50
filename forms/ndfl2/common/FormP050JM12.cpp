#include "forms/ndfl2/common/FormP050JM12.h"

#include "forms/ndfl2/common/LineRules.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ndfl2 {

namespace {

const char *const Zero = "0.00";

QLineEdit *EditOf(QWidget *Parent, const std::string &Name) {
  auto *e = new QLineEdit(Parent);
  e->setObjectName(CpToQt(Name));
  return e;
}

// Back to the control: a stop box always, a question box unless the value is kept.
bool Back(QWidget *Focus, const std::string &Text, bool Ask) {
  const bool back = Ask ? MsgOKCancelTextLast("Внимание!", "Вернуться", "Оставить так", Text) == 1
                        : (MsgOKTextLast("Внимание!", "Вернуться", Text), true);
  if (back)
    Focus->setFocus();
  return back;
}

} // namespace

TFormP050JM12::TFormP050JM12(const TCodeBooks &Books, QWidget *Owner)
    : TLxFormMain(Owner), Books(Books) {
  setObjectName(QStringLiteral("FormP050JM12"));
  auto *grid = new QGridLayout(this);
  EditPro = EditOf(this, "EditPro");
  EditDed = EditOf(this, "EditDed");
  EditPro->setMaxLength(4);
  EditDed->setMaxLength(3);
  grid->addWidget(new QLabel(CpToQt("Доход"), this), 0, 0);
  grid->addWidget(EditPro, 0, 1);
  grid->addWidget(new QLabel(CpToQt("Вычет"), this), 0, 2);
  grid->addWidget(EditDed, 0, 3);
  for (int m = 0; m < 12; ++m) {
    grid->addWidget(new QLabel(CpToQt(MonthNameOfNumber(m + 1)), this), m + 1, 0);
    EditProSum[size_t(m)] = EditOf(this, "EditProSum" + StrOfInt(m + 1));
    EditDedSum[size_t(m)] = EditOf(this, "EditDedSum" + StrOfInt(m + 1));
    grid->addWidget(EditProSum[size_t(m)], m + 1, 1);
    grid->addWidget(EditDedSum[size_t(m)], m + 1, 3);
  }
  EditProSumResult = EditOf(this, "EditProSumResult");
  EditDedSumResult = EditOf(this, "EditDedSumResult");
  grid->addWidget(new QLabel(CpToQt("ИТОГО"), this), 13, 0);
  grid->addWidget(EditProSumResult, 13, 1);
  grid->addWidget(EditDedSumResult, 13, 3);
  EditFun = EditOf(this, "EditFun");
  grid->addWidget(EditFun, 14, 0);
  auto *fun = new QHBoxLayout;
  BitBtnFunSet = LxButtonAdd(this, fun, "BitBtnFunSet", "Установить");
  BitBtnFunAdd = LxButtonAdd(this, fun, "BitBtnFunAdd", "Прибавить");
  BitBtnFunMul = LxButtonAdd(this, fun, "BitBtnFunMul", "Умножить");
  grid->addLayout(fun, 14, 1, 1, 3);
  auto *down = new QHBoxLayout;
  BitBtnOK = LxButtonAdd(this, down, "BitBtnOK", "Сохранить",
                         "Завершить и сохранить суммы доходов и вычетов в таблице");
  BitBtnOK->setDefault(true);
  BitBtnCancel = LxButtonAdd(this, down, "BitBtnCancel", "Отменить",
                             "Отказаться от ввода доходов и вычетов по месяцам");
  grid->addLayout(down, 15, 0, 1, 4);
  for (QLineEdit *e : {EditProSumResult, EditDedSumResult})
    e->setReadOnly(true);
  for (QLineEdit *e : {EditPro, EditDed})
    EditKeyPressSet(e, EditKeyDigits);
  EditKeyPressSet(EditFun, EditKeyDecimal);
  EditExitSet(EditPro, [](QWidget *E) { TextSet(E, CodeNormalize(TextOf(E), 4)); });
  EditExitSet(EditDed, [](QWidget *E) { TextSet(E, CodeNormalize(TextOf(E), 3)); });
  for (int m = 0; m < 12; ++m)
    for (QLineEdit *e : {EditProSum[size_t(m)], EditDedSum[size_t(m)]}) {
      e->setText(QString::fromLatin1(Zero));
      EditKeyPressSet(e, EditKeyAmount);
      EditExitSet(e, EditAmountNormalize);
      connect(e, &QLineEdit::textChanged, this, [this] { TotalsRecalc(); });
    }
  connect(EditPro, &QLineEdit::textChanged, this, [this] { ProStateUpdate(); });
  connect(EditDed, &QLineEdit::textChanged, this, [this] { ProStateUpdate(); });
  connect(EditFun, &QLineEdit::textChanged, this, [this] {
    for (QPushButton *b : {BitBtnFunSet, BitBtnFunAdd, BitBtnFunMul})
      b->setEnabled(!EditFun->text().isEmpty());
  });
  connect(BitBtnFunSet, &QPushButton::clicked, this, [this] { FunSet(); });
  connect(BitBtnFunAdd, &QPushButton::clicked, this, [this] { FunAdd(); });
  connect(BitBtnFunMul, &QPushButton::clicked, this, [this] { FunMul(); });
  connect(BitBtnOK, &QPushButton::clicked, this, [this] {
    if (ValuesCheck())
      done(1);
  });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(2); });
  ProStateUpdate();
}

bool TFormP050JM12::Execute(const std::string &Caption, const std::string &RateCode) {
  setWindowTitle(CpToQt(Caption));
  Rate = RateCode;
  ProStateUpdate();
  return UiModalShow(this) == 1;
}

void TFormP050JM12::ProStateUpdate() {
  const bool income = IntOfStr(TextOf(EditPro)) != 0;
  const bool deduction = income && IntOfStr(TextOf(EditDed)) != 0;
  for (size_t m = 0; m < 12; ++m) {
    EditProSum[m]->setEnabled(income);
    EditDedSum[m]->setEnabled(deduction);
    if (!income && EditProSum[m]->text() != QString::fromLatin1(Zero))
      EditProSum[m]->setText(QString::fromLatin1(Zero));
    if (!deduction && EditDedSum[m]->text() != QString::fromLatin1(Zero))
      EditDedSum[m]->setText(QString::fromLatin1(Zero));
  }
  for (QWidget *w : {static_cast<QWidget *>(EditDed), static_cast<QWidget *>(EditFun)})
    w->setEnabled(income);
  for (QPushButton *b : {BitBtnFunSet, BitBtnFunAdd, BitBtnFunMul})
    b->setEnabled(income && !EditFun->text().isEmpty());
  TotalsRecalc();
}

void TFormP050JM12::TotalsRecalc() {
  long double pro = 0, ded = 0;
  for (size_t m = 0; m < 12; ++m) {
    pro += MoneyOfStr(TextOf(EditProSum[m]));
    ded += MoneyOfStr(TextOf(EditDedSum[m]));
  }
  TextSet(EditProSumResult, StrOfMoney(pro));
  TextSet(EditDedSumResult, StrOfMoney(ded));
}

void TFormP050JM12::Fun(long double (*Of)(long double Value, long double F)) {
  const long double f = FloatOfStr(TextOf(EditFun));
  for (QLineEdit *e : EditProSum) {
    TextSet(e, StrOfMoney(Of(FloatOfStr(TextOf(e)), f)));
    EditAmountNormalize(e);
  }
  TotalsRecalc();
}

void TFormP050JM12::FunSet() {
  Fun([](long double, long double F) { return F; });
}
void TFormP050JM12::FunAdd() {
  Fun([](long double V, long double F) { return V + F; });
}
void TFormP050JM12::FunMul() {
  Fun([](long double V, long double F) { return V * F; });
}

bool TFormP050JM12::ValuesCheck() {
  TextSet(EditPro, CodeNormalize(TextOf(EditPro), 4));
  TextSet(EditDed, CodeNormalize(TextOf(EditDed), 3));
  for (size_t m = 0; m < 12; ++m) {
    EditAmountNormalize(EditProSum[m]);
    EditAmountNormalize(EditDedSum[m]);
  }
  TotalsRecalc();
  const std::string pro = TextOf(EditPro), ded = TextOf(EditDed);
  if (pro.empty())
    return !Back(EditPro,
                 "\rНе указан код дохода!\r\rУкажите код или выберите его из справочника.\r",
                 false);
  for (const TLineFinding &f : CodeFindings(pro, ded, Rate, Books))
    if (Back(std::string(f.Focus) == "ButtonPro" ? EditPro : EditDed, f.Text, f.Ask))
      return false;
  for (QLineEdit *e : EditProSum)
    if (StrLeft(TextOf(e), 1) == "-" &&
        Back(e,
             "\rУказана отрицательная сумма дохода!\r\rСумма дохода не может быть отрицательной.\r",
             true))
      return false;
  if (NumStrIsZero(TextOf(EditProSumResult)) &&
      Back(EditProSum[0],
           "\rИтоговая сумма дохода нулевая!\r\rЛибо не указано ни одной суммы дохода,\rлибо "
           "присутствует отрицательная сумма.\r",
           true))
    return false;
  if (!ded.empty()) {
    for (QLineEdit *e : EditDedSum)
      if (StrLeft(TextOf(e), 1) == "-" &&
          Back(e,
               "\rУказана отрицательная сумма вычета!\r\rСумма вычета не может быть "
               "отрицательной.\r",
               true))
        return false;
    if (NumStrIsZero(TextOf(EditDedSumResult)) &&
        Back(EditDedSum[0],
             "\rИтоговая сумма вычета нулевая!\r\rЛибо не указано ни одной суммы вычета,\rлибо "
             "присутствует отрицательная сумма.\rУкажите сумму вычета или удалите код.\r",
             true))
      return false;
    for (size_t m = 0; m < 12; ++m)
      if (NumStrCompareSigned(TextOf(EditProSum[m]), TextOf(EditDedSum[m])) < 0)
        return !Back(EditDedSum[m],
                     "\rСумма вычета не может быть больше суммы дохода!\r\rУкажите суммы "
                     "правильно.\r",
                     false);
  }
  return true;
}

std::vector<TSectionLine> TFormP050JM12::Lines() const {
  std::vector<TSectionLine> lines;
  const std::string pro = TextOf(EditPro), ded = TextOf(EditDed);
  const bool income = IntOfStr(pro) != 0, deduction = IntOfStr(ded) != 0;
  if (!income && !deduction)
    return lines;
  for (size_t m = 0; m < 12; ++m) {
    const std::string p = TextOf(EditProSum[m]), q = TextOf(EditDedSum[m]);
    if (p == Zero && q == Zero)
      continue;
    const bool withIncome = income && p != Zero, withDeduction = deduction && q != Zero;
    lines.push_back({StrOfInt(int32_t(m) + 1), withIncome ? pro : "", withIncome ? p : "",
                     withDeduction ? ded : "", withDeduction ? q : ""});
  }
  return lines;
}

} // namespace ndfl2
