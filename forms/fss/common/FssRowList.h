#pragma once
// A row list of a Form-4 window (table 6.1, the foreign workers of table 3.1, the patents of
// table 4.3): its rows on the kit's repeated-group store, one key per column, the list that
// shows them and the add (a copy of the selected row), edit and delete buttons over the
// table's row dialog. Numbers are stored formatted as their kinds; a date column is stored as
// YYYYMMDD and shown and edited as DD.MM.YYYY.
#include "forms/common/RowStore.h"
#include "forms/fss/common/FssCells.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QPushButton;
class QTableWidget;
class QWidget;
class TLxBInfo;

namespace fss {

struct TFssRowColumns {
  std::string Name; // "R2T61": ListR2T61, ButtonR2T61Add, ...
  TCellTable Keys;  // storage order, one per column
  std::vector<std::string> Captions;
  // Edits one row's values (as shown) in the table's dialog; true on Сохранить.
  std::function<bool(QWidget *Owner, std::vector<std::string> &Values)> Dialog;
  // What the next period carries within the year (target key, source key).
  std::vector<std::pair<std::string, std::string>> Carry = {};
};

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
  QPushButton *ButtonAdd, *ButtonEdit, *ButtonDelete;
  // A row added, edited or deleted by the user.
  std::function<void()> OnModified;
  // Rows read from the record, numbers formatted; every row written back in list order.
  void Load(TLxBInfo &Record);
  void Save(TLxBInfo &Record) const;
  void Add();
  void Edit();
  void Delete();
  int Selected() const;
  void Show();
  // The store's rows in list order, values in key order, as stored.
  std::vector<std::vector<std::string>> Rows() const;

private:
  // A stored row as the list and the dialog show it, and back.
  std::vector<std::string> Shown(const std::vector<std::string> &Row) const;
  std::vector<std::string> Stored(const std::vector<std::string> &Row) const;
  bool DialogRun(std::vector<std::string> &Row);
};

} // namespace fss
