#pragma once
// The cells of a Form-4 report window: every table cell is an edit named after its record key
// (section I's tables 1 to 5 "EditR1" + key, section II's "EditR2" + key, the accrual codes
// of table 2 "EditNS" + number), of one kind (amount, integer, one-decimal tariff, date, text,
// fixed "X") that gives it its key filter and the normaliser run when the field is left. An edition
// lists its keys in a table; loading, saving and normalising all walk that table.
#include "framework/storage/LxStr.h"

#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QWidget;
class TLxBInfo;

namespace fss {

enum class TCellKind {
  Amount,  // two decimals with a point, minus allowed
  Integer, // digits, "0" when empty
  Tariff,  // one decimal at most, one point, a minus only first; left with the decimals typed
  Tariff1, // typed as Tariff, always left with one decimal (the table 1.1 rows' own tariff)
  Decimal, // a number with the decimals typed
  Date,    // DD.MM.YYYY as typed
  Text,    // as typed, trimmed when stored
  Digits,  // digits only, as typed (a payment order's number)
  FixedX,  // read-only, "X" when the record has nothing
  Dash,    // read-only "X" always, neither loaded nor stored
};

struct TCellKey {
  std::string Key;
  TCellKind Kind = TCellKind::Amount;
  std::string Default = {}; // shown when the record has none
  bool Stored = true;        // false: the record holds no key; each load shows Default again
  std::string Name = {};     // the field as a refusing box names it; empty: read from the key
};
using TCellTable = std::vector<TCellKey>;

// The control name of a cell's key.
std::string CellName(const std::string &Key);
// The field a cell's key names, as the form's check names cells: "Таблица 4.2 строка 5 графа 3",
// a payment order's date "... графа 1, дата платежного поручения 2"; the key's table number
// less TableShift (the 2017 forms number the keys' tables 6 to 10 as 1 to 5).
std::string CellFieldName(const std::string &Key, int TableShift = 0);
// Whether Key is one of the month names a table stores once ("T1m1" ... "T7m3").
bool MonthNameKey(const std::string &Key);
// The text a cell of Kind shows after its field was left, read and written by the edition's
// number rules.
std::string CellNormalized(TCellKind Kind, const std::string &Text,
                           const TLxNumRules &Num = NumRulesStandard);
// Whether the key Key typed into Text at Pos passes the tariff filter, Key changed in place (a
// comma becomes a point); NUL when refused.
void TariffKeyFilter(const std::string &Text, int Pos, int SelLength, char &Key);

// A key table of numbered cells: Prefix + row + Middle + column for every row and column.
TCellTable CellGrid(const std::string &Prefix, const std::vector<std::string> &Rows,
                    const std::string &Middle, const std::vector<std::string> &Columns,
                    TCellKind Kind);
// The tables one after another.
TCellTable CellTables(const std::vector<TCellTable> &Tables);

// The edit of a cell in the window; nullptr when the window has none.
QLineEdit *CellEdit(QWidget *Window, const std::string &Key);
// Makes the edit of a cell: name, filter, normaliser on leaving, and read-only for FixedX.
QLineEdit *CellEditMake(QWidget *Parent, const TCellKey &Cell,
                        const TLxNumRules &Num = NumRulesStandard);

// The cells from the record, the empty text (fixed cells "X") where it has none.
void CellsLoad(QWidget *Window, const TCellTable &Table, TLxBInfo &Record);
// The cells into the record, trimmed; an empty one removes its key.
void CellsSave(QWidget *Window, const TCellTable &Table, TLxBInfo &Record);
// The same, each cell's key and trimmed text handed to Set.
void CellsSave(QWidget *Window, const TCellTable &Table,
               const std::function<void(const std::string &Key, const std::string &Value)> &Set);
// Runs every cell's normaliser, as leaving each field would.
void EditsNormalize(QWidget *Window, const TCellTable &Table,
                    const TLxNumRules &Num = NumRulesStandard);
// The trimmed text of a cell; empty for a missing one.
std::string CellText(QWidget *Window, const std::string &Key);
// Sets a cell's text and runs its normaliser.
void CellSet(QWidget *Window, const TCellTable &Table, const std::string &Key,
             const std::string &Text, const TLxNumRules &Num = NumRulesStandard);
// The kind of Key in Table; Text for a key the table lacks.
TCellKind CellKindOf(const TCellTable &Table, const std::string &Key);
// Key's entry in Table; a text cell for a key the table lacks.
TCellKey CellKeyOf(const TCellTable &Table, const std::string &Key);
// The place of Key in an order of key groups (a trailing "*" stands for any ending); -1 when no
// group holds it.
int KeyRank(const std::vector<std::vector<std::string>> &Order, const std::string &Key);

} // namespace fss
