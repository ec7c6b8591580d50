#pragma once
// A row list of a Form-4 window (table 6.1, the foreign workers of table 3.1, the patents of
// table 4.3): its rows on the kit's repeated-group store, one key per column, the list that
// shows them and the add (a copy of the selected row), edit and delete buttons over the
// table's row dialog. Numbers are stored formatted as their kinds; a date column is stored as
// YYYYMMDD and shown and edited as DD.MM.YYYY.
#include "forms/common/RowStore.h"
#include "forms/fss/common/FssCells.h"
#include "framework/ui/LxColLi.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QPushButton;
class QTableWidget;
class QWidget;
class TLxBInfo;

namespace fss {

// How a list column sorts and totals: a clickable header turns an ascending sort on the column
// on and off, Sorted columns sort from the start (by the first, then the next), Numeric
// compares as numbers; the totals line shows the row count or the column's sum; the column is
// never narrower than its head nor than the text Least.
struct TFssListColumn {
  bool Clickable = false, Sorted = false, Numeric = false;
  TLxTotalMode Total = TLxTotalMode::None;
  // The least text the column is as wide as; the head it shows when not its caption.
  std::string Least = {}, Head = {};
  // Whether the column's cells stand right-aligned (amounts and counts); otherwise left.
  bool Right = false;
  // Its parts of the width the other columns leave in the list (never narrower than its head
  // and Least); 0: as wide as its head and Least.
  int Share = 0;
};

struct TFssRowColumns {
  std::string Name; // "R2T61": ListR2T61, PanelR2T61LxMasterBitBtnAdd, ...
  TCellTable Keys;  // storage order, one per column
  std::vector<std::string> Captions;
  // Edits one row's values (as shown) in the table's dialog; true on Сохранить.
  std::function<bool(QWidget *Owner, std::vector<std::string> &Values)> Dialog;
  // What the next period carries within the year (target key, source key).
  std::vector<std::pair<std::string, std::string>> Carry = {};
  // Per column; none: a list in the order of adding, without totals.
  std::vector<TFssListColumn> Look = {};
  // Whether an added row becomes the selected one, or the selection stays where it was.
  bool SelectAdded = true;
  // Whether saving writes every number in its kind's form whatever the row holds (a sum
  // "5" as "5.00"), or the rows as they stand.
  bool SavedAsKinds = false;
  // Whether the card picture of each row stands in a 16-pixel column 0 of its own before the
  // data, and a 10-pixel empty column follows the last one, as the form's lists have them;
  // otherwise the picture stands in the rows' side head and a 10-pixel margin follows.
  bool PictureColumn = false, FillerColumn = false;
  // Whether that column 0 stands empty, without the rows' pictures.
  bool LeadEmpty = false;
};

// The narrow lead of a list before its first column: the rows' pictures in its side head, in a
// 16-pixel column 0 of its own, or that column 0 left empty.
enum class TListLead { SideHead, PictureColumn, EmptyColumn };

// The values of a row with the numbers formatted as their kinds (dates kept as they are).
std::vector<std::string> RowNormalized(const TCellTable &Keys, const std::vector<std::string> &Row);

class TFssRowList {
public:
  // The list and its buttons are placed on Panel.
  TFssRowList(QWidget *Panel, TFssRowColumns Columns);
  virtual ~TFssRowList() = default;
  const TFssRowColumns Columns;
  TRowStore Store;
  QTableWidget *List;
  // The totals line under the list (one row); nullptr for a list without totals.
  QTableWidget *Totals = nullptr;
  QPushButton *ButtonAdd, *ButtonEdit, *ButtonDelete;
  // The text over the list in place of its rows while it is set.
  std::string WaitText;
  // "Ожидайте..." over the list while all its columns are built anew, their heads, widths and
  // sort marks; Show puts the rows back.
  void ColumnsDefine();
  // A row added, edited or deleted by the user.
  std::function<void()> OnModified;
  // Whether Insert, Space and Delete do nothing while a mouse button is held (as with Shift,
  // Ctrl or Alt); the edition's own rule.
  bool KeysIdleWithMouseButton = true;
  // Rows read from the record, numbers formatted; every row written back in list order.
  void Load(TLxBInfo &Record);
  void Save(TLxBInfo &Record);
  void Add();
  void Edit();
  void Delete();
  int Selected() const;
  void Show();
  // The totals recounted from the rows (no rows: the count "0"), then shown.
  void Recount();
  // The header click on column Column: its sort turned on or off, the rows sorted again.
  void SortToggle(int Column);
  // The rows put in the order of the sorted columns; the selected row stays selected.
  void Sort();
  // The store's rows in list order, values in key order, as stored.
  std::vector<std::vector<std::string>> Rows() const;
  // The texts the totals line shows under each column; none for a list without totals.
  std::vector<std::string> TotalsShown() const;

  // The columns' widths for the list's present width: the shares divide what the other
  // columns and a 10-pixel margin after the last one leave.
  void WidthsCompute();

private:
  std::vector<bool> FSorted;
  // The list's column of data column Column (after the picture column, when there is one).
  int ListColumn(size_t Column) const { return int(Column) + (Columns.PictureColumn ? 1 : 0); }
  // The look of the list's column ListColumn; nullptr for the picture and the filler column.
  const TFssListColumn *LookOf(int ListColumn) const;
  // Each list column's width before the shares: as wide as its head and its least text.
  std::vector<int> FLeast;
  // Whether the totals were recounted (an edit or a delete) since the rows were read: a list
  // emptied so counts "0" where one read without rows shows no totals.
  bool FRecounted = false;
  // A stored row as the dialog shows it, and back.
  std::vector<std::string> Shown(const std::vector<std::string> &Row) const;
  std::vector<std::string> Stored(const std::vector<std::string> &Row) const;
  bool DialogRun(std::vector<std::string> &Row);
  // The ascending mark in the head of each column the rows are sorted by, none in the others.
  void SortMarksShow();
};

} // namespace fss
