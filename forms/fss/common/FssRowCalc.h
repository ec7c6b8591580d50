#pragma once
// The small buttons beside the rows of a Form-4 window: each fills one or more cells from the
// cells it is the sum or difference of, on the field texts as they stand. An edition's buttons
// are a table; a button may fill several targets (one row of the table each, same button).
#include "forms/fss/common/FssCells.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace fss {

// One operand: a key, added or taken away.
struct TRowOperand {
  std::string Key;
  bool Minus = false;
};
inline TRowOperand Plus(std::string Key) { return {std::move(Key), false}; }
inline TRowOperand Less(std::string Key) { return {std::move(Key), true}; }

struct TRowCalc {
  std::string Button; // objectName of the button
  std::string Target; // key of the cell filled
  std::vector<TRowOperand> Operands;
  // Added in floating point and written with two decimals; else on the decimal texts with
  // the larger number of decimals of the operands.
  bool Float = false;
  std::string Focus = {}; // objectName of the control focused afterwards; empty: none
  std::string Hint = {};
  // Only while this check box is ticked.
  std::string IfTicked = {};
};
using TRowCalcTable = std::vector<TRowCalc>;

// The value of one row of the table over the texts that Get answers for keys.
std::string RowCalcValue(const TRowCalc &Row,
                         const std::function<std::string(const std::string &Key)> &Get);
// Runs every row of Button in table order on the window's cells, each target normalised as
// its kind in Cells, then focuses the last row's Focus.
void RowCalcRun(QWidget *Window, const TRowCalcTable &Table, const TCellTable &Cells,
                const std::string &Button);
// The distinct buttons of the table in their first order.
std::vector<std::string> RowCalcButtons(const TRowCalcTable &Table);

} // namespace fss
