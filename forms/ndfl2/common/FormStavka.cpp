/*
 * Edits one section of an income certificate, the part under a single tax rate: its lines of
 * income and deductions, sums, notices and taxes. TFormStavka owns the section, TP050JPDLines
 * changes its lines in place and reports through hooks, and TFormP050JPDJ edits one line. A change
 * of a line, a value or the rate ends in Recount, which reads the edits into the section and shows
 * the computed values beside the entered ones. A TStavkaRow table decides which fields and keys an
 * edition has. Accepting puts notices and lines into the order shown, just before the window
 * closes.
 */
#include "forms/ndfl2/common/FormStavka.h"

#include "forms/common/DateKeys.h"
#include "forms/ndfl2/common/CodeRefs.h"
#include "forms/ndfl2/common/FormP050JM12.h"
#include "forms/ndfl2/common/FormP050Job.h"
#include "forms/ndfl2/common/FormStavUved.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/LineRules.h"
#include "forms/ndfl2/common/PanelDown.h"
#include "forms/ndfl2/common/RatePicker.h"
#include "forms/ndfl2/common/TransferLines.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxPictures.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>
#include <utility>

namespace ndfl2 {

namespace {

// The place in this array is the meaning: LineSet and Line turn item i into month i + 1, so
// January is item 0 and "1", and the last item, though labelled 00, is item 12 and "13".
// MonthChange and the deduction filter test for 12, so no item may be moved or inserted.
const char *const MonthItems[] = {"01 - Январь",
                                  "02 - Февраль",
                                  "03 - Март",
                                  "04 - Апрель",
                                  "05 - Май",
                                  "06 - Июнь",
                                  "07 - Июль",
                                  "08 - Август",
                                  "09 - Сентябрь",
                                  "10 - Октябрь",
                                  "11 - Ноябрь",
                                  "12 - Декабрь",
                                  "00 - Нет (для стандартных, социальных, имущественных вычетов)"};

// The sums and taxes of the section: key, caption, the entered edit's name, whether it has a
// computed twin, whether it is a sum (two decimals) or a tax (whole roubles), and whether the
// section keeps an entered value (the income less the month deductions is only computed).
struct TValueRow {
  const char *Key, *Caption, *Edit;
  bool Twin, Sum, Kept = true;
};
// The keys are those of the section's values. Rows stand on their page in this order unless the
// edition gives its own, and the Sum flag also chooses the page: sums on one, taxes on the other.
const TValueRow ValueRows[] = {
    {"УУ", "Общая сумма дохода", "EditSumFull", true, true},
    {"Free", "Сумма дохода за минусом скидок (прим. вычетов)", "EditSumFree", true, true, false},
    {"СИУс", "Сумма стандартных вычетов", "EditSumStd", true, true},
    {"СИУц", "Сумма социальных вычетов", "EditSumSocial", true, true},
    {"СИУи", "Сумма имущественных вычетов", "EditSumHouse", true, true},
    {"СИУп", "Сумма прочих вычетов", "EditSumOther", true, true},
    {"УО", "Облагаемая сумма", "EditSum", true, true},
    {"НИ", "Налог исчисленный", "EditTaxCount", true, false},
    {"НА", "Сумма фиксированных авансовых платежей", "EditTaxAvans", false, false},
    {"НУ", "Налог удержанный", "EditTax", true, false},
    {"НП", "Налог перечисленный", "EditTaxPerech", true, false},
    {"НД-", "Налог, излишне удержанный налогов. агентом (-)", "EditTaxMinus", true, false},
    {"НД+", "Налог, не удержанный налоговым агентом", "EditTaxPlus", true, false},
};

QLineEdit *EditMake(QWidget *Parent, const std::string &Name, bool ReadOnly) {
  auto *e = new QLineEdit(Parent);
  e->setObjectName(CpToQt(Name));
  e->setReadOnly(ReadOnly);
  e->setAlignment(Qt::AlignRight);
  return e;
}

// A control or a part of it (a list's or a memo's viewport).
bool Within(const QWidget *Control, const QWidget *Part) {
  // A null Control is simply no match, so PageJump and KeyPreview can ask about memos and edits
  // that the edition does not have.
  return Control && (Control == Part || Control->isAncestorOf(Part));
}

QPlainTextEdit *MemoMake(QWidget *Parent, const char *Name) {
  auto *m = new QPlainTextEdit(Parent);
  m->setObjectName(QString::fromLatin1(Name));
  m->setReadOnly(true);
  return m;
}

// The rate's percent as the window shows and keeps it.
std::string RateShown(const TStavkaRow &Row, const std::string &Rate) {
  return Row.RateUpper ? StrToUpper(Rate) : Rate;
}

} // namespace

bool TStavkaRow::Omits(const std::string &Key) const {
  return std::find(Omitted.begin(), Omitted.end(), Key) != Omitted.end();
}

const TStavkaRow StavkaHead = {.Omitted = {},
                               .NoticeFields = false,
                               .SystemRates = false,
                               .PastTaxes = false,
                               .Captions = {},
                               .Order = {},
                               .BalanceDerived = false,
                               .SumHints = false,
                               .MoveKeys = "+",
                               .PageHints = {},
                               .TaxesBoxed = false,
                               .NoteMemos = true,
                               .NoticeUpper = false,
                               .RateUpper = false,
                               .BarredStarStays = false,
                               .BarredReadOnly = false,
                               .HeadJumps = true,
                               .DebtsGrey = true};
// One notice held in three fields beside the sums takes the place of the list; social deductions
// and fixed advance payments have no row, and the notes are not shown.
const TStavkaRow Stavka2013 = {.Omitted = {"СИУц", "НА"},
                               .NoticeFields = true,
                               .SystemRates = false,
                               .PastTaxes = false,
                               .Captions = {},
                               .Order = {},
                               .BalanceDerived = false,
                               .SumHints = true,
                               .MoveKeys = "+",
                               .PageHints = {},
                               .TaxesBoxed = false,
                               .NoteMemos = false,
                               .NoticeUpper = false,
                               .RateUpper = false,
                               .BarredStarStays = false,
                               .BarredReadOnly = false,
                               .HeadJumps = true,
                               .DebtsGrey = true};
// No other deductions and no tax transferred; the rates of IncomTax.mod and the past years'
// taxes on the taxes page.
const TStavkaRow Stavka2005 = {
    .Omitted = {"СИУц", "НА", "СИУп", "НП"},
    .NoticeFields = true,
    .SystemRates = true,
    .PastTaxes = true,
    .Captions = {},
    .Order = {},
    .BalanceDerived = false,
    .SumHints = true,
    .MoveKeys = "+",
    .PageHints = {{"EditPDTax", "Ставка налога (в %)"},
                  {"BitBtnPDLoadAdd",
                   "Присоединить ранее запомненные доходы и вычеты к уже имеющимся"},
                  {"BitBtnPDAddMonth", "Добавить доходы и вычеты по месяцам"},
                  {"BitBtnPDJoin", "Объединить однотипные доходы и вычеты"}},
    .TaxesBoxed = false,
    .NoteMemos = false,
    .NoticeUpper = false,
    .RateUpper = false,
    .BarredStarStays = false,
    .BarredReadOnly = false,
    .HeadJumps = true,
    .DebtsGrey = true};

// ---- TFormP050JPDJ ----------------------------------------------------------------------------

namespace {

// Lines of a code's name beside its code and sum: the longest of the books reads whole.
const int NameLines = 4;

// The line editor's hints, where the edition's form gives them.
constexpr std::pair<const char *, const char *> EditorHintRows[] = {
    {"GroupBoxMonth", "Месяц получения дохода"},
    {"GroupBoxPro", "Информация о доходе"},
    {"GroupBoxDed", "Информация о вычете"},
    {"ButtonPro", "Выбор кода из справочника"},
    {"ButtonDed", "Выбор кода из справочника"},
    {"EditPro", "Поле ручного ввода кода"},
    {"EditDed", "Поле ручного ввода кода"},
    {"EditProSum", "Поле суммы"},
    {"EditDedSum", "Поле суммы"},
    {"BitBtnLoad", "Восстановить ранее запомненные значения"},
    {"BitBtnSave", "Запомнить значения для последующего восстановления"},
    {"BitBtnOK", "Завершить и сохранить все изменения"},
    {"BitBtnCancel", "Завершить с отменой всех изменений"}};

} // namespace

// Run assigns the edition's rules after construction, so this builds only what does not depend on
// them; hints, tab stops, size and the wording of the last month item wait for Execute.
TFormP050JPDJ::TFormP050JPDJ(const TCodeBooks &Books, TI050Use &Params, QWidget *Owner)
    : TLxFormMain(Owner), Books(Books), Params(Params) {
  setObjectName(QStringLiteral("FormP050JPDJ"));
  // Tight rows, so that all fits in 300.
  auto *layout = new QGridLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->setVerticalSpacing(4);
  const auto group = [this, layout](const char *Name, const char *Caption, int Row) {
    auto *g = new QGroupBox(CpToQt(Caption), this);
    g->setObjectName(QString::fromLatin1(Name));
    layout->addWidget(g, Row, 0, 1, 3);
    auto *inner = new QGridLayout(g);
    inner->setContentsMargins(6, 2, 6, 4);
    inner->setVerticalSpacing(2);
    return inner;
  };
  QGridLayout *month = group("GroupBoxMonth", " Месяц дохода ", 0);
  ComboBoxMonth = new QComboBox(this);
  ComboBoxMonth->setObjectName(QStringLiteral("ComboBoxMonth"));
  for (const char *m : MonthItems)
    ComboBoxMonth->addItem(CpToQt(m));
  auto *monthLabel = new QLabel(CpToQt("&6. Месяц"), this);
  monthLabel->setObjectName(QStringLiteral("LabelMonth"));
  month->addWidget(monthLabel, 0, 0);
  month->addWidget(ComboBoxMonth, 0, 1, 1, 2);
  month->setColumnStretch(2, 1);
  auto edit = [this](const char *Name, bool ReadOnly) {
    auto *e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(Name));
    e->setReadOnly(ReadOnly);
    return e;
  };
  ButtonPro = LxButtonMake(this, "ButtonPro", "&2. Код", "");
  EditPro = edit("EditPro", false);
  EditProInfo = CodeNameFieldMake(this, "EditProInfo", NameLines);
  EditProSum = edit("EditProSum", false);
  ButtonDed = LxButtonMake(this, "ButtonDed", "&4. Код", "");
  EditDed = edit("EditDed", false);
  EditDedInfo = CodeNameFieldMake(this, "EditDedInfo", NameLines);
  EditDedSum = edit("EditDedSum", false);
  EditPro->setMaxLength(4);
  EditDed->setMaxLength(3);
  int row = 1;
  for (const auto &[name, caption, button, code, info, sumCaption, label, sum] :
       {std::tuple{"GroupBoxPro", " Доход ", ButtonPro, EditPro, EditProInfo, "&3. Сумма",
                   "LabelProSum", EditProSum},
        std::tuple{"GroupBoxDed", " Вычет ", ButtonDed, EditDed, EditDedInfo, "&5. Сумма",
                   "LabelDedSum", EditDedSum}}) {
    QGridLayout *g = group(name, caption, row++);
    g->addWidget(button, 0, 0);
    g->addWidget(code, 0, 1);
    // The name beside the code and its sum.
    g->addWidget(info, 0, 2, 2, 1);
    // A code and its sum need the room of a sum: the rest goes to the code's name.
    const int digits = code->fontMetrics().horizontalAdvance(QStringLiteral("-0000000000.00"));
    code->setFixedWidth(digits + 12);
    sum->setFixedWidth(digits + 12);
    g->setColumnStretch(2, 1);
    auto *l = new QLabel(CpToQt(sumCaption), this);
    l->setObjectName(QString::fromLatin1(label));
    g->addWidget(l, 1, 0);
    g->addWidget(sum, 1, 1);
  }
  // The loop made this label without keeping a pointer; MonthChange needs it to grey the caption
  // together with the income fields.
  LabelProSum = findChild<QLabel *>(QStringLiteral("LabelProSum"));
  // The remembered line's buttons under the groups.
  auto *remember = new QHBoxLayout;
  BitBtnLoad = LxButtonAdd(this, remember, "BitBtnLoad", "&1. Восстановить значения");
  BitBtnSave = LxButtonAdd(this, remember, "BitBtnSave", "&0. Запомнить значения");
  layout->addLayout(remember, row++, 0, 1, 3);
  QHBoxLayout *down = PanelDownLayout(*layout);
  BitBtnOK = LxButtonAdd(this, down, "BitBtnOK", "Сохранить");
  BitBtnOK->setDefault(true);
  BitBtnCancel = LxButtonAdd(this, down, "BitBtnCancel", "Отменить");
  layout->addLayout(down, row, 0, 1, 3);
  for (QLineEdit *e : {EditPro, EditDed})
    EditKeyPressSet(e, EditKeyDigits);
  for (QLineEdit *e : {EditProSum, EditDedSum})
    EditKeyPressSet(e, EditKeyAmount);
  // Leaving a code edit normalises the code and shows its name; setting the text from the program
  // does not, so those places call ProExit and DedExit themselves.
  EditExitSet(EditPro, [this](QWidget *) { ProExit(); });
  EditExitSet(EditDed, [this](QWidget *) { DedExit(); });
  for (QLineEdit *e : {EditProSum, EditDedSum})
    EditExitSet(e, [](QWidget *E) { TextSet(E, SumNormalize(TextOf(E))); });
  // Connected only now: filling the list selected its first item, and MonthChange at that moment
  // would have met income controls not yet made.
  connect(ComboBoxMonth, &QComboBox::currentIndexChanged, this, [this] { MonthChange(); });
  connect(ButtonPro, &QPushButton::clicked, this, [this] { ButtonProClick(); });
  connect(ButtonDed, &QPushButton::clicked, this, [this] { ButtonDedClick(); });
  connect(BitBtnSave, &QPushButton::clicked, this, [this] { BitBtnSaveClick(); });
  connect(BitBtnLoad, &QPushButton::clicked, this, [this] { BitBtnLoadClick(); });
  connect(BitBtnOK, &QPushButton::clicked, this, [this] {
    if (ValuesCheck())
      done(1);
  });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(2); });
  KeyPreviewEnable();
  // Wide enough for the longest name of the books in its four lines beside its code.
  resize(800, height());
}

TFormP050JPDJ::~TFormP050JPDJ() { FocusRelease(); }

// Item 12 stands for no month. The income fields are emptied as well as disabled, since Line reads
// disabled edits too and would still return their code and sum.
void TFormP050JPDJ::MonthChange() {
  // A deduction of no month has no income.
  const bool monthly = ComboBoxMonth->currentIndex() != 12;
  for (QWidget *w :
       std::initializer_list<QWidget *>{ButtonPro, EditPro, EditProInfo, LabelProSum, EditProSum})
    w->setEnabled(monthly);
  if (!monthly)
    for (QWidget *e : std::initializer_list<QWidget *>{EditPro, EditProInfo, EditProSum})
      TextSet(e, "");
}

void TFormP050JPDJ::ProExit() {
  TextSet(EditPro, CodeNormalize(TextOf(EditPro), 4));
  TextSet(EditProInfo, Books.IncomeName(TextOf(EditPro)));
}

void TFormP050JPDJ::DedExit() {
  TextSet(EditDed, CodeNormalize(TextOf(EditDed), 3));
  TextSet(EditDedInfo, Books.DeductionName(TextOf(EditDed)));
}

void TFormP050JPDJ::LineSet(const TSectionLine &L) {
  // A month outside the list takes the nearest item: "0" gives 1 and item 0, "15" gives 13 and
  // item 12.
  ComboBoxMonth->setCurrentIndex(std::clamp(IntOfStr(L.Month), 1, 13) - 1);
  TextSet(EditPro, L.IncomeCode);
  TextSet(EditProSum, L.IncomeSum);
  TextSet(EditDed, L.DeductionCode);
  TextSet(EditDedSum, L.DeductionSum);
  // Called by hand because the list signals only a change of item: a second line of no month must
  // lose its income too.
  MonthChange();
  ProExit();
  DedExit();
}

// The opposite of LineSet: item 0 becomes "1", item 12 becomes "13", then LineNormalize brings the
// fields to the form the checks and the list work with.
TSectionLine TFormP050JPDJ::Line() const {
  TSectionLine l{StrOfInt(ComboBoxMonth->currentIndex() + 1), TextOf(EditPro), TextOf(EditProSum),
                 TextOf(EditDed), TextOf(EditDedSum)};
  LineNormalize(l);
  return l;
}

bool TFormP050JPDJ::Execute(const std::string &Caption, int Mode, const std::string &RateCode) {
  setWindowTitle(CpToQt(Caption));
  OwnerFontStyleTake(*this);
  Rate = RateCode;
  if (Rules->NoMonthItem)
    ComboBoxMonth->setItemText(12, CpToQt(Rules->NoMonthItem));
  for (const auto &[name, hint] : EditorHintRows)
    if (QWidget *w = findChild<QWidget *>(QString::fromLatin1(name)))
      HintSet(w, Rules->EditorHints ? hint : "");
  for (QWidget *w :
       std::initializer_list<QWidget *>{EditProInfo, EditDedInfo, BitBtnLoad, BitBtnSave})
    w->setFocusPolicy(Rules->TabsShort ? Qt::ClickFocus : Qt::StrongFocus);
  if (Rules->EditorSized) {
    // Never below what its controls need.
    const QSize least = minimumSizeHint();
    setMinimumWidth(std::max(480, least.width()));
    setFixedHeight(std::max(300, least.height()));
  }
  MonthChange();
  ProExit();
  DedExit();
  // Mode 2 corrects a line and starts at the sum; adding starts at the month unless the rules say
  // otherwise. For a line of no month the income sum is disabled and cannot take the focus, so the
  // deduction sum gets it.
  if (Mode == 2 || Rules->AddOnSum) {
    QLineEdit *sum = EditProSum->isEnabled() ? EditProSum : EditDedSum;
    sum->setFocus();
    sum->selectAll();
  } else
    ComboBoxMonth->setFocus();
  return UiModalShow(this) == 1;
}

void TFormP050JPDJ::ButtonProClick() {
  if (IncomeCodePick(Books, Rate, EditPro, EditProInfo, EditDed))
    EditProSum->setFocus();
}

void TFormP050JPDJ::ButtonDedClick() {
  // A deduction of no month is of the standard, property, other or social classes.
  const std::string filter = ComboBoxMonth->currentIndex() == 12
                                 ? std::string(Rules->NoMonthFilter)
                                 : DeductionFilterOf(Books, TextOf(EditPro));
  if (DeductionCodePick(Books, Rate, filter, EditDed, EditDedInfo))
    EditDedSum->setFocus();
}

void TFormP050JPDJ::BitBtnSaveClick() {
  // The line is remembered in memory even when the file cannot be read or written: a later
  // "Восстановить значения" gives it back. Neither step says anything.
  Params.ParamsRemember([this] {
    // This is the item's place, 0 to 12, not the month number 1 to 13 that Line starts from;
    // BitBtnLoadClick reads it back the same way.
    Params.SetInt("ХМ", ComboBoxMonth->currentIndex());
    // The keys differ by the case of their second letter: capital for the income's code and sum,
    // small for the deduction's. Comparing keys without case would mix the two.
    Params.Set("ХК", TextTrimmedOf(EditPro));
    Params.Set("ХУ", TextTrimmedOf(EditProSum));
    Params.Set("Хк", TextTrimmedOf(EditDed));
    Params.Set("Ху", TextTrimmedOf(EditDedSum));
  });
}

// The month comes first because MonthChange may empty the income fields; each code is followed by
// its exit step, which fills the name.
void TFormP050JPDJ::BitBtnLoadClick() {
  // A remembered month outside the list (a damaged parameters file) takes the nearest item:
  // with none chosen the line would get month 0, which no certificate has (a fault mended).
  ComboBoxMonth->setCurrentIndex(std::clamp(Params.Int("ХМ"), 0, 12));
  MonthChange();
  TextSet(EditPro, Params.Text("ХК"));
  ProExit();
  TextSet(EditProSum, Params.Text("ХУ"));
  TextSet(EditDed, Params.Text("Хк"));
  DedExit();
  TextSet(EditDedSum, Params.Text("Ху"));
}

void TFormP050JPDJ::showEvent(QShowEvent *Event) {
  TLxFormMain::showEvent(Event);
  if (Rules->EditorOnScreen && !Event->spontaneous())
    UiScreenCentre(this);
}

// A true result means the key is used up. "*" in the deduction sum copies the income sum there and
// moves on; the edition's move keys go to the next control, unless Ctrl or Alt is held.
bool TFormP050JPDJ::KeyPreview(QWidget *Control, QKeyEvent *Event) {
  if (KeyTyped(Event, '*') && Control == EditDedSum) {
    TextSet(EditDedSum, TextOf(EditProSum));
    FocusNext(Control);
    return true;
  }
  if (!LineMoveKey(*Rules, Event->text()) ||
      (Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    return false;
  FocusNext(Control);
  return true;
}

// Checks the line as it will be stored: the normalised values are put back into the edits before
// the findings are asked for, so the user sees what the messages speak of.
bool TFormP050JPDJ::ValuesCheck() {
  const TSectionLine l = Line();
  LineSet(l);
  for (const TLineFinding &f : LineFindings(l, Rate, Books, *Rules)) {
    // A finding that asks can be overruled and the loop goes on to the next; one that does not ask
    // always sends the user back, which the comma expression's true stands for.
    const bool back =
        f.Ask ? MsgOKCancelTextLast("Внимание!", "Вернуться", "Оставить так", f.Text) == 1
              : (MsgOK("Внимание!", f.Text, "Вернуться"), true);
    if (back) {
      // Focus holds an object name, so renaming a control here must be matched where the findings
      // are made.
      if (QWidget *w = findChild<QWidget *>(QString::fromLatin1(f.Focus)))
        w->setFocus();
      return false;
    }
  }
  return true;
}

// ---- TP050JPDColLi ---------------------------------------------------------------------------

TP050JPDColLi::TP050JPDColLi(QWidget *Panel, TP050JPDLines &Lines)
    : TLxColLi(Panel), Owner(Lines) {}

void TP050JPDColLi::ColumnsDefine() {
  TextShow("Ожидайте...");
  const auto amount = [](int Weight, const char *Header, int Type, TLxTotalMode Total) {
    return TLxColLiColumn{.WidthKind = TLxWidthKind::Weight,
                          .Width = Weight,
                          .SortMode = TLxSortMode::Cycle,
                          .ValueType = Type,
                          .HeaderText = Header,
                          .HeaderAlign = TLxAlign::Center,
                          .TotalMode = Total,
                          .TotalAlign = TLxAlign::Right,
                          .Storage = TLxStorage::Shown,
                          .CellAlign = TLxAlign::Right};
  };
  // Column numbers are used elsewhere: Fill writes cells 1 to 5 in this order, and CellTextGet
  // treats 0 and 1 specially. The month cell holds a bare number, so it sorts by number, while the
  // sample caption gives the column room for the name it is shown with.
  ColumnsSet({
      {.Width = 16, .CellImage = 2},
      {.WidthKind = TLxWidthKind::Caption,
       .Caption = " 00: Сентябрь ",
       .SortMode = TLxSortMode::Cycle,
       .ValueType = vtInteger,
       .SortOrder = TLxSortOrder::Ascending,
       .HeaderText = "Месяц",
       .HeaderAlign = TLxAlign::Center,
       .TotalMode = TLxTotalMode::Rows,
       .TotalAlign = TLxAlign::Right,
       .Storage = TLxStorage::Hooked},
      amount(20, "Доход", vtInteger, TLxTotalMode::None),
      amount(30, "Сумма", vtDecimal, TLxTotalMode::AmountSum),
      amount(20, "Вычет", vtInteger, TLxTotalMode::None),
      amount(30, "Сумма", vtDecimal, TLxTotalMode::AmountSum),
      {.Width = 10},
  });
}

// Only the display changes, the cell keeps its number: "9" shows as "09: Сентябрь", "13" as
// nothing. Column 0 is blanked so that its picture stands alone.
void TP050JPDColLi::CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) {
  TLxColLi::CellTextGet(Col, Row, Text, Default);
  if (Col == 0)
    Text.clear();
  else if (Col == 1) {
    // A month of the year by its number and name; no month shows nothing.
    const int32_t m = IntOfStr(Text);
    Text = m >= 1 && m <= 12 ? StrPadLeft(StrOfInt(m), '0', 2) + ": " + MonthNameOfNumber(m) : "";
  }
}

void TP050JPDColLi::ListBoxKeyDown(int &Key, Qt::KeyboardModifiers Shift) {
  const TListKeyCommand which = ListKeyCommandOf(Key, Shift);
  if (which == TListKeyCommand::None)
    return;
  void (TP050JPDColLi::*command)() = which == TListKeyCommand::Add    ? &TP050JPDColLi::ItemAdd
                                     : which == TListKeyCommand::Edit ? &TP050JPDColLi::ItemEdit
                                                                      : &TP050JPDColLi::ItemDelete;
  // The key is taken from the list even if nothing is run. A command opens a window with its own
  // event loop, so another command key can arrive before it returns; the depth counter drops that
  // one.
  Key = 0;
  if (KeyDepth > 0)
    return;
  ++KeyDepth;
  (this->*command)();
  --KeyDepth;
}

void TP050JPDColLi::SelectionChange(TLxColLi *Sender) {
  TLxColLi::SelectionChange(Sender);
  if (Owner.Hooks.Selected)
    Owner.Hooks.Selected();
  Owner.MemoShow();
}

bool TP050JPDColLi::EditAllowed() { return LineSelected() >= 0; }

void TP050JPDColLi::ItemAdd() { Owner.Run(-1); }

// Two numberings are in play: a line is a place in the list as sorted, a row the index in Data it
// was filled from. What touches Data must use the row.
void TP050JPDColLi::ItemEdit() {
  if (EditAllowed())
    Owner.Run(RowSelected());
}

void TP050JPDColLi::ItemDelete() {
  if (DeleteAllowed())
    Owner.Delete();
}

// ---- TP050JPDLines ---------------------------------------------------------------------------

TP050JPDLines::TP050JPDLines(QWidget *Panel, QPlainTextEdit *Memo, TI050Use &Params,
                             std::vector<TSectionLine> &Data, THooks Hooks)
    : List(std::make_unique<TP050JPDColLi>(Panel, *this)), Hooks(std::move(Hooks)), Memo(Memo),
      Params(Params), Data(Data) {
  // The memo is read-only and shows only what the program writes: nothing to undo.
  Memo->setUndoRedoEnabled(false);
  // The sort marks and the mark of every line.
  LxCardPicturesFill(*List);
}

TP050JPDLines::~TP050JPDLines() = default;

QWidget *TP050JPDLines::Window() const { return List->ListBox->window(); }

// Rebuilds the whole list. Rows are added in the order of Data, which is what lets the other
// methods use a row number as an index into it; a line skipped here would shift those after it.
void TP050JPDLines::Fill() {
  TP050JPDColLi *l = List.get();
  l->UpdateBegin();
  l->ColumnsDefine();
  for (const TSectionLine &line : Data) {
    l->CellAdd(1, line.Month);
    l->CellAdd(2, line.IncomeCode);
    l->CellAdd(3, line.IncomeSum);
    l->CellAdd(4, line.DeductionCode);
    l->CellAdd(5, line.DeductionSum);
    l->RowAdd();
  }
  l->Sort();
  l->UpdateEnd();
  // Sent even for an empty list, so the memo and the buttons do not keep the state of a line that
  // is gone.
  l->SelectionChangeCall();
}

// Row is an index into Data, or -1 for a new line. Data changes only once the editor is accepted;
// Changed comes last and makes the section window recount.
void TP050JPDLines::Run(int Row) {
  if (Row >= int(Data.size()))
    return;
  TFormP050JPDJ editor(Hooks.Books(), Params, Window());
  editor.Rules = Rules;
  TSectionLine line;
  if (Row >= 0)
    line = Data[size_t(Row)];
  else if (const int sel = List->RowSelected(); sel >= 0 && size_t(sel) < Data.size()) {
    // A new line starts at the month after the one selected.
    line = Data[size_t(sel)];
    // Month "3" gives min(12, 3) + 1 = 4; "12" gives 13, the item of no month, and "13" stays 13.
    // The codes and sums are copied along, so repeating a monthly income takes little typing.
    line.Month = StrOfInt(std::min(12, IntOfStr(line.Month)) + 1);
  } else
    line.Month = "1";
  editor.LineSet(line);
  if (!editor.Execute(Row >= 0 ? "Исправление дохода/вычета" : "Добавление дохода/вычета",
                      Row >= 0 ? 2 : 1, Hooks.Rate()))
    return;
  if (Row >= 0)
    Data[size_t(Row)] = editor.Line();
  else
    Data.push_back(editor.Line());
  Fill();
  // Selected by row, because sorting may have put the line anywhere in the list.
  List->RowSelect(Row >= 0 ? Row : int(Data.size()) - 1);
  Hooks.Changed();
}

void TP050JPDLines::Delete() {
  // Both numbers are read before the list is rebuilt: the row says what to erase from Data, the
  // line where the selection should be afterwards, so that it stays at the same place in the list.
  const int line = List->LineSelected(), row = List->RowSelected();
  if (row < 0 || size_t(row) >= Data.size() ||
      MsgOKCancel("Внимание!", "\rВы действительно желаете удалить запись?\r", "Да", "Нет") != 1)
    return;
  Data.erase(Data.begin() + row);
  Fill();
  List->LineSelectInRange(line);
  Hooks.Changed();
}

void TP050JPDLines::MemoShow() {
  if (MemoHeld)
    return;
  // The selected line's codes, a line each.
  std::string text;
  if (const int row = List->RowSelected(); row >= 0 && size_t(row) < Data.size()) {
    const TSectionLine &l = Data[size_t(row)];
    const TCodeBooks &books = Hooks.Books();
    // With MemoBothCodes an absent code still gets its line; otherwise only the codes present are
    // written, and the line break is added only between two of them.
    const bool both = Rules->MemoBothCodes;
    if (const std::string code = StrTrim(l.IncomeCode); both || !code.empty())
      text = "Доход: " + code + " - " + books.IncomeName(code);
    if (const std::string code = StrTrim(l.DeductionCode); both || !code.empty())
      text += (text.empty() ? "" : "\n") + ("Вычет: " + code + " - " + books.DeductionName(code));
  }
  // A list filled, sorted and selected shows one line several times over, and card after
  // card often the same: the read-only memo that shows that text from its start already is
  // left as it is, since clearing and laying it out again is most of a hidden check's time.
  const QTextCursor cursor = Memo->textCursor();
  if (cursor.position() == 0 && !cursor.hasSelection() && QtToCp(Memo->toPlainText()) == text)
    return;
  // One edit in place of the document's clearing and an append per line: the same text.
  QTextCursor all(Memo->document());
  all.select(QTextCursor::Document);
  all.insertText(CpToQt(text));
  // Back to position 0 for two reasons: the first line is in view, and the comparison above
  // accepts the memo as unchanged only with the cursor there.
  Memo->moveCursor(QTextCursor::Start);
}

// Guards the commands that work by rate: remembered lines are filed under the rate's code, and the
// month grid is run for it. Without a rate the user is told and the command stops.
bool TP050JPDLines::RateNeeded() {
  if (!Hooks.Rate().empty())
    return true;
  MsgOK("Внимание!", "\rНужно определить ставку налога!\r", "OK");
  return false;
}

void TP050JPDLines::AddMonth() {
  if (!RateNeeded())
    return;
  TFormP050JM12 grid(Hooks.Books(), Params, Window());
  grid.Rules = Rules;
  if (grid.Execute("Добавление доходов и вычетов по месяцам", Hooks.Rate())) {
    const std::vector<TSectionLine> months = grid.Lines();
    Data.insert(Data.end(), months.begin(), months.end());
    Fill();
    // The last line shown and the last row added can differ once the list is sorted; the edition's
    // rules say which is selected.
    if (Rules->GridLastLine)
      List->LineSelect(List->ListBox->Lines.Count() - 1);
    else
      List->RowSelect(int(Data.size()) - 1);
  }
  Hooks.Changed();
}

// Copies the remembered lines of the current rate to the end of Data, without the rate, which the
// section holds once for all its lines. Lines of other rates are passed over.
void TP050JPDLines::RememberedAppend() {
  const std::string rate = Hooks.Rate();
  for (const TI050Line &r : Params.Lines)
    if (r.Rate == rate)
      Data.push_back({r.Month, r.IncomeCode, r.IncomeSum, r.DeductionCode, r.DeductionSum});
  Fill();
  if (!Data.empty())
    List->LineSelect(0);
}

// Only this rate's remembered lines are replaced; those of the other rates stay. With no lines in
// Data the rate's memory simply becomes empty.
void TP050JPDLines::Save() {
  if (!RateNeeded())
    return;
  const std::string rate = Hooks.Rate();
  const bool saved = Params.ParamsRemember([this, &rate] {
    std::erase_if(Params.Lines, [&rate](const TI050Line &r) { return r.Rate == rate; });
    for (const TSectionLine &l : Data)
      Params.Lines.push_back(
          {rate, l.Month, l.IncomeCode, l.IncomeSum, l.DeductionCode, l.DeductionSum});
  });
  if (saved)
    MsgOK("Сообщение", "\rДоходы и вычеты запомнены!\r", "OK");
  else
    MsgCancel("Сообщение", "\rДоходы и вычеты НЕ запомнены!\r", "Отмена");
}

// The question is asked only when there are lines to lose. If nothing is remembered for the rate,
// a confirmed replacement leaves the list empty.
void TP050JPDLines::Load() {
  if (!RateNeeded())
    return;
  if (Data.empty() ||
      MsgOKCancel("Внимание!", "\rЗаменить имеющиеся доходы/вычеты\rна ранее запомненные?\r",
                  "Заменить", "Отмена") == 1) {
    Data.clear();
    RememberedAppend();
  }
  Hooks.Changed();
}

void TP050JPDLines::LoadAdd() {
  if (!RateNeeded())
    return;
  RememberedAppend();
  Hooks.Changed();
}

// Merges lines that agree in month and in both codes: two lines of month 1 and income code 2010
// with sums 100 and 50 become one with 150. It works only under rate "П", for which alone the
// section window enables the button.
void TP050JPDLines::Join() {
  if (Hooks.Rate() != "П")
    return;
  std::vector<size_t> order;
  // Goes through the lines as shown, so the sums gather in the uppermost of the equal lines. A
  // line for which the list gives no valid row falls back to its own number.
  for (int i = 0; i < int(Data.size()); ++i) {
    const int row = List->RowOfLine(i);
    order.push_back(row >= 0 && size_t(row) < Data.size() ? size_t(row) : size_t(i));
  }
  std::vector<bool> joined(Data.size());
  const auto sum = [](const std::string &A, const std::string &B) {
    return StrOfMoney(MoneyOfStr(A) + MoneyOfStr(B));
  };
  // An absorbed line is not skipped here and need not be: whatever equals it was absorbed by the
  // same earlier line, so the inner loop finds nothing more.
  for (size_t a = 0; a < order.size(); ++a) {
    TSectionLine &l = Data[order[a]];
    for (size_t b = a + 1; b < order.size(); ++b) {
      const TSectionLine &o = Data[order[b]];
      // The fallback above may bring the same row in twice; comparing the indexes keeps a line
      // from being added to itself and then erased.
      if (joined[order[b]] || order[b] == order[a] || o.Month != l.Month ||
          o.IncomeCode != l.IncomeCode || o.DeductionCode != l.DeductionCode)
        continue;
      if (!l.IncomeCode.empty())
        l.IncomeSum = sum(l.IncomeSum, o.IncomeSum);
      if (!l.DeductionCode.empty())
        l.DeductionSum = sum(l.DeductionSum, o.DeductionSum);
      joined[order[b]] = true;
    }
  }
  // From the end backwards, so that erasing one line does not shift those still to be looked at.
  for (size_t r = Data.size(); r-- > 0;)
    if (joined[r])
      Data.erase(Data.begin() + std::ptrdiff_t(r));
  Fill();
  Hooks.Changed();
}

// ---- TFormStavka ------------------------------------------------------------------------------

TFormStavka::TFormStavka(THeadVarNdfl2 &Globals, TI050Use &Params, const std::string &Year,
                         int Sign, QWidget *Owner, const TStavkaRow &Row)
    : TLxFormMain(Owner),
      BooksOwn(Row.SystemRates
                   ? std::unique_ptr<TCodeBooks>(std::make_unique<TDbfCodes>(
                         Globals.FileProfitMod(), Globals.FileDeductMod(), Year + "0101", true))
                   : std::make_unique<TRefBooksCodes>(Globals.DllRefBooks10a(), Year + "0101")),
      Books(*BooksOwn), Globals(Globals), Params(Params), Row(Row), Date(Year + "0101") {
  setObjectName(QStringLiteral("FormStavka"));
  setWindowTitle(CpToQt("Разделы справки по одной ставке налога"));
  if (const QScreen *screen = QGuiApplication::primaryScreen();
      screen && screen->size().height() > 600) {
    setMinimumHeight(480);
    resize(width(), 560);
  }
  auto *layout = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  layout->addWidget(PageControl1, 1);

  auto *lines = new QWidget;
  auto *linesLayout = new QVBoxLayout(lines);
  auto *rate = new QHBoxLayout;
  ButtonPDTax = LxButtonAdd(lines, rate, "ButtonPDTax", "&1. Ставка налога");
  EditPDTax = EditMake(lines, "EditPDTax", true);
  EditPDTaxRem = EditMake(lines, "EditPDTaxRem", true);
  rate->addWidget(EditPDTax);
  rate->addWidget(EditPDTaxRem, 1);
  linesLayout->addLayout(rate);
  auto *lineButtons = new QHBoxLayout;
  BitBtnPDLoad = LxButtonAdd(lines, lineButtons, "BitBtnPDLoad", "&2. Восстановить");
  BitBtnPDAddMonth = LxButtonAdd(lines, lineButtons, "BitBtnPDAddMonth", "&3 По месяцам");
  BitBtnPDLoadAdd = LxButtonAdd(lines, lineButtons, "BitBtnPDLoadAdd", "&4. Присоединить");
  BitBtnPDAdd = LxButtonAdd(lines, lineButtons, "BitBtnPDAdd", "Добавить");
  BitBtnPDEdit = LxButtonAdd(lines, lineButtons, "BitBtnPDEdit", "Исправить");
  BitBtnPDDel = LxButtonAdd(lines, lineButtons, "BitBtnPDDel", "Удалить");
  BitBtnPDJoin = LxButtonAdd(lines, lineButtons, "BitBtnPDJoin", "&7. Объединить",
                             "Объединить однотипные доходы и вычеты");
  BitBtnPDSave = LxButtonAdd(lines, lineButtons, "BitBtnPDSave", "&0. Запомнить");
  lineButtons->addStretch(1);
  linesLayout->addLayout(lineButtons);
  auto *panelPD = new QWidget(lines);
  panelPD->setObjectName(QStringLiteral("PanelPD"));
  linesLayout->addWidget(panelPD, 1);
  MemoPD = MemoMake(lines, "MemoPD");
  MemoPD->setFixedHeight(QGuiApplication::primaryScreen() &&
                                 QGuiApplication::primaryScreen()->size().height() > 600
                             ? 100
                             : 60);
  linesLayout->addWidget(MemoPD);
  PageControl1->addTab(lines, CpToQt("Доход&ы и вычеты"));
  connect(BitBtnPDLoad, &QPushButton::clicked, this, [this] { BitBtnPDLoadClick(); });
  connect(BitBtnPDAddMonth, &QPushButton::clicked, this, [this] { BitBtnPDAddMonthClick(); });
  connect(BitBtnPDLoadAdd, &QPushButton::clicked, this, [this] { BitBtnPDLoadAddClick(); });
  connect(BitBtnPDJoin, &QPushButton::clicked, this, [this] { BitBtnPDJoinClick(); });
  // Lines is assigned further down, once PD exists; these handlers read it at the click, not now.
  connect(BitBtnPDAdd, &QPushButton::clicked, this, [this] { Lines->ItemAdd(); });
  connect(BitBtnPDEdit, &QPushButton::clicked, this, [this] { Lines->ItemEdit(); });
  connect(BitBtnPDDel, &QPushButton::clicked, this, [this] { Lines->ItemDelete(); });
  connect(BitBtnPDSave, &QPushButton::clicked, this, [this] { BitBtnPDSaveClick(); });

  auto *sums = new QWidget;
  auto *sumsPage = new QVBoxLayout(sums);
  auto *sumsGroups = new QHBoxLayout;
  sumsPage->addLayout(sumsGroups);
  auto *sumsGroup = new QGroupBox(CpToQt(" &1. Доходы и вычеты "), sums);
  sumsGroup->setObjectName(QStringLiteral("GroupBoxSums"));
  sumsGroups->addWidget(sumsGroup, 1);
  auto *sumsGrid = new QGridLayout(sumsGroup);
  auto *taxes = new QWidget;
  auto *taxesGrid = new QGridLayout(taxes);
  // Each value is shown as computed from the lines beside the one the certificate carries.
  for (QGridLayout *grid : {sumsGrid, taxesGrid})
    for (const auto &[column, caption] : {std::pair{1, "расчетная"}, {2, "фактическая"}}) {
      auto *head = new QLabel(CpToQt(caption), grid->parentWidget());
      head->setAlignment(Qt::AlignCenter);
      grid->addWidget(head, 0, column);
    }
  // Row 0 of both grids holds the two headings. Each grid counts its own rows, since one loop
  // deals with sums and taxes alike.
  int sumRow = 1, taxRow = 1;
  std::vector<TValueRow> rows(std::begin(ValueRows), std::end(ValueRows));
  const auto rank = [this](const TValueRow &R) {
    // A key missing from the edition's Order ranks after those listed, and all such keys rank
    // alike, so the stable sort leaves them in table order. With Order {НИ, НА} these rank 0 and 1
    // and the rest 2; an empty Order changes nothing.
    const auto at = std::find(this->Row.Order.begin(), this->Row.Order.end(), R.Key);
    return at - this->Row.Order.begin();
  };
  std::stable_sort(rows.begin(), rows.end(),
                   [&rank](const TValueRow &A, const TValueRow &B) { return rank(A) < rank(B); });
  for (TValueRow r : rows) {
    if (Row.Omits(r.Key))
      continue;
    for (const auto &[key, caption] : Row.Captions)
      if (key == r.Key)
        r.Caption = caption.c_str();
    // Where the balance is derived its two taxes have one read-only edit each, without a computed
    // twin: Recount writes the result straight into it.
    const bool derived =
        Row.BalanceDerived && (std::string(r.Key) == "НД+" || std::string(r.Key) == "НД-");
    if (derived)
      r.Twin = false;
    QWidget *page = r.Sum ? static_cast<QWidget *>(sumsGroup) : taxes;
    QGridLayout *grid = r.Sum ? sumsGrid : taxesGrid;
    int &row = r.Sum ? sumRow : taxRow;
    grid->addWidget(new QLabel(CpToQt(r.Caption), page), row, 0);
    if (r.Twin) {
      QLineEdit *c = EditMake(page, std::string(r.Edit) + "Calc", true);
      // Every suggested sum carries its hint, also the free income's, which has no kept twin.
      if (Row.SumHints && r.Sum)
        HintSet(c, "Сумма расчетная");
      grid->addWidget(c, row, 1);
      FComputedEdits.emplace_back(r.Key, c);
    }
    // A value that is only computed still takes its row on the page, but gets no edit to type in
    // and so is not put into FEntered.
    if (!r.Kept) {
      ++row;
      continue;
    }
    QLineEdit *e = EditMake(page, r.Edit, derived);
    grid->addWidget(e, row, 2);
    FEntered.emplace_back(r.Key, e);
    if (derived)
      FDerived.emplace_back(r.Key, e);
    if (Row.SumHints && r.Sum)
      HintSet(e, "Сумма фактическая");
    EditKeyPressSet(e, r.Sum ? EditKeyAmount : EditKeyDigits);
    EditExitSet(e, r.Sum ? EditAmountNormalize : EditIntegerNormalize);
    // While SectionSet fills the edits, a recount would read the ones not yet filled and write
    // their old text over the new section; the flag holds it back until all are set.
    connect(e, &QLineEdit::textChanged, this, [this] {
      if (!FFilling)
        Recount();
    });
    ++row;
  }
  if (Row.NoticeFields) {
    TNoticeFields f;
    const char *office = "Код ФНС";
    for (const auto &[key, caption] : Row.Captions)
      if (key == "СИфнс")
        office = caption.c_str();
    QWidget *group = NoticeFieldsMake(
        sums, {{"Дата", "EditRightDate"}, {"Номер", "EditRightNum"}, {office, "EditRightFNS"}}, f,
        Row.NoticeUpper, [this] {
          if (!FFilling)
            Recount();
        });
    EditRightNum = f.Num, EditRightDate = f.Date, EditRightFNS = f.FNS;
    LabelRightDateInfo = f.DateInfo;
    sumsGroups->addWidget(group, 0, Qt::AlignTop);
  }
  if (Row.NoteMemos) {
    MemoSum = MemoMake(sums, "MemoSum");
    sumsPage->addWidget(MemoSum, 1);
    MemoTax = MemoMake(taxes, "MemoTax");
    taxesGrid->addWidget(MemoTax, taxRow, 0, 1, 3);
  } else {
    sumsPage->addStretch(1);
    taxesGrid->setRowStretch(taxRow, 1);
  }
  PageControl1->addTab(sums, CpToQt("Су&ммы"));
  // Made in each edition, shown or not: the notices' list is filled and asked for its order
  // without a test for the page.
  auto *notices = new QWidget;
  auto *noticesLayout = new QVBoxLayout(notices);
  auto *panelUved = new QWidget(notices);
  panelUved->setObjectName(QStringLiteral("PanelUved"));
  noticesLayout->addWidget(panelUved);
  // The edition with the notice's fields keeps no list of notices.
  if (!Row.NoticeFields)
    PageControl1->addTab(notices, CpToQt("У&ведомления"));
  else
    notices->hide();
  PageControl1->addTab(taxes, CpToQt("Н&алоги"));

  QHBoxLayout *down = PanelDownLayout(*layout);
  BitBtnOK = LxButtonAdd(this, down, "BitBtnOK", "Принять");
  BitBtnOK->setDefault(true);
  BitBtnCancel = LxButtonAdd(this, down, "BitBtnCancel", "Отменить");
  layout->addLayout(down);
  connect(ButtonPDTax, &QPushButton::clicked, this, [this] { ButtonPDTaxClick(); });
  connect(BitBtnOK, &QPushButton::clicked, this, [this] {
    // Enter can press this default button without the edit losing the focus. Moving it here first
    // lets that edit's exit step normalise the text before the values are read.
    BitBtnOK->setFocus();
    ValuesFromEdits();
    NoticesInShownOrder();
    LinesInShownOrder();
    done(1);
  });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(2); });

  // PD works on the section's own vector, so a line changed there is in FSection at once; the
  // hooks give it the books and the current rate and call back for the recount and the buttons.
  // SectionSet may assign another section, but the vector object stays the same.
  PD = std::make_unique<TP050JPDLines>(
      panelPD, MemoPD, Params, FSection.Lines,
      TP050JPDLines::THooks{.Books = [this]() -> const TCodeBooks & { return Books; },
                            .Rate = [this] { return FSection.RateCode; },
                            .Changed = [this] { Recount(); },
                            .Selected = [this] { ButtonsUpdate(0); }});
  Lines = PD->List.get();
  // The list stands in the tab order where it stands on its page: after the buttons above it,
  // before the memo under it.
  setTabOrder(BitBtnPDSave, Lines->ListBox);
  setTabOrder(Lines->ListBox, MemoPD);
  Notices = std::make_unique<TLxMaster>(panelUved);
  Notices->OnFill = [this](TLxMaster *, TLxColLi *) { NoticesFill(); };
  // The date cell holds YYYYMMDD for sorting and is turned to its shown form here; column 0 has
  // only its picture. The numbers follow the columns of NoticesFill.
  Notices->OnCellText = [](TLxMaster *, TLxColLi *, int Col, int, std::string &Text) {
    if (Col == 0)
      Text.clear();
    else if (Col == 4)
      Text = YMDToDateTextRaw(Text);
  };
  MasterKeysBind(*Notices);
  MasterPicturesSet(*Notices);
  Notices->ColLi->OnSelectionChange = [this](TLxColLi *l) {
    const bool selected = l->RowSelected() >= 0;
    Notices->BitBtnEdit->setEnabled(selected);
    Notices->BitBtnDel->setEnabled(selected);
  };
  Notices->ColLi->HeaderDown->show();
  Notices->ColLi->HeaderDown->setEnabled(true);
  Notices->OnAdd = [this](TLxMaster *) { NoticeRun(-1); };
  Notices->OnEdit = [this](TLxMaster *) {
    // Edit with no notice selected is no Add.
    if (const int row = Notices->ColLi->RowSelected(); row >= 0)
      NoticeRun(row);
  };
  Notices->OnDelete = [this](TLxMaster *) {
    const int row = Notices->ColLi->RowSelected();
    if (row < 0 || size_t(row) >= FSection.Notices.size() ||
        MsgOKCancel("Внимание!", "\rУдалить запись?\r", "Удалить", "Отменить") != 1)
      return;
    CancelForbid();
    FSection.Notices.erase(FSection.Notices.begin() + row);
    Notices->Fill();
  };
  // The notices page stands between the sums and the taxes in the tab order too: made after
  // the window's buttons, its list came last of all, and Tab from its page's tab went to
  // "Принять".
  if (!Row.NoticeFields) {
    // The chain starts from the sums page: from the memo of notes, or from the taxable sum where
    // there is no memo. Each control then follows the one placed before it.
    QWidget *after = Row.NoteMemos ? static_cast<QWidget *>(MemoSum) : Entered("УО");
    for (QWidget *w :
         {static_cast<QWidget *>(Notices->ColLi->ListBox),
          static_cast<QWidget *>(Notices->BitBtnAdd), static_cast<QWidget *>(Notices->BitBtnEdit),
          static_cast<QWidget *>(Notices->BitBtnDel)}) {
      setTabOrder(after, w);
      after = w;
    }
  }
  SectionSet({});
  TaxInputModeSet(Sign);
  KeyPreviewEnable();
}

TFormStavka::~TFormStavka() { FocusRelease(); }

// Null for a value the edition leaves out, a value only computed, or an unknown key;
// CancelStateUpdate relies on that to walk one fixed list of keys.
QLineEdit *TFormStavka::Entered(const std::string &Key) const {
  for (const auto &[k, e] : FEntered)
    if (k == Key)
      return e;
  return nullptr;
}

// Null where no computed twin was made, as for the fixed advance payments or a derived balance.
QLineEdit *TFormStavka::ComputedEdit(const std::string &Key) const {
  for (const auto &[k, e] : FComputedEdits)
    if (k == Key)
      return e;
  return nullptr;
}

// Takes a copy of the section and loads it. The lines go back to their stored order first, since
// LinesInShownOrder may have rearranged them at an earlier acceptance; one Recount at the end
// replaces those held back during the fill.
void TFormStavka::SectionSet(const TSection &Section) {
  FSection = Section;
  // The list's rows are the lines as the section holds them; the list sorts what it shows.
  FSection.Lines = LinesStoredOrder(Section);
  // The map describes lines in shown order; with the lines back in stored order it no longer
  // applies.
  FSection.LinesStored.clear();
  FFilling = true;
  for (const TValueRow &r : ValueRows) {
    if (!r.Kept)
      continue;
    const std::string v = FSection.Value(r.Key);
    // An absent value is shown as a zero of its kind, and the Recount at the end then writes that
    // zero into the section.
    TextSet(Entered(r.Key), v.empty() ? (r.Sum ? "0.00" : "0") : v);
  }
  FSection.ValueSet("НС%", RateShown(Row, FSection.Value("НС%")));
  TextSet(EditPDTax, FSection.Value("НС%"));
  TextSet(EditPDTaxRem, FSection.Value("НС%й"));
  if (Row.NoticeFields) {
    TextSet(EditRightNum, FSection.Value("СИн"));
    TextSet(EditRightDate, BirthDateShown(FSection.Value("СИд")));
    TextSet(EditRightFNS, FSection.Value("СИфнс"));
  }
  // The same condition stands in Join and RateApply; the three must change together.
  BitBtnPDJoin->setEnabled(FSection.RateCode == "П");
  FFilling = false;
  PD->Fill();
  // The section's lines come up sorted with the first selected, as its card loads them.
  if (!FSection.Lines.empty())
    Lines->LineSelect(0);
  Notices->Fill();
  Recount();
}

bool TFormStavka::Execute() {
  PageControl1->setCurrentIndex(0);
  ButtonPDTax->setFocus();
  return UiModalShow(this) == 1;
}

// Entered edits are trimmed but not normalised, since this also runs while the user is still
// typing; the notice's date is turned into its stored form.
void TFormStavka::ValuesFromEdits() {
  for (const auto &[key, e] : FEntered)
    FSection.ValueSet(key, TextTrimmedOf(e));
  if (Row.NoticeFields) {
    FSection.ValueSet("СИн", TextTrimmedOf(EditRightNum));
    FSection.ValueSet("СИд", BirthDateStored(TextTrimmedOf(EditRightDate)));
    FSection.ValueSet("СИфнс", TextTrimmedOf(EditRightFNS));
  }
}

// The one place where the computed values are brought up to date. The edits go into the section
// first, because the recount works from the section and not from the window.
void TFormStavka::Recount() {
  ValuesFromEdits();
  FComputed = SectionRecount(FSection, Books, FTaxInputMode, *Chain);
  const std::pair<const char *, const std::string *> shown[] = {
      {"УУ", &FComputed.Full},      {"Free", &FComputed.Free},    {"СИУс", &FComputed.Std},
      {"СИУц", &FComputed.Social},  {"СИУи", &FComputed.House},   {"СИУп", &FComputed.Other},
      {"УО", &FComputed.Taxable},   {"НИ", &FComputed.TaxCount},  {"НУ", &FComputed.Tax},
      {"НП", &FComputed.TaxPerech}, {"НД-", &FComputed.TaxMinus}, {"НД+", &FComputed.TaxPlus}};
  for (const auto &[key, value] : shown)
    if (QLineEdit *e = ComputedEdit(key))
      TextSet(e, *value);
  // The balance that is only derived is the section's value too.
  for (const auto &[key, e] : FDerived) {
    const std::string &v = key == "НД+" ? FComputed.TaxPlus : FComputed.TaxMinus;
    // ValuesFromEdits has already run with the old text, so the new balance is put into the
    // section here as well. The flag keeps the text change from starting another Recount, and is
    // set back to what it was rather than to false.
    if (TextOf(e) != v) {
      const bool filling = std::exchange(FFilling, true);
      TextSet(e, v);
      FFilling = filling;
      FSection.ValueSet(key, v);
    }
  }
  auto notes = [](QPlainTextEdit *Memo, const std::vector<std::string> &Lines) {
    if (!Memo)
      return;
    Memo->clear();
    for (const std::string &l : Lines)
      Memo->appendPlainText(CpToQt(l));
  };
  notes(MemoSum, FComputed.SumNotes);
  notes(MemoTax, FComputed.TaxNotes);
  CancelStateUpdate();
}

// Bars Cancel as soon as the section holds anything, and does not lift the bar when the content
// goes again. A loaded section that has lines thus opens with Cancel barred.
void TFormStavka::CancelStateUpdate() {
  if (FCancelForbidden)
    return;
  bool holds = !FSection.Lines.empty() || !FSection.Notices.empty();
  // Compared as money, so "0" and "0.00" both count as nothing entered.
  for (const char *key :
       {"УУ", "СИУс", "СИУц", "СИУи", "СИУп", "УО", "НИ", "НА", "НУ", "НП", "НД-", "НД+"})
    if (QLineEdit *e = Entered(key))
      holds = holds || MoneyOfStr(TextTrimmedOf(e)) != 0;
  if (Row.NoticeFields)
    for (QLineEdit *e : {EditRightNum, EditRightDate, EditRightFNS})
      holds = holds || !TextTrim(e).empty();
  if (!holds)
    return;
  CancelForbid();
}

// The Cancel button closes through done(2) and is disabled once barred; this catches the closing
// that does not go through it. While barred the window stays open and explains that the
// certificate's own Cancel drops the changes.
void TFormStavka::reject() {
  if (!FCancelForbidden) {
    TLxForm::reject();
    return;
  }
  MsgOKTextLast("Внимание", "Да",
                "\rВ форму внесены изменения, отменить их нельзя!\r\rЧтобы закрыть форму и "
                "принять изменения,\rнажмите \"Принять\"\r\rЕсли все же требуется отменить "
                "изменения,\rв данной форме нажмите \"Принять\",\rа в вышестоящей форме (в "
                "форме \"Справки\") - \"Отменить\".\r");
  BitBtnOK->setFocus();
}

// Name and Remark come back empty when the book is not loaded or has no such code for the date, so
// the caller does not keep the text of an earlier rate.
void RateBookNames(THeadVarNdfl2 &Globals, const std::string &Date, const std::string &Code,
                   std::string &Name, std::string &Remark) {
  Name.clear();
  Remark.clear();
  if (TDllRefBooks10a *r = Globals.DllRefBooks10a(); r && !r->NotLoaded()) {
    std::string file, k;
    r->FileNDFLTaxGet(file);
    if (r->FindKOfPeriodKod(file, Date, Code, "", k) && !k.empty()) {
      r->FindNameOf(file, k, "", Name);
      r->FindRemOf(file, k, "", Remark);
    }
  }
}

// Called after FSection.RateCode has been set. With the system's rates only the percent is looked
// up and the remark is emptied; the Join button depends on the new code too.
void TFormStavka::RateApply() {
  std::string name, remark;
  if (Row.SystemRates)
    name = RatePercentOf(Globals.FileIncomTaxMod(), Date, FSection.RateCode);
  else
    RateBookNames(Globals, Date, FSection.RateCode, name, remark);
  name = RateShown(Row, name);
  FSection.ValueSet("НС%", name);
  FSection.ValueSet("НС%й", remark);
  TextSet(EditPDTax, name);
  TextSet(EditPDTaxRem, remark);
  BitBtnPDJoin->setEnabled(FSection.RateCode == "П");
  Recount();
}

namespace {

void RateChangedNotice() {
  MsgOKTextLast("Внимание!", "OK",
                "\rСтавка налога изменена!\rКоды доходов и вычетов могут\rне соответствовать "
                "этой ставке.\r\rПроверьте доходы и вычеты.\r");
}

} // namespace

// Code is both input and result: it places the book on the current rate and receives the chosen
// one. False means no book or a cancelled choice.
bool RateBookChoose(THeadVarNdfl2 &Globals, const std::string &Date, std::string &Code,
                    bool HasLines, const std::function<void()> &Apply) {
  TDllRefBooks10a *r = Globals.DllRefBooks10a();
  if (!r || r->NotLoaded())
    return false;
  std::string file, k;
  r->FileNDFLTaxGet(file);
  r->FindKOfPeriodKod(file, Date, Code, "", k);
  if (!r->ExecutePeriodK("Ставки налога...", file, Date, k))
    return false;
  // The old code is kept before it is overwritten, for the comparison below. Apply reads the code
  // through the section, so it must follow the assignment.
  const std::string before = Code;
  r->FindKodOf(file, k, "", Code);
  Apply();
  // The warning is for lines entered under another rate: a first choice, the same rate again or a
  // section without lines gives none.
  if (!before.empty() && before != Code && HasLines)
    RateChangedNotice();
  return true;
}

bool RateSystemChoose(THeadVarNdfl2 &Globals, const std::string &Date, std::string &Code,
                      bool HasLines, const std::function<void()> &Apply, QWidget *Owner) {
  TFormDTax picker(Globals.FileIncomTaxMod(), Owner);
  picker.Table().ChosenCode = Code;
  if (!picker.Execute(Date))
    return false;
  const std::string before = Code;
  Code = picker.Table().ChosenCode;
  Apply();
  if (!before.empty() && before != Code && HasLines)
    RateChangedNotice();
  return true;
}

// Builds the group of the notice's fields and hands the edits back through Fields. Rows must name
// the date and the office edits, because the key filters and the weekday below are attached to
// them without a test.
QWidget *NoticeFieldsMake(QWidget *Parent,
                          std::initializer_list<std::pair<const char *, const char *>> Rows,
                          TNoticeFields &Fields, bool Upper, const std::function<void()> &Changed) {
  auto *group = new QGroupBox(CpToQt(" &2. Уведомление о праве на вычет "), Parent);
  group->setObjectName(QStringLiteral("GroupBoxRight"));
  auto *g = new QGridLayout(group);
  Fields.DateInfo = new QLabel(group);
  Fields.DateInfo->setObjectName(QStringLiteral("LabelRightDateInfo"));
  // The notice date's weekday reads whole, the longest name too, in the face the window gives
  // the label: sized to "ДД.ММ.ГГГГ", "Воскресенье" was cut.
  const auto fit = [info = Fields.DateInfo] {
    int wide = 0;
    for (const char *t : {"ДД.ММ.ГГГГ", "Воскресенье", "Понедельник"})
      wide = std::max(wide, info->fontMetrics().horizontalAdvance(CpToQt(t)));
    info->setMinimumWidth(wide + 2 * info->margin() + 4);
  };
  fit();
  new TLxEventHook(Fields.DateInfo, [fit](QEvent *E) {
    if (E->type() == QEvent::FontChange)
      fit();
    return false;
  });
  int line = 0;
  for (const auto &[caption, name] : Rows) {
    g->addWidget(new QLabel(CpToQt(caption), group), line, 0);
    QLineEdit *e = EditMake(group, name, false);
    e->setAlignment(Qt::AlignLeft);
    g->addWidget(e, line, 1);
    // The object name decides the pointer, and a name that is neither date nor number counts as
    // the office.
    const std::string n = name;
    (n == "EditRightDate" ? Fields.Date : n == "EditRightNum" ? Fields.Num : Fields.FNS) = e;
    if (n == "EditRightDate")
      g->addWidget(Fields.DateInfo, line, 2);
    if (Upper)
      EditUpperCaseSet(e);
    if (Changed)
      QObject::connect(e, &QLineEdit::textChanged, e, Changed);
    ++line;
  }
  EditKeyPressSet(Fields.Date, DateKeyFilter);
  EditKeyPressSet(Fields.FNS, EditKeyDigits);
  // House decision 11: a typed date the calendar lacks is told and cleared as it is left, not
  // dropped unseen on saving.
  kit::DateRefusedOnExit(Fields.Date, "Дата уведомления");
  // Captures a copy of the pointers: Fields is the caller's struct, in the section window a local
  // one that is gone when the text changes later.
  const auto weekday = [Fields] {
    Fields.DateInfo->setText(CpToQt(WeekdayNameOfDate(TextOf(Fields.Date), "ДД.ММ.ГГГГ")));
  };
  QObject::connect(Fields.Date, &QLineEdit::textChanged, Fields.Date, weekday);
  // A load that sets the text the edit already shows (a card without the date) changes
  // nothing: the label shows the empty date's value from the start.
  weekday();
  return group;
}

void TFormStavka::ButtonPDTaxClick() {
  const auto apply = [this] { RateApply(); };
  // A rate chosen: the lines that may no longer fit it are next.
  if (Row.SystemRates
          ? RateSystemChoose(Globals, Date, FSection.RateCode, !FSection.Lines.empty(), apply, this)
          : RateBookChoose(Globals, Date, FSection.RateCode, !FSection.Lines.empty(), apply))
    Lines->ListBox->setFocus();
}

// Only the address is kept, so the rules must outlive the window; each line editor and month grid
// gets its rules from here.
void TFormStavka::LineRulesSet(const TLineRules &Rules) { PD->Rules = &Rules; }

void TFormStavka::BitBtnPDAddMonthClick() { PD->AddMonth(); }
void TFormStavka::BitBtnPDSaveClick() { PD->Save(); }
void TFormStavka::BitBtnPDLoadClick() { PD->Load(); }
void TFormStavka::BitBtnPDLoadAddClick() { PD->LoadAdd(); }
void TFormStavka::BitBtnPDJoinClick() { PD->Join(); }

void TFormStavka::NoticesFill() {
  TLxColLi *l = Notices->ColLi;
  l->UpdateBegin();
  const auto text = [](int Weight, const char *Sample, const char *Header) {
    return TLxColLiColumn{.WidthKind = TLxWidthKind::WeightOverCaption,
                          .Width = Weight,
                          .Caption = Sample,
                          .HeaderText = Header,
                          .HeaderAlign = TLxAlign::Center,
                          .Storage = TLxStorage::Shown};
  };
  TLxColLiColumn kind = text(70, " 000 ", "Право на");
  kind.TotalMode = TLxTotalMode::Rows;
  kind.TotalAlign = TLxAlign::Right;
  TLxColLiColumn date = text(10, " 00.00.0000 ", "Дата");
  // Kept as YYYYMMDD, so the order is the dates'; shown as DD.MM.YYYY.
  date.Storage = TLxStorage::Hooked;
  date.SortMode = TLxSortMode::Cycle;
  date.SortOrder = TLxSortOrder::Ascending;
  date.CellAlign = TLxAlign::Center;
  // Columns 0 and 4 are hooked, and these are the two numbers OnCellText answers for; moving a
  // column means changing both places.
  l->ColumnsSet({
      {.Width = 16, .Storage = TLxStorage::Hooked, .CellImage = 2},
      kind,
      text(10, " 0000 ", "ФНС"),
      text(10, " 0000 ", "Номер"),
      date,
      {.Width = 10},
  });
  l->Clear();
  // Indexed by the kind's number, with the empty text holding place 0. A kind outside 1 to 3 is
  // shown as stored instead.
  static const char *const kinds[] = {"", "1 - Имущественный вычет", "2 - Социальный вычет",
                                      "3 - Уменьшение на авансовые платежи"};
  for (const TSectionNotice &n : FSection.Notices) {
    const int32_t k = IntOfStr(n.Kind);
    l->CellAdd(0, "");
    l->CellAdd(1, k >= 1 && k <= 3 ? kinds[k] : n.Kind);
    l->CellAdd(2, n.Office);
    l->CellAdd(3, n.Number);
    l->CellAdd(4, n.Date);
    l->RowAdd();
  }
  l->Sort();
  l->UpdateEnd();
  // Edit and Delete follow the selection, a list filled empty too.
  l->SelectionChangeCall();
}

// Puts the section's notices into the order the list shows. The result is built aside and taken
// only if complete: one line without a valid row leaves the section as it was. Afterwards the
// list's row numbers need no longer match the section, so this belongs to the closing of the
// window.
void TFormStavka::NoticesInShownOrder() {
  TLxColLi *l = Notices->ColLi;
  std::vector<TSectionNotice> shown;
  for (int i = 0; i < int(FSection.Notices.size()); ++i) {
    const int row = l->RowOfLine(i);
    if (row < 0 || size_t(row) >= FSection.Notices.size())
      return;
    shown.push_back(FSection.Notices[size_t(row)]);
  }
  FSection.Notices = std::move(shown);
}

// Reorders the lines likewise and records where each went. Months 3, 1, 2 are shown as rows 1, 2,
// 0: Lines becomes 1, 2, 3 and LinesStored {2, 0, 1}, the new place of each former row. SectionSet
// has LinesStoredOrder bring the former order back.
void TFormStavka::LinesInShownOrder() {
  std::vector<TSectionLine> shown;
  std::vector<size_t> stored(FSection.Lines.size());
  for (int i = 0; i < int(FSection.Lines.size()); ++i) {
    const int row = Lines->RowOfLine(i);
    if (row < 0 || size_t(row) >= FSection.Lines.size())
      return;
    shown.push_back(FSection.Lines[size_t(row)]);
    stored[size_t(row)] = size_t(i);
  }
  FSection.Lines = std::move(shown);
  FSection.LinesStored = std::move(stored);
}

void TFormStavka::CancelForbid() {
  FCancelForbidden = true;
  BitBtnCancel->setEnabled(false);
}

void TFormStavka::ButtonsUpdate(int) {
  BitBtnPDAdd->setEnabled(Lines->AddAllowed());
  BitBtnPDEdit->setEnabled(Lines->EditAllowed());
  BitBtnPDDel->setEnabled(Lines->DeleteAllowed());
}

// Row is an index into the section's notices or -1 for a new one. The section is changed only
// after the dialog and both checks are passed.
void TFormStavka::NoticeRun(int Row) {
  if (Row >= int(FSection.Notices.size()))
    return;
  // Made once outside the loop, so a notice sent back for correction reopens with what was typed.
  TFormStavUved dialog(this);
  // A new notice starts from the one selected.
  const int from = Row >= 0 ? Row : Notices->ColLi->RowSelected();
  if (from >= 0 && size_t(from) < FSection.Notices.size())
    dialog.NoticeSet(FSection.Notices[size_t(from)]);
  for (;;) {
    if (!dialog.Execute())
      return;
    const TSectionNotice n = dialog.Notice();
    // Two checks, each asked once: a second notice of kind 3, then the same notice again.
    const auto other = [&](const std::function<bool(const TSectionNotice &)> &Is) {
      for (size_t i = 0; i < FSection.Notices.size(); ++i)
        if (int(i) != Row && Is(FSection.Notices[i]))
          return true;
      return false;
    };
    const auto back = [](const char *Text) {
      return MsgOKCancelTextLast("Внимание", "Вернуться", "Оставить так", Text) == 1;
    };
    // The second question is asked only if the first did not send the user back; "Оставить так" to
    // each question asked stores the notice in spite of the repeat.
    const bool again =
        (n.Kind == "3" && other([](const TSectionNotice &O) { return O.Kind == "3"; }) &&
         back("\rУведомление о праве на уменьшение налога\rна фиксированные авансовые "
              "платежи\rможет быть только одно!\r")) ||
        (other([&n](const TSectionNotice &O) { return O == n; }) &&
         back("\rТакое уведомление уже записано.\rДублирование не допускается!\r"));
    if (again)
      continue;
    CancelForbid();
    if (Row >= 0)
      FSection.Notices[size_t(Row)] = n;
    else
      FSection.Notices.push_back(n);
    Notices->Fill();
    Notices->ColLi->RowSelect(Row >= 0 ? Row : int(FSection.Notices.size()) - 1);
    return;
  }
}

// In mode 2 the withheld, transferred and over-withheld taxes are set to zero and painted in the
// button colour. They stay editable unless the edition makes them read-only, and then the
// over-withheld tax is left out.
void TFormStavka::TaxInputModeSet(int Sign) {
  // The successors (3, 4) enter their taxes as the agents they succeed (1, 2).
  FTaxInputMode = Sign == 3 ? 1 : Sign == 4 ? 2 : Sign;
  const QPalette standard = style()->standardPalette();
  for (const char *key : {"НУ", "НП", "НД-"}) {
    QLineEdit *e = Entered(key);
    if (Row.BarredReadOnly && std::string(key) == "НД-")
      continue;
    QPalette p = e->palette();
    p.setColor(QPalette::Base,
               standard.color(FTaxInputMode == 2 ? QPalette::Button : QPalette::Base));
    e->setPalette(p);
    // Set in both directions, so a return to another mode opens the edits again.
    if (Row.BarredReadOnly)
      e->setReadOnly(FTaxInputMode == 2);
    if (FTaxInputMode == 2)
      TextSet(e, "0");
  }
}

// Takes the focus across pages at certain end points: rate to lines, lines to sums, sums to
// notices or straight to taxes, taxes back to the rate. False means the control is no such point,
// and nothing has moved.
bool TFormStavka::PageJump(QWidget *Focus) {
  const auto isAny = [Focus](std::initializer_list<const QWidget *> Controls) {
    return std::any_of(Controls.begin(), Controls.end(),
                       [Focus](const QWidget *C) { return Within(C, Focus); });
  };
  // The page numbers given below are only a first guess; the loop further down replaces them by
  // the page that really holds the target.
  int page = -1;
  QWidget *to = nullptr;
  if (Row.HeadJumps && isAny({ButtonPDTax, EditPDTax, EditPDTaxRem}))
    page = 0, to = Lines->ListBox;
  else if (Within(MemoPD, Focus) || (Row.HeadJumps && Within(Lines->ListBox, Focus)))
    page = 1, to = Entered("УУ");
  else if (Row.NoticeFields && isAny({EditRightFNS}))
    to = Entered("НИ");
  else if (!Row.NoticeFields && isAny({MemoSum}))
    page = 2, to = Notices->ColLi->ListBox;
  else if (isAny({Notices->ColLi->ListBox, Notices->BitBtnDel}))
    page = 3, to = Entered("НИ");
  else if (isAny({MemoTax}) || (Row.BalanceDerived && isAny({Entered("НД-")})))
    page = 0, to = ButtonPDTax;
  if (!to)
    return false;
  // The pages are found by what they hold: an edition may leave one out.
  for (int i = 0; i < PageControl1->count(); ++i)
    if (PageControl1->widget(i)->isAncestorOf(to))
      page = i;
  PageControl1->setCurrentIndex(page);
  to->setFocus();
  return true;
}

// True tells that Control is an entered edit, not that something was copied: without a twin, or
// where the tax is barred in mode 2, the text stays and the key still counts as handled.
bool TFormStavka::ComputedCopy(QWidget *Control) {
  for (const auto &[key, edit] : FEntered) {
    if (edit != Control)
      continue;
    // What the agent could not withhold is not taken from the recount.
    const bool barred = FTaxInputMode == 2 && (key == "НУ" || key == "НП");
    if (QLineEdit *twin = ComputedEdit(key); twin && !barred)
      TextSet(edit, TextOf(twin));
    return true;
  }
  return false;
}

// "*" and the edition's move keys drive the whole window. A move key jumps between pages or goes
// to the next control; "*" in a value's edit first copies the computed value and then does the
// same.
bool TFormStavka::KeyPreview(QWidget *Control, QKeyEvent *Event) {
  // With Cancel barred, Escape accepts the section; until then the key takes its usual way.
  if (FCancelForbidden && Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
    BitBtnOK->click();
    return true;
  }
  const bool star = KeyTyped(Event, '*');
  // The star is swallowed in a barred tax, so the focus stays there and nothing is copied.
  if (star && Row.BarredStarStays && FTaxInputMode == 2 &&
      (Control == Entered("НУ") || Control == Entered("НП")))
    return true;
  // The length test matters: keys such as the arrows give an empty text, which contains would find
  // in any string.
  const bool move = Event->text().size() == 1 && CpToQt(Row.MoveKeys).contains(Event->text());
  if (!star && !move)
    return false;
  // ComputedCopy runs only for a star, because the first test ends the expression for a move key;
  // in the note memos a star has nothing to copy and just moves on.
  bool asPlus =
      !star || ComputedCopy(Control) || Within(MemoSum, Control) || Within(MemoTax, Control);
  if (!asPlus && !Row.HeadJumps) {
    // A sum or tax edit without a twin to copy still moves on; elsewhere "*" is a key as any.
    const QString name = Control ? Control->objectName() : QString();
    if (!name.startsWith(QStringLiteral("EditSum")) && !name.startsWith(QStringLiteral("EditTax")))
      return false;
    asPlus = true;
  }
  // A star outside the value edits and memos still jumps from the end points of a page; elsewhere
  // it is left for the control to handle.
  if (!asPlus)
    return PageJump(Control);
  if (!PageJump(Control))
    FocusNext(Control);
  return true;
}

} // namespace ndfl2
