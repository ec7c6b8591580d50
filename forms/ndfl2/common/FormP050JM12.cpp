/*
 * Runs the modal window in which one income code and one deduction code get amounts for the twelve
 * months, and turns them into section lines. A text change in a code box runs the state methods,
 * which open the months under that code or set them back to zero; a text change in a month runs
 * the totals. ValuesCheck stands before both closing with OK and remembering. Remembering packs
 * the window into one string per rate, which the load button unpacks again. After Execute returns
 * true the caller reads the result with Lines, which takes it from the controls, so the window
 * object must still exist then.
 */
#include "forms/ndfl2/common/FormP050JM12.h"

#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/LineRules.h"
#include "forms/ndfl2/common/PanelDown.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextDocument>
#include <algorithm>
#include <vector>

namespace ndfl2 {

namespace {

// Compared as text by the state methods and by Lines, so a zero amount has to be spelled exactly
// like this to count as zero.
const char *const Zero = "0.00";

QLineEdit *EditOf(QWidget *Parent, const std::string &Name) {
  auto *e = new QLineEdit(Parent);
  e->setObjectName(CpToQt(Name));
  return e;
}

// Back to the control: a stop box always, a question box unless the value is kept.
bool Back(QWidget *Focus, const std::string &Text, bool Ask) {
  // The comma expression shows the stop box and then yields true, so without Ask the result is
  // true whichever way the box is closed. True tells the caller to give up what it was doing.
  const bool back = Ask ? MsgOKCancelTextLast("Внимание!", "Вернуться", "Оставить так", Text) == 1
                        : (MsgOKTextLast("Внимание!", "Вернуться", Text), true);
  if (back)
    Focus->setFocus();
  return back;
}

const char Separator = '\\';

// Lines of a code's name beside its code, and the window's width at which the longest name of
// the books reads whole in them.
const int NameLines = 4;
const int NamesWidth = 800;

} // namespace

std::string GridText(const std::string &Rate, const std::string &IncomeCode,
                     const std::string &DeductionCode, const std::vector<std::string> &Sums) {
  std::string text(1, Separator);
  for (const std::string *f : {&Rate, &IncomeCode, &DeductionCode})
    text += *f + Separator;
  for (const std::string &sum : Sums)
    text += sum + Separator;
  return text;
}

// Reverses GridText. The separator is taken from the text's own first character, not from the
// constant, and an empty text gives no fields, so callers must test for that before they read the
// rate at index 0.
std::vector<std::string> GridFields(const std::string &Text) {
  std::vector<std::string> fields;
  if (Text.empty())
    return fields;
  std::string rest = Text.substr(1), field;
  while (!rest.empty()) {
    StrSplitChar(field, rest, Text[0]);
    fields.push_back(field);
  }
  return fields;
}

// Builds the controls and connects them, but reads none of the rules' flags: what depends on Rules
// is applied in Execute, so Rules has to be final by then.
TFormP050JM12::TFormP050JM12(const TCodeBooks &Books, TI050Use &Params, QWidget *Owner)
    : TLxFormMain(Owner), Rules(&LineRulesHead), Books(Books), Params(Params) {
  setObjectName(QStringLiteral("FormP050JM12"));
  auto *grid = new QGridLayout(this);
  // Returns the layout inside the new box, not the box; adding a control to that layout makes the
  // box its parent, so disabling the box disables the control too.
  const auto group = [this, grid](const char *Name, const char *Caption, int Row) {
    auto *g = new QGroupBox(CpToQt(Caption), this);
    g->setObjectName(QString::fromLatin1(Name));
    grid->addWidget(g, Row, 0, 1, 4);
    return new QGridLayout(g);
  };
  ButtonPro = LxButtonMake(this, "ButtonPro", "Доход", "");
  ButtonDed = LxButtonMake(this, "ButtonDed", "Вычет", "");
  EditPro = EditOf(this, "EditPro");
  EditDed = EditOf(this, "EditDed");
  EditProInfo = CodeNameFieldMake(this, "EditProInfo", NameLines);
  EditDedInfo = CodeNameFieldMake(this, "EditDedInfo", NameLines);
  // The same widths, 4 and 3, are passed to CodeNormalize on leaving the field and in ValuesCheck;
  // keep them equal.
  EditPro->setMaxLength(4);
  EditDed->setMaxLength(3);
  QGridLayout *codes = group("GroupBoxCode", " &3. Коды ", 0);
  codes->addWidget(ButtonPro, 0, 0);
  codes->addWidget(EditPro, 0, 1);
  codes->addWidget(EditProInfo, 0, 2);
  codes->addWidget(ButtonDed, 1, 0);
  codes->addWidget(EditDed, 1, 1);
  codes->addWidget(EditDedInfo, 1, 2);
  codes->setColumnStretch(2, 1);
  QGridLayout *months = group("GroupBoxMonth", " &2. Суммы по месяцам ", 1);
  // Tight rows, so that the window with the names' lines fits the screen.
  months->setVerticalSpacing(2);
  // Arrays count months from 0, object names and month numbers from 1: January is EditProSum[0],
  // named EditProSum1.
  for (int m = 0; m < 12; ++m) {
    months->addWidget(new QLabel(CpToQt(MonthNameOfNumber(m + 1)), this), m, 0);
    EditProSum[size_t(m)] = EditOf(this, "EditProSum" + StrOfInt(m + 1));
    EditDedSum[size_t(m)] = EditOf(this, "EditDedSum" + StrOfInt(m + 1));
    HintSet(EditProSum[size_t(m)], "Сумма дохода за месяц");
    HintSet(EditDedSum[size_t(m)], "Сумма вычета за месяц");
    months->addWidget(EditProSum[size_t(m)], m, 1);
    months->addWidget(EditDedSum[size_t(m)], m, 2);
  }
  EditProSumResult = EditOf(this, "EditProSumResult");
  EditDedSumResult = EditOf(this, "EditDedSumResult");
  // Tab goes along the codes' rows, each button to its code and the code's name, then down the
  // income months to their total and down the deduction months to theirs. In the order made,
  // Tab went from "Доход" to "Вычет", past the income code still to be typed.
  std::vector<QWidget *> order = {ButtonPro, EditPro, EditProInfo, ButtonDed, EditDed, EditDedInfo};
  order.insert(order.end(), EditProSum.begin(), EditProSum.end());
  order.push_back(EditProSumResult);
  order.insert(order.end(), EditDedSum.begin(), EditDedSum.end());
  order.push_back(EditDedSumResult);
  for (size_t k = 1; k < order.size(); ++k)
    setTabOrder(order[k - 1], order[k]);
  HintSet(EditProSumResult, "Сумма дохода всего");
  HintSet(EditDedSumResult, "Сумма вычета всего");
  months->addWidget(new QLabel(CpToQt("ИТОГО"), this), 12, 0);
  months->addWidget(EditProSumResult, 12, 1);
  months->addWidget(EditDedSumResult, 12, 2);
  const char *const legend[] = {"* (знак \"умножить\")", "повтор суммы предыдущего месяца",
                                "/ (знак \"разделить\") (только для \"вычета\")",
                                "повтор суммы дохода этого же месяца"};
  // Two legends a row, each two columns wide: number 3 goes to row 2 + 3 / 2 = 3, column 2.
  // Execute finds the labels again by these object names.
  for (int i = 0; i < 4; ++i) {
    auto *l = new QLabel(CpToQt(legend[i]), this);
    l->setObjectName(QStringLiteral("LabelSumRem%1").arg(i));
    grid->addWidget(l, 2 + i / 2, (i % 2) * 2, 1, 2);
  }
  QGridLayout *fun = group("GroupBoxFun", " &4. Функции ", 4);
  GroupBoxFun = static_cast<QGroupBox *>(fun->parentWidget());
  EditFun = EditOf(this, "EditFun");
  HintSet(EditFun, "Число-значение, используемая в дополнительных функциях");
  fun->addWidget(EditFun, 0, 0);
  auto *funButtons = new QHBoxLayout;
  BitBtnFunSet = LxButtonAdd(this, funButtons, "BitBtnFunSet", "Установить");
  BitBtnFunAdd = LxButtonAdd(this, funButtons, "BitBtnFunAdd", "Прибавить");
  BitBtnFunMul = LxButtonAdd(this, funButtons, "BitBtnFunMul", "Умножить");
  fun->addLayout(funButtons, 0, 1);
  // The memory buttons land in grid row 18 and the closing buttons in row 19, below the functions
  // box in row 4.
  const int first = 2;
  auto *memory = new QHBoxLayout;
  BitBtnLoad = LxButtonAdd(this, memory, "BitBtnLoad", "&1. Восстановить значения");
  BitBtnSave = LxButtonAdd(this, memory, "BitBtnSave", "&0. Запомнить значения");
  grid->addLayout(memory, first + 16, 0, 1, 4);
  QHBoxLayout *down = PanelDownLayout(*grid);
  BitBtnOK = LxButtonAdd(this, down, "BitBtnOK", "Сохранить",
                         "Завершить и сохранить суммы доходов и вычетов в таблице");
  BitBtnOK->setDefault(true);
  BitBtnCancel = LxButtonAdd(this, down, "BitBtnCancel", "Отменить",
                             "Отказаться от ввода доходов и вычетов по месяцам");
  grid->addLayout(down, first + 17, 0, 1, 4);
  for (QLineEdit *e : {EditProSumResult, EditDedSumResult})
    e->setReadOnly(true);
  for (QLineEdit *e : {EditPro, EditDed})
    EditKeyPressSet(e, EditKeyDigits);
  EditKeyPressSet(EditFun, EditKeyDecimal);
  EditExitSet(EditPro, [this](QWidget *) { CodeExit(true); });
  EditExitSet(EditDed, [this](QWidget *) { CodeExit(false); });
  for (int m = 0; m < 12; ++m)
    for (QLineEdit *e : {EditProSum[size_t(m)], EditDedSum[size_t(m)]}) {
      // Set before textChanged is connected, so filling the fields here starts no recalculation.
      e->setText(QString::fromLatin1(Zero));
      EditKeyPressSet(e, EditKeyAmount);
      EditExitSet(e, [this](QWidget *E) {
        EditAmountNormalize(E);
        TotalsRecalc();
      });
      // Amounts written by the program count as well as typed ones. TotalsRecalc writes to the two
      // total fields, which have no such connection, so it does not call itself again.
      connect(e, &QLineEdit::textChanged, this, [this] { TotalsRecalc(); });
    }
  connect(EditPro, &QLineEdit::textChanged, this, [this] { ProStateUpdate(); });
  connect(EditDed, &QLineEdit::textChanged, this, [this] { DedStateUpdate(); });
  connect(ButtonPro, &QPushButton::clicked, this, [this] { ButtonProClick(); });
  connect(ButtonDed, &QPushButton::clicked, this, [this] { ButtonDedClick(); });
  connect(BitBtnSave, &QPushButton::clicked, this, [this] { BitBtnSaveClick(); });
  connect(BitBtnLoad, &QPushButton::clicked, this, [this] { BitBtnLoadClick(); });
  connect(EditFun, &QLineEdit::textChanged, this, [this] {
    for (QPushButton *b : {BitBtnFunSet, BitBtnFunAdd, BitBtnFunMul})
      b->setEnabled(!EditFun->text().isEmpty());
  });
  connect(BitBtnFunSet, &QPushButton::clicked, this, [this] { FunSet(); });
  connect(BitBtnFunAdd, &QPushButton::clicked, this, [this] { FunAdd(); });
  connect(BitBtnFunMul, &QPushButton::clicked, this, [this] { FunMul(); });
  // The code 1 is what Execute reports as true; when the check fails the window stays open with
  // the focus where the check put it.
  connect(BitBtnOK, &QPushButton::clicked, this, [this] {
    if (ValuesCheck())
      done(1);
  });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(2); });
  // Both code boxes are still empty, so this disables the months, the deduction controls and the
  // functions from the start.
  ProStateUpdate();
  KeyPreviewEnable();
  resize(NamesWidth, height());
}

TFormP050JM12::~TFormP050JM12() { FocusRelease(); }

// Applies the rules' look, shows the window and returns true when it was closed with OK. The rate
// is stored first because the code books, the checks and the remembered grids are all asked by it.
bool TFormP050JM12::Execute(const std::string &Caption, const std::string &RateCode) {
  setWindowTitle(CpToQt(Caption));
  OwnerFontStyleTake(*this);
  Rate = RateCode;
  for (int i = 0; i < 4; ++i)
    findChild<QLabel *>(QStringLiteral("LabelSumRem%1").arg(i))->setVisible(Rules->GridSlash);
  if (Rules->GridSized) {
    // 480 x 483 as the form has it, but never below what its controls need: the months'
    // fields would overlap. It opens as wide as the names of the codes need to read whole: at
    // 480 the longest ones were cut (a fault mended); it can still be narrowed to 480.
    const QSize least = minimumSizeHint();
    // With a least size of 520 x 600 the window can't be made narrower than 520 and opens at 800 x
    // 600; with 400 x 450 the limits are 480 wide and 800 x 483 at opening.
    setMinimumWidth(std::max(480, least.width()));
    resize(std::max(NamesWidth, least.width()), std::max(483, least.height()));
  }
  if (Rules->GridHints) {
    const std::pair<QWidget *, const char *> hints[] = {
        {ButtonPro, "Выбор кода из справочника"},
        {ButtonDed, "Выбор кода из справочника"},
        {EditPro, "Поле ручного ввода кода"},
        {EditDed, "Поле ручного ввода кода"},
        {findChild<QGroupBox *>(QStringLiteral("GroupBoxCode")), "Коды доходов и вычетов"},
        {findChild<QGroupBox *>(QStringLiteral("GroupBoxMonth")), "Суммы по месяцам"},
        {findChild<QGroupBox *>(QStringLiteral("GroupBoxFun")), "Дополнительные функции"}};
    for (const auto &[w, hint] : hints)
      HintSet(w, hint);
  }
  if (Rules->GridButtonHints) {
    const std::pair<QWidget *, const char *> hints[] = {
        {BitBtnFunSet, "Установить число-значение в каждый месяц"},
        {BitBtnFunAdd, "Прибавить число-значение к сумме каждого месяца"},
        {BitBtnFunMul, "Умножить сумму каждого месяца на число-значение"},
        {BitBtnLoad, "Восстановить ранее запомненные значения"},
        {BitBtnSave, "Запомнить значения для последующего восстановления"}};
    for (const auto &[w, hint] : hints)
      HintSet(w, hint);
  }
  if (Rules->GridNamesGrey)
    for (QPlainTextEdit *e : {EditProInfo, EditDedInfo}) {
      QPalette face = e->palette();
      face.setColor(QPalette::Base, face.color(QPalette::Button));
      e->setPalette(face);
    }
  // With TabsShort these controls drop out of the Tab chain but still take the focus on a click.
  // Both cases set the policy, so a second run under other rules starts right.
  for (QWidget *w : std::initializer_list<QWidget *>{EditProInfo, EditDedInfo, EditProSumResult,
                                                     EditDedSumResult, BitBtnLoad, BitBtnSave})
    w->setFocusPolicy(Rules->TabsShort ? Qt::ClickFocus : Qt::StrongFocus);
  // The enabled states are settled before the focus is placed; ButtonPro is not among the controls
  // the state methods disable, so it can take it.
  ProStateUpdate();
  ButtonPro->setFocus();
  return UiModalShow(this) == 1;
}

// Opens or closes all that depends on the income code. Closing also sets the months to 0.00, so
// emptying the code box while retyping a code loses the amounts already entered, deductions
// included.
void TFormP050JM12::ProStateUpdate() {
  // The code counts by its number: an empty box and 0000 both mean no income code, and the first
  // digit typed of 2000 already opens the months.
  const bool income = IntOfStr(TextOf(EditPro)) != 0;
  for (QLineEdit *e : EditProSum) {
    e->setEnabled(income);
    if (!income && e->text() != QString::fromLatin1(Zero))
      e->setText(QString::fromLatin1(Zero));
  }
  for (QWidget *w : std::initializer_list<QWidget *>{EditProSumResult, GroupBoxFun, ButtonDed,
                                                     EditDed, EditDedInfo})
    w->setEnabled(income);
  // The functions follow the income code, their number or not; typing the number decides again.
  for (QPushButton *b : {BitBtnFunSet, BitBtnFunAdd, BitBtnFunMul})
    b->setEnabled(income);
  // Must follow the loop above, since it reads whether ButtonDed is enabled. The text of the
  // deduction code itself is left in its box.
  DedStateUpdate();
}

// Deduction months are open only with both codes given, because ButtonDed is enabled by the income
// code. Ends in TotalsRecalc, so a change of either code brings both totals up to date.
void TFormP050JM12::DedStateUpdate() {
  const bool deduction = ButtonDed->isEnabled() && IntOfStr(TextOf(EditDed)) != 0;
  for (QLineEdit *e : EditDedSum) {
    e->setEnabled(deduction);
    if (!deduction && e->text() != QString::fromLatin1(Zero))
      e->setText(QString::fromLatin1(Zero));
  }
  EditDedSumResult->setEnabled(deduction);
  TotalsRecalc();
}

// Puts the code in its normal form first and looks the name up from the box afterwards, so the
// name belongs to the code now shown and not to what was typed.
void TFormP050JM12::CodeExit(bool Income) {
  QLineEdit *code = Income ? EditPro : EditDed;
  TextSet(code, CodeNormalize(TextOf(code), Income ? 4 : 3));
  TextSet(Income ? EditProInfo : EditDedInfo,
          Income ? Books.IncomeName(TextOf(code)) : Books.DeductionName(TextOf(code)));
}

// Offers the income codes for the rate, starting from the current one; code carries the old value
// in and the chosen one out. False leaves the fields untouched.
bool IncomeCodePick(const TCodeBooks &Books, const std::string &Rate, QLineEdit *Pro,
                    QWidget *ProInfo, const QLineEdit *Ded) {
  const std::string before = TextTrim(Pro);
  std::string code = before;
  if (!Books.IncomeChoose("Виды доходов...", Rate, code))
    return false;
  TextSet(Pro, code);
  TextSet(ProInfo, Books.IncomeName(code));
  // Warns only when an earlier code was replaced by a different one while a deduction stands: 2000
  // to 2010 with 503 warns, a first choice into an empty box does not. The deduction is left for
  // the user to change.
  if (!before.empty() && before != code && !TextTrimmedOf(Ded).empty())
    MsgOK("Внимание!",
          "\rКод дохода изменен!\rКод дохода и вычета могут\rне соответствовать друг "
          "другу.\r\rПроверьте вычет.\r",
          "OK");
  return true;
}

// Like the income choice, but the list is narrowed by Filter, and the income code is not looked at
// here; DeductionFilterOf makes the filter from it.
bool DeductionCodePick(const TCodeBooks &Books, const std::string &Rate, const std::string &Filter,
                       QLineEdit *Ded, QWidget *DedInfo) {
  std::string code = TextTrim(Ded);
  if (!Books.DeductionChoose("Виды вычетов...", Rate, Filter, code))
    return false;
  TextSet(Ded, code);
  TextSet(DedInfo, Books.DeductionName(code));
  return true;
}

namespace {

// As high as its lines in the font it is shown in, so a bold window keeps them all.
class TCodeNameField : public QPlainTextEdit {
public:
  TCodeNameField(QWidget *Owner, int Lines) : QPlainTextEdit(Owner), Lines(Lines) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without this a text editor keeps Tab for itself, and the chain set in the window would stop
    // here.
    setTabChangesFocus(true);
    // The fixed vertical policy makes the hint's height binding, so the layout neither stretches
    // nor squeezes the field.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The margin of a one-line edit, so the lines take no more room than they need.
    document()->setDocumentMargin(2);
  }
  QSize sizeHint() const override { return {QPlainTextEdit::sizeHint().width(), Height()}; }
  QSize minimumSizeHint() const override {
    return {QPlainTextEdit::minimumSizeHint().width(), Height()};
  }

private:
  // Worked out anew at each call from the current font. Four lines with a spacing of 16, a
  // document margin of 2 and contents margins of 1 at top and bottom give 64 + 4 + 2 = 70.
  int Height() const {
    const QMargins m = contentsMargins();
    return Lines * fontMetrics().lineSpacing() + int(2 * document()->documentMargin()) + m.top() +
           m.bottom();
  }
  int Lines;
};

} // namespace

// Hands the field out under its Qt base type, so the class can stay local to this place. Owner is
// the Qt parent and deletes it.
QPlainTextEdit *CodeNameFieldMake(QWidget *Owner, const char *Name, int Lines) {
  auto *e = new TCodeNameField(Owner, Lines);
  e->setObjectName(QString::fromLatin1(Name));
  return e;
}

// The income code is normalised before the lookup, since it may come straight from a box still
// being edited. A code without a reduction gives "?", so the result is not empty.
std::string DeductionFilterOf(const TCodeBooks &Books, const std::string &IncomeCode) {
  const std::string red = Books.IncomeReduction(CodeNormalize(IncomeCode, 4));
  return red.empty() ? "?" : red;
}

// The choice runs first in the condition, whatever the rule. With GridFocusOnChoice a cancelled
// choice leaves the focus alone; otherwise it moves on even then, though Qt ignores the call while
// ButtonDed is disabled.
void TFormP050JM12::ButtonProClick() {
  if (IncomeCodePick(Books, Rate, EditPro, EditProInfo, EditDed) || !Rules->GridFocusOnChoice)
    ButtonDed->setFocus();
}

void TFormP050JM12::ButtonDedClick() {
  if (DeductionCodePick(Books, Rate, DeductionFilterOf(Books, TextOf(EditPro)), EditDed,
                        EditDedInfo))
    EditProSum[0]->setFocus();
}

// Remembers the grid under its rate. It passes the same checks as OK, so what is stored has either
// passed them or been kept by the user's answer.
void TFormP050JM12::BitBtnSaveClick() {
  if (!ValuesCheck())
    return;
  const bool saved = Params.ParamsRemember([this] {
    const auto same =
        std::find_if(Params.Grids.begin(), Params.Grids.end(), [this](const std::string &G) {
          // An empty entry gives no fields, and the test for that must come before f[0] is read.
          const std::vector<std::string> f = GridFields(G);
          return !f.empty() && f[0] == Rate;
        });
    // The earlier grid of this rate gives way to the new one, because loading stops at the first
    // match and would otherwise go on finding the old one.
    if (same != Params.Grids.end())
      Params.Grids.erase(same);
    std::vector<std::string> sums;
    // Income and deduction alternate month by month; BitBtnLoadClick counts its field numbers on
    // this order.
    for (size_t m = 0; m < 12; ++m) {
      sums.push_back(TextOf(EditProSum[m]));
      sums.push_back(TextOf(EditDedSum[m]));
    }
    Params.Grids.push_back(GridText(Rate, TextOf(EditPro), TextOf(EditDed), sums));
  });
  if (saved)
    MsgOK("Сообщение", "\rСуммы доходов и вычетов по месяцам запомнены!\r", "OK");
  else
    MsgCancel("Сообщение", "\rСуммы доходов и вычетов по месяцам НЕ запомнены!\r", "Отмена");
}

// Restores the first grid remembered for the current rate. When there is none, the fields stay as
// they are.
void TFormP050JM12::BitBtnLoadClick() {
  for (const std::string &g : Params.Grids) {
    const std::vector<std::string> f = GridFields(g);
    if (f.empty() || f[0] != Rate)
      continue;
    // A grid with fewer fields than expected reads as empty text for the rest instead of running
    // past the end.
    const auto field = [&f](size_t I) { return I < f.size() ? f[I] : std::string(); };
    // Codes go in before amounts: a change of the income code reruns the state methods, and with
    // the deduction box still empty they would set deductions already restored back to 0.00.
    TextSet(EditPro, field(1));
    TextSet(EditDed, field(2));
    // Fields 0 to 2 are the rate and the codes, so April, m = 3, has its income in field 9 and its
    // deduction in field 10, and December ends at 26.
    for (size_t m = 0; m < 12; ++m) {
      TextSet(EditProSum[m], field(3 + 2 * m));
      TextSet(EditDedSum[m], field(4 + 2 * m));
      EditAmountNormalize(EditProSum[m]);
      EditAmountNormalize(EditDedSum[m]);
    }
    // The names follow the codes restored: left as they were, they would name the codes
    // before (a fault mended).
    CodeExit(true);
    CodeExit(false);
    // Settles the states from the normalised codes; amounts stored beside an empty or zero code
    // are set to 0.00 here.
    ProStateUpdate();
    break;
  }
  if (EditProSum[0]->isEnabled())
    EditProSum[0]->setFocus();
}

void TFormP050JM12::showEvent(QShowEvent *Event) {
  TLxFormMain::showEvent(Event);
  // A spontaneous show comes from the window system, as when a minimised window is restored;
  // centring then would undo the place the user gave it.
  if (Rules->GridOnScreen && !Event->spontaneous())
    UiScreenCentre(this);
}

// Handles the keys that move between fields and the two repeat keys. True means the key has been
// dealt with; false lets it go on to the control.
bool TFormP050JM12::KeyPreview(QWidget *Control, QKeyEvent *Event) {
  if (LineMoveKey(*Rules, Event->text()) &&
      !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    FocusNext(Control);
    return true;
  }
  const bool star = KeyTyped(Event, '*'), slash = KeyTyped(Event, '/');
  if (!star && !slash)
    return false;
  for (size_t m = 0; m < 12; ++m) {
    const bool income = Control == EditProSum[m], deduction = Control == EditDedSum[m];
    if (!income && !deduction)
      continue;
    // "*" repeats the month before (nothing in January); "/" takes the month's income.
    QLineEdit *from = nullptr;
    // This case is tried before the month above, so under GridIncomeStar a star in a deduction
    // field takes the same month's income, January included. With March income 500.00 and February
    // deduction 100.00, a star in the March deduction gives 500.00, without the rule 100.00.
    if (star && deduction && Rules->GridIncomeStar)
      from = EditProSum[m];
    else if (star && m > 0)
      from = income ? EditProSum[m - 1] : EditDedSum[m - 1];
    else if (slash && deduction && Rules->GridSlash)
      from = EditProSum[m];
    if (from) {
      TextSet(Control, TextOf(from));
      FocusNext(Control);
    }
    // A star in a month field is taken even when there was nothing to copy, as in January's
    // income. A slash in an income field, or without GridSlash, is passed on.
    return star || (deduction && Rules->GridSlash);
  }
  return false;
}

// Adds all twelve months, disabled ones too; that is harmless to the totals because the state
// methods hold those at 0.00. Runs on each keystroke in a month, so it also meets half-typed
// amounts.
void TFormP050JM12::TotalsRecalc() {
  long double pro = 0, ded = 0;
  for (size_t m = 0; m < 12; ++m) {
    pro += MoneyOfStr(TextOf(EditProSum[m]));
    ded += MoneyOfStr(TextOf(EditDedSum[m]));
  }
  TextSet(EditProSumResult, StrOfMoney(pro));
  TextSet(EditDedSumResult, StrOfMoney(ded));
}

// Applies Of to the income of all twelve months, leaving the deductions alone. Of is a plain
// function pointer, so the lambdas passed can't capture anything; the number from EditFun reaches
// them as F.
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
// Months at zero are changed too: adding 100 turns 0.00 into 100.00, while multiplying leaves a
// zero as it is.
void TFormP050JM12::FunAdd() {
  Fun([](long double V, long double F) { return V + F; });
}
void TFormP050JM12::FunMul() {
  Fun([](long double V, long double F) { return V * F; });
}

// Normalises codes and amounts, then checks them in order and stops at the first problem the user
// returns to. True means the values may be taken. Stop boxes always end it with false; questions
// answered "Оставить так" let it go on.
bool TFormP050JM12::ValuesCheck() {
  TextSet(EditPro, CodeNormalize(TextOf(EditPro), 4));
  TextSet(EditDed, CodeNormalize(TextOf(EditDed), 3));
  for (size_t m = 0; m < 12; ++m) {
    EditAmountNormalize(EditProSum[m]);
    EditAmountNormalize(EditDedSum[m]);
  }
  TotalsRecalc();
  const std::string pro = TextOf(EditPro), ded = TextOf(EditDed);
  // Under this rule one code of either kind is enough and no amount is checked. The box appears
  // only when both are empty, and as a stop box it makes the result false.
  if (Rules->GridCodesOnly)
    return !(pro.empty() && ded.empty()) ||
           !Back(ButtonPro,
                 "\rНе указан код дохода или вычета!\r\rУкажите код или выберите его из "
                 "справочника.\r",
                 false);
  if (pro.empty())
    return !Back(ButtonPro,
                 "\rНе указан код дохода!\r\rУкажите код или выберите его из справочника.\r",
                 false);
  // Each finding brings its own text, the button to return to and whether it may be kept; anything
  // not naming ButtonPro leads to the deduction button.
  for (const TLineFinding &f : CodeFindings(pro, ded, Rate, Books))
    if (Back(std::string(f.Focus) == "ButtonPro" ? ButtonPro : ButtonDed, f.Text, f.Ask))
      return false;
  // Asked separately for each negative month, so two such months kept by the user mean two
  // questions.
  for (QLineEdit *e : EditProSum)
    if (StrLeft(TextOf(e), 1) == "-" &&
        Back(e,
             "\rУказана отрицательная сумма дохода!\r\rСумма дохода не может быть отрицательной.\r",
             true))
      return false;
  // Tests the total, not the months: 500.00 in one month and -500.00 in another also lead here.
  if (NumStrIsZero(TextOf(EditProSumResult)) &&
      Back(EditProSum[0],
           "\rИтоговая сумма дохода нулевая!\r\rЛибо не указано ни одной суммы дохода,\rлибо "
           "присутствует отрицательная сумма.\r",
           true))
    return false;
  // Without a deduction code its amounts are not checked at all; the state methods keep them at
  // 0.00 in that case.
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
    // Compared month by month, not by the totals, and with no way to keep the value: 1000.00 of
    // income with 1400.00 of deduction in March stops at March's deduction, while equal sums pass.
    for (size_t m = 0; m < 12; ++m)
      if (NumStrCompareSigned(TextOf(EditProSum[m]), TextOf(EditDedSum[m])) < 0)
        return !Back(EditDedSum[m],
                     "\rСумма вычета не может быть больше суммы дохода!\r\rУкажите суммы "
                     "правильно.\r",
                     false);
  }
  return true;
}

// Gives a section line for each month that has an amount, in calendar order, with the month's
// number as text. Without a usable code of either kind the list is empty.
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
    // A side without an amount loses its code as well. Codes 2000 and 503 with 5000.00 and 0.00 in
    // March give 3, 2000, 5000.00 and two empty deduction fields.
    const bool withIncome = income && p != Zero, withDeduction = deduction && q != Zero;
    lines.push_back({StrOfInt(int32_t(m) + 1), withIncome ? pro : "", withIncome ? p : "",
                     withDeduction ? ded : "", withDeduction ? q : ""});
  }
  return lines;
}

} // namespace ndfl2
