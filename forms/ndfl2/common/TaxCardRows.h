#pragma once
// The rows of one person in the payroll product's tax-card tables, Profit and Deduct (".dbf"
// the current year, ".dba" the archive of earlier ones): each income and deduction row with its
// twelve monthly amounts, completed by the attributes the dated code books give its code on
// 1 January of the report year: the rate section's letters and the value pairing an income with
// its deduction. A book's valid rows are read once for a run, not at every look-up: scanned for
// each of the two or three look-ups of every row, a run over many persons would read the book
// thousands of times, and a book missing or held would ask its box at each of them.
#include "forms/common/DbfUse.h"
#include "forms/ndfl2/common/Recount.h"
#include "forms/ndfl2/common/Sections.h"

#include <functional>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace ndfl2 {

// The attributes of a dated code book, read once: the named fields of the first row of each
// code valid on the book's date; a code the book lacks has empty ones. Read once a run, not at
// each of a row's lookups (fault mended: a scan of the whole book per lookup made an import
// of a large payroll run for minutes, and a missing book asked its box at every row).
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
  // Every person's rows in one scan, by key (of Year's records only, when given).
  void TablesByKeyLoad(const std::string *Year, const TModRows &Profit,
                       std::map<std::string, std::vector<TZProRow>> &ByKey);
  std::vector<TZProRow> Rows;

private:
  void Load(const std::string &Key, const std::string *Year, const TModRows &Profit);
  static TZProRow RowOf(TRERuve &Table, const TModRows &Profit);
};

// The deduction rows of a person; the attributes from Deduct.mod.
class TZDedUse : public TDBF_Use {
public:
  void TableClear() { Rows.clear(); }
  void TableLoad(const std::string &Key, const TModRows &Deduct);
  void TableOfYearLoad(const std::string &Key, const std::string &Year, const TModRows &Deduct);
  void TablesByKeyLoad(const std::string *Year, const TModRows &Deduct,
                       std::map<std::string, std::vector<TZDedRow>> &ByKey);
  std::vector<TZDedRow> Rows;

private:
  void Load(const std::string &Key, const std::string *Year, const TModRows &Deduct);
  static TZDedRow RowOf(TRERuve &Table, const TModRows &Deduct);
};

// The fields of the books the rows take.
extern const std::vector<std::string> ProfitModFields, DeductModFields;

// The rate letters of a resident's certificate, one section each: the NDFLRUS of the income
// rows, then of the deduction rows, each once; "П" when rows name none; empty without rows.
std::string TaxCardLetters(const std::vector<TZProRow> &Incomes,
                           const std::vector<TZDedRow> &Deductions);

// The lines of the section of letter Rate, in row order (the line list sorts them). A
// resident's income takes the first deduction of its letter and pairing, which is then used up
// (emptied in Deductions) so that a later income cannot take it again; the standard and
// investment deductions left over become month-13 lines of the "П" section. Log receives a
// line per deduction looked at there. A non-resident's incomes count by their NDFLNOT. A
// month's sum counts when it is not zero; with SumsCut only when, cut to two decimals, it is
// not "0.00".
std::vector<TSectionLine> TaxCardLines(const std::string &Rate, bool Resident,
                                       const std::vector<TZProRow> &Incomes,
                                       std::vector<TZDedRow> &Deductions, bool SumsCut,
                                       std::vector<std::string> *Log = nullptr);

// The tax withheld of the section of letter Rate: the whole parts of its twelve monthly
// columns of the person's Tax record summed; empty for a letter without columns.
std::string TaxCardWithheld(const std::string &Rate,
                            const std::function<std::string(const std::string &)> &Field);

// The sections a tax-card import hands the certificate's automatic fill: one per letter of
// Letters in order, its lines from the rows (Deductions used up on the way) and the tax
// withheld from the person's Tax record.
std::vector<TImportSource>
TaxCardSources(const std::string &Letters, bool Resident, const std::vector<TZProRow> &Incomes,
               std::vector<TZDedRow> &Deductions,
               const std::function<std::string(const std::string &)> &TaxField, bool SumsCut,
               std::vector<std::string> *Log = nullptr);

} // namespace ndfl2
