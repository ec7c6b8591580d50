/*
 * Holds the rules and behaviour shared by the book's three lists of entries and the card that
 * edits one entry. Three constant section tables say which keys, captions, messages and options
 * apply; the record definitions, the card form and the job class read them instead of branching on
 * the section. An entry travels from record to form in RecordToForm, is checked by ValuesCheck
 * when the save button is clicked, and returns through FormToRecord. The amounts are matched by
 * position all the way, so a table's amount order, the form's Amounts and the loops over them must
 * stay in step.
 */
#include "forms/usn-book/common/BookEntries.h"

#include "forms/common/DateKeys.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace usnbook {

// Although const, this writes through the G reference: every call replaces G.FilePrint, so with
// two calls in a row the later name is the one that stays. A folder "C:\Docs\", year 2017 and
// "_R1.rtf" give "C:\Docs\2017_R1.rtf". The folder and the year are joined with no separator, so
// PathJob has to end with one.
std::string TBookDoc::PrintFile(const std::string &Suffix) const {
  const std::string name = StrCharsRemove(G.PathJob + Year() + Suffix, "\"");
  G.FilePrint = name;
  return name;
}

// clang-format off
const TEntrySection &BookSection() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // The six Words are reached by index in WordFormGet and their order is part of the contract. The
  // keys name the stored fields: with a changed key, values already written under the old one
  // would no longer be found.
  static const TEntrySection s{
      .File = "Main.LXB",
      .FormName = "FormBookJob",
      .Words = {"операция", "операции", "операции", "операцию", "операцией", "операции"},
      .ContentKey = "ДС", .ContentCaption = "Содержание",
      .ContentField = "ComboBoxName", .ContentLabel = "&4. Содержание", .ContentHint = "",
      .ContentCombo = true, .DocLabel = "&3. Документ",
      .Amounts = {{"УД", "Доход, учитываемый", "EditPlusOK", "&5. Доход, учитываемый", "Доход"},
                  {"УР", "Расход, учитываемый", "EditMinusOK", "&6. Расход, учитываемый",
                   "Расход"}},
      .Total = nullptr, .TotalCaption = nullptr, .TotalHeader = nullptr,
      .TitleWithTotal = false, .Quote = TQuote::Quotes, .NumberSteps = true, .AmountsCut = true,
      .LaterTidied = true, .ContentEmpty = "\rНе указано содержание операции!\r",
      .ZeroText = "\rНе указана сумма операции!\r", .ZeroFocus = TZeroFocus::Stays,
      .ContentHeader = "Содержание операции", .DocWeight = 12, .ContentWeight = 38,
      .AmountWeight = 13, .DateHint = "", .DocHint = "", .OKHint = "", .CancelHint = "",
      .NumberHint = "", .NumberGrey = false, .AmountGroups = {},
      .EmptyDateDots = false};
  return s;
}

const TEntrySection &TorgSection() {
  // With a single amount here, the zero-sum question can send the user straight back to that
  // field, which is what FirstAmount selects. Total is null, and each place that uses it tests for
  // that first.
  static const TEntrySection s{
      .File = "Torg.LXB",
      .FormName = "FormTorgJob",
      .Words = {"запись", "записи", "записи", "запись", "записью", "записи"},
      .ContentKey = "ДП", .ContentCaption = "Период",
      .ContentField = "ComboBoxName", .ContentLabel = "&4. Период",
      .ContentHint = "Период, за который произведена уплата торгового сбора",
      .ContentCombo = true, .DocLabel = "&3. Документ",
      .Amounts = {{"ДУ", "Сумма", "EditPlusOK", "&5. Сумма", "Сумма"}},
      .Total = nullptr, .TotalCaption = nullptr, .TotalHeader = nullptr,
      .TitleWithTotal = false, .Quote = TQuote::Quotes, .NumberSteps = true, .AmountsCut = true,
      .LaterTidied = true, .ContentEmpty = "\rНе указан период!\r",
      .ZeroText = "\rНе указана сумма торгового сбора!\r", .ZeroFocus = TZeroFocus::FirstAmount,
      .ContentHeader = "Период", .DocWeight = 12, .ContentWeight = 38, .AmountWeight = 13,
      .DateHint = "", .DocHint = "", .OKHint = "", .CancelHint = "",
      .NumberHint = "", .NumberGrey = false, .AmountGroups = {},
      .EmptyDateDots = false};
  return s;
}

const TEntrySection &Raz4Section() {
  // The only section with a stored total, and FormToRecord computes it only while there are
  // exactly six amounts; adding or removing one means changing the sum there too. The numbers in
  // AmountGroups count the amounts already placed: 0 puts its heading above "УП", 4 puts the
  // second heading above the fifth amount, "УН".
  static const TEntrySection s{
      .File = "Raz4.LXB",
      .FormName = "FormRaz4Job",
      .Words = {"документ", "документа", "документу", "документ", "документом", "документе"},
      .ContentKey = "ДС", .ContentCaption = "Период",
      .ContentField = "EditPeriod", .ContentLabel = "&3. Период, за который уплата ",
      .ContentHint = "Период", .ContentCombo = false, .DocLabel = "Номер документа",
      .Amounts = {{"УП", "ПФР", "EditPFR", "&4. ПФР", "ПФР"},
                  {"УС", "ФСС", "EditFSS", "&5. ФСС врем. нетрудоспособ.", "ФСС"},
                  {"УО", "ОМС", "EditOMS", "&6. ОМС", "ОМС"},
                  {"УТ", "ФСС травматизм", "EditFSStr", "&7. ФСС травматизм", "ФСС травматизм"},
                  {"УН", "Нетрудоспособность", "EditBoln", "&8. Больничные", "Больничные"},
                  {"УЛ", "Личное страхование", "EditStrax", "&9. Договора личного страхов.",
                   "Личное страхование"}},
      .Total = "УИ", .TotalCaption = "Итого", .TotalHeader = "ИТОГО",
      .TitleWithTotal = true, .Quote = TQuote::Brackets, .NumberSteps = false,
      .AmountsCut = false, .LaterTidied = false,
      .ContentEmpty = "\rНе указан \"Период\"!\r",
      .ZeroText = "\rНе указана \"Сумма\"!\r", .ZeroFocus = TZeroFocus::Stays,
      .ContentHeader = "Период", .DocWeight = 7, .ContentWeight = 23, .AmountWeight = 10,
      .DateHint = "Дата документа", .DocHint = "Номер документа",
      .OKHint = "Завершить и сохранить все изменения",
      .CancelHint = "Завершить с отменой всех изменений",
      .NumberHint = "Номер по-порядку", .NumberGrey = true,
      .AmountGroups = {{0, "Страховые взносы:"}, {4, "Расходы и платежи:"}},
      .EmptyDateDots = true};
  return s;
}
// clang-format on

std::vector<std::string> EntryListKeys(const TEntrySection &Section) {
  // Keys come out in table order with the total last: "УП", "УС", "УО", "УТ", "УН", "УЛ", "УИ" for
  // Raz4, and just "УД", "УР" for the main section.
  std::vector<std::string> keys;
  for (const TEntryAmount &a : Section.Amounts)
    keys.emplace_back(a.Key);
  if (Section.Total)
    keys.emplace_back(Section.Total);
  return keys;
}

// ---- TEntryUse ----------------------------------------------------------------------------

void TEntryUse::SysFieldsDefine(TLxBase &base, int32_t n) {
  if (n == 1)
    base.FieldSet("К", "Код");
}

// The base definition goes in first, then the section's own fields for kind 1; other kinds keep
// what the base gave them. The keys set here are the same ones that RecordNew, RecordToForm and
// FormToRecord use, so a new field has to be added in all of them.
void TEntryUse::SysRecordDefine(TLxBase &base, int32_t n) {
  TLxBUseIt::SysRecordDefine(base, n);
  if (n != 1)
    return;
  base.FieldSet("ДД", "Дата");
  base.FieldSet("ДН", "Номер");
  base.FieldSet(Section.ContentKey, Section.ContentCaption);
  for (const TEntryAmount &a : Section.Amounts)
    base.FieldSet(a.Key, a.Caption);
  if (Section.Total)
    base.FieldSet(Section.Total, Section.TotalCaption);
}

// The range test guards the index into the six word forms; a form outside 0 to 5 gives an empty
// string.
std::string TEntryUse::WordFormGet(int32_t, int32_t form) {
  return form >= 0 && form < 6 ? Section.Words[form] : "";
}

std::string TEntryUse::CodeKeyGet(int32_t) { return "К"; }

// Builds "date: number - content" from the stored values, turning the stored year-month-day date
// into its display text. Where the section asks for it, the total follows on a second line, after
// "\r".
std::string TEntryUse::CardTitleGet(int32_t, TLxBInfo &record) {
  std::string title = YMDToDateTextRaw(record.FieldGet("ДД", "")) + ": " +
                      record.FieldGet("ДН", "") + " - " + record.FieldGet(Section.ContentKey, "");
  if (Section.TitleWithTotal && Section.Total)
    title += "\r" + record.FieldGet(Section.Total, "");
  return title;
}

// ---- Checks and steps ---------------------------------------------------------------------

void CardButtonsAdd(TLxForm *Form, QBoxLayout *Layout, const std::string &OKHint,
                    const std::string &CancelHint, std::function<bool()> Check) {
  auto *buttons = new QHBoxLayout;
  Layout->addLayout(buttons);
  buttons->addStretch(1);
  QPushButton *ok = LxButtonAdd(Form, buttons, "BitBtnOK", "Сохранить", OKHint);
  ok->setDefault(true);
  QPushButton *cancel = LxButtonAdd(Form, buttons, "BitBtnCancel", "Отменить", CancelHint);
  // Passing Form as the context object ends the connection together with the form, so the captured
  // pointer can't outlive it. A false Check leaves the window open with its values; the cancel
  // button closes without running Check at all.
  QObject::connect(ok, &QPushButton::clicked, Form, [Form, Check = std::move(Check)] {
    if (Check())
      Form->done(mrOK);
  });
  QObject::connect(cancel, &QPushButton::clicked, Form, [Form] { Form->done(mrCancel); });
}

// Returns the message to show, or an empty string when the date is valid and lies in the book's
// year. Quote only changes how the offending value is set off: "2017" in quotes or (2017) in
// brackets.
std::string EntryDateRefusal(const std::string &Date, const std::string &Year, TQuote Quote) {
  auto quoted = [Quote](const std::string &t) {
    return Quote == TQuote::Quotes ? "\"" + t + "\"" : "(" + t + ")";
  };
  TLxDate date;
  if (!date.TextSet(Date)) {
    // Several error bits may be set at once, so the order decides which reason is named: format
    // first, then year, then month. Whatever is left is reported as a wrong day.
    const char *reason = (date.Errors & 8)   ? "Неверен формат записи!"
                         : (date.Errors & 1) ? "Неверно указан год!"
                         : (date.Errors & 2) ? "Неверно указан месяц!"
                                             : "Неверно указан день!";
    return "\rОшибка в записи даты " + quoted(Date) + "!\r\r" + reason + "\r";
  }
  // Reached only by a date that parsed. The last four characters are taken as its year, and both
  // sides are compared as numbers rather than as text.
  if (IntOfStr(StrRight(Date, 4)) != IntOfStr(Year))
    return "\rГод не должен отличаться от " + quoted(Year) + "!\r";
  return "";
}

// Steps the numeric part of a document number and puts the text around it back unchanged. '+' adds
// one and any other key subtracts one, stopping at zero. Leading zeros survive because the result
// is padded to the old width: "009" goes to 10 and is written "010", while "999" simply grows to
// "1000". Digits, when given, receives the start and length of the new number for selecting it.
std::string DocNumberStep(const std::string &Text, char Key, std::pair<size_t, size_t> *Digits) {
  std::string before = Text, suffix, number;
  DocNumberSplit(before, suffix, number);
  int32_t n = IntOfStr(number) + (Key == '+' ? 1 : -1);
  if (n < 0)
    n = 0;
  std::string written = StrOfInt(n);
  if (written.size() < number.size())
    written = StrPadLeft(written, '0', int32_t(number.size()));
  if (Digits)
    *Digits = {before.size(), written.size()};
  return before + written + suffix;
}

// ---- TFormEntryJob ------------------------------------------------------------------------

namespace {

QLineEdit *EditMake(QWidget *Parent, const char *Name) {
  auto *e = new QLineEdit(Parent);
  e->setObjectName(QString::fromLatin1(Name));
  return e;
}

// The buddy is what makes the "&" digit in a caption work: Alt with that digit moves the focus to
// the linked field.
QLabel *LabelMake(QWidget *Parent, const std::string &Caption, QWidget *Buddy) {
  auto *l = new QLabel(CpToQt(Caption), Parent);
  l->setBuddy(Buddy);
  return l;
}

const QColor MoneyGreen(192, 220, 192);

// Whether Shift alone (no Ctrl, no Alt) is held once the key event is done. The keypad's own
// flag is no key held, and a modifier key's own press or release counts as done: X11 reports
// the state before the event, so Shift pressed read as not held and Shift released as held
// (the field stayed white while Shift was down and green after, and Shift with the keypad's
// "+" typed the sign).
bool ShiftAloneHeld(const QKeyEvent &Key) {
  const Qt::KeyboardModifiers keys =
      Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  Qt::KeyboardModifiers held = Key.modifiers() & keys;
  const Qt::KeyboardModifier own = Key.key() == Qt::Key_Shift     ? Qt::ShiftModifier
                                   : Key.key() == Qt::Key_Control ? Qt::ControlModifier
                                   : Key.key() == Qt::Key_Alt     ? Qt::AltModifier
                                   : Key.key() == Qt::Key_Meta    ? Qt::MetaModifier
                                                                  : Qt::NoModifier;
  // Worked cases: pressing Shift reports no modifiers, adding its own gives Shift, so true.
  // Releasing Ctrl while Shift stays down reports both, removing Ctrl leaves Shift, so true again.
  // Releasing Shift itself leaves nothing, so false.
  if (own != Qt::NoModifier)
    held = Key.type() == QEvent::KeyPress ? held | own : held & ~Qt::KeyboardModifiers(own);
  return held == Qt::ShiftModifier;
}

// The characters of a content that the drop-down shows without scrolling.
const int ContentChars = 40;

} // namespace

// Widgets are created in the order in which Tab should visit them, since Qt takes its default tab
// order from creation. That's why the date, document, content and amounts are made in sequence and
// the buttons come last.
TFormEntryJob::TFormEntryJob(const TEntrySection &Section, const TBookDoc &Doc)
    : Section(Section), Doc(Doc) {
  setObjectName(QString::fromLatin1(Section.FormName));
  auto *layout = new QVBoxLayout(this);
  auto *grid = new QGridLayout;
  layout->addLayout(grid);
  EditNumber = EditMake(this, "EditNumber");
  EditNumber->setReadOnly(true);
  HintSet(EditNumber, Section.NumberHint);
  if (Section.NumberGrey) {
    QPalette grey = EditNumber->palette();
    grey.setColor(QPalette::Base, grey.color(QPalette::Window));
    EditNumber->setPalette(grey);
  }
  EditDMY = EditMake(this, "EditDMY");
  HintSet(EditDMY, Section.DateHint);
  LabelDMYDays = new QLabel(this);
  LabelDMYDays->setObjectName(QStringLiteral("LabelDMYDays"));
  // The card opens at one size whatever it holds: the weekday beside the date keeps the width
  // of the longest it can say, and the content's drop-down (below) a width of its own rather
  // than that of the longest content used so far.
  int weekday = LabelDMYDays->fontMetrics().horizontalAdvance(CpToQt("ДД.ММ.ГГГГ"));
  for (int day = 0; day < 7; ++day)
    weekday = std::max(weekday, LabelDMYDays->fontMetrics().horizontalAdvance(
                                    CpToQt(LxDateNames().WeekdayName(day))));
  LabelDMYDays->setFixedWidth(weekday + 2 * LabelDMYDays->margin() + 4);
  EditDoc = EditMake(this, "EditDoc");
  HintSet(EditDoc, Section.DocHint);
  int line = 0;
  grid->addWidget(LabelMake(this, "&1. Номер", EditNumber), line, 0);
  grid->addWidget(EditNumber, line++, 1);
  grid->addWidget(LabelMake(this, "&2. Дата", EditDMY), line, 0);
  grid->addWidget(EditDMY, line, 1);
  grid->addWidget(LabelDMYDays, line++, 2);
  grid->addWidget(LabelMake(this, Section.DocLabel, EditDoc), line, 0);
  grid->addWidget(EditDoc, line++, 1);
  QWidget *content;
  if (Section.ContentCombo) {
    // EditContent is pointed at the drop-down's inner line edit, so the checks and the record
    // transfer handle both kinds of content field through one pointer. NoInsert keeps Enter from
    // adding the typed text to the list.
    ComboBoxName = new QComboBox(this);
    ComboBoxName->setObjectName(QString::fromLatin1(Section.ContentField));
    ComboBoxName->setEditable(true);
    ComboBoxName->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxName->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBoxName->setMinimumContentsLength(ContentChars);
    EditContent = ComboBoxName->lineEdit();
    content = ComboBoxName;
  } else {
    EditContent = EditMake(this, Section.ContentField);
    content = EditContent;
  }
  HintSet(content, Section.ContentHint);
  grid->addWidget(LabelMake(this, Section.ContentLabel, content), line, 0);
  grid->addWidget(content, line++, 1, 1, 2);
  for (const TEntryAmount &a : Section.Amounts) {
    // Amounts.size() is the number of amounts placed so far, so a heading is added just before the
    // amount with that index. This needs the push_back at the end of the loop body.
    for (const auto &[before, caption] : Section.AmountGroups)
      if (before == Amounts.size())
        grid->addWidget(new QLabel(CpToQt(caption), this), line++, 0, 1, 3);
    QLineEdit *e = EditMake(this, a.Field);
    EditKeyPressSet(e, EditKeyAmount);
    EditExitSet(e, EditAmountNormalize);
    grid->addWidget(LabelMake(this, a.Label, e), line, 0);
    grid->addWidget(e, line++, 1);
    Amounts.push_back(e);
  }
  kit::DateFieldSet(EditDMY, LabelDMYDays);
  // Without this filter the field neither turns green nor steps; in such a section "+" and "-" are
  // ordinary characters.
  if (Section.NumberSteps)
    EditDoc->installEventFilter(this);

  CardButtonsAdd(this, layout, Section.OKHint, Section.CancelHint,
                 [this] { return ValuesCheck(); });
}

void TFormEntryJob::ContentsSet(const std::vector<std::string> &Contents) {
  if (!ComboBoxName)
    return;
  // The text is saved first and restored last because refilling disturbs it: clear() empties the
  // edit, the first item added to an empty drop-down becomes current, and setting index -1 blanks
  // the edit again. What the user had typed therefore survives a new list.
  const QString text = EditContent->text();
  ComboBoxName->clear();
  for (const std::string &c : Contents)
    ComboBoxName->addItem(CpToQt(c));
  ComboBoxName->setCurrentIndex(-1);
  EditContent->setText(text);
}

bool TFormEntryJob::eventFilter(QObject *watched, QEvent *event) {
  if (watched != EditDoc)
    return TLxFormMain::eventFilter(watched, event);
  const QEvent::Type type = event->type();
  // The mark is worked out afresh on every key event. Losing the focus clears it, because the
  // release of Shift may then go to another widget and the field would stay green.
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::FocusOut) {
    bool marked = false;
    if (type != QEvent::FocusOut)
      marked = ShiftAloneHeld(*static_cast<QKeyEvent *>(event));
    FMarked = marked;
    QPalette p = EditDoc->palette();
    p.setColor(QPalette::Base, marked ? MoneyGreen : palette().color(QPalette::Base));
    EditDoc->setPalette(p);
  }
  // The mark was updated just above from this same key press, so it is current here. The test is
  // on the typed character, not the key code, so the keypad and the main row both work wherever
  // they yield "+" or "-".
  if (type == QEvent::KeyPress && FMarked) {
    const QString t = static_cast<QKeyEvent *>(event)->text();
    if (t == QStringLiteral("+") || t == QStringLiteral("-")) {
      std::pair<size_t, size_t> digits;
      // Read before the text is replaced, as setting a line edit's text moves the caret to the
      // end.
      const int caret = EditDoc->cursorPosition();
      TextSet(EditDoc, DocNumberStep(TextOf(EditDoc), char(t[0].toLatin1()), &digits));
      if (Doc.Edition.StepSelects)
        EditDoc->setSelection(int(digits.first), int(digits.second));
      else
        EditDoc->setCursorPosition(caret);
      // Consumes the key press; passed on, it would also type the sign into the number.
      return true;
    }
  }
  return TLxFormMain::eventFilter(watched, event);
}

// Shows at most one refusal, for the first failing field, and puts the focus there. The amounts
// are rewritten in normal form even after a refusal, and the zero-sum question comes only when
// everything else has passed.
bool TFormEntryJob::ValuesCheck() {
  bool failed = false;
  auto refuse = [&failed](const std::string &Text, QWidget *Focus) {
    MsgOKTextLast("Внимание!", "Вернуться", Text);
    Focus->setFocus();
    failed = true;
  };
  const std::string refusal = EntryDateRefusal(TextTrim(EditDMY), Doc.Year(), Section.Quote);
  if (!refusal.empty())
    refuse(refusal, EditDMY);
  // The order of the conditions matters: TextTrim also tidies the field. With LaterTidied it runs
  // even after an earlier refusal, and the closing !failed then only holds back a second message.
  // Without LaterTidied a refusal skips the later fields entirely.
  if ((!failed || Section.LaterTidied) && TextTrim(EditDoc).empty() && !failed)
    refuse("\rНе указан номер документа!\r", EditDoc);
  if ((!failed || Section.LaterTidied) && TextTrim(EditContent).empty() && !failed)
    refuse(Section.ContentEmpty, ComboBoxName ? static_cast<QWidget *>(ComboBoxName) : EditContent);
  // Stays true only while each amount is zero, so one non-zero amount is enough to avoid the
  // question.
  bool zero = true;
  for (QLineEdit *e : Amounts) {
    if (Section.AmountsCut)
      TextSet(e, StrOfMoney(MoneyOfStr(TextOf(e))));
    else
      EditAmountNormalize(e);
    zero = zero && NumStrIsZero(TextOf(e));
  }
  if (failed)
    return false;
  // mrOK is the "Вернуться" answer here, so it means go back: the result is false and the card
  // stays open. The other answer accepts an entry with no sum.
  if (zero &&
      MsgOKCancelTextLast("Внимание!", "Вернуться", "Оставить так", Section.ZeroText) == mrOK) {
    if (Section.ZeroFocus == TZeroFocus::FirstAmount && !Amounts.empty())
      Amounts.front()->setFocus();
    return false;
  }
  return true;
}

// ---- TEntryJob ----------------------------------------------------------------------------

int TEntryJob::FormShow(int32_t Kind, TLxForm *Form, bool IsNew) {
  // The focus is set before the base class shows the form, so the card opens on the date and not
  // on the read-only number.
  if (auto *f = dynamic_cast<TFormEntryJob *>(Form))
    f->EditDMY->setFocus();
  return TLxBVisItJobIt::FormShow(Kind, Form, IsNew);
}

// Defaults is positional: 0 is the date as display text, 1 the document number, 2 the content, and
// amounts start at 3, so in Raz4 "УП" takes index 3 and "УЛ" index 8. A shorter list leaves the
// remaining fields empty. The base runs first, so these values win over its own.
void TEntryJob::RecordNew(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::RecordNew(Kind, Record, Form, Auto);
  auto def = [this](size_t i) { return i < Defaults.size() ? Defaults[i] : std::string(); };
  Record.FieldSet("ДД", DateTextToYMDRaw(def(0)));
  Record.FieldSet("ДН", def(1));
  Record.FieldSet(Section.ContentKey, def(2));
  for (size_t i = 0; i < Section.Amounts.size(); ++i)
    Record.FieldSet(Section.Amounts[i].Key, def(3 + i));
}

void TEntryJob::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::RecordToForm(Kind, Record, Form, Auto);
  auto *f = dynamic_cast<TFormEntryJob *>(Form);
  if (!f)
    return;
  TLxDate date;
  // A stored date that is empty or can't be read shows as an empty field, which ValuesCheck then
  // makes the user fill in before saving.
  TextSet(f->EditDMY, date.YMDSet(StrTrim(Record.FieldGet("ДД", ""))) ? date.TextGet() : "");
  TextSet(f->EditDoc, StrTrim(Record.FieldGet("ДН", "")));
  TextSet(f->EditContent, StrTrim(Record.FieldGet(Section.ContentKey, "")));
  for (size_t i = 0; i < Section.Amounts.size(); ++i)
    TextSet(f->Amounts[i], StrTrim(Record.FieldGet(Section.Amounts[i].Key, "")));
}

// The reverse of RecordToForm, with dates going back to year-month-day. Text that isn't a valid
// date is stored as empty.
void TEntryJob::FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::FormToRecord(Kind, Record, Form, Auto);
  auto *f = dynamic_cast<TFormEntryJob *>(Form);
  if (!f)
    return;
  TLxDate date;
  Record.FieldSet("ДД", date.TextSet(TextTrimmedOf(f->EditDMY)) ? date.YMDGet() : "");
  Record.FieldSet("ДН", TextTrimmedOf(f->EditDoc));
  Record.FieldSet(Section.ContentKey, TextTrimmedOf(f->EditContent));
  std::vector<std::string> a;
  for (size_t i = 0; i < Section.Amounts.size(); ++i) {
    a.push_back(TextTrimmedOf(f->Amounts[i]));
    Record.FieldSet(Section.Amounts[i].Key, a.back());
  }
  // The form has no field for the total, so it is derived again on each transfer, from the same
  // texts just stored. Amounts 100, 50, 30, 20, 10 and 5 give 200 for the first four, then 215
  // with the last two.
  if (Section.Total && a.size() == 6)
    Record.FieldSet(Section.Total, NumStrSum3(NumStrSum4(a[0], a[1], a[2], a[3]), a[4], a[5]));
}

} // namespace usnbook
