#pragma once
// The small buttons beside the rows of a Form-4 window: each fills one or more cells from the
// cells it is the sum or difference of, on the field texts as they stand. An edition's buttons
// are a table; a button may fill several targets (one row of the table each, same button).
#include "forms/fss/common/FssCells.h"

#include <functional>
#include <string>
#include <utility>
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
  // A share: the operands' sum in per cent of these operands' sum, two decimals; a zero
  // denominator gives "0.00" over a zero numerator and "100.00" over any other.
  std::vector<TRowOperand> Denominator = {};
  // A share's zero test: the text written at its own decimals by the edition's reading equals
  // zero so written (the 2011 to 2014 forms: "-" and "-0" are zero); else the signed comparison
  // with "0".
  bool ZeroAtOwnDecimals = false;
  // The first operand's text copied as it stands, not put in the target's form.
  bool Copied = false;
  // The target keeps the look of a typed cell though the button fills it.
  bool Plain = false;
};
using TRowCalcTable = std::vector<TRowCalc>;

// The value of one row of the table over the texts that Get answers for keys.
std::string RowCalcValue(const TRowCalc &Row,
                         const std::function<std::string(const std::string &Key)> &Get,
                         const TLxNumRules &Num = NumRulesStandard);
// Runs every row of Button in table order on the window's cells, each target normalised as
// its kind in Cells (AsComputed: written as computed), then focuses the last row's Focus.
void RowCalcRun(QWidget *Window, const TRowCalcTable &Table, const TCellTable &Cells,
                const std::string &Button, const TLxNumRules &Num = NumRulesStandard,
                bool AsComputed = false);
// The balance of a settlement: d = Assets - Debts. Its buttons fill Fund with d when d is not
// negative, Own with the amount of a negative d and Arrears with Own less Month (never below
// zero); a part button puts d, or zero when negative, into its part and zero into the others.
struct TRowDebt {
  std::string Assets, Debts;      // keys: rows 18 and 8
  std::string Fund, Own, Arrears; // rows 9, 19 and 20; Arrears empty: none
  std::string Month = {};         // what the arrears leave aside: row 2's third month
  std::vector<std::string> Parts; // rows 10 and 11
};
// The cells written, by key, for the balance button (Part empty) or a part button.
std::vector<std::pair<std::string, std::string>>
RowDebtValues(const TRowDebt &Debt, const std::function<std::string(const std::string &Key)> &Get,
              const std::string &Part = {}, const TLxNumRules &Num = NumRulesStandard);
// The same on the window's cells, each normalised as its kind (AsComputed: as computed, but
// the arrears always in their form).
void RowDebtRun(QWidget *Window, const TRowDebt &Debt, const TCellTable &Cells,
                const std::string &Part = {}, const TLxNumRules &Num = NumRulesStandard,
                bool AsComputed = false);
// A button's result into the cell Key: normalised as its kind, or as computed.
void RowResultSet(QWidget *Window, const TCellTable &Cells, const std::string &Key,
                  const std::string &Value, const TLxNumRules &Num, bool AsComputed);

// The distinct buttons of the table in their first order.
std::vector<std::string> RowCalcButtons(const TRowCalcTable &Table);

} // namespace fss
