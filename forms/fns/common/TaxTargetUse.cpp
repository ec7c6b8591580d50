/*
 * Keeps the declaration's table of target-use rows: a tick and a list on a tab, and a modal card
 * in which one row is edited. A row travels as a vector of strings in the order of
 * TaxTargetUseKeys: the store gives it out, CardRun puts it into the card, and after OK the card's
 * values go back to be added or to replace the row. Dates are kept in the row as YMD text and
 * turned into display text for the card and the list. Load and Save carry the tick and the rows
 * between the tab and the record, and changes by the user are passed on through OnChanged.
 */
#include "forms/fns/common/TaxTargetUse.h"

#include "framework/output/HeadVar.h"
#include "framework/output/LxRun.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxDir.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fns {

// The order here is a contract: it fixes the position of a value in a row, so ValuesSet and Values
// must follow it, and so must the list's columns. "R3_SumA" is value 3 and column 4, because
// column 0 holds the picture.
const std::vector<std::string> TaxTargetUseKeys = {"R3_Код",  "R3_ГМД1", "R3_ГМД2", "R3_SumA",
                                                   "R3_SumI", "R3_SumT", "R3_SumZ"};

namespace {

// Stands beside a date field in place of the weekday while the text gives no date.
const char NoDate[] = "ДД.ММ.ГГГГ";

// Rewrites the field from its parsed number, so differently typed forms of one amount end up as
// the same text.
void WholeNumber(QWidget *Edit) { TextSet(Edit, StrOfFloat(0, FloatOfStr(TextOf(Edit)))); }

// Ties the record's keys to the list's cells. Each key makes a key group of its own.
TRowGroup Group() {
  TRowGroup g;
  for (const std::string &k : TaxTargetUseKeys)
    g.Keys.push_back({k});
  // The empty first cell answers to the picture column, which has no key; without it all values
  // would stand one column to the left.
  g.Cells.push_back({});
  for (const std::string &k : TaxTargetUseKeys)
    g.Cells.push_back({.Key = k});
  return g;
}

} // namespace

// Builds the card's fields and connections. Filling it is left to ValuesSet, which has to run
// before Execute.
TFormRazdel3::TFormRazdel3(const THeadVar &GlobalsOf, const TTaxTargetUseForm &FormOf)
    : Globals(GlobalsOf), Form(FormOf) {
  setObjectName(QStringLiteral("FormRazdel3"));
  setWindowTitle(CpToQt("Раздел 3.5"));
  auto *layout = new QVBoxLayout(this);
  auto *fields = new QFormLayout;
  layout->addLayout(fields);
  // The object name matters beyond the look: CardCheck's rules name the field to focus by this
  // same text.
  const auto edit = [this](const char *Name, TLxKeyFilter Keys) {
    auto *e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(Name));
    EditKeyPressSet(e, std::move(Keys));
    return e;
  };
  // With CardNumbers set the caption becomes "(5) Срок использования (до какой даты)", otherwise
  // it stays bare. The numbers do not rise down the card: 5 comes third, since the rows follow the
  // key order, where both dates precede the sums.
  const auto row = [this, fields](const char *Number, const char *Caption, QWidget *Field,
                                  QWidget *Beside) {
    auto *line = new QHBoxLayout;
    line->addWidget(Field, 1);
    if (Beside)
      line->addWidget(Beside);
    fields->addRow(CpToQt(Form.CardNumbers ? std::string("(") + Number + ") " + Caption : Caption),
                   line);
  };
  EditKodVid = edit("EditKodVid", EditKeyDigits);
  EditExitSet(EditKodVid, [](QWidget *E) { TextSet(E, TextTrimmedOf(E)); });
  BitBtnHelp = LxButtonMake(this, "BitBtnHelp", "&? Справочник", "");
  row("1", "Код вида поступлений", EditKodVid, BitBtnHelp);
  EditDate1 = edit("EditDate1", DateKeyFilter);
  LabelDate1 = new QLabel(CpToQt(NoDate), this);
  LabelDate1->setObjectName(QStringLiteral("LabelDate1"));
  row("2", "Дата поступления", EditDate1, LabelDate1);
  EditDate2 = edit("EditDate2", DateKeyFilter);
  LabelDate2 = new QLabel(CpToQt(NoDate), this);
  LabelDate2->setObjectName(QStringLiteral("LabelDate2"));
  row("5", "Срок использования (до какой даты)", EditDate2, LabelDate2);
  // The weekday follows the text as it changes, including when ValuesSet fills the field, so a
  // loaded date has its note at once. The pair is captured by value because the loop's variables
  // end with each pass.
  for (auto [e, label] : {std::pair{EditDate1, LabelDate1}, std::pair{EditDate2, LabelDate2}}) {
    EditExitSet(e, [](QWidget *E) { TextSet(E, TextTrimmedOf(E)); });
    connect(e, &QLineEdit::textChanged, this,
            [e, label] { label->setText(CpToQt(WeekdayNameOfDate(TextOf(e), NoDate))); });
  }
  EditSumA = edit("EditSumA", EditKeyAmount);
  row("3", "Стоимость имущества, работ, услуг или сумма денежных средств", EditSumA, nullptr);
  EditSumI = edit("EditSumI", EditKeyAmount);
  row("4", "Сумма средств, использованных по назначению в течение установленного срока", EditSumI,
      nullptr);
  EditSumT = edit("EditSumT", EditKeyAmount);
  row("6", "Сумма средств, срок использования которых не истек", EditSumT, nullptr);
  EditSumZ = edit("EditSumZ", EditKeyAmount);
  row("7",
      "Сумма средств, использованных не по назначению или не использованных в установленный "
      "срок",
      EditSumZ, nullptr);
  // Leaving a sum brings it to the same form that Normalise gives, so what the user sees is what
  // gets checked and stored.
  for (QLineEdit *e : {EditSumA, EditSumI, EditSumT, EditSumZ})
    EditExitSet(e, WholeNumber);
  // The code and the dates show whole beside the button and the weekday notes.
  EditWidthFit(EditKodVid, "000");
  EditWidthFit(EditDate1, "00.00.0000");
  EditWidthFit(EditDate2, "00.00.0000");

  auto *bottom = new QHBoxLayout;
  layout->addLayout(bottom);
  bottom->addStretch(1);
  BitBtnOK =
      LxButtonAdd(this, bottom, "BitBtnOK", "Сохранить", "Завершить и сохранить все изменения");
  BitBtnCancel =
      LxButtonAdd(this, bottom, "BitBtnCancel", "Отменить", "Завершить с отменой всех изменений");
  // Enter in a field presses this button, which is why its handler cannot count on the field
  // having been left.
  BitBtnOK->setDefault(true);
  // Taking the focus first makes the edited field lose it, so its leave handling runs before the
  // check. A failed check leaves the card open with the input in place.
  connect(BitBtnOK, &QPushButton::clicked, this, [this] {
    BitBtnOK->setFocus();
    if (CardCheck())
      done(mrOK);
  });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
  connect(BitBtnHelp, &QPushButton::clicked, this, [this] { HelpClick(); });
}

void TFormRazdel3::ValuesSet(const std::vector<std::string> &V) {
  // A shorter vector is allowed: missing positions read as empty. RowAdd relies on this when no
  // row is selected and passes an empty vector.
  const auto at = [&V](size_t I) { return I < V.size() ? V[I] : std::string(); };
  TextSet(EditKodVid, at(0));
  TextSet(EditDate1, YMDToDateText(at(1), ""));
  TextSet(EditDate2, YMDToDateText(at(2), ""));
  TextSet(EditSumA, at(3));
  TextSet(EditSumI, at(4));
  TextSet(EditSumT, at(5));
  TextSet(EditSumZ, at(6));
}

// The reverse of ValuesSet, in the same order. A date that does not convert would come out empty,
// so the result is meant to be read after CardCheck has accepted the card.
std::vector<std::string> TFormRazdel3::Values() const {
  return {TextOf(EditKodVid),
          DateTextToYMD(TextOf(EditDate1), ""),
          DateTextToYMD(TextOf(EditDate2), ""),
          TextOf(EditSumA),
          TextOf(EditSumI),
          TextOf(EditSumT),
          TextOf(EditSumZ)};
}

// Does for all fields at once what leaving them does one by one, so fields the user never entered
// are brought to the same form too.
void TFormRazdel3::Normalise() {
  for (QLineEdit *e : {EditKodVid, EditDate1, EditDate2})
    TextSet(e, TextTrimmedOf(e));
  for (QLineEdit *e : {EditSumA, EditSumI, EditSumT, EditSumZ})
    WholeNumber(e);
}

// Shows the card modally and tells whether it was accepted; any result other than mrOK counts as
// cancelled.
bool TFormRazdel3::Execute() {
  Normalise();
  EditKodVid->setFocus();
  return UiModalShow(this) == mrOK;
}

// Normalises the fields, then runs the rules in table order, with the fields taken in the order
// code, receipt date, term of use, first sum. The rules refer to this function's local helpers by
// reference, so the table must not outlive the call.
bool TFormRazdel3::CardCheck() {
  Normalise();
  // An empty date is not an invalid one: emptiness has its own rule. Text is invalid when it is
  // present but converts to nothing.
  const auto invalid = [](QLineEdit *E) {
    return !TextOf(E).empty() && DateTextToYMD(TextOf(E), "").empty();
  };
  const auto empty = [](QLineEdit *E) { return TextOf(E).empty(); };
  const auto rule = [](TCheckKind Kind, std::string Text, std::function<bool()> Fails,
                       const char *Focus) {
    return TCheckRule{.Kind = Kind,
                      .Text = std::move(Text),
                      .Fails = [Fails](TCheckRun &) { return Fails(); },
                      .Target = {.Focus = {Focus}}};
  };
  const char Optional[] = "\r\rПо утвержденному формату поле\r\"%\" является обязательным,\rно "
                          "письмом ФНС России\rот 20.02.2015 №ГД-4-3/2700@\rпереведено в разряд "
                          "необязательных!\r";
  // Puts the name in twice, in the opening line and in place of the template's "%". The template
  // must keep that "%": without it the replace would be given no valid position and would throw.
  const auto optional = [&Optional](const std::string &Name) {
    std::string tail = Optional;
    tail.replace(tail.find('%'), 1, Name);
    return "\rПоле \"" + Name + "\" не заполнено!" + tail;
  };
  using K = TCheckKind;
  TCheckTable t = {rule(
      K::Refusal,
      "\rПоле \"Код вида поступлений\" не заполнено!\r\rКод вида деятельности\rдолжен быть "
      "указан обязательно!\r",
      [&] { return empty(EditKodVid); }, "EditKodVid")};
  // Without DateWarnings an empty date passes in silence; a filled one is still checked by the
  // refusal below.
  if (Form.DateWarnings)
    t.push_back(rule(
        K::Warning, optional("Дата поступления"), [&] { return empty(EditDate1); }, "EditDate1"));
  t.push_back(rule(
      K::Refusal, "\rОшибка в поле \"Дата поступления\"!\r", [&] { return invalid(EditDate1); },
      "EditDate1"));
  if (Form.DateWarnings)
    t.push_back(rule(
        K::Warning, optional("Срок использования"), [&] { return empty(EditDate2); }, "EditDate2"));
  t.push_back(rule(
      K::Refusal, "\rОшибка в поле \"Срок использования\"!\r", [&] { return invalid(EditDate2); },
      "EditDate2"));
  // Of the four sums this one alone is tested for zero, and as a warning; the other three may be
  // zero without a word.
  t.push_back(rule(
      K::Warning, "\rНе указана сумма денежных средств!\r\rСумма должна быть ненулевой!\r",
      [&] { return NumStrIsZero(TextOf(EditSumA)); }, "EditSumA"));
  TCheckRun run(this, {.Caption = "Внимание", .OuterBreaks = false});
  run.Area(t);
  return run.Ok();
}

void TFormRazdel3::HelpClick() {
  // Remembered before the button is disabled, because Qt takes the focus away from a widget that
  // is disabled.
  QWidget *focused = focusWidget();
  BitBtnHelp->setEnabled(false);
  const std::string folder =
      FolderResolvedOrBase(Globals.PathShabl, ".." + std::string(1, OsPathSep) + "Dll");
  // The folder and the form's file name are joined as they stand, with no separator added here;
  // quotation marks are dropped so that the path can be tested and opened.
  const std::string file = StrCharsRemove(folder + Form.HelpFile, "\"");
  if (!OsFileExists(file)) {
    std::string wrapped;
    TextWrap(file, 40, std::string(1, OsPathSep), wrapped, "\r");
    MsgCancelTextLast("Внимание", "Отмена", "\rНе найден файл:\r" + wrapped + "\r");
  } else {
    FileOpenInViewer(Globals.Print, file);
  }
  // Enabled before the focus goes back: the remembered widget may be this very button, and a
  // disabled one cannot take the focus.
  BitBtnHelp->setEnabled(true);
  if (focused)
    focused->setFocus();
}

TTaxTargetUse::TTaxTargetUse(QWidget *Tab, const THeadVar &GlobalsOf, TTaxTargetUseForm FormOf)
    : Globals(GlobalsOf), Form(std::move(FormOf)) {
  auto *layout = new QVBoxLayout(Tab);
  auto *title = new QLabel(
      CpToQt("Раздел 3. Отчет о целевом использовании имущества (в том числе денежных средств), "
             "работ, услуг, полученных в рамках благотворительной деятельности, целевых "
             "поступлений, целевого финансирования <*>"),
      Tab);
  title->setWordWrap(true);
  layout->addWidget(title);
  CheckBoxR3ok = new QCheckBox(CpToQt(Form.Presence), Tab);
  CheckBoxR3ok->setObjectName(QStringLiteral("CheckBoxR3ok"));
  layout->addWidget(CheckBoxR3ok);
  PanelR3 = new QWidget(Tab);
  PanelR3->setObjectName(QStringLiteral("PanelR3"));
  PanelR3->setMinimumHeight(160);
  layout->addWidget(PanelR3, 100);
  auto *note = new QLabel(
      CpToQt("<*> Налогоплательщики, не получавшие имущество (в том числе денежные средства), "
             "работы, услуги в рамках благотворительной деятельности, целевых поступлений, "
             "целевого финансирования, Раздел 3 не представляют."),
      Tab);
  note->setWordWrap(true);
  layout->addWidget(note);
  // While the list is hidden the room left stays under the footnote, not around the title.
  layout->addStretch(1);
  // Matches the box, which starts unticked. Set before the connection is made, so building the tab
  // reports no change.
  PanelR3->setVisible(false);
  // This also runs when Load alters the tick, so OnChanged can fire during loading.
  QObject::connect(CheckBoxR3ok, &QCheckBox::toggled, Tab, [this](bool On) {
    PanelR3->setVisible(On);
    Changed();
  });

  // The store is given a bare pointer to the list, so the list is made first. The handlers are set
  // before Fill, and ColLi's own handler after it.
  Master = std::make_unique<TLxMaster>(PanelR3);
  Store = std::make_unique<TRowStore>(Group(), Master.get());
  Master->OnFill = [this](TLxMaster *, TLxColLi *L) {
    // The widths of the samples " 000 ", " 00.00.0000 " and " 000000.00 ": the dates exactly,
    // the code and the sums by their weights but never narrower.
    const auto column = [this](size_t N, int ValueType, TLxTotalMode Total, TLxAlign Align) {
      // N counts from 1 as the list's columns do, while Headers counts from 0: column 4 takes
      // Headers[3], and a header the form does not give stays empty. By weight a sum gets 15
      // against the code's 5, three times the share of the spare width.
      const bool date = N == 2 || N == 3;
      TLxColLiColumn c{.WidthKind = date ? TLxWidthKind::Caption : TLxWidthKind::WeightOverCaption,
                       .Width = N == 1 ? 5
                                : date ? 0
                                       : 15,
                       .Caption = N == 1 ? " 000 "
                                  : date ? " 00.00.0000 "
                                         : " 000000.00 ",
                       .ValueType = ValueType,
                       .HeaderText = N - 1 < Form.Headers.size() ? Form.Headers[N - 1] : "",
                       .HeaderAlign = TLxAlign::Center,
                       .TotalMode = Total,
                       .TotalAlign = Align,
                       .Storage = N == 2 || N == 3 ? TLxStorage::Hooked : TLxStorage::Shown,
                       .CellAlign = Align};
      // Rows stand by the date of receipt, then the term of use.
      if (N == 2 || N == 3) {
        c.SortMode = TLxSortMode::Ascending;
        c.SortOrder = TLxSortOrder::Ascending;
      }
      // The form's hook comes last, so it can override anything set above, the sorting included.
      if (Form.Columns)
        Form.Columns(N, c);
      return c;
    };
    // Column 0 is the picture, 1 to 7 are the values, and the narrow last one has no cell in
    // Group.
    std::vector<TLxColLiColumn> columns = {
        {.Width = 16, .Storage = TLxStorage::Hooked, .CellImage = 2},
        column(1, vtText, TLxTotalMode::Rows, TLxAlign::Center),
        column(2, vtText, TLxTotalMode::None, TLxAlign::Center),
        column(3, vtText, TLxTotalMode::None, TLxAlign::Center)};
    for (size_t n = 4; n <= 7; ++n)
      columns.push_back(column(n, vtDecimal, TLxTotalMode::DecimalSum, TLxAlign::Right));
    columns.push_back({.Width = 10});
    L->ColumnsSet(columns);
    L->HeaderDown->setVisible(true);
  };
  // Turns the stored YMD text of the two date columns into display text. The stored text is also
  // handed over as the fallback, where the card uses an empty one.
  Master->OnCellText = [](TLxMaster *, TLxColLi *, int Col, int, std::string &Text) {
    if (Col == 2 || Col == 3)
      Text = YMDToDateText(Text, Text);
  };
  Master->OnAdd = [this](TLxMaster *) { RowAdd(); };
  Master->OnEdit = [this](TLxMaster *) { RowEdit(); };
  Master->OnDelete = [this](TLxMaster *) { RowDelete(); };
  MasterKeysBind(*Master);
  MasterPicturesSet(*Master);
  Master->Fill();
  Master->ColLi->OnSelectionChange = [this](TLxColLi *) {
    const bool selected = Master->ColLi->RowSelected() >= 0;
    Master->BitBtnEdit->setEnabled(selected);
    Master->BitBtnDel->setEnabled(selected);
  };
  // Called once by hand so that the edit and delete buttons start in the right state, before any
  // selection has changed.
  Master->ColLi->OnSelectionChange(Master->ColLi);
}

// Defined where the list's and the store's types are complete, as the deletion by unique_ptr
// needs.
TTaxTargetUse::~TTaxTargetUse() = default;

void TTaxTargetUse::Changed() {
  // The handler is optional, and calling an empty std::function would throw.
  if (OnChanged)
    OnChanged();
}

void TTaxTargetUse::Load(TLxBInfo &Record) {
  Store->Load(Record);
  // Any text other than blanks counts as ticked; a record without the field reads as unticked.
  CheckBoxR3ok->setChecked(!StrTrim(Record.FieldGet("R3ok", "")).empty());
  // Set directly as well, since toggled is not emitted when the tick already had the loaded state.
  PanelR3->setVisible(CheckBoxR3ok->isChecked());
}

void TTaxTargetUse::Save(TLxBInfo &Record) const {
  Record.FieldSet("R3ok", CheckBoxR3ok->isChecked() ? "1" : "");
  // The rows are saved even with the tick off, so unticking the box does not by itself lose them.
  Store->Save(Record);
}

// Values is both input and output, and is left untouched when the card is cancelled.
bool TTaxTargetUse::CardRun(std::vector<std::string> &Values) {
  TFormRazdel3 card(Globals, Form);
  card.ValuesSet(Values);
  if (!card.Execute())
    return false;
  Values = card.Values();
  return true;
}

void TTaxTargetUse::RowAdd() {
  const int row = Master->ColLi->RowSelected();
  // The selected row serves as a template: its values prefill the card, and the result is added as
  // a new row while the selected one stays as it was.
  std::vector<std::string> values = row >= 0 ? Store->Row(row) : std::vector<std::string>();
  if (!CardRun(values))
    return;
  Store->Add(values);
  Changed();
}

void TTaxTargetUse::RowEdit() {
  const int row = Master->ColLi->RowSelected();
  if (row < 0)
    return;
  std::vector<std::string> values = Store->Row(row);
  if (!CardRun(values))
    return;
  Store->Replace(row, values);
  Changed();
}

void TTaxTargetUse::RowDelete() {
  const int row = Master->ColLi->RowSelected();
  // With no row selected the test stops at once and no question is asked.
  if (row < 0 ||
      MsgOKCancelTextLast("Внимание!", "Удалить", "Отменить", "\rУдалить запись?\r") != mrOK)
    return;
  Store->Delete(row);
  Changed();
}

// Gives the rows in the sequence of the store's Order, not by row number. The values are as
// stored, so dates are YMD text.
std::vector<TRowStore::TRow> TTaxTargetUse::Rows() const {
  std::vector<TRowStore::TRow> rows;
  for (int row : Store->Order())
    rows.push_back(Store->Row(row));
  return rows;
}

// The rule looks at the tick and the row count when the check runs, not when it is made. It
// captures this object, so it must not be run after the tab's object is gone. An unticked box
// passes whatever rows there are.
TCheckRule TTaxTargetUse::EmptyCheck(const std::string &Page) const {
  return {.Text = "\rУказано, что \"Раздел 3\" присутсвтует\rв декларации, но он не "
                  "заполнен!\r\rЗаполните Раздел 3 или снимите отметку\rв поле \"Присутствует в "
                  "декларации\".\r",
          .Fails = [this](TCheckRun &) { return CheckBoxR3ok->isChecked() && Store->Count() == 0; },
          .Target = {.Pages = {Page}, .Focus = {"CheckBoxR3ok", "PanelR3"}}};
}

} // namespace fns
