#pragma once
// The rows of one person in the payroll product's tax-card tables, Profit and Deduct (".dbf"
// the current year, ".dba" the archive of earlier ones): each income and deduction row with its
// twelve monthly amounts, completed by the attributes the dated code books give its code on
// 1 January of the report year: the rate section's letters and the value pairing an income with
// its deduction. A book's valid rows are read once for a run, not at every look-up.
#include "forms/common/DbfUse.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace ndfl2 {

// The attributes of a dated code book, read once: the named fields of the first row of each
// code valid on the book's date; a code the book lacks has empty ones.
class TModRows {
public:
  TModRows(TMOD_Use &Book, std::vector<std::string> Fields);
  const std::vector<std::string> &Of(const std::string &Code) const;

private:
  std::vector<std::string> FFields, FEmpty;
  std::map<std::string, std::vector<std::string>> FRows;
};

using TMonthAmounts = std::array<std::string, 12>;

// An income row: PROFITC, NDFLRUS, NDFLNOT, NDFL2DED, PROFIT1..PROFIT12.
struct TZProRow {
  std::string Code, Rus, Not, Ded2;
  TMonthAmounts Months;
};
// A deduction row: DEDUCTC, NDFLRUS, NDFL2DED, DEDUCT1..DEDUCT12.
struct TZDedRow {
  std::string Code, Rus, Ded2;
  TMonthAmounts Months;
};

// The income rows of a person, keyed by CODE (his number in the tax card).
class TZProUse : public TDBF_Use {
public:
  void TableClear() { Rows.clear(); }
  // Every live record of the person, in file order; the attributes from Profit.mod.
  void TableLoad(const std::string &Key, const TModRows &Profit);
  // The same of an archive table, a record counting only with the field YEAR equal to Year.
  void TableOfYearLoad(const std::string &Key, const std::string &Year, const TModRows &Profit);
  std::vector<TZProRow> Rows;

private:
  void Load(const std::string &Key, const std::string *Year, const TModRows &Profit);
};

// The deduction rows of a person; the attributes from Deduct.mod.
class TZDedUse : public TDBF_Use {
public:
  void TableClear() { Rows.clear(); }
  void TableLoad(const std::string &Key, const TModRows &Deduct);
  void TableOfYearLoad(const std::string &Key, const std::string &Year, const TModRows &Deduct);
  std::vector<TZDedRow> Rows;

private:
  void Load(const std::string &Key, const std::string *Year, const TModRows &Deduct);
};

// The fields of the books the rows take.
extern const std::vector<std::string> ProfitModFields, DeductModFields;

} // namespace ndfl2
