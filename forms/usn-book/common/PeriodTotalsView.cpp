/*
 * Fills a list with a section's cards for one year, mixed with nineteen total rows for months,
 * quarters, the half year, nine months and the year. Clear lays the total rows first, so they hold
 * stored rows 0 to 18, and RecordLoad appends the cards behind them; several methods rely on that
 * split. Stored rows keep their load order, while the list box's lines give the display order and
 * are mapped back to rows by LxRowOfLineText. Each Sort renumbers the cards and sums the totals
 * again from the cells. Column 2 carries a date for a card and a date-like key for a total, and
 * this key drives the row's text, colour, number and sums.
 */
#include "forms/usn-book/common/PeriodTotalsView.h"

#include "framework/storage/LxBase.h"
#include "framework/storage/LxCollate.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

#include <QPainter>
#include <set>

namespace usnbook {

// clang-format off
const std::array<TTotalRow, 19> TotalRows = {{
    {"90.01", "Итого за Январь"}, {"90.02", "Итого за Февраль"}, {"90.03", "Итого за Март"},
    {"90.04", "Итого за Апрель"}, {"90.05", "Итого за Май"}, {"90.06", "Итого за Июнь"},
    {"90.07", "Итого за Июль"}, {"90.08", "Итого за Август"}, {"90.09", "Итого за Сентябрь"},
    {"90.10", "Итого за Октябрь"}, {"90.11", "Итого за Ноябрь"}, {"90.12", "Итого за Декабрь"},
    {"95.03", "Итого за I квартал"}, {"95.06", "Итого за II квартал"},
    {"99.06", "ИТОГО ЗА ПОЛУГОДИЕ"}, {"95.09", "Итого за III квартал"},
    {"99.09", "ИТОГО ЗА 9 МЕСЯЦЕВ"}, {"95.12", "Итого за IV квартал"}, {"99.12", "ИТОГО ЗА ГОД"},
}};
// clang-format on

std::vector<int> TotalRowsOfMonth(int Month) {
  if (Month < 1 || Month > 12)
    return {};
  // The numbers are indexes into TotalRows, so its order and these must change together. May gives
  // 4, 13, 14, 16 and 18: its month, quarter II, the half year, nine months and the year. November
  // gives only 10, 17 and 18. A month outside 1 to 12 has already returned an empty list.
  std::vector<int> rows = {Month - 1, Month <= 3 ? 12 : Month <= 6 ? 13 : Month <= 9 ? 15 : 17};
  if (Month <= 6)
    rows.push_back(14);
  if (Month <= 9)
    rows.push_back(16);
  rows.push_back(18);
  return rows;
}

namespace {

// The pictures of the list, by index: the sort arrows, a normal, an edited and a busy card.
enum : int { ImageNormal = 2, ImageEdit = 3, ImageBusy = 4 };

} // namespace

TPeriodTotalsView::TPeriodTotalsView(QWidget *Panel, const TEntrySection &Section,
                                     const TBookDoc &Doc)
    : TLxBVisIt(Panel), Section(Section), Doc(Doc), Use(std::make_unique<TEntryUse>(Section)),
      EntryJob(std::make_unique<TEntryJob>(Section)) {
  // The job keeps plain pointers to the card file and to this list, both owned on this side, and
  // the base reaches the job through Job.
  EntryJob->Use = Use.get();
  EntryJob->VisIt = this;
  Job = EntryJob.get();
  CaseSensitive = true;
}

// Members are destroyed before the base's destructor runs, so Job is cleared here; otherwise the
// base would hold a pointer to a deleted EntryJob.
TPeriodTotalsView::~TPeriodTotalsView() { Job = nullptr; }

void TPeriodTotalsView::ColumnsDefine() {
  TextShow("Ожидайте...");
  UpdateBegin();
  std::vector<TLxColLiColumn> table = {
      {.Width = 16, .Storage = TLxStorage::Hooked, .CellImage = ImageNormal},
      {.Width = 30,
       .HeaderText = "N",
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Shown,
       .CellAlign = TLxAlign::Right},
      {.WidthKind = TLxWidthKind::Caption,
       .Caption = "00.00.0000",
       .SortMode = TLxSortMode::Ascending,
       .ValueType = vtDate,
       .SortOrder = TLxSortOrder::Ascending,
       .HeaderText = "Дата",
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Hooked},
      {.WidthKind = TLxWidthKind::Weight,
       .Width = Section.DocWeight,
       .SortMode = TLxSortMode::Ascending,
       .ValueType = vtInteger,
       .SortOrder = TLxSortOrder::Ascending,
       .HeaderText = "Документ",
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Shown,
       .CellAlign = TLxAlign::Right},
      {.WidthKind = TLxWidthKind::Weight,
       .Width = Section.ContentWeight,
       .HeaderText = Section.ContentHeader,
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Shown},
  };
  std::vector<std::string> headers;
  for (const TEntryAmount &a : Section.Amounts)
    headers.emplace_back(a.Header);
  if (Section.TotalHeader)
    headers.emplace_back(Section.TotalHeader);
  // The amounts begin at column 5, and the loading and summing code addresses them as 5 + c. A
  // column put in before them shifts every one of those places.
  for (const std::string &h : headers)
    table.push_back({.WidthKind = TLxWidthKind::Weight,
                     .Width = Section.AmountWeight,
                     .ValueType = vtDecimal,
                     .HeaderText = h,
                     .HeaderAlign = TLxAlign::Center,
                     .TotalAlign = TLxAlign::Right,
                     .Storage = TLxStorage::Shown,
                     .CellAlign = TLxAlign::Right});
  table.push_back({.Width = 10});
  ColumnsSet(std::span<const TLxColLiColumn>(table));
  UpdateEnd();
}

void TPeriodTotalsView::Clear() {
  TLxBVisIt::Clear();
  // The total rows must follow the base's Clear and precede the first card, or row numbers below
  // TotalRowCount would no longer mean totals.
  TotalRowsAdd(StrPadLeft(Doc.Year(), '0', 4));
}

void TPeriodTotalsView::TotalRowsAdd(const std::string &Year4) {
  UpdateBegin();
  const int amounts = AmountColumns();
  for (const TTotalRow &t : TotalRows) {
    ItemCode.EntryAdd(1, "");
    CellAdd(0, "");
    CellAdd(1, "");
    // The key reads as a date with an impossible day. Taken by year, month and day, 90.06.2017,
    // 95.06.2017 and 99.06.2017 fall after 30.06.2017 and before 01.07.2017, which is the place of
    // June's totals.
    CellAdd(2, std::string(t.Key) + "." + Year4);
    CellAdd(3, "");
    CellAdd(4, t.Caption);
    for (int c = 0; c < amounts; ++c)
      CellAdd(5 + c, "");
    RowAdd();
  }
  UpdateEnd();
}

void TPeriodTotalsView::RecordLoad(TLxBase &Record) {
  // A record without a code gets no row, as the code is what ItemCode keeps for a card. Cards are
  // entered with kind 0, totals with kind 1 and an empty code.
  const std::string code = Record.FieldGet("К", "");
  if (code.empty())
    return;
  ItemCode.EntryAdd(0, code);
  CellAdd(0, CardLockLetter(Record, ""));
  CellAdd(1, "");
  const std::string ymd = Record.FieldGet("ДД", "");
  CellAdd(2, ymd.empty() && Section.EmptyDateDots ? ".." : YMDToDateTextRaw(ymd));
  CellAdd(3, Record.FieldGet("ДН", ""));
  CellAdd(4, Record.FieldGet(Section.ContentKey, ""));
  // The keys must come in the order in which ColumnsDefine lays out the amount columns, since only
  // the position ties a value to its header.
  int c = 5;
  for (const std::string &key : EntryListKeys(Section))
    CellAdd(c++, Record.FieldGet(key, ""));
  RowAdd();
}

// Only the shown text is changed: a total's key is blanked on the screen but stays in the cell,
// where sums and colours still read it.
void TPeriodTotalsView::CellTextGet(int Col, int Row, std::string &Text,
                                    const std::string &Default) {
  Text.clear();
  if (Col != 2)
    return;
  CellGet(2, Row, Default, Text);
  if (IsTotalKey(Text))
    Text.clear();
}

void TPeriodTotalsView::CellImageGet(int Col, int Row, int &Image) {
  TLxBVisIt::CellImageGet(Col, Row, Image);
  if (Col != 0)
    return;
  // Row is the stored index, not the display line, so this test holds however the list is sorted.
  if (Row < TotalRowCount) {
    Image = -1;
    return;
  }
  std::string lock;
  CellGet(0, Row, "", lock);
  Image = lock == "И" ? ImageEdit : lock == "З" ? ImageBusy : Image;
}

void TPeriodTotalsView::RowDraw(const std::string &LineText, const QRect &Rect) {
  QPainter *canvas = Canvas();
  // The colour is laid only over the plain background; a row whose brush already has another
  // colour keeps it.
  if (canvas && canvas->brush().color() == ListBox->palette().color(QPalette::Base)) {
    std::string key;
    CellGet(2, LxRowOfLineText(LineText), "", key);
    // The first two characters decide: 95.06.2017 gives 95 and the quarter's green, while a card's
    // day, 31 at most, matches no range.
    const int n = IntOfStr(StrLeft(key, 2));
    if (n >= 90 && n <= 94)
      canvas->setBrush(QColor(166, 202, 240));
    else if (n >= 95 && n <= 98)
      canvas->setBrush(QColor(192, 220, 192));
    else if (n == 99)
      canvas->setBrush(QColor(255, 255, 0));
  }
  TLxBVisIt::RowDraw(LineText, Rect);
}

// The numbers follow the display order, so they can be given only after the base has sorted.
void TPeriodTotalsView::Sort() {
  TLxBVisIt::Sort();
  RowsNumber();
  TotalsCompute();
}

void TPeriodTotalsView::RowsNumber() {
  int n = 1;
  const int lines = ListBox->Lines.Count();
  std::string key;
  for (int line = 0; line < lines; ++line) {
    const int row = LxRowOfLineText(ListBox->Lines[line]);
    CellGet(2, row, "9", key);
    // A total takes no number and does not advance the count: a card, a total and a card read 1,
    // blank, 2.
    if (IsTotalKey(key))
      CellSet(1, row, "");
    else
      CellSet(1, row, StrOfInt(n++));
  }
}

void TPeriodTotalsView::TotalsCompute() {
  const int amounts = AmountColumns();
  std::vector<std::array<std::string, TotalRowCount>> sums(static_cast<size_t>(amounts));
  for (auto &column : sums)
    column.fill("0.00");
  std::string key, year, value;
  CellGet(2, 0, "", key);
  // The year comes from the key of row 0, a total row. If it is not four characters long, no card
  // is summed and the totals stay at 0.00.
  year = StrRight(key, 4);
  const int rows = ItemCode.Count();
  TLxDate date;
  if (year.size() == 4)
    for (int row = TotalRowCount; row < rows; ++row) {
      CellGet(2, row, "9", key);
      if (IsTotalKey(key) || StrRight(key, 4) != year)
        continue;
      // A card whose stored date is no date (written by other means: "2017" lists as
      // "..2017", whose characters 4 and 5 read as January) counts in no total.
      if (!date.TextSet(key))
        continue;
      // Characters 4 and 5 of the date are the month: 15.05.2017 gives 5, so each amount of the
      // card is added to five total rows.
      const std::vector<int> into =
          TotalRowsOfMonth(IntOfStr(key.size() >= 5 ? key.substr(3, 2) : ""));
      if (into.empty())
        continue;
      for (int c = 0; c < amounts; ++c) {
        CellGet(5 + c, row, "0.00", value);
        for (int t : into)
          sums[size_t(c)][size_t(t)] = NumStrAdd(sums[size_t(c)][size_t(t)], value);
      }
    }
  for (int c = 0; c < amounts; ++c) {
    for (int t = 0; t < TotalRowCount; ++t)
      CellSet(5 + c, t, sums[size_t(c)][size_t(t)]);
    // The year's sum, row 18, is repeated in the lower header under its column, provided the
    // column has a section there. The texts are set directly, hence the repaint asked for at the
    // end.
    if (TLxColLiItem *column = ColumnGet(5 + c);
        column && column->SectionDown >= 0 && column->SectionDown < HeaderDown->SectionCount())
      HeaderDown->Texts[size_t(column->SectionDown)] = sums[size_t(c)][18];
  }
  HeaderDown->viewport()->update();
}

void TPeriodTotalsView::ListBoxDblClick() {
  TLxBVisIt::ListBoxDblClick();
  CardEdit();
}

bool TPeriodTotalsView::ChooseAllowed(int32_t Kind) {
  return ChooseOn && TLxBVisIt::ChooseAllowed(Kind);
}

std::vector<std::string> TPeriodTotalsView::ContentsGather() {
  // In the suite's order of texts: only texts of the same bytes are one item.
  std::set<std::string, TLxCollateLess> contents;
  std::string key, text;
  const int lines = ListBox->Lines.Count();
  for (int line = 0; line < lines; ++line) {
    const int row = LxRowOfLineText(ListBox->Lines[line]);
    CellGet(2, row, "9", key);
    if (IsTotalKey(key))
      continue;
    CellGet(4, row, "", text);
    // Trimming comes before the insert, so texts that differ only in outer spaces become one item.
    contents.insert(StrTrim(text));
  }
  return {contents.begin(), contents.end()};
}

void TPeriodTotalsView::EditFormCreate(int32_t, TLxForm *&Form) {
  auto *form = new TFormEntryJob(Section, Doc);
  form->ContentsSet(ContentsGather());
  Form = form;
}

// Deletes the form made by EditFormCreate and clears the caller's pointer, so it is not left
// pointing at the deleted form.
void TPeriodTotalsView::EditFormFree(int32_t, TLxForm *&Form) {
  delete Form;
  Form = nullptr;
}

// A new card starts from the selected row: its date, document, content and amounts, read from
// column 2 on. With two amounts that is columns 2 to 6; a column for TotalHeader lies beyond them
// and is not copied.
void TPeriodTotalsView::CardAdd() {
  std::vector<std::string> defaults;
  const int row = RowSelected();
  if (row >= 0) {
    const int columns = 3 + int(Section.Amounts.size());
    std::string text;
    for (int c = 0; c < columns; ++c) {
      CellGet(2 + c, row, "", text);
      defaults.push_back(text);
    }
  }
  // Assigned even when nothing is selected, so that the empty list replaces the defaults of an
  // earlier add. It has to happen before ItemAddForm starts the job.
  EntryJob->Defaults = defaults;
  std::string code;
  int32_t error = 0;
  ItemAddForm(0, code, error);
}

void TPeriodTotalsView::CardEdit() {
  int32_t kind = KindNone, error = 0;
  std::string code;
  ItemEdit(kind, code, error);
}

} // namespace usnbook
