/*
 * Shows a repeated group of records as a list with add, edit and delete. The constructor turns
 * each column description into a list column and a cell function over the row store. A user's
 * change goes from the selected row to a record, through the editor, back into the store and then
 * to Changed, which redraws shares and calls OnModified. The cell functions read FMissing and
 * FNumbers by reference, so both must live as long as the store and be changed in place.
 */
#include "forms/pfr/common/SectionList.h"

#include "forms/pfr/common/CalcRows.h"

#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxMaster.h"
#include "platform/prompt/Prompt.h"

namespace pfr {

// A negative Row, as Selected gives for no selection, fills the record with each key's default.
void RowToRecord(const TRowStore &Store, int Row, TLxBInfo &Record) {
  for (const TRowKey &k : Store.Group().Keys)
    Record.FieldSet(k.Key, Row < 0 ? k.Default : Store.Value(Row, k.Key));
}

// Values come out in the order of the group's keys, trimmed; a key absent from the record gives an
// empty text, not its default.
TRowStore::TRow RowOfRecord(const TRowGroup &Group, TLxBInfo &Record) {
  TRowStore::TRow row;
  for (const TRowKey &k : Group.Keys)
    row.push_back(StrTrim(Record.FieldGet(k.Key, "")));
  return row;
}

namespace {

// Works on its own copy of the group and replaces the cells only, leaving the keys as they are.
// Missing and Numbers are captured by reference and looked at each time a cell is drawn.
TRowGroup ShownGroup(TRowGroup Group, const std::vector<TListColumn> &Columns,
                     const TRowSideList<std::vector<bool>> &Missing, const TLxNumRules &Numbers) {
  // The empty first cell pairs with the 16-pixel picture column set in OnFill, so column 0 of
  // Columns is cell 1 of the list. Both places must change together.
  Group.Cells = {{}};
  for (size_t column = 0; column < Columns.size(); ++column) {
    const TListColumn &c = Columns[column];
    // Tested before the kind: a column with Missing shows the plain stored value, without the
    // date, share or Shown conversion.
    if (c.Missing) {
      const std::string key = c.Key;
      const std::string missing = c.Missing;
      Group.Cells.push_back({.Of = [key, missing, column, &Missing](const TRowStore &S, int Row) {
        // The marks may be shorter than the rows or the columns; whatever lies past their end
        // counts as present.
        const size_t row = size_t(Row);
        const bool absent = row < Missing.Items.size() && column < Missing.Items[row].size() &&
                            Missing.Items[row][column];
        return absent ? missing : S.Value(Row, key);
      }});
    } else if (c.Kind == TListColumn::Date) {
      const std::string key = c.Key;
      // Moved about as it stands, a short or impossible date too.
      Group.Cells.push_back({.Of = [key](const TRowStore &S, int Row) {
        return YMDToDateTextRaw(S.Value(Row, key));
      }});
    } else if (c.Kind == TListColumn::Share) {
      const std::string key = c.Key;
      Group.Cells.push_back({.Of = [key, &Numbers](const TRowStore &S, int Row) {
        // The total is summed anew for each cell, so a change in one row alters the share of the
        // others; SharesRefresh redraws them for that reason.
        std::string total;
        for (int r = 0; r < S.Count(); ++r)
          total = Numbers.NumStrAdd(total, S.Value(r, key));
        return IncomeShare(Numbers, total, S.Value(Row, key));
      }});
    } else if (c.Kind == TListColumn::Quarter) {
      // The key is only a prefix here and is not itself read from the store.
      const std::string row = c.Key;
      Group.Cells.push_back({.Of = [row, &Numbers](const TRowStore &S, int Row) {
        return Numbers.NumStrSum3(S.Value(Row, row + "K4"), S.Value(Row, row + "K5"),
                                  S.Value(Row, row + "K6"));
      }});
    } else if (c.Shown) {
      const std::string key = c.Key;
      // Key and function are copied into the closure, which then needs nothing from Columns.
      const auto shown = c.Shown;
      Group.Cells.push_back(
          {.Of = [key, shown](const TRowStore &S, int Row) { return shown(S.Value(Row, key)); }});
    } else
      Group.Cells.push_back({.Key = c.Key});
  }
  return Group;
}

} // namespace

void TSectionList::KeysIdleWithMouseButton() { MasterKeysBindIdleWithMouseButton(*FMaster); }

TSectionList::TSectionList(QWidget *Panel, const TRowGroup &Group, std::vector<TListColumn> Columns,
                           TRowEditor Editor)
    : FColumns(std::move(Columns)), FEditor(std::move(Editor)),
      FMaster(std::make_unique<TLxMaster>(Panel)) {
  TLxMaster &m = *FMaster;
  // The handler reads FColumns and FFiller when it runs, so a later fill picks up a changed
  // FFiller.
  m.OnFill = [this](TLxMaster *, TLxColLi *l) {
    l->TextShow("Ожидайте...");
    std::vector<TLxColLiColumn> cols = {
        {.Width = 16, .Storage = TLxStorage::Shown, .CellImage = 2}};
    for (const TListColumn &c : FColumns) {
      const bool amount = c.Kind == TListColumn::Amount || c.Kind == TListColumn::Quarter;
      const bool right = amount || c.Kind == TListColumn::Share || c.Right;
      // The start order below relies on the order of the enum: kinds before Toggle start
      // ascending, Toggle and those after it start unsorted. Dated without Off starts sorted,
      // DatedToggle does not.
      const bool sorted = c.Sort != TListColumn::Unsorted;
      // An Amount column with Weight 0 and no Sample gets width 15 over its header padded with a
      // space on each side; a Text column gets 10.
      cols.push_back(
          {.WidthKind = c.Weight < 0             ? TLxWidthKind::Caption
                        : c.Sample && !*c.Sample ? TLxWidthKind::Weight
                                                 : TLxWidthKind::WeightOverCaption,
           .Width = c.Weight > 0 ? c.Weight
                    : amount     ? 15
                                 : 10,
           .Caption = c.Sample ? c.Sample : std::string(" ") + c.Header + " ",
           .SortMode = sorted ? TLxSortMode::AscendingOrOff : TLxSortMode::None,
           .ValueType =
               c.Sort == TListColumn::Integer || c.Sort == TListColumn::IntegerToggle ? vtInteger
               : c.Sort == TListColumn::Dated || c.Sort == TListColumn::DatedToggle   ? vtDate
                                                                                      : vtText,
           .SortOrder = sorted && c.Sort < TListColumn::Toggle && !c.Off ? TLxSortOrder::Ascending
                                                                         : TLxSortOrder::None,
           .HeaderText = c.Header,
           .HeaderAlign = TLxAlign::Center,
           .TotalMode = amount && c.SumDecimals ? TLxTotalMode::DecimalSum
                        : amount                ? TLxTotalMode::AmountSum
                        : c.Count || c.Counted  ? TLxTotalMode::Rows
                                                : TLxTotalMode::None,
           .TotalAlign = c.Count ? TLxAlign::Left : TLxAlign::Right,
           .Storage = TLxStorage::Shown,
           .CellAlign = c.Centred ? TLxAlign::Center
                        : right   ? TLxAlign::Right
                                  : TLxAlign::Left});
    }
    if (FFiller)
      cols.push_back({.Width = 10});
    l->ColumnsSet(cols);
  };
  // The columns are laid out once OnFill is set and before the store is tied to the master.
  m.Fill();
  FStore =
      std::make_unique<TRowStore>(ShownGroup(Group, FColumns, FMissing, FNumbers), FMaster.get());
  // RowAdd and RowDelete do not touch the marks themselves; the side list is tied to the store
  // here.
  FStore->SideAttach(FMissing);
  m.OnAdd = [this](TLxMaster *) { RowAdd(); };
  m.OnEdit = [this](TLxMaster *) { RowEdit(); };
  m.OnDelete = [this](TLxMaster *) { RowDelete(); };
  MasterKeysBind(m);
  MasterPicturesSet(m);
  // Add stays enabled; Edit and Delete only with a row selected.
  m.ColLi->OnSelectionChange = [this](TLxColLi *) { MasterButtonsUpdate(*FMaster); };
  MasterButtonsUpdate(m);
}

// The handler uses FMaster, so it is taken off before the members are destroyed and a late
// selection change cannot reach it.
TSectionList::~TSectionList() { FMaster->ColLi->OnSelectionChange = nullptr; }

void TSectionList::SharesRefresh() {
  // A share depends on every row: each row is shown again.
  for (const TListColumn &c : FColumns)
    if (c.Kind == TListColumn::Share) {
      // Putting each row back unchanged makes its cells be worked out again. One pass serves all
      // share columns, hence the return after the first one found.
      for (int row = 0; row < FStore->Count(); ++row)
        FStore->Replace(row, FStore->Row(row));
      return;
    }
}

// The shares are redrawn before OnModified, so its receiver finds the list up to date.
void TSectionList::Changed() {
  SharesRefresh();
  if (OnModified)
    OnModified();
}

int TSectionList::Selected() const { return FMaster->ColLi->RowSelected(); }

void TSectionList::RowAdd() {
  // A new row starts as a copy of the selected one, or with nothing in the dialog at all.
  TLxBase record;
  if (!AddEmpty)
    RowToRecord(*FStore, Selected(), record);
  // A cancelled dialog leaves the store untouched and OnModified uncalled.
  if (!FEditor || !FEditor(record))
    return;
  FStore->Add(RowOfRecord(FStore->Group(), record));
  Changed();
}

void TSectionList::RowEdit() {
  const int row = Selected();
  if (row < 0 || !FEditor)
    return;
  TLxBase record;
  RowToRecord(*FStore, row, record);
  if (!FEditor(record))
    return;
  // An edited row shows what it holds.
  FMissing[row].clear();
  // The marks are cleared before this, because the cells look at them when the row is drawn again.
  FStore->Replace(row, RowOfRecord(FStore->Group(), record));
  Changed();
}

void TSectionList::RowDelete() {
  const int row = Selected();
  if (row < 0)
    return;
  if (MsgOKCancelTextLast("Внимание!", "Удалить", "Отменить", "\rУдалить запись?\r") != mrOK)
    return;
  FStore->Delete(row);
  Changed();
}

void TSectionList::FillerOff() {
  // The flag has to change before the fill that reads it.
  FFiller = false;
  FMaster->Fill();
}

void TSectionList::Load(TLxBInfo &Record) {
  FStore->Load(Record);
  // The n-th item of a key is row n's: rows past a key's last item read its default. Rows kept
  // aside would break that count, so they leave the marks off.
  bool marked = false;
  // With two items of a key and five rows, rows 2, 3 and 4 get the mark.
  if (FStore->Aside().empty())
    for (size_t column = 0; column < FColumns.size(); ++column)
      if (FColumns[column].Missing)
        for (int row = Record.FieldCount(FColumns[column].Key); row < FStore->Count(); ++row) {
          // Resizing adds false entries and keeps marks already set for other columns of the row.
          FMissing[row].resize(FColumns.size());
          FMissing[row][column] = true;
          marked = true;
        }
  // The rows were loaded before the marks existed, so the list is filled again to show them.
  if (marked)
    FStore->ListFill();
  SharesRefresh();
}

void TSectionList::TotalsShow() {
  FMaster->ColLi->HeaderDown->show();
  FMaster->ColLi->HeaderDown->setEnabled(true);
}

void TSectionList::NumbersSet(const TLxNumRules &Numbers) {
  // Assigned in place, since the share and quarter cells hold a reference to this member. The
  // list's totals have their own copy.
  FNumbers = Numbers;
  FMaster->ColLi->TotalNumbers = Numbers;
  // The rows show their shares and quarters again, the feet are summed again.
  for (int row = 0; row < FStore->Count(); ++row)
    FStore->Replace(row, FStore->Row(row));
  FMaster->ColLi->TotalsRecount();
}

std::string TSectionList::Total(const std::string &Key) const {
  // Uses the standard rules even after NumbersSet; pass the edition's rules to the other overload
  // to have them applied.
  return Total(Key, NumRulesStandard);
}

std::string TSectionList::Total(const std::string &Key, const TLxNumRules &Numbers) const {
  // An empty list therefore sums to zero. Decimals beyond two stay in the running sum and are
  // settled when it is written.
  std::string sum = "0.00";
  for (const std::string &v : FStore->Values(Key))
    sum = Numbers.NumStrAdd(sum, v);
  return Numbers.StrOfFloat(2, Numbers.FloatOfStr(sum));
}

} // namespace pfr
