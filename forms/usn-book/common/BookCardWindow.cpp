/*
 * Runs the three one-card windows of the book: the reference to Section 1, the loss calculation
 * and the title page. A shared base reads a window's card from its own record file, shows it
 * modally, and saves or prints it; the derived windows build their fields from row tables and
 * supply captions, checks and print layout through the hooks the base calls. CardEdit is the way
 * in: load, then focus order, Opening, the modal run and Closed. Save goes through ValuesCheck,
 * the file write and Written before it closes the window. Rows, records and prints are tied
 * together by field names and keys, so a rename has to reach each of them.
 */
#include "forms/usn-book/common/BookCardWindow.h"

#include "forms/common/DateKeys.h"
#include "forms/common/Host.h"
#include "forms/common/RtfPage.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxCardTold.h"
#include "framework/ui/LxScroll.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <deque>

namespace usnbook {

namespace {

// The code of the single card that each of these windows keeps in its own file. It is the lookup
// key, so changing it would leave cards already saved under it unfound.
const char *const CardCode = "Основные";

} // namespace

// The frame holds the scrolled fields above and the buttons below. Derived constructors put their
// fields into Body, which takes the spare height, so the buttons stay in view while long forms
// scroll; the title page also inserts its organisation row at the top of Frame.
TBookCardWindow::TBookCardWindow(const TBookDoc &Doc, std::string File, std::string PrintSuffix)
    : Doc(Doc), Fields(this), FFile(std::move(File)), FPrintSuffix(std::move(PrintSuffix)) {
  Frame = new QVBoxLayout(this);
  QScrollArea *scroll = LxFieldsScroll(this);
  Body = new QWidget(scroll);
  scroll->setWidget(Body);
  Frame->addWidget(scroll, 1);
  auto *buttons = new QHBoxLayout;
  Frame->addLayout(buttons);
  BitBtnPrint =
      LxButtonAdd(this, buttons, "BitBtnPrint", "Доку&мент", "Просмотр и печать документа");
  buttons->addStretch(1);
  BitBtnOK =
      LxButtonAdd(this, buttons, "BitBtnOK", "Сохранить", "Закрыть и сохранить все изменения");
  BitBtnOK->setDefault(true);
  BitBtnCancel =
      LxButtonAdd(this, buttons, "BitBtnCancel", "Отменить", "Закрыть с отменой всех изменений");
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { Save(); });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
  connect(BitBtnPrint, &QPushButton::clicked, this, [this] { Print(); });

  // Path and name are simply joined, so PathJob must end with its separator. The file is not
  // opened here but in CardEdit, when the derived window and its fields exist.
  Ini.FileNameSet(Doc.G.PathJob + FFile);
  Ini.CardCode = CardCode;
  Ini.OnFieldsDefine = [this](TLxIni &, TLxBase &Record) { Dictionary(Record); };
  // Defaults pass through the same ValuesRead as a stored card, with an empty record. A window
  // that adds values from elsewhere, as the title page does with its date, thus shows them on a
  // new card too.
  Ini.OnDefaultsSet = [this](TLxIni &) {
    TLxBase empty;
    ValuesRead(empty);
  };
  Ini.OnValuesRead = [this](TLxIni &, TLxBase &Record) { ValuesRead(Record); };
  Ini.OnValuesWrite = [this](TLxIni &, TLxBase &Record) { ValuesWrite(Record); };
}

// The callbacks capture this window and call its overridden methods. By now the derived part and
// its fields are already destroyed, so the callbacks are dropped before Ini itself goes.
TBookCardWindow::~TBookCardWindow() {
  Ini.OnFieldsDefine = nullptr;
  Ini.OnDefaultsSet = nullptr;
  Ini.OnValuesRead = nullptr;
  Ini.OnValuesWrite = nullptr;
}

// Finds the field by its object name, the Name in the row tables, and reads what is on the screen.
// The print layouts ask for values by these names.
std::string TBookCardWindow::FieldText(const std::string &Name) {
  return TextTrimmedOf(findChild<QLineEdit *>(QString::fromStdString(Name)));
}

// Returns true when the card was written, false when it was cancelled or could not be read. The
// three reading steps end the call before the window is shown, so after a failed read there is
// nothing on the screen that could be saved.
bool TBookCardWindow::CardEdit() {
  // A file cut short or overwritten is told before a card of it could show as defaults.
  if (!Ini.BaseControl(true, true, true) || !RecordsReadTold(Ini.FileName(), true))
    return false;
  // A card that is missing starts from the defaults; one that is there, or a record that
  // may have been it, must be read (fault mended: a damaged card shown empty was saved over).
  if (!CardLoadTold(Ini))
    return false;
  // Opening and Closed make a pair around the modal run. The early returns all lie above Opening,
  // and Closed follows whatever the answer was, so what Opening takes hold of is released on
  // cancel as well.
  FocusOrderSet();
  Opening();
  const bool written = UiModalShow(this) == mrOK;
  Closed();
  return written;
}

// The bottom buttons come after every field in the tab order and the window opens in its
// first control (fault mended: it opened on the scroll area, and Tab went through "Доку&мент",
// "Сохранить" and "Отменить" before the first field).
void TBookCardWindow::FocusOrderSet() {
  QPushButton *const buttons[] = {BitBtnPrint, BitBtnOK, BitBtnCancel};
  QWidget *first = nullptr, *last = nullptr;
  // The focus chain is a ring, so the walk ends when it is back at the window. With fields A, B
  // and C, first becomes A and last C, and the order below reads C, print, save, cancel.
  for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
    if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) &&
        std::find(std::begin(buttons), std::end(buttons), w) == std::end(buttons)) {
      if (!first)
        first = w;
      last = w;
    }
  // Without a field that takes Tab there is nothing to hang the buttons on, and the order stays as
  // it was.
  if (!last)
    return;
  QWidget::setTabOrder(last, BitBtnPrint);
  QWidget::setTabOrder(BitBtnPrint, BitBtnOK);
  QWidget::setTabOrder(BitBtnOK, BitBtnCancel);
  first->setFocus();
}

// Written while the window is open, which a failed write keeps with its values (house
// decision 8).
void TBookCardWindow::Save() {
  // The check runs first, so a refused one leaves the file untouched. Written passes values on to
  // the document and therefore waits until the card is in the file; done comes last, because mrOK
  // is what CardEdit reports as saved.
  if (!ValuesCheck() || !CardSaveTold(Ini))
    return;
  Written();
  done(mrOK);
}

// Prints the values now in the fields, saved or not: PrintWrite reads them through FieldText and
// not from the card. The suffix given to the constructor tells the parts' print files apart.
void TBookCardWindow::Print() {
  PrintButtonRun(BitBtnPrint, [this] {
    RtfPrintRun({Doc.PrintFile(FPrintSuffix), Doc.G.Print},
                [this](TRtfPage &Page) { PrintWrite(Page); });
  });
}

// ---- The reference to Section 1 -----------------------------------------------------------

namespace {

// clang-format off
const TLxFieldRow SpravRows[] = {
    {.Name = "Edit010", .Label = "Label010",
     .Caption = "010 Сумма полученных доходов за налоговый период", .Line = 0, .Key = "С010"},
    {.Name = "Edit020", .Label = "Label020",
     .Caption = "020 Сумма произведенных расходов за налоговый период", .Line = 1, .Key = "С020"},
    {.Name = "Edit030", .Label = "Label030",
     .Caption = "030 Сумма разницы между суммой уплачиваемого минимального\nналога и суммой "
                "исчисленного в общем порядке налога за\nпредыдущий налоговый период",
     .Line = 2, .Key = "С030"},
    // Over the captions of 040 and 041, in their column.
    {.Name = nullptr, .Label = "LabelTotal", .Caption = "Итого получено:", .Line = 3,
     .Column = 0},
    {.Name = "Edit040", .Label = "Label040",
     .Caption = "040 - доходов (код стр. 010 - код стр. 020 - код стр. 030)", .Line = 4,
     .Key = "С040"},
    {.Name = "Edit041", .Label = "Label041",
     .Caption = "041 - убытков ((код стр. 020 + код стр. 030) - код стр. 010)", .Line = 5,
     .Key = "С041"},
};
// clang-format on

const char *const SpravCaptions[][2] = {{"С010", "Сумма доходов за налоговый период"},
                                        {"С020", "Сумма расходов за налоговый период"},
                                        {"С030", "Сумма разницы"},
                                        {"С040", "Итого сумма доходов"},
                                        {"С041", "Итого сумма расходов"}};

const QColor MoneyGreen(192, 220, 192);

} // namespace

TFormSprav::TFormSprav(const TBookDoc &Doc) : TBookCardWindow(Doc, "Sprav.LXB", "_R1s.rtf") {
  setObjectName(QStringLiteral("FormSprav"));
  setWindowTitle(CpToQt("Справка по разделу 1"));
  // The reference's buttons go without the hints of the other parts' windows.
  for (QPushButton *b : {BitBtnPrint, BitBtnOK, BitBtnCancel})
    HintSet(b, "");
  Fields.Build(SpravRows, {Body});
  Fields.TabOrderSet();
  // The spare height below the lines, so that "Итого получено:" stays right above its two.
  QGridLayout *grid = Fields.Grid(0);
  grid->setRowStretch(grid->rowCount(), 1);
  // As its sister cards: never smaller than its fields with their three-line captions need,
  // so that it opens at one size every time.
  setMinimumSize(minimumSizeHint().expandedTo(QSize(545, 300)));
  // The coloured ground marks the two results, which Recompute fills in from the three fields
  // above them.
  for (const char *name : {"Edit040", "Edit041"}) {
    QPalette p = Fields.Edit(name)->palette();
    p.setColor(QPalette::Base, MoneyGreen);
    Fields.Edit(name)->setPalette(p);
  }
  // 040 and 041 are not connected, so the texts Recompute writes there do not start it again.
  for (const char *name : {"Edit010", "Edit020", "Edit030"})
    connect(Fields.Edit(name), &QLineEdit::textChanged, this, [this] { Recompute(); });
}

// Takes 020 and 030 from 010 and fills one of the two results, emptying the other. With 100, 30
// and 20 the rest is 50: 040 shows 50 and 041 is empty. With 10, 30 and 5 it is -25: 040 is empty
// and 041 shows 30 + 5 - 10 = 25. Zero or an empty result counts as income.
void TFormSprav::Recompute() {
  const std::string a = TextOf(Fields.Edit("Edit010")), b = TextOf(Fields.Edit("Edit020")),
                    c = TextOf(Fields.Edit("Edit030"));
  const std::string r = NumStrSub(NumStrSub(a, b), c);
  const bool income = r.empty() || r[0] != '-';
  TextSet(Fields.Edit("Edit040"), income ? r : "");
  // The loss is computed again with the operands turned round, so it comes out without a minus
  // sign.
  TextSet(Fields.Edit("Edit041"), income ? "" : NumStrSub(NumStrAdd(b, c), a));
}

// The keys repeat those in SpravRows; a field added there needs its caption here.
void TFormSprav::Dictionary(TLxBase &Record) {
  for (const auto &c : SpravCaptions)
    Record.FieldSet(c[0], c[1]);
}

void TFormSprav::PrintWrite(TRtfPage &Page) {
  BookSpravWrite(Page, [this](const std::string &Name) { return FieldText(Name); });
}

// ---- Section 3 ----------------------------------------------------------------------------

namespace {

// Gives 20 as "020", the form in which codes appear in field names, record keys and labels.
std::string Code3(int n) { return StrPadLeft(StrOfInt(n), '0', 3); }

// The grid line of a line of Section 3 by its code: the form's order, under the two head lines.
int LossLine(int Code) {
  const std::vector<TBookLossRow> &rows = BookLossRows();
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].Code == Code)
      return int(i) + 2;
  return 0;
}

// The 45 fields in the order the card keeps them: the years of 020 to 110, the amounts of 010
// to 150, the years of 160 to 250, the amounts of 160 to 250. A year stands first on its line,
// the word "год" beside it; the code, then the amount, close every line.
struct TUbbItkiTable {
  // A deque, because the rows keep bare pointers into these strings: adding at its end leaves the
  // earlier elements where they are, while a growing vector would move them and leave the pointers
  // dangling.
  std::deque<std::string> Texts; // the rows' names and keys
  std::vector<TLxFieldRow> Rows;
  std::vector<std::pair<std::string, std::string>> Captions;

  const char *Keep(const std::string &Text) { return Texts.emplace_back(Text).c_str(); }
  // Year(20) makes the field "Edit020Year" with the key "Г020"; Amount(20) makes "Edit020" with
  // "У020". The record key and the caption's key must stay the same text.
  void Year(int n) {
    Rows.push_back({.Name = Keep("Edit" + Code3(n) + "Year"),
                    .Hint = "Год",
                    .Line = LossLine(n),
                    .Column = 0,
                    .Key = Keep("Г" + Code3(n))});
    Captions.emplace_back("Г" + Code3(n), "Год по коду строки " + Code3(n));
  }
  void Amount(int n) {
    Rows.push_back({.Name = Keep("Edit" + Code3(n)),
                    .Line = LossLine(n),
                    .Column = 3,
                    .Key = Keep("У" + Code3(n))});
    Captions.emplace_back("У" + Code3(n), "Сумма по коду строки " + Code3(n));
  }
  TUbbItkiTable() {
    for (int n = 20; n <= 110; n += 10)
      Year(n);
    for (int n = 10; n <= 150; n += 10)
      Amount(n);
    for (int n = 160; n <= 250; n += 10)
      Year(n);
    for (int n = 160; n <= 250; n += 10)
      Amount(n);
  }
};

// Built at the first call and kept until the program ends. It is handed out by reference because
// its rows point into its own Texts; a copy's rows would still point into the original.
const TUbbItkiTable &UbbItkiTable() {
  static const TUbbItkiTable t;
  return t;
}

} // namespace

TFormUbbItki::TFormUbbItki(const TBookDoc &Doc) : TBookCardWindow(Doc, "UbbItki.LXB", "_R3.rtf") {
  setObjectName(QStringLiteral("FormUbbItki"));
  setWindowTitle(CpToQt("Расчет суммы убытка"));
  setMinimumSize(590, 400);
  Fields.Build(UbbItkiTable().Rows, {Body});
  Fields.TabOrderSet();
  // The form's table around the fields: its heads and their numbers, then each line's caption
  // (or its year's "год") and code.
  QGridLayout *grid = Fields.Grid(0);
  const auto label = [this, grid](const std::string &Name, const std::string &Text, int Line,
                                  int Column, int Span, Qt::Alignment Align) {
    auto *l = new QLabel(CpToQt(Text), Body);
    l->setObjectName(QString::fromStdString(Name));
    l->setWordWrap(true);
    l->setAlignment(Align | Qt::AlignVCenter);
    grid->addWidget(l, Line, Column, 1, Span);
  };
  // The first head spans columns 0 and 1, where captions or years stand; the second and third take
  // column 2 for the code and column 3 for the amount.
  for (int c = 0; c < 3; ++c) {
    label("LabelHead" + StrOfInt(c + 1), BookLossHeads[c], 0, c ? c + 1 : 0, c ? 1 : 2,
          Qt::AlignHCenter);
    label("LabelHeadNumber" + StrOfInt(c + 1), StrOfInt(c + 1), 1, c ? c + 1 : 0, c ? 1 : 2,
          Qt::AlignHCenter);
  }
  for (size_t i = 0; i < BookLossRows().size(); ++i) {
    const TBookLossRow &row = BookLossRows()[i];
    const int line = int(i) + 2;
    // A row without a code is a heading inside the table: it has no field and no code label.
    if (!row.Code) {
      label("", row.Caption, line, 0, 2, Qt::AlignLeft);
      continue;
    }
    // A caption covers columns 0 and 1, the place of a year field, so a row has either a caption
    // or a year.
    if (row.Caption)
      label("Label" + Code3(row.Code), row.Caption, line, 0, 2, Qt::AlignLeft);
    else
      label("Label" + Code3(row.Code) + "Year", "год", line, 1, 1, Qt::AlignLeft);
    label("LabelCode" + Code3(row.Code), Code3(row.Code), line, 2, 1, Qt::AlignHCenter);
  }
  // A year keeps a year's width; the captions take what is left.
  for (const TLxField &f : Fields.Fields())
    if (f.Control && f.Control->objectName().endsWith(QStringLiteral("Year")))
      f.Control->setMaximumWidth(
          f.Control->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
  grid->setColumnStretch(1, 1);
}

void TFormUbbItki::Dictionary(TLxBase &Record) {
  for (const auto &[key, caption] : UbbItkiTable().Captions)
    Record.FieldSet(key, caption);
}

void TFormUbbItki::PrintWrite(TRtfPage &Page) {
  BookUbbItkiWrite(Page, [this](const std::string &Name) { return FieldText(Name); });
}

// ---- The title page -----------------------------------------------------------------------

namespace {

// The title page's fields in the order the card keeps them, each under its caption.
// clang-format off
const TLxFieldRow TitulRows[] = {
    {.Label = "LabelOKUD", .Caption = "Форма по ОКУД", .Line = 0, .Column = 0, .Span = 2},
    {.Name = "EditOKUD", .Line = 1, .Column = 0, .Key = "ОКУД"},
    {.Label = "LabelDateDoc", .Caption = "Дата (год, месяц, число)", .Line = 2, .Column = 0, .Span = 2},
    {.Name = "EditDateDoc", .Info = "LabelDateDocInfo", .Line = 3, .Column = 0,
     .Keys = kit::DateStepKeys, .Check = LxFieldWeekday},
    {.Label = "LabelName", .Caption = "Налогоплательщик", .Line = 4, .Column = 0, .Span = 2},
    {.Name = "EditName", .Line = 5, .Column = 0, .Key = "Н"},
    {.Label = "LabelINNOrgPay", .Caption = "ИНН организации", .Line = 6, .Column = 0, .Span = 2},
    {.Name = "EditINNOrgPay", .Line = 7, .Column = 0, .Key = "ИНН"},
    {.Label = "LabelKPPOrgPay", .Caption = "КПП организации", .Line = 8, .Column = 0, .Span = 2},
    {.Name = "EditKPPOrgPay", .Line = 9, .Column = 0, .Key = "КПП"},
    {.Label = "LabelINNPay", .Caption = "ИНН индивидуального предпринимателя", .Line = 10, .Column = 0, .Span = 2},
    {.Name = "EditINNPay", .Line = 11, .Column = 0, .Key = "ИННИП"},
    {.Label = "LabelObject", .Caption = "Объект налогообложения", .Line = 12, .Column = 0, .Span = 2},
    {.Name = "EditObject", .Line = 13, .Column = 0, .Key = "ОН"},
    {.Label = "LabelAddress", .Caption = "Адрес", .Line = 14, .Column = 0, .Span = 2},
    {.Name = "EditAddress", .Line = 15, .Column = 0, .Key = "ОА"},
    {.Label = "LabelNum", .Caption = "Номера счетов", .Line = 16, .Column = 0, .Span = 2},
    {.Name = "EditNum", .Line = 17, .Column = 0, .Key = "НС"},
    {.Label = "LabelOKEI", .Caption = "Единица измерения: руб.   по ОКЕИ   383", .Line = 18, .Column = 0, .Span = 2},
};
// clang-format on

const char *const TitulCaptions[][2] = {
    {"ОКУД", "Форма по ОКУД"},   {"Н", "Наименование"},  {"ИНН", "ИНН организации"},
    {"КПП", "КПП организации"},  {"ИННИП", "ИНН ИП"},    {"ОН", "Объект налогообложения"},
    {"ОА", "Адрес организации"}, {"НС", "Номера счетов"}};

} // namespace

// Firm works on its own reference, started from the document's. Choosing or clearing changes that
// one, and the document gets it in Written, so cancelling leaves the document's organisation
// alone.
TFormTitul::TFormTitul(const TBookDoc &Doc)
    : TBookCardWindow(Doc, "Titul.LXB", "_T.rtf"),
      Firm(Doc.G.FileFirmLxB, kit::TOrgCounter::Busy, Doc.Values[dvFirm]) {
  setObjectName(QStringLiteral("FormTitul"));
  setWindowTitle(CpToQt("Титульный лист"));
  setMinimumSize(545, 440);
  auto *top = new QHBoxLayout;
  Frame->insertLayout(0, top);
  const kit::TOrgBar bar = kit::OrgBarMake(this, top, "Организаци&я");
  EditFirm = bar.Edit;
  HintSet(EditFirm, "Наименование организации");
  Fields.InfoText = "ДД.ММ.ГГГГ";
  Fields.Build(TitulRows, {Body});
  Fields.TabOrderSet();
  // A new choice refills the fields from the organisation's card; None leaves the window as it is.
  // The lambda writes this->Doc because plain Doc would name the constructor's parameter, which it
  // does not capture.
  connect(bar.Choose, &QPushButton::clicked, this, [this] {
    const kit::TOrgChosen chosen =
        Firm.Choose([this](const std::string &Caption, std::string &Ref) {
          return this->Doc.Host && this->Doc.Host->OrgsExecuteCard(Caption, Ref);
        });
    if (chosen != kit::TOrgChosen::None)
      FirmShow(true);
  });
  // Clearing empties the organisation's name and keeps the typed fields, hence false.
  connect(bar.Clear, &QPushButton::clicked, this, [this] {
    if (Firm.Clear())
      FirmShow(false);
  });
}

void TFormTitul::Dictionary(TLxBase &Record) {
  for (const auto &c : TitulCaptions)
    Record.FieldSet(c[0], c[1]);
}

// The date row has no key, so Load does not fill it: the date comes from the document, with
// today's as the fallback. The checks run last, to see the text just set.
void TFormTitul::ValuesRead(TLxBase &Record) {
  Fields.Load(Record);
  TextSet(Fields.Edit("EditDateDoc"), YMDToDateText(Doc.Values[dvDate], DateTextToday("")));
  Fields.ChecksRun();
}

void TFormTitul::ValuesWrite(TLxBase &Record) {
  // The date belongs to the document, and Written puts it there. The card's own date is blanked,
  // so that no second one can differ from it.
  Record.FieldSet("ДД", "");
  Fields.Save(Record);
}

// Asks about each empty required field in turn. "Вернуться" puts the focus there and stops the
// save; the other answer goes on to the next field, so true can also mean that gaps were accepted.
// Trimming first makes a field of spaces count as empty.
bool TFormTitul::ValuesCheck() {
  for (const char *name : {"EditName", "EditINNOrgPay", "EditINNPay", "EditObject", "EditAddress"})
    TextTrim(Fields.Edit(name));
  std::string type;
  if (TDllOrgs08a *orgs = Doc.Host ? Doc.Host->Orgs08a() : nullptr; orgs && !Firm.Ref().empty())
    orgs->FindTypeOfCard(Firm.Ref(), type);
  // Type 1 is a person, who is asked for the entrepreneur's ИНН instead of the organisation's.
  // Without a chosen organisation or its module the type stays empty and the organisation's ИНН is
  // asked for.
  const bool person = IntOfStr(type) == 1;
  struct TCheck {
    const char *Field, *Text;
  };
  const TCheck checks[] = {
      {"EditName", "\rНе указаны наименование организации/ФИО!\r"},
      person ? TCheck{"EditINNPay", "\rНе указан ИНН индивидуального предпринимателя!\r"}
             : TCheck{"EditINNOrgPay", "\rНе указан ИНН организации-плательщика!\r"},
      {"EditObject", "\rНе указан объект налогооблажения!\r"},
      {"EditAddress", "\rНе указан адрес!\r"},
  };
  for (const auto &c : checks)
    if (TextOf(Fields.Edit(c.Field)).empty() &&
        MsgOKCancelTextLast("Внимание!", "Вернуться", "Оставить так", c.Text) == mrOK) {
      Fields.Edit(c.Field)->setFocus();
      return false;
    }
  return true;
}

// Runs after the card is in the file. Organisation and date go both to the document's values and
// to the shared print variables, and the two must agree, so G.Date is copied from the converted
// value.
void TFormTitul::Written() {
  Doc.Values[dvFirm] = Firm.Ref();
  Doc.G.FirmRefSet(Firm.Ref());
  Doc.Values[dvDate] = DateTextToYMD(TextOf(Fields.Edit("EditDateDoc")), YMDToday(""));
  Doc.G.Date = Doc.Values[dvDate];
}

void TFormTitul::Opening() {
  // False, because the fields have just been loaded from the card, and a refill would overwrite
  // what the user saved there.
  FirmShow(false);
  Firm.Hold();
}

void TFormTitul::Closed() { Firm.Release(); }

// Shows the organisation's name and, when Fill is set, replaces five fields from its card. The
// ОКУД code, date, tax object and account numbers are not touched.
void TFormTitul::FirmShow(bool Fill) {
  TDllOrgs08a *orgs = Doc.Host ? Doc.Host->Orgs08a() : nullptr;
  TextSet(EditFirm, Firm.Ref().empty() || !Doc.Host ? "" : Doc.Host->OrgsCardName(Firm.Ref()));
  if (!Fill)
    return;
  // Calls the given getter of the organisations module; without the module or a chosen
  // organisation the text is empty, which empties the field.
  auto get = [&](void (TDllOrgs08a::*Getter)(const std::string &, std::string &)) {
    std::string value;
    if (orgs && !Firm.Ref().empty())
      (orgs->*Getter)(Firm.Code(), value);
    return value;
  };
  std::string type;
  if (orgs && !Firm.Ref().empty())
    orgs->FindTypeOfCard(Firm.Ref(), type);
  const bool person = IntOfStr(type) == 1;
  TextSet(Fields.Edit("EditName"), get(&TDllOrgs08a::FindFirmNameCapOfCard));
  // The one ИНН goes to the field of its kind and the other is emptied. After a change from an
  // organisation to a person, the old ИНН and КПП do not stay behind.
  TextSet(Fields.Edit("EditINNOrgPay"), person ? "" : get(&TDllOrgs08a::FindINNOfCard));
  TextSet(Fields.Edit("EditKPPOrgPay"), person ? "" : get(&TDllOrgs08a::FindKPPOfCard));
  TextSet(Fields.Edit("EditINNPay"), person ? get(&TDllOrgs08a::FindINNOfCard) : "");
  TextSet(Fields.Edit("EditAddress"), get(&TDllOrgs08a::FindAddressOfCard));
}

void TFormTitul::PrintWrite(TRtfPage &Page) {
  BookTitulWrite(
      Page, [this](const std::string &Name) { return FieldText(Name); }, Doc.Year());
}

} // namespace usnbook
