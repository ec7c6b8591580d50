/*
 * Holds the modal dialogs that edit a rate block of Section 1, and edit, split or merge lines of
 * Section 2, with the column setup for the Section 2 lists. A caller fills a dialog, runs Execute
 * and reads the result back only when it answers true. On the way out the edit dialogs bring their
 * fields to one format, then check them, and a failed check keeps the dialog open with the focus
 * in the field to correct. The split dialog builds on the line dialog in its read-only form, and
 * the merge dialog links two lists, the second refilled whenever the first one's choice changes.
 */
#include "forms/fns/IncomeCalc16a/Dialogs.h"

#include "forms/common/DateKeys.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <tuple>

namespace incomecalc16a {

namespace {

const char Caption[] = "Внимание";

// With Keys null the field gets no key filter; the split window makes its two computed fields this
// way, as nobody types in them.
QLineEdit *EditMake(QWidget *Owner, const char *Name, void (*Keys)(QWidget *, char &) = nullptr) {
  auto *edit = new QLineEdit(Owner);
  edit->setObjectName(QString::fromLatin1(Name));
  if (Keys)
    EditKeyPressSet(edit, Keys);
  // Beside a long caption the field still shows a whole amount.
  EditWidthFit(edit, "000000000000.00");
  return edit;
}

QLineEdit *EditAdd(QWidget *Owner, QFormLayout *Form, const char *Name, const std::string &Label,
                   void (*Keys)(QWidget *, char &) = nullptr) {
  QLineEdit *edit = EditMake(Owner, Name, Keys);
  Form->addRow(CpToQt(Label), edit);
  return edit;
}

// A field in a row of its own layout, so that more controls can stand beside it.
QLineEdit *EditRowAdd(QWidget *Owner, QFormLayout *Form, const char *Name, const char *Label,
                      void (*Keys)(QWidget *, char &), QHBoxLayout *&Row) {
  QLineEdit *edit = EditMake(Owner, Name, Keys);
  // The row is handed back through Row so that the caller can append to it later; TFormRazd2s puts
  // the two parts of a split beside the total this way.
  Row = new QHBoxLayout;
  Row->addWidget(edit);
  auto *caption = new QLabel(CpToQt(Label), Owner);
  // A row made of a layout gets no buddy from the form, so the caption's access key is tied to the
  // field by hand.
  caption->setBuddy(edit);
  Form->addRow(caption, Row);
  return edit;
}

std::string Text(QLineEdit *E) { return TextTrimmedOf(E); }
// Whole and Cents parse the text as a number and write it back with 0 or 2 decimals: taxes are
// kept in whole units, incomes and deductions with two decimals.
void Whole(QLineEdit *E) { TextSet(E, StrOfFloat(0, FloatOfStr(TextOf(E)))); }
void Cents(QLineEdit *E) { TextSet(E, StrOfFloat(2, FloatOfStr(TextOf(E)))); }

// "Сохранить" (or another default) and "Отменить" at the bottom, each with its hint where it
// has one; the first closes with OK when Accept answers true.
std::pair<QPushButton *, QPushButton *> ButtonsAdd(QDialog *Owner, QBoxLayout *Layout,
                                                   const char *OkCaption, const char *OkHint,
                                                   const char *CancelHint,
                                                   std::function<bool()> Accept) {
  auto *bar = new QHBoxLayout;
  Layout->addLayout(bar);
  bar->addStretch(1);
  QPushButton *ok = LxButtonAdd(Owner, bar, "BitBtnOK", OkCaption, OkHint);
  QPushButton *cancel = LxButtonAdd(Owner, bar, "BitBtnCancel", "Отменить", CancelHint);
  // The bar is the dialog's width: "Отменить" stands 8 pixels from the dialog's right edge.
  const QMargins m = Layout->contentsMargins();
  Layout->setContentsMargins(m.left(), m.top(), 8, m.bottom());
  ok->setDefault(true);
  // Accept is copied into the handler because it runs long after this function has returned. A
  // false answer leaves the dialog open, so Accept must have told the user why. Result 1 is what
  // the Execute methods test for; 2 from "Отменить" counts as a cancel.
  QObject::connect(ok, &QPushButton::clicked, Owner, [Owner, Accept] {
    if (Accept())
      Owner->done(1);
  });
  QObject::connect(cancel, &QPushButton::clicked, Owner, [Owner] { Owner->done(2); });
  return {ok, cancel};
}

// Asks about a doubtful value the user may still keep. True means the user goes back to Focus, so
// a caller must then fail its check; false means the value stays as it is and checking goes on.
bool Back(const std::string &Text, QWidget *Focus) {
  if (MsgOKCancelTextLast(Caption, "Вернуться", "Оставить так", Text) == 1) {
    Focus->setFocus();
    return true;
  }
  return false;
}

// Reports a value that can't be kept. The answer is always true, as if the user had chosen to go
// back, so that a check can end with "return !Refuse(...)", which is false.
bool Refuse(const std::string &Text, QWidget *Focus) {
  MsgOKTextLast(Caption, "Вернуться", Text);
  Focus->setFocus();
  return true;
}

} // namespace

// ---- TFormRazd1 ---------------------------------------------------------------------------------

TFormRazd1::TFormRazd1(QWidget *Owner) : TLxFormMain(Owner) {
  setObjectName(QStringLiteral("FormRazd1"));
  setWindowTitle(CpToQt("Раздел 1"));
  auto *layout = new QVBoxLayout(this);
  auto *form = new QFormLayout;
  layout->addLayout(form);
  EditStav = EditAdd(this, form, "EditStav", "010 Ставка налога, %", EditKeyDigits);
  EditSumA = EditAdd(this, form, "EditSumA", "020 Сумма начисленного дохода", EditKeyAmount);
  EditSumD = EditAdd(this, form, "EditSumD",
                     "025 В том числе сумма начисленного дохода в виде дивидендов", EditKeyAmount);
  EditSumV = EditAdd(this, form, "EditSumV", "030 Сумма налоговых вычетов", EditKeyAmount);
  EditTaxA = EditAdd(this, form, "EditTaxA", "040 Сумма исчисленного налога", EditKeyInteger);
  EditTaxD = EditAdd(this, form, "EditTaxD",
                     "045 В том числе сумма исчисленного налога на доходы в виде дивидендов",
                     EditKeyInteger);
  EditTaxP = EditAdd(this, form, "EditTaxP", "050 Сумма фиксированного авансового платежа",
                     EditKeyInteger);
  // The rate is only trimmed, not reformatted as a number, so an empty rate stays empty and
  // Validate can tell that it was not filled in.
  EditExitSet(EditStav, [](QWidget *E) { TextSet(E, TextTrimmedOf(E)); });
  for (QLineEdit *e : {EditSumA, EditSumD, EditSumV})
    EditExitSet(e, [e](QWidget *) { Cents(e); });
  for (QLineEdit *e : {EditTaxA, EditTaxD, EditTaxP})
    EditExitSet(e, [e](QWidget *) { Whole(e); });
  ButtonsAdd(this, layout, "Сохранить", "Завершить и сохранить все изменения",
             "Завершить с отменой всех изменений", [this] { return Validate(); });
}

// Texts are shown as given; Execute brings them to the common format before the dialog appears.
void TFormRazd1::BlockSet(const TRateBlock &B) {
  TextSet(EditStav, B.Rate);
  TextSet(EditSumA, B.A);
  TextSet(EditSumD, B.D);
  TextSet(EditSumV, B.V);
  TextSet(EditTaxA, B.TaxA);
  TextSet(EditTaxD, B.TaxD);
  TextSet(EditTaxP, B.TaxP);
}

// The values are matched to the members of TRateBlock by position: rate, the three sums, then the
// three taxes. A change of order in the struct would silently swap amounts here.
TRateBlock TFormRazd1::Block() const {
  return {Text(EditStav), Text(EditSumA), Text(EditSumD), Text(EditSumV),
          Text(EditTaxA), Text(EditTaxD), Text(EditTaxP)};
}

// Repeats what the fields do when they lose focus. It is needed as well because values set by
// code, or a field still being edited when the default button is pressed by key, have not gone
// through that.
void TFormRazd1::Normalise() {
  TextSet(EditStav, Text(EditStav));
  for (QLineEdit *e : {EditSumA, EditSumD, EditSumV})
    Cents(e);
  for (QLineEdit *e : {EditTaxA, EditTaxD, EditTaxP})
    Whole(e);
}

// Only an empty rate blocks saving. The other findings are questions, put one at a time; "Оставить
// так" passes on to the next, and going back ends the check at once. The block is read after
// Normalise, so the checks see the same text that the caller will get from Block.
bool TFormRazd1::Validate() {
  Normalise();
  const TRateBlock b = Block();
  if (b.Rate.empty())
    return !Refuse("\rПоле \"Ставка налога\" не заполнено!\r\rСтавка налога\rдолжна быть указана "
                   "обязательно!\r",
                   EditStav);
  // The test comes before Back in the condition, so the question appears only for a zero income.
  if (NumStrIsZero(b.A) && Back("\rНе указано значение поля \r\"Сумма начисленного дохода\"!\r"
                                "\rСумма должна быть ненулевой!\r",
                                EditSumA))
    return false;
  if (const std::string f = BlockIncomeFinding(b); !f.empty() && Back(f, EditSumV))
    return false;
  // An empty finding means nothing to report, here and in the two checks beside it. PersonsCount
  // is not a field of this dialog: it has to be set before Execute.
  const std::string finding = BlockTaxFinding(b, PersonsCount, 0);
  if (!finding.empty() && Back(finding, EditTaxA))
    return false;
  if (const std::string f = BlockAdvanceFinding(b); !f.empty() && Back(f, EditTaxP))
    return false;
  return true;
}

bool TFormRazd1::Execute() {
  EditStav->setFocus();
  // PersonsCount is brought to a whole number once, before the user can press "Сохранить" and
  // start Validate, which passes it on as text.
  PersonsCount = StrOfFloat(0, FloatOfStr(PersonsCount));
  Normalise();
  return UiModalShow(this) == 1;
}

// ---- TFormRazd2 ---------------------------------------------------------------------------------

TFormRazd2::TFormRazd2(QWidget *Owner, const char *Caption, bool ReadOnly) : TLxFormMain(Owner) {
  setObjectName(QStringLiteral("FormRazd2"));
  setWindowTitle(CpToQt(Caption));
  auto *layout = new QVBoxLayout(this);
  // Form, SumRow and TaxRow are kept as members because the rows are filled in more than one step;
  // the sum rows are extended by TFormRazd2s.
  Form = new QFormLayout;
  layout->addLayout(Form);
  // Makes one date row: the field, its weekday label and the buttons that fill this date. The
  // label comes back through InfoLabel, so the buttons have to exist before the call.
  const auto dateRow = [this](const char *Name, const char *Label, const char *Info,
                              QLabel *&InfoLabel, std::vector<QPushButton *> Buttons) {
    auto *row = new QHBoxLayout;
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(Name));
    EditKeyPressSet(edit, kit::DatePlusMinusKeys);
    // The whole date beside its weekday, however narrow the dialog.
    EditWidthFit(edit, "00.00.0000");
    row->addWidget(edit);
    InfoLabel = new QLabel(this);
    InfoLabel->setObjectName(QString::fromLatin1(Info));
    row->addWidget(InfoLabel);
    for (QPushButton *b : Buttons)
      row->addWidget(b);
    // A row of several controls gets no buddy of its own: the caption's key goes to the date.
    auto *caption = new QLabel(CpToQt(Label), this);
    caption->setBuddy(edit);
    Form->addRow(caption, row);
    // The weekdays follow the typing and also the date buttons, which change the text from code.
    QObject::connect(edit, &QLineEdit::textChanged, this, [this] { LabelsRefresh(); });
    EditExitSet(edit, [edit](QWidget *) { TextSet(edit, TextTrimmedOf(edit)); });
    return edit;
  };
  // The ampersand marks the access key, and its place differs on purpose: "&+1" answers to "+" and
  // "+&1" to "1", so two buttons with the same caption can both be reached by key.
  BitBtnCopy = LxButtonMake(this, "BitBtnCopy", "&>>", "");
  BitBtnPlus110 = LxButtonMake(this, "BitBtnPlus110", "&+1", "");
  BitBtn10 = LxButtonMake(this, "BitBtn10", "1&0", "");
  BitBtnPlus120 = LxButtonMake(this, "BitBtnPlus120", "+&1", "");
  BitBtn31 = LxButtonMake(this, "BitBtn31", "&31", "");
  // The date buttons are small, as wide as their captions: beside a date they leave the field
  // its width, where the bar's button width took most of the line.
  for (QPushButton *b : {BitBtnCopy, BitBtnPlus110, BitBtn10, BitBtnPlus120, BitBtn31})
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("000")) +
                     2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b));
  EditDate1 = dateRow("EditDate1", "100 Дата &фактического получения дохода", "LabelDate1Info",
                      LabelDate1Info, {});
  EditDate2 = dateRow("EditDate2", "110 Дата удержани&я налога", "LabelDate2Info", LabelDate2Info,
                      {BitBtnCopy, BitBtnPlus110, BitBtn10});
  EditDate3 = dateRow("EditDate3", "120 Срок пере&числения налога", "LabelDate3Info",
                      LabelDate3Info, {BitBtnPlus120, BitBtn31});
  EditSum = EditRowAdd(this, Form, "EditSum", "130 Су&мма фактически полученного дохода",
                       EditKeyAmount, SumRow);
  EditTax =
      EditRowAdd(this, Form, "EditTax", "140 Сумма удержанного &налога", EditKeyInteger, TaxRow);
  // Tab goes down the lines, through the buttons beside each date; they were made first.
  QWidget *tabs[] = {EditDate1, EditDate2,     BitBtnCopy, BitBtnPlus110, BitBtn10,
                     EditDate3, BitBtnPlus120, BitBtn31,   EditSum,       EditTax};
  for (size_t k = 1; k < std::size(tabs); ++k)
    QWidget::setTabOrder(tabs[k - 1], tabs[k]);
  EditExitSet(EditSum, [this](QWidget *) { Cents(EditSum); });
  EditExitSet(EditTax, [this](QWidget *) { Whole(EditTax); });
  // The kind is captured by value for each button, so one DateButton serves the five of them.
  for (auto [button, kind] : {std::pair{BitBtnCopy, TDateButton::Copy110},
                              {BitBtnPlus110, TDateButton::Plus110},
                              {BitBtn10, TDateButton::Tenth110},
                              {BitBtnPlus120, TDateButton::Plus120},
                              {BitBtn31, TDateButton::MonthEnd120}})
    QObject::connect(button, &QPushButton::clicked, this, [this, kind] { DateButton(kind); });
  // The read-only form ends here without OK and Cancel; the derived window adds its own pair with
  // another caption and another check.
  if (ReadOnly) {
    for (QLineEdit *e : {EditDate1, EditDate2, EditDate3, EditSum, EditTax})
      e->setReadOnly(true);
    // A read-only date takes no "+" or "-" either: the line to split would show a date other
    // than the one its new part gets.
    for (QLineEdit *e : {EditDate1, EditDate2, EditDate3})
      EditKeyPressSet(e, nullptr);
    for (QPushButton *b : {BitBtnCopy, BitBtnPlus110, BitBtn10, BitBtnPlus120, BitBtn31})
      b->hide();
    return;
  }
  std::tie(BitBtnOK, BitBtnCancel) = ButtonsAdd(this, layout, "Сохранить", "", "", [this] {
    // The labels and formats are refreshed before the check, so that a user sent back to a field
    // sees exactly the values that were judged.
    LabelsRefresh();
    Normalise();
    return DatesValidate();
  });
}

void TFormRazd2::DateButton(TDateButton Button) {
  const bool to110 = Button == TDateButton::Copy110 || Button == TDateButton::Plus110 ||
                     Button == TDateButton::Tenth110;
  QLineEdit *source = to110 ? EditDate1 : EditDate2;
  QLineEdit *target = to110 ? EditDate2 : EditDate3;
  TextSet(target, DateButtonValue(Button, TextTrimmedOf(source)));
  // The focus moves to the next step of filling in the line: after 110 to a button for 120, or to
  // the date itself when neither button can be used, and after 120 to the income.
  if (!to110)
    EditSum->setFocus();
  else if (BitBtnPlus120->isVisible() && BitBtnPlus120->isEnabled())
    BitBtnPlus120->setFocus();
  else if (BitBtn31->isVisible() && BitBtn31->isEnabled())
    BitBtn31->setFocus();
  else
    EditDate3->setFocus();
}

void TFormRazd2::LabelsRefresh() {
  // A pair whose field or label is null is skipped.
  for (auto [edit, label] : {std::pair{EditDate1, LabelDate1Info},
                             {EditDate2, LabelDate2Info},
                             {EditDate3, LabelDate3Info}})
    if (edit && label)
      label->setText(CpToQt(WeekdayNameOfDate(TextTrimmedOf(edit), "ДД.ММ.ГГГГ")));
}

// Dates arrive as YYYYMMDD and are shown as DD.MM.YYYY, so "20160315" appears as "15.03.2016"; a
// date that can't be converted leaves its field empty.
void TFormRazd2::LineSet(const TDateLine &L) {
  TextSet(EditDate1, YMDToDateText(L.D100, ""));
  TextSet(EditDate2, YMDToDateText(L.D110, ""));
  TextSet(EditDate3, YMDToDateText(L.D120, ""));
  TextSet(EditSum, L.Sum);
  TextSet(EditTax, L.Tax);
}

// The reverse of LineSet. A zero or unreadable date comes back as an empty string, and the comment
// is returned empty, so a caller that wants to keep the line's comment must carry it over itself.
TDateLine TFormRazd2::Line() const {
  return {DateTextToYMD(Text(EditDate1), ""),
          DateTextToYMD(Text(EditDate2), ""),
          DateTextToYMD(Text(EditDate3), ""),
          Text(EditSum),
          Text(EditTax),
          ""};
}

void TFormRazd2::Normalise() {
  for (QLineEdit *e : {EditDate1, EditDate2, EditDate3})
    TextSet(e, Text(e));
  Cents(EditSum);
  Whole(EditTax);
}

bool TFormRazd2::DatesValidate() {
  const std::string t1 = Text(EditDate1), t2 = Text(EditDate2), t3 = Text(EditDate3);
  const auto valid = [](const std::string &T) { return !DateTextToYMD(T, "").empty(); };
  // From here on an empty string stands for a date that was not given, however it was typed; text
  // in error has already been refused above.
  const auto given = [&valid](const std::string &T) { return valid(T) ? T : std::string(); };
  if (t1.empty())
    return !Refuse("\rНЕ ЗАПОЛНЕНО поле\r\"Дата фактического получения дохода\"!\r", EditDate1);
  if (!valid(t1))
    return !Refuse("\rОшибка в поле\r\"Дата фактического получения дохода\"!\r", EditDate1);
  if (!t2.empty() && t2 != "00.00.0000" && !valid(t2))
    return !Refuse("\rОшибка в поле\r\"Дата удержания налога\"!\r", EditDate2);
  if (!t3.empty() && t3 != "00.00.0000" && !valid(t3))
    return !Refuse("\rОшибка в поле\r\"Срок перечисления налога\"!\r", EditDate3);
  const std::string d1 = given(t1), d2 = given(t2), d3 = given(t3);
  // An empty 110 with 120 = "15.03.2016" raises this question. The message quotes t2 and t3 as
  // typed, so zeros are shown as zeros.
  if (d2.empty() && !d3.empty() &&
      Back("\rЕсли \"Дата удержания налога\" НЕ указана,\rто и \"Срок перечисления "
           "налога\"\rНЕ УКАЗЫВАЕТСЯ!\r\r\"Дата удержания налога\" = \"" +
               t2 + "\"\r\"Срок перечисления налога\" = \"" + t3 + "\"\r",
           EditDate2))
    return false;
  // The opposite case: the tax was withheld on a known date, but no term for paying it is given.
  if (!d1.empty() && !d2.empty() && d3.empty() &&
      Back("\rЕсли \"Дата факт. получения дохода\" (стр.100)\rи \"Дата удержания налога\" "
           "(стр.110) УКАЗАНЫ,\rто и \"Срок перечисления налога\" (стр.120)\rДОЛЖЕН БЫТЬ "
           "УКАЗАН!\r\r\"Дата факт. получения дохода\" = \"" +
               d1 + "\"" + "\r\"Дата удержания налога\" = \"" + d2 + "\"" +
               "\r\"Срок перечисления налога\" = \"" + d3 + "\"\r",
           EditDate3))
    return false;
  return true;
}

bool TFormRazd2::Execute() {
  EditDate1->setFocus();
  LabelsRefresh();
  // Formats the values that LineSet has put in, as those fields have not yet been left by the
  // user.
  Normalise();
  return UiModalShow(this) == 1;
}

// ---- TFormRazd2s --------------------------------------------------------------------------------

TFormRazd2s::TFormRazd2s(QWidget *Owner)
    : TFormRazd2(Owner, "Разделение строки Раздела 2...", true) {
  setObjectName(QStringLiteral("FormRazd2s"));
  // Each sum reads as the line's value = the part that stays + the part that becomes a line.
  const auto parts = [this](QHBoxLayout *Row, QLineEdit *Stays, QLineEdit *Goes, const char *Equals,
                            const char *Plus) {
    // Appends to a row that already holds the total, giving "total = stays + goes".
    for (auto [name, sign, edit] : {std::tuple{Equals, "=", Stays}, {Plus, "+", Goes}}) {
      auto *label = new QLabel(QString::fromLatin1(sign), this);
      label->setObjectName(QString::fromLatin1(name));
      Row->addWidget(label);
      Row->addWidget(edit);
    }
  };
  EditSum1 = EditMake(this, "EditSum1", EditKeyAmount);
  EditTax1 = EditMake(this, "EditTax1", EditKeyInteger);
  EditSum2 = EditMake(this, "EditSum2");
  EditTax2 = EditMake(this, "EditTax2");
  parts(SumRow, EditSum1, EditSum2, "LabelSumEquals", "LabelSumPlus");
  parts(TaxRow, EditTax1, EditTax2, "LabelTaxEquals", "LabelTaxPlus");
  QWidget::setTabOrder(EditSum1, EditTax1);
  // The part that goes to the new line is always the total less the part that stays, so it can't
  // be typed; otherwise the two might not add up to the line.
  EditSum2->setReadOnly(true);
  EditTax2->setReadOnly(true);
  // A new income part first gives the other part, then a suggested tax. With a line of 1000 and
  // tax 130, typing 400 leaves 600 in EditSum2; if SplitTax answers 52, EditTax1 takes it and the
  // handler below puts 78 in EditTax2. The user may then correct EditTax1, but another change of
  // the income may replace the correction. An empty answer leaves the tax alone.
  QObject::connect(EditSum1, &QLineEdit::textChanged, this, [this] {
    TextSet(EditSum2, NumStrSub(Text(EditSum), Text(EditSum1)));
    const std::string tax = SplitTax(Text(EditSum), Text(EditTax), Text(EditSum1));
    if (!tax.empty())
      TextSet(EditTax1, tax);
  });
  QObject::connect(EditTax1, &QLineEdit::textChanged, this,
                   [this] { TextSet(EditTax2, NumStrSub(Text(EditTax), Text(EditTax1))); });
  // The cast holds because the base constructor installs a QVBoxLayout; another kind of layout
  // there would break it without a compile error.
  auto *layout = static_cast<QVBoxLayout *>(this->layout());
  std::tie(BitBtnOK, BitBtnCancel) =
      ButtonsAdd(this, layout, "Выполнить", "Выполнить разделение строки", "",
                 [this] { return DatesValidate(); });
}

// Takes the place of the base version to start in the income part, as the fields of the line
// itself are read-only here.
bool TFormRazd2s::Execute() {
  EditSum1->setFocus();
  LabelsRefresh();
  // The totals are formatted before the parts, since the parts are computed by subtracting from
  // them.
  Normalise();
  for (QLineEdit *e : {EditSum1, EditSum2})
    Cents(e);
  for (QLineEdit *e : {EditTax1, EditTax2})
    Whole(e);
  return UiModalShow(this) == 1;
}

// ---- the Section 2 lists ------------------------------------------------------------------------

TLxColLiColumn SumColumn(int Weight, const char *Header, const char *Sample) {
  // Sample goes into Caption, while the heading the user sees is HeaderText. The values are typed
  // as decimals and summed in the total line.
  return {.WidthKind = TLxWidthKind::WeightOverCaption,
          .Width = Weight,
          .Caption = Sample,
          .SortMode = TLxSortMode::AscendingOrOff,
          .ValueType = vtDecimal,
          .HeaderText = Header,
          .HeaderAlign = TLxAlign::Center,
          .TotalMode = TLxTotalMode::DecimalSum,
          .TotalAlign = TLxAlign::Right,
          .Storage = TLxStorage::Shown,
          .CellAlign = TLxAlign::Right};
}

namespace {

// The dates are kept as YYYYMMDD, so that they sort, and shown as DD.MM.YYYY.
TLxColLiColumn DateColumn(const char *Header) {
  return {.WidthKind = TLxWidthKind::WeightOverCaption,
          .Width = 10,
          .Caption = " 00.00.0000 ",
          .SortMode = TLxSortMode::AscendingOrOff,
          .SortOrder = TLxSortOrder::Ascending,
          .HeaderText = Header,
          .HeaderAlign = TLxAlign::Center,
          .Storage = TLxStorage::Hooked,
          .CellAlign = TLxAlign::Center};
}

} // namespace

void Section2ColumnsSet(TLxColLi &List) {
  // The order of columns is relied on elsewhere: MergeLineAdd fills 0 to 6 in this order,
  // Section2CellShown converts 1 to 3, and SecondChosen reads the income from 4 and the tax from
  // 5. The last column gets no value there.
  List.ColumnsSet({
      {.Width = 16, .Storage = TLxStorage::Hooked, .CellImage = 2},
      DateColumn(" Получен доход "),
      DateColumn(" Удержан налог "),
      DateColumn(" Срок перечисления "),
      SumColumn(15, "Доход", " 000000.00 "),
      SumColumn(15, "Налог", " 000000 "),
      {.WidthKind = TLxWidthKind::WeightOverCaption,
       .Width = 40,
       .Caption = " 000000 ",
       .SortMode = TLxSortMode::AscendingOrOff,
       .HeaderText = "Комментарий по результатам \"Импорта\"",
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Shown},
      {.Width = 10},
  });
}

void Section2CellShown(int Col, std::string &Text) {
  // Text is also the fallback, so a cell that is not a valid date is shown unchanged instead of
  // disappearing.
  if (Col >= 1 && Col <= 3)
    Text = YMDToDateText(Text, Text);
}

void TColLi1::CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) {
  // The base call must come first: it supplies the stored text that is then converted for display.
  TLxColLi::CellTextGet(Col, Row, Text, Default);
  Section2CellShown(Col, Text);
}

// ---- TFormRazd2m --------------------------------------------------------------------------------

namespace {

std::string Cell(const TLxColLi &List, int Col, int Row) {
  std::string text;
  List.CellGet(Col, Row, "", text);
  return text;
}

// A line of the window's Row: its row number in column 0, its values after it.
void MergeLineAdd(TLxColLi &List, int Row, const TDateLine &L) {
  // The order must match Section2ColumnsSet. The dates go in as YYYYMMDD, because the lists sort
  // by the stored value.
  const std::string cells[] = {StrOfInt(Row), L.D100, L.D110, L.D120, L.Sum, L.Tax, L.Comment};
  for (int c = 0; c < int(std::size(cells)); ++c)
    List.CellAdd(c, cells[c]);
  List.RowAdd();
}

QLabel *StepAdd(QWidget *Owner, QBoxLayout *Layout, const char *Text) {
  auto *label = new QLabel(CpToQt(Text), Owner);
  label->setWordWrap(true);
  Layout->addWidget(label);
  return label;
}

QWidget *PanelAdd(QWidget *Owner, QBoxLayout *Layout, const char *Name) {
  auto *panel = new QWidget(Owner);
  panel->setObjectName(QString::fromLatin1(Name));
  panel->setMinimumHeight(120);
  // Both lists are added with the same stretch, so they share the spare height equally while the
  // step texts keep their own.
  Layout->addWidget(panel, 1);
  return panel;
}

} // namespace

// Lines pairs a line with its row number in the calling window, and Selected is such a number, not
// an index into Lines.
TFormRazd2m::TFormRazd2m(QWidget *Owner, std::vector<std::pair<int, TDateLine>> Lines, int Selected)
    : TLxFormMain(Owner), FLines(std::move(Lines)) {
  setObjectName(QStringLiteral("FormRazd2m"));
  setWindowTitle(CpToQt("Объединение строк Раздела 2..."));
  resize(760, 520);
  auto *layout = new QVBoxLayout(this);
  QLabel *step1 = StepAdd(this, layout,
                          "&1. Выберите строку, к суммовым значениям которой будут добавлены "
                          "суммовые значения другой строки");
  QWidget *panel1 = PanelAdd(this, layout, "ColLi1");
  LabelStep2 = StepAdd(this, layout,
                       "&2. Выберите строку, добавляемую к первой (эта строка будет удалена).");
  QWidget *panel2 = PanelAdd(this, layout, "ColLi2");
  LabelStep3 = StepAdd(this, layout, "&3. Нажмите \"Выполнить\", чтобы произвести объединение.");
  LabelResult = new QLabel(CpToQt("Результат:"), this);
  LabelResult->setObjectName(QStringLiteral("LabelResult"));
  layout->addWidget(LabelResult);
  ColLi1 = std::make_unique<TColLi1>(panel1);
  ColLi2 = std::make_unique<TColLi1>(panel2);
  step1->setBuddy(ColLi1->ListBox);
  LabelStep2->setBuddy(ColLi2->ListBox);
  for (TColLi1 *l : {ColLi1.get(), ColLi2.get()}) {
    l->UpdateBegin();
    Section2ColumnsSet(*l);
    l->UpdateEnd();
  }
  // ColLi1 is filled once, before its selection handler is attached; ColLi2 stays empty until
  // FirstChosen fills it.
  ColLi1->UpdateBegin();
  for (const auto &[row, line] : FLines)
    MergeLineAdd(*ColLi1, row, line);
  ColLi1->Sort();
  ColLi1->UpdateEnd();
  std::tie(BitBtnOK, BitBtnCancel) = ButtonsAdd(this, layout, "Выполнить", "", "", [this] {
    // Checked here too, although SecondChosen disables the button while a choice is missing.
    if (ColLi1->RowSelected() >= 0 && ColLi2->RowSelected() >= 0)
      return true;
    MsgOKTextLast("Внимание!", "Вернуться", "\rНе выбраны объединяемые строки!\r");
    return false;
  });
  LabelStep3->setBuddy(BitBtnOK);
  // The handlers are attached after the labels and buttons exist, because they enable and disable
  // them.
  ColLi1->OnSelectionChange = [this](TLxColLi *) { FirstChosen(); };
  ColLi2->OnSelectionChange = [this](TLxColLi *) { SecondChosen(); };
  // Turns the row number into an index: with rows 3, 5 and 8 and Selected = 5, line becomes 1. A
  // number that is not in the list leaves -1, no choice.
  int line = -1;
  for (size_t k = 0; k < FLines.size(); ++k)
    if (FLines[k].first == Selected)
      line = int(k);
  ColLi1->RowSelect(line);
}

// The lists are dropped while the panels they were built on still exist; Qt deletes the child
// widgets later, in the base destructor.
TFormRazd2m::~TFormRazd2m() {
  ColLi2.reset();
  ColLi1.reset();
}

// Refills the second list with the lines other than the first choice, so a line can't be merged
// with itself. The chosen row is used as an index into FLines, which needs ColLi1 to keep the row
// numbers of insertion whatever the sort order on screen.
void TFormRazd2m::FirstChosen() {
  const int first = ColLi1->RowSelected();
  ColLi2->UpdateBegin();
  ColLi2->Clear();
  for (size_t k = 0; k < FLines.size(); ++k)
    if (int(k) != first)
      MergeLineAdd(*ColLi2, FLines[k].first, FLines[k].second);
  ColLi2->Sort();
  ColLi2->UpdateEnd();
  for (QWidget *w : std::initializer_list<QWidget *>{LabelStep2, ColLi2->Panel.data()})
    w->setEnabled(first >= 0);
  // Drops the choice made for an earlier first line.
  ColLi2->LineSelect(-1);
}

void TFormRazd2m::SecondChosen() {
  // Shows the outcome before anything is changed: the dates are those of the first line, the
  // income and tax are the sums of both. Lines of 1000 and 500 show 1500, and the second line's
  // dates are not used.
  const int first = ColLi1->RowSelected(), second = ColLi2->RowSelected();
  const bool both = first >= 0 && second >= 0;
  for (QWidget *w : std::initializer_list<QWidget *>{LabelStep3, LabelResult, BitBtnOK})
    w->setEnabled(both);
  if (!both) {
    LabelResult->setText(CpToQt("Результат:"));
    return;
  }
  // The first line can be read from FLines, but the second has to come from the cells of ColLi2:
  // that list lacks one line, so its indexes are shifted. With rows 3, 5, 8 and 5 chosen first,
  // row 1 of ColLi2 is 8, while FLines[1] is 5.
  const TDateLine &a = FLines[size_t(first)].second;
  LabelResult->setText(CpToQt("Результат: \"" + YMDToDateText(a.D100, a.D100) + "\"  \"" +
                              YMDToDateText(a.D110, a.D110) + "\"  \"" +
                              YMDToDateText(a.D120, a.D120) + "\"  " +
                              NumStrAdd(a.Sum, Cell(*ColLi2, 4, second)) + "  " +
                              NumStrAdd(a.Tax, Cell(*ColLi2, 5, second))));
}

// First and Second answer with the calling window's row number kept in column 0, not with a
// position in the list, or -1 when nothing is chosen.
int TFormRazd2m::First() {
  const int row = ColLi1->RowSelected();
  return row < 0 ? -1 : IntOfStr(Cell(*ColLi1, 0, row));
}

int TFormRazd2m::Second() {
  const int row = ColLi2->RowSelected();
  return row < 0 ? -1 : IntOfStr(Cell(*ColLi2, 0, row));
}

// The dialog does not merge anything itself: after true the caller takes First and Second and
// changes its own lines.
bool TFormRazd2m::Execute() { return UiModalShow(this) == 1; }

} // namespace incomecalc16a
