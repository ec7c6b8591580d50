/*
 * Fills a four-column list from a table of rows and writes column 3 back to a record by the rows'
 * keys. Load and Save need the same table, since a row's index in it is its row number in the
 * list. RowSet ends in ValueEditEnd, which tells the owner first and then lets the base list
 * react.
 */
#include "forms/common/RowList.h"

#include "framework/storage/LxBInfo.h"

namespace kit {

TEFColLi_Rows::TEFColLi_Rows(QWidget *Panel) : TEFColLi(Panel) {}

void TEFColLi_Rows::ValueEditBegin(int Col, int Row) {
  TEFColLi::ValueEditBegin(Col, Row);
  if (OnEditBegun)
    OnEditBegun();
}

void TEFColLi_Rows::ValueEditEnd(int Col, int Row) {
  // The base class has to end the edit even when the owner's handler throws; the exception then
  // goes on to the caller.
  try {
    if (OnEditEnded)
      OnEditEnded();
  } catch (...) {
    TEFColLi::ValueEditEnd(Col, Row);
    throw;
  }
  TEFColLi::ValueEditEnd(Col, Row);
}

std::string TEFColLi_Rows::Value(int Row) const {
  std::string value;
  CellGet(3, Row, "", value);
  return value;
}

void TEFColLi_Rows::KindsSet(std::initializer_list<int> Rows, int Kind) {
  for (int r : Rows)
    RowKindSet(r, Kind);
}

void TEFColLi_Rows::ValuesEmpty(std::initializer_list<int> Rows) {
  for (int r : Rows)
    CellSet(3, r, "");
}

void TEFColLi_Rows::RowSet(int Row, const std::string &Value) {
  CellSet(3, Row, Value);
  ValueEditEnd(3, Row);
}

void TEFColLi_Rows::Load(const TListRows &Rows, TLxBInfo &Record) {
  UpdateBegin();
  // Choices are attached by table index, so the list is expected to hold no rows yet.
  for (size_t r = 0; r < Rows.size(); ++r) {
    const TListRow &row = Rows[r];
    const std::string value =
        row.Key ? Record.FieldGet(row.Key, row.Default) : std::string(row.Default);
    CellAdd(0, "");
    CellAdd(1, row.Caption);
    CellAdd(2, row.Code);
    CellAdd(3, value);
    RowAdd();
    RowInfoAdd(row.Kind, row.Comment ? row.Comment : row.Caption);
    for (const auto &[code, name] : row.Choices)
      ChoiceAdd(int(r), code, name);
  }
  Sort();
  UpdateEnd();
}

void TEFColLi_Rows::Save(const TListRows &Rows, TLxBInfo &Record) const {
  for (size_t r = 0; r < Rows.size(); ++r)
    if (Rows[r].Key)
      Record.FieldSet(Rows[r].Key, Value(int(r)));
}

} // namespace kit
