/*
 * Runs a list page whose rows live in a TRowStore tied to the master list. Adding and editing copy
 * a row into a temporary record, let the row editor change it, and write it back on acceptance, so
 * a cancelled dialog leaves the store untouched. OnModified follows a completed change.
 */
#include "forms/pfr/common/farm/FarmList.h"

#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMaster.h"
#include "platform/prompt/Prompt.h"

namespace pfrfarm {

// A negative Row fills the record with the keys' defaults, which lets RowAdd start with nothing
// selected.
void FarmRowToRecord(const TRowStore &Store, int Row, TLxBInfo &Record) {
  for (const TRowKey &k : Store.Group().Keys)
    Record.FieldSet(k.Key, Row < 0 ? k.Default : Store.Value(Row, k.Key));
}

// Values are placed by position, in the order of Group.Keys; a key the record lacks becomes an
// empty text.
TRowStore::TRow FarmRowOfRecord(const TRowGroup &Group, TLxBInfo &Record) {
  TRowStore::TRow row;
  for (const TRowKey &k : Group.Keys)
    row.push_back(StrTrim(Record.FieldGet(k.Key, "")));
  return row;
}

namespace {

TRowGroup GroupOf(const std::vector<TFarmColumn> &Columns) {
  TRowGroup g;
  // The empty first cell stands for the image column, so data column n of the list matches cell n.
  g.Cells = {{}};
  for (const TFarmColumn &c : Columns) {
    g.Keys.push_back({c.Key});
    // A date column keeps its "YYYYMMDD" in the list (its sort follows it); the list's cell
    // text shows it as "DD.MM.YYYY".
    g.Cells.push_back({.Key = c.Key});
  }
  return g;
}

// A date column is Hooked so that OnCellText can turn its stored digits into a date. The sort type
// matters too: as integers 9 comes before 10, as texts "10" comes before "9".
TLxColLiColumn ColumnOf(const TFarmColumn &C, bool Sorted) {
  const std::string sample = C.Sample ? C.Sample : "";
  TLxColLiColumn col{.WidthKind =
                         C.Weight ? TLxWidthKind::WeightOverCaption : TLxWidthKind::Caption,
                     .Width = C.Weight,
                     .Caption = sample,
                     .HeaderText = C.Header ? C.Header : "",
                     .HeaderAlign = TLxAlign::Center,
                     .TotalMode = C.Total,
                     .TotalAlign = C.Align,
                     .Storage = C.Date ? TLxStorage::Hooked : TLxStorage::Shown,
                     .CellAlign = C.Align};
  if (C.Sort != TFarmSort::None) {
    col.SortMode = Sorted ? TLxSortMode::AscendingOrOff : TLxSortMode::Cycle;
    col.SortOrder = Sorted ? TLxSortOrder::Ascending : TLxSortOrder::None;
    col.ValueType = C.Sort == TFarmSort::Integer ? vtInteger : vtText;
  }
  return col;
}

} // namespace

TFarmColumn FarmSumColumn(const char *Header, const char *Key, TFarmSort Sort) {
  return {Header, Key, " 000000.00 ", 15, Sort, TLxTotalMode::DecimalSum, TLxAlign::Right};
}

TFarmList::TFarmList(QWidget *Panel, std::vector<TFarmColumn> Columns, bool Sorted,
                     TFarmRowEditor Editor)
    : FColumns(std::move(Columns)), FSorted(Sorted), FEditor(std::move(Editor)),
      FMaster(std::make_unique<TLxMaster>(Panel)) {
  TLxMaster &m = *FMaster;
  // Set before Fill, which needs this handler to create the columns.
  m.OnFill = [this](TLxMaster *, TLxColLi *l) {
    l->TextShow("Ожидайте...");
    std::vector<TLxColLiColumn> cols = {
        {.Width = 16, .Storage = TLxStorage::Shown, .CellImage = 2}};
    for (const TFarmColumn &c : FColumns)
      cols.push_back(ColumnOf(c, FSorted));
    cols.push_back({.Width = 10});
    l->ColumnsSet(cols);
  };
  // Column 0 is the image, hence the shift by one into FColumns; the trailing filler column falls
  // outside the range check.
  m.OnCellText = [this](TLxMaster *, TLxColLi *, int Col, int, std::string &Text) {
    // Moved, not checked: a stored text that is no date still shows its digits.
    if (Col >= 1 && size_t(Col) <= FColumns.size() && FColumns[size_t(Col) - 1].Date &&
        !Text.empty())
      Text = YMDToDateTextRaw(Text);
  };
  m.Fill();
  // The totals row is the sections' sums that section 1 and the check read.
  m.ColLi->HeaderDown->show();
  m.ColLi->HeaderDown->setEnabled(true);
  // FStore keeps working with the master, so it is declared after FMaster and destroyed before it.
  FStore = std::make_unique<TRowStore>(GroupOf(FColumns), FMaster.get());
  m.OnAdd = [this](TLxMaster *) { RowAdd(); };
  m.OnEdit = [this](TLxMaster *) { RowEdit(); };
  m.OnDelete = [this](TLxMaster *) { RowDelete(); };
  MasterKeysBind(m);
  MasterPicturesSet(m);
  m.ColLi->OnSelectionChange = [this](TLxColLi *) { MasterButtonsUpdate(*FMaster); };
  MasterButtonsUpdate(m);
}

// The handler dereferences FMaster, so it is detached before the members are destroyed and a late
// selection change cannot reach it.
TFarmList::~TFarmList() { FMaster->ColLi->OnSelectionChange = nullptr; }

TLxColLi &TFarmList::List() const { return *FMaster->ColLi; }

int TFarmList::Selected() const { return FMaster->ColLi->RowSelected(); }

// Recounts first, so the sum reflects the current rows. Column counts the image column as 0.
std::string TFarmList::Total(int Column) const {
  FMaster->ColLi->TotalsRecount();
  return FMaster->ColLi->TotalGet(Column);
}

// The selected row serves as the template, OnPropose adjusts it, and the result is added as a new
// row; the selected one stays unchanged.
void TFarmList::RowAdd() {
  TLxBase record;
  FarmRowToRecord(*FStore, Selected(), record);
  if (OnPropose)
    OnPropose(record);
  if (!FEditor || !FEditor(record))
    return;
  FStore->Add(FarmRowOfRecord(FStore->Group(), record));
  if (OnModified)
    OnModified();
}

void TFarmList::RowEdit() {
  const int row = Selected();
  // The callback does not lead on to editing: row was read before it, so the next test still
  // returns even if the callback selects a row.
  if (row < 0 && OnEditUnselected)
    OnEditUnselected();
  if (row < 0 || !FEditor)
    return;
  TLxBase record;
  FarmRowToRecord(*FStore, row, record);
  if (!FEditor(record))
    return;
  FStore->Replace(row, FarmRowOfRecord(FStore->Group(), record));
  if (OnModified)
    OnModified();
}

void TFarmList::RowDelete() {
  const int row = Selected();
  if (row < 0)
    return;
  // Any answer other than mrOK, closing the question included, keeps the row.
  if (MsgOKCancelTextLast("Внимание!", "Удалить", "Отменить", "\rУдалить запись?\r") != mrOK)
    return;
  FStore->Delete(row);
  if (OnModified)
    OnModified();
}

} // namespace pfrfarm
