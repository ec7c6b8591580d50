/*
 * Lists certificates as rows and links the list to the edition's editor. A column table drives the
 * view: ColumnsDefine sends its layout to the list, RecordLoad runs each column's value function
 * to store the cells, and the hooks later turn some stored cells into dates or pictures. The
 * table's order is the list's column order, so an index means the same column in both. TP050Job
 * passes the framework's card events on to the editor and, for an automatic add, fills it from the
 * source record and import sources left in it beforehand.
 */
#include "forms/ndfl2/common/P050View.h"

#include "framework/output/Peop.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

namespace ndfl2 {

// ---- TP050Job ---------------------------------------------------------------------------------

void TP050Job::RecordNew(int32_t, TLxBase &Record, TLxForm *Form, bool) {
  // A form that is no TP050Editor, or a null one, is passed over without a word; the two methods
  // below do the same.
  if (auto *editor = dynamic_cast<TP050Editor *>(Form))
    editor->RecordNew(Record);
}

void TP050Job::RecordToForm(int32_t, TLxBase &Record, TLxForm *Form, bool) {
  if (auto *editor = dynamic_cast<TP050Editor *>(Form))
    editor->RecordToForm(Record);
}

void TP050Job::FormToRecord(int32_t, TLxBase &Record, TLxForm *Form, bool) {
  if (auto *editor = dynamic_cast<TP050Editor *>(Form))
    editor->FormToRecord(Record);
}

int TP050Job::FormAuto(int32_t, TLxForm *Form, bool) {
  auto *editor = dynamic_cast<TP050Editor *>(Form);
  // SourceRecord has to be set before an automatic add; without it, or without an editor, the add
  // is answered as cancelled.
  if (!editor || !SourceRecord)
    return mrCancel;
  editor->FormAuto(*SourceRecord, ImportSources);
  return mrOK;
}

// ---- TP050View --------------------------------------------------------------------------------

namespace {

TLxColLiColumn Sortable(TLxColLiColumn C, bool Ascending = false) {
  C.SortMode = TLxSortMode::AscendingOrOff;
  C.ImageAsc = p5Asc;
  C.ImageDesc = p5Desc;
  C.HeaderAlign = TLxAlign::Center;
  if (Ascending)
    C.SortOrder = TLxSortOrder::Ascending;
  return C;
}

TLxColLiColumn Sampled(const char *Sample, const char *Header, int Type, TLxAlign Align,
                       TLxStorage Storage = TLxStorage::Shown, bool Ascending = false,
                       TLxTotalMode Total = TLxTotalMode::None) {
  // Sample goes into Caption and only sets the width, so it should look like the widest usual
  // value; Header is the heading shown.
  return Sortable({.WidthKind = TLxWidthKind::Caption,
                   .Caption = Sample,
                   .ValueType = Type,
                   .HeaderText = Header,
                   .TotalMode = Total,
                   .TotalAlign = Align,
                   .Storage = Storage,
                   .CellAlign = Align},
                  Ascending);
}

TP050CellValue PersonCell(const char *Key) {
  // The lambda keeps the pointer and not a copy of the text, so Key must live as long as the
  // column does. String literals, as used in this table, meet that.
  return [Key](TLxBase &Record, int32_t) { return Record.FieldGet(Key, ""); };
}

// A rate's sum shown only when it is not nothing.
TP050CellValue NonZeroCell(const char *Key) {
  return [Key](TLxBase &Record, int32_t Rate) {
    const std::string value = Record.FieldGet(SectionKey(Rate, Key), "");
    return NumStrIsZero(value) ? std::string() : value;
  };
}

TP050Columns FamilyColumnsMake() {
  using C = TP050Col;
  return {
      {C::State,
       {.WidthKind = TLxWidthKind::Pixels,
        .Width = 16,
        .Storage = TLxStorage::Hooked,
        .CellImage = p5Normal},
       [](TLxBase &Record, int32_t) -> std::string {
         // The two marks sit in separate fields, and "И" wins when both are filled. The letter
         // stored here is what CellImageGet later turns into a picture.
         return !Record.FieldGet("И", "").empty()   ? "И"
                : !Record.FieldGet("З", "").empty() ? "З"
                                                    : "";
       },
       TP050CellHook::Lock},
      {C::Number,
       Sampled(" 000 ", "N", vtInteger, TLxAlign::Right, TLxStorage::Shown, true,
               TLxTotalMode::Rows),
       PersonCell("ФН")},
      {C::Surname,
       [] {
         TLxColLiColumn c = P050Weighted(20, "Фамилия", vtText, TLxAlign::Left);
         c.SortOrder = TLxSortOrder::Ascending;
         return c;
       }(),
       PersonCell("ФФ")},
      {C::Name, P050Weighted(15, "Имя", vtText, TLxAlign::Left), PersonCell("ФИ")},
      {C::Patronymic, P050Weighted(20, "Отчество", vtText, TLxAlign::Left), PersonCell("ФО")},
      {C::Born,
       Sampled(" 00.00.0000 ", "Дата рождения", vtText, TLxAlign::Left, TLxStorage::Hooked),
       PersonCell("ФДр"), TP050CellHook::Date},
      {C::INN, Sampled(" 000000000000 ", "ИНН", vtText, TLxAlign::Left), PersonCell("ФИНН")},
      {C::Document, P050Weighted(15, "Документ", vtText, TLxAlign::Center),
       [](TLxBase &Record, int32_t) {
         return "(" + Record.FieldGet("ФМ", "") + ") " + Record.FieldGet("ФМн", "");
       }},
      {C::Rate,
       Sortable({.WidthKind = TLxWidthKind::Chars,
                 .Width = 4,
                 .WidthChar = '0',
                 .HeaderText = "%",
                 .Storage = TLxStorage::Shown,
                 .CellAlign = TLxAlign::Center}),
       [](TLxBase &Record, int32_t Rate) {
         return Record.FieldGet(SectionKey(Rate, "НС%"), "") + "%";
       }},
      // The income and the taxable base are floating numbers, summed as such: the totals read
      // with two decimals whatever the cards hold.
      {C::Income, P050Weighted(15, "Сумма", vtAmount, TLxAlign::Right, TLxTotalMode::AmountSum),
       P050RateCell("УУ")},
      {C::Taxable,
       P050Weighted(15, "Облагаемая", vtAmount, TLxAlign::Right, TLxTotalMode::AmountSum),
       P050RateCell("УО")},
      {C::Computed,
       P050Weighted(10, "Исчисленный", vtInteger, TLxAlign::Right, TLxTotalMode::IntegerSum),
       P050RateCell("НИ")},
      {C::Advance,
       P050Weighted(10, "Авансовые", vtInteger, TLxAlign::Right, TLxTotalMode::IntegerSum),
       P050RateCell("НА")},
      {C::Withheld,
       P050Weighted(10, "Удержанный", vtInteger, TLxAlign::Right, TLxTotalMode::IntegerSum),
       P050RateCell("НУ")},
      {C::Debt,
       [] {
         TLxColLiColumn c =
             P050Weighted(10, "Долг (+/-)", vtInteger, TLxAlign::Right, TLxTotalMode::IntegerSum);
         c.CellImagePos = ipBeforeText;
         return c;
       }(),
       [](TLxBase &Record, int32_t Rate) {
         // The debt is worked out for each rate while the row is loaded, from three values of that
         // rate's section; the section itself is not asked for a debt.
         auto rate = [&](const char *Key) { return Record.FieldGet(SectionKey(Rate, Key), ""); };
         return P050Debt(rate("НИ"), rate("НА"), rate("НУ"));
       },
       TP050CellHook::DebtPicture},
      {C::Plus,
       P050Weighted(10, "(+) в справке", vtInteger, TLxAlign::Right, TLxTotalMode::IntegerSum),
       NonZeroCell("НД+")},
      {C::Minus,
       P050Weighted(10, "(-) в справке", vtInteger, TLxAlign::Right, TLxTotalMode::IntegerSum),
       NonZeroCell("НД-")},
      {C::TN, Sampled(" 000 ", "TN", vtInteger, TLxAlign::Right), PersonCell("ФTN")},
      {C::Correction, Sampled("Корр.№", "Корр.№", vtInteger, TLxAlign::Right), PersonCell("Nk")},
      {C::End, {.WidthKind = TLxWidthKind::Pixels, .Width = 10}, {}},
  };
}

} // namespace

TLxColLiColumn P050Weighted(int Weight, const char *Header, int Type, TLxAlign Align,
                            TLxTotalMode Total) {
  return Sortable({.WidthKind = TLxWidthKind::Weight,
                   .Width = Weight,
                   .ValueType = Type,
                   .HeaderText = Header,
                   .TotalMode = Total,
                   .TotalAlign = Align,
                   .Storage = TLxStorage::Shown,
                   .CellAlign = Align});
}

// Works on copies of the family's columns, so the widths and value functions replaced here leave
// the shared list as it was. The rate and the sums change from section keys such as "0_УУ" to the
// card's plain "УУ", because these cards keep their figures without a section prefix.
TP050Columns P050OneRateColumns(bool TabNumber) {
  using C = TP050Col;
  const TP050Columns &family = P050FamilyColumns();
  // front() needs a match, so each Id asked for here must be present in the family's list.
  const auto of = [&family](C Id) { return P050ColumnsPick(family, {Id}).front(); };
  TP050Column surname = of(C::Surname);
  surname.Column.Width = 25;
  TP050Column name = of(C::Name);
  name.Column.Width = 20;
  TP050Column rate = of(C::Rate);
  rate.Value = [](TLxBase &Record, int32_t) { return Record.FieldGet("НС%", "") + "%"; };
  const auto own = [&of](C Id, const char *Key) {
    TP050Column c = of(Id);
    c.Value = P050OwnCell(Key);
    return c;
  };
  TP050Columns columns = {of(C::State),
                          of(C::Number),
                          surname,
                          name,
                          of(C::Patronymic),
                          of(C::Born),
                          of(C::INN),
                          of(C::Document),
                          rate,
                          own(C::Income, "УУ"),
                          own(C::Taxable, "УО"),
                          own(C::Computed, "НИ"),
                          own(C::Withheld, "НУ")};
  if (TabNumber)
    columns.push_back(of(C::TN));
  columns.push_back(of(C::End));
  return columns;
}

TP050CellValue P050OwnCell(const char *Key) { return PersonCell(Key); }

TP050CellValue P050RateCell(const char *Key) {
  return
      [Key](TLxBase &Record, int32_t Rate) { return Record.FieldGet(SectionKey(Rate, Key), ""); };
}

// Built on the first call and kept until the program ends, which lets a view hold the list by
// reference.
const TP050Columns &P050FamilyColumns() {
  static const TP050Columns columns = FamilyColumnsMake();
  return columns;
}

// The outer loop runs over Ids, which gives the result their order. An Id that From lacks adds
// nothing, and one named twice is added twice.
TP050Columns P050ColumnsPick(const TP050Columns &From, std::initializer_list<TP050Col> Ids) {
  TP050Columns picked;
  for (TP050Col id : Ids)
    for (const TP050Column &c : From)
      if (c.Id == id)
        picked.push_back(c);
  return picked;
}

// Works on number strings. Computed 1300, advance 500 and withheld 700 give 800 owed and a debt of
// 100. With an advance of 1500 the owed part stops at 0, so the result is -700: the floor applies
// before the withheld tax is taken off, and the debt itself may be negative.
std::string P050Debt(const std::string &Computed, const std::string &Advance,
                     const std::string &Withheld) {
  const std::string owed =
      NumStrCompareSigned(Computed, Advance) > 0 ? NumStrSub(Computed, Advance) : "0";
  return NumStrSub(owed, Withheld);
}

TP050View::TP050View(QWidget *Panel, const TP050Dictionary &Dictionary, TP050EditorMake EditorMake,
                     const TP050Columns &Columns)
    : TLxBVisIt(Panel), FUse(std::make_unique<TP050Use>(Dictionary)),
      FJob(std::make_unique<TP050Job>()), FEditorMake(std::move(EditorMake)), FColumns(Columns) {
  // The job reaches the list and the record file through plain pointers, while the view owns the
  // job and the record file; all three links are in place before the constructor returns.
  FJob->VisIt = this;
  FJob->Use = FUse.get();
  Job = FJob.get();
}

TP050View::~TP050View() {
  // The base class is destroyed after this body and the members, so its Job pointer is cleared
  // first and cannot be left pointing at the deleted job.
  Job = nullptr;
  FUse.reset();
  FJob.reset();
}

// Finds the first column with the hook, so a list should carry the date hook on one column at
// most.
int TP050View::HookColumn(TP050CellHook Hook) const {
  for (size_t col = 0; col < FColumns.size(); ++col)
    if (FColumns[col].Hook == Hook)
      return int(col);
  return -1;
}

void TP050View::ColumnsDefine() {
  TextShow("Ожидайте...");
  UpdateBegin();
  std::vector<TLxColLiColumn> columns;
  // The columns go over in the order of FColumns; RecordLoad, HookColumn and CellImageGet count on
  // the two indexes being equal.
  for (const TP050Column &c : FColumns)
    columns.push_back(c.Column);
  ColumnsSet(columns);
  UpdateEnd();
}

void TP050View::RecordLoad(TLxBase &Record) {
  // Every card of the file is listed, one that lost its code too: the user sees it, and the
  // commands' progress counts it among the lines.
  const std::string code = Record.FieldGet("К", "");
  const int32_t count = IntOfStr(Record.FieldGet("СтавКол", ""));
  // The test j == 0 lets the first pass through whatever the count is: a count of 0 or 1 gives one
  // row, a count of 3 gives rows for sections 0, 1 and 2.
  for (int32_t j = 0; j == 0 || j < count; ++j) {
    // Every row of a card gets the same code, so choosing any of its rates leads to the same
    // certificate.
    ItemCode.EntryAdd(KindCard, code);
    // A column without a value function still stores an empty cell, which keeps the later cells
    // under their own headings.
    for (size_t col = 0; col < FColumns.size(); ++col)
      CellAdd(int(col), FColumns[col].Value ? FColumns[col].Value(Record, j) : std::string());
    RowAdd();
  }
}

void TP050View::CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) {
  (void)Default;
  Text.clear();
  // Text has been cleared already, so a column other than the date column gets an empty answer
  // here. In a list without a date column HookColumn gives -1.
  if (Col != HookColumn(TP050CellHook::Date))
    return;
  std::string born;
  CellGet(Col, Row, "", born);
  Text = BornMoved && born.empty() ? ".." : YMDToDateTextRaw(born);
}

void TP050View::CellImageGet(int Col, int Row, int &Image) {
  // The base class picks its picture first; the hooks below overwrite it, and columns without a
  // picture hook keep it.
  TLxBVisIt::CellImageGet(Col, Row, Image);
  if (Col < 0 || size_t(Col) >= FColumns.size())
    return;
  std::string value;
  switch (FColumns[size_t(Col)].Hook) {
  case TP050CellHook::Lock:
    CellGet(Col, Row, "", value);
    // Reads the letter stored by RecordLoad; a cell with neither letter gets the normal picture.
    Image = value == "И" ? p5Edit : value == "З" ? p5Busy : p5Normal;
    break;
  case TP050CellHook::DebtPicture:
    CellGet(Col, Row, "", value);
    // Only a debt above zero has a picture: "100" shows p5Minus, while "0" and "-700" get -1, no
    // picture.
    Image = NumStrCompareSigned(value, "0") > 0 ? p5Minus : -1;
    break;
  default:
    break;
  }
}

// Both must agree: clearing Choose refuses every kind, and setting it still leaves the base class
// its say.
bool TP050View::ChooseAllowed(int32_t Kind) { return Choose && TLxBVisIt::ChooseAllowed(Kind); }

void TP050View::ListBoxDblClick() {
  TLxBVisIt::ListBoxDblClick();
  // A refused choice (the list window's view chooses nothing) still names the selected card.
  int32_t kind = -1;
  std::string code;
  ItemChoose(kind, code);
  if (OnChosen)
    OnChosen(code);
}

void TP050View::EditFormCreate(int32_t, TLxForm *&EditForm) {
  // Without a maker the form stays null, which the job's methods above take as nothing to do.
  EditForm = FEditorMake ? FEditorMake() : nullptr;
}

void TP050View::EditFormFree(int32_t, TLxForm *&EditForm) {
  // The form made by EditFormCreate belongs to the view until it is deleted here. Deleting null
  // does nothing, and clearing the caller's pointer keeps it from being used or deleted again.
  delete EditForm;
  EditForm = nullptr;
}

} // namespace ndfl2
