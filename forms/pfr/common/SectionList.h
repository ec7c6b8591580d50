#pragma once
// The list sections of a calculation window: a master list over the kit's repeated-group
// store, one table of columns per section, rows added and edited through the family's row
// dialogs.
#include "forms/common/RowStore.h"
#include "framework/storage/LxStr.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;
class TLxBInfo;
class TLxMaster;

namespace pfr {

// A list column: its header and the key whose value it shows; an amount is right-aligned and
// totalled, a date "YYYYMMDD" is shown as "DD.MM.YYYY" (its characters moved, unchecked), a share
// is the row's value of the key in percent of the key's total over every row, a quarter is the sum
// of a block row's last three months (the key is the row's prefix, "R2S205" sums "R2S205K4" to
// "R2S205K6"), totalled. A Text column with Shown shows what it makes of the value. A sorted column
// sorts the list ascending when it is built; a click on its header turns the sorting off and on in
// turn (as integers with Integer, shown dates by their day with Dated, else as texts); a toggled
// one, or one with Off, starts unsorted and sorts so only once its header is clicked. Counted or
// Count: its bottom total is the number of rows.
struct TListColumn {
  const char *Header;
  const char *Key;
  enum TKind { Text, Code, Amount, Date, Share, Quarter } Kind = Text;
  std::string (*Shown)(const std::string &Value) = nullptr;
  enum TSort {
    Unsorted,
    Sorted,
    Integer,
    Dated,
    Toggle,
    IntegerToggle,
    DatedToggle
  } Sort = Unsorted;
  // The foot of the column counts the rows, right-aligned (Counted) or left-aligned (Count).
  bool Counted = false;
  bool Off = false;
  bool Count = false;
  // Its share of the list's width and the text it is never narrower than; 0 and none: the
  // family's (15 for amounts, 10 else, over the header); an empty text: no least width. A
  // negative share: exactly as wide as the sample.
  int Weight = 0;
  const char *Sample = nullptr;
  // Cell alignment: false left (right for amounts and shares), true centred; Right: right
  // whatever the kind.
  bool Centred = false;
  bool Right = false;
  // What the column shows for a row read from a record without the key's item (the row itself
  // holds the key's default); none: the row's value.
  const char *Missing = nullptr;
  // An amount's foot (Amount, Quarter) keeps the most decimals among the column's values;
  // false: two decimals.
  bool SumDecimals = false;
};

// Edits the values of one row given and taken as a record of the group's keys; true when the
// dialog was closed with "Сохранить".
using TRowEditor = std::function<bool(TLxBInfo &Row)>;

class TSectionList {
public:
  TSectionList(QWidget *Panel, const TRowGroup &Group, std::vector<TListColumn> Columns,
               TRowEditor Editor);
  ~TSectionList();

  TRowStore &Store() { return *FStore; }
  const TRowStore &Store() const { return *FStore; }
  TLxMaster &Master() { return *FMaster; }
  // Runs after a row was added, changed or deleted by the user.
  std::function<void()> OnModified;

  // The row in the dialog; a new one starts as a copy of the selected row, else empty; with
  // AddEmpty always empty.
  void RowAdd();
  bool AddEmpty = false;
  void RowEdit();
  void RowDelete();
  // The store row under the selection; -1 for none.
  int Selected() const;
  // The shares shown again after the rows were loaded.
  void SharesRefresh();
  // The bottom header with the columns' totals is shown.
  void TotalsShow();
  // The feet, the shares and the quarters read and write their values as the edition does.
  void NumbersSet(const TLxNumRules &Numbers);
  // The list ends in its last data column, without the empty 10-pixel column after it.
  void FillerOff();
  // Insert, Space and Delete do nothing while a mouse button is held.
  void KeysIdleWithMouseButton();
  // The rows from the record's items, as the store reads them, the shares shown again.
  void Load(TLxBInfo &Record);
  // The sum of a key's values over every row, two decimals.
  std::string Total(const std::string &Key) const;
  // The same, each value read and the sum written as the edition does.
  std::string Total(const std::string &Key, const TLxNumRules &Numbers) const;

private:
  void Changed();
  std::vector<TListColumn> FColumns;
  TRowEditor FEditor;
  bool FFiller = true;
  TLxNumRules FNumbers = NumRulesStandard;
  // Per row, the columns whose key had no item when the row was read.
  TRowSideList<std::vector<bool>> FMissing;
  std::unique_ptr<TLxMaster> FMaster;
  std::unique_ptr<TRowStore> FStore;
};

// The row of a store as a record of its keys and back.
void RowToRecord(const TRowStore &Store, int Row, TLxBInfo &Record);
TRowStore::TRow RowOfRecord(const TRowGroup &Group, TLxBInfo &Record);

} // namespace pfr
