/*
 * Computes the results of a form's buttons from the texts in the window's cells and writes them
 * back as text. The value functions touch no widget: they read through a Get callback, while the
 * Run functions supply a Get over the window and pass each result to RowResultSet. Arithmetic
 * stays on decimal strings except for shares and Float rows. Row order matters in a calculation
 * table, since a row reads the cells as earlier rows left them.
 */
#include "forms/fss/common/FssRowCalc.h"

#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>

namespace fss {

namespace {

// The operands on the decimal texts, with the larger number of decimals of the two at each step.
std::string DecimalSum(const std::vector<TRowOperand> &Operands,
                       const std::function<std::string(const std::string &Key)> &Get,
                       const TLxNumRules &Num) {
  std::string sum;
  bool first = true;
  for (const TRowOperand &o : Operands) {
    const std::string v = Get(o.Key);
    // A leading added operand is taken as its text stands, so a one-operand row returns it
    // unchanged, or "0" when empty. A leading subtracted one starts from "0". No operands give an
    // empty string.
    if (first && !o.Minus)
      sum = v.empty() ? "0" : v;
    else
      sum = o.Minus ? Num.NumStrSub(first ? "0" : sum, v) : Num.NumStrAdd(sum, v);
    first = false;
  }
  return sum;
}

} // namespace

std::string RowCalcValue(const TRowCalc &Row,
                         const std::function<std::string(const std::string &Key)> &Get,
                         const TLxNumRules &Num) {
  // The modes are tested in order: Copied wins over a Denominator, which wins over Float.
  if (Row.Copied)
    return Row.Operands.empty() ? "" : Get(Row.Operands.front().Key);
  if (!Row.Denominator.empty()) {
    const std::string num = DecimalSum(Row.Operands, Get, Num);
    const std::string den = DecimalSum(Row.Denominator, Get, Num);
    const auto zero = [&Row, &Num](const std::string &T) {
      return Row.ZeroAtOwnDecimals ? Num.NumStrIsZeroRounded(T) : NumStrIsZero(T);
    };
    // Tested before the division, so a zero denominator never reaches it. Otherwise 1 over 4 gives
    // "25.00".
    if (zero(den))
      return zero(num) ? "0.00" : "100.00";
    return Num.StrOfFloat(2, Num.FloatOfStr(num) / Num.FloatOfStr(den) * 100);
  }
  if (Row.Float) {
    long double sum = 0;
    for (const TRowOperand &o : Row.Operands)
      sum += (o.Minus ? -1 : 1) * Num.FloatOfStr(Get(o.Key));
    return Num.StrOfFloat(2, sum);
  }
  return DecimalSum(Row.Operands, Get, Num);
}

void RowResultSet(QWidget *Window, const TCellTable &Cells, const std::string &Key,
                  const std::string &Value, const TLxNumRules &Num, bool AsComputed) {
  if (!AsComputed)
    CellSet(Window, Cells, Key, Value, Num);
  else if (QLineEdit *edit = CellEdit(Window, Key))
    TextSet(edit, Value);
}

void RowCalcRun(QWidget *Window, const TRowCalcTable &Table, const TCellTable &Cells,
                const std::string &Button, const TLxNumRules &Num, bool AsComputed) {
  const TRowCalc *last = nullptr;
  for (const TRowCalc &row : Table)
    if (row.Button == Button) {
      // A check box that is not found counts as unticked. A skipped row does not become last, so
      // the focus comes from the last row that ran.
      if (!row.IfTicked.empty()) {
        auto *tick = Window->findChild<QCheckBox *>(QString::fromStdString(row.IfTicked));
        if (!tick || !tick->isChecked())
          continue;
      }
      const auto get = [Window](const std::string &Key) { return CellText(Window, Key); };
      RowResultSet(Window, Cells, row.Target, RowCalcValue(row, get, Num), Num,
                   AsComputed || row.Copied);
      last = &row;
    }
  if (last && !last->Focus.empty())
    if (auto *w = Window->findChild<QWidget *>(QString::fromStdString(last->Focus)))
      w->setFocus();
}

std::vector<std::pair<std::string, std::string>>
RowDebtValues(const TRowDebt &Debt, const std::function<std::string(const std::string &Key)> &Get,
              const std::string &Part, const TLxNumRules &Num) {
  const std::string d = Num.NumStrSub(Get(Debt.Assets), Get(Debt.Debts));
  const bool negative = d.starts_with("-");
  std::vector<std::pair<std::string, std::string>> out;
  // A Part that matches no entry of Parts sets them all to "0.00".
  if (!Part.empty()) {
    for (const std::string &p : Debt.Parts)
      out.push_back({p, p == Part && !negative ? d : "0.00"});
    return out;
  }
  if (!negative) {
    out = {{Debt.Fund, d}, {Debt.Own, "0.00"}};
    if (!Debt.Arrears.empty())
      out.push_back({Debt.Arrears, "0.00"});
    return out;
  }
  // Dropping the sign turns "-12.50" into "12.50". With a Month of "5.00" the arrears are "7.50";
  // with "20.00" they would be negative and are left empty.
  const std::string own = d.substr(1);
  out = {{Debt.Own, own}, {Debt.Fund, "0.00"}};
  if (!Debt.Arrears.empty()) {
    const std::string arrears = Num.NumStrSub(own, Get(Debt.Month));
    out.push_back({Debt.Arrears, arrears.starts_with("-") ? "" : arrears});
  }
  return out;
}

void RowDebtRun(QWidget *Window, const TRowDebt &Debt, const TCellTable &Cells,
                const std::string &Part, const TLxNumRules &Num, bool AsComputed) {
  // All values are computed before the first is written, so these writes cannot alter the inputs.
  for (const auto &[key, value] : RowDebtValues(
           Debt, [Window](const std::string &Key) { return CellText(Window, Key); }, Part, Num))
    // The arrears are put in their form in any case: an empty one shows "0.00".
    RowResultSet(Window, Cells, key, value, Num, AsComputed && key != Debt.Arrears);
}

std::vector<std::string> RowCalcButtons(const TRowCalcTable &Table) {
  std::vector<std::string> names;
  // The linear search keeps table order, which a sorted set would lose.
  for (const TRowCalc &row : Table)
    if (std::find(names.begin(), names.end(), row.Button) == names.end())
      names.push_back(row.Button);
  return names;
}

} // namespace fss
