#pragma once
// A list page of the farm calculations (the members, the recalculations): a master list over the
// kit's repeated-group store, its columns a table (header, key, width sample, sorting, bottom
// total), rows added and edited through the edition's row dialog and deleted after a question.
// Column 0 shows the card image and a last narrow column fills the width.
#include "forms/common/RowStore.h"
#include "framework/ui/LxColLi.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;
class TLxBInfo;
class TLxMaster;

namespace pfrfarm {

enum class TFarmSort { None, Text, Integer };

struct TFarmColumn {
  const char *Header;
  const char *Key;
  // The text whose width the column never goes below; Weight 0: exactly that width.
  const char *Sample;
  int Weight = 15;
  TFarmSort Sort = TFarmSort::Text;
  TLxTotalMode Total = TLxTotalMode::None;
  TLxAlign Align = TLxAlign::Left;
  // A "YYYYMMDD" value shown as "DD.MM.YYYY" by moving its characters.
  bool Date = false;
};

// A column of amounts: at least " 000000.00 " wide, summed in the bottom header, right-aligned.
TFarmColumn FarmSumColumn(const char *Header, const char *Key, TFarmSort Sort);

// Edits one row given and taken as a record of the group's keys; true on "Сохранить".
using TFarmRowEditor = std::function<bool(TLxBInfo &Row)>;

class TFarmList {
public:
  // Sorted: the sortable columns start sorted ascending (see TFarmListPage::Sorted).
  TFarmList(QWidget *Panel, std::vector<TFarmColumn> Columns, bool Sorted, TFarmRowEditor Editor);
  ~TFarmList();

  TRowStore &Store() { return *FStore; }
  const TRowStore &Store() const { return *FStore; }
  TLxMaster &Master() { return *FMaster; }
  TLxColLi &List() const;
  // Runs after the user added, changed or deleted a row.
  std::function<void()> OnModified;
  // Turns the template of a new row (the selected row, or an empty one) into the proposal.
  std::function<void(TLxBInfo &)> OnPropose;
  // Runs when the edit command finds no row selected.
  std::function<void()> OnEditUnselected;

  void RowAdd();
  void RowEdit();
  void RowDelete();
  // The store row under the selection; -1 for none.
  int Selected() const;
  // The bottom header's text under the list column Column (1 is the first data column).
  std::string Total(int Column) const;
  // The row's value of a key.
  std::string Value(int Row, const std::string &Key) const { return FStore->Value(Row, Key); }

private:
  std::vector<TFarmColumn> FColumns;
  bool FSorted;
  TFarmRowEditor FEditor;
  std::unique_ptr<TLxMaster> FMaster;
  std::unique_ptr<TRowStore> FStore;
};

// The row of a store as a record of its keys (an empty record for -1) and back.
void FarmRowToRecord(const TRowStore &Store, int Row, TLxBInfo &Record);
TRowStore::TRow FarmRowOfRecord(const TRowGroup &Group, TLxBInfo &Record);

} // namespace pfrfarm
