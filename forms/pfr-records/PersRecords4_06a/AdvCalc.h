#pragma once
// The sums of the ADV-11 statement apart from its window: four tables of rows, each a key (a
// year, or in the accrued table an accrual sign) and three sums (insurance part, savings
// part, extra tariff), with the take-over of the accrued sums, the debt at the end worked out
// from the other three tables, the removal of zero rows and the questions of the check.
#include <array>
#include <string>
#include <vector>

namespace persrecords4_06a {

struct TAdvRow {
  std::string Key;
  std::array<std::string, 3> Sums;
  bool operator==(const TAdvRow &) const = default;
};
using TAdvTable = std::vector<TAdvRow>;

// The tables by index: 0 debt at the start, 1 accrued, 2 paid, 3 debt at the end.
enum TAdvTableIndex : int { AdvStart, AdvAccrued, AdvPaid, AdvEnd };
inline constexpr int AdvTableCount = 4;
// The stored keys of each table: key, insurance, savings, extra tariff.
extern const std::array<std::array<const char *, 4>, AdvTableCount> AdvTableKeys;

// "Начислено": the three sums rounded half up to whole numbers ("0" for an empty one) become
// the sums of the first row, or of a new row signed "Р" when the table is empty.
void AccruedTake(TAdvTable &Accrued, const std::array<std::string, 3> &Sums);

// "Расчет", in whole numbers: the debt at the start, plus the accrued sums in the report
// year, less the paid sums by year, sorted by year; then each sum's overpayment (a negative
// value) is carried into the next year, and one left after the last year lands in the year
// after it, zero rows filling the years up to the report year.
TAdvTable DebtEndCalc(const TAdvTable &Start, const TAdvTable &Accrued, const TAdvTable &Paid,
                      const std::string &ReportYear);

// "Нормализация": rows whose three sums are all zero at two decimals are removed.
void TableNormalize(TAdvTable &Table);

// Rows sorted by their key as an integer, equal keys keeping their order.
void TableSort(TAdvTable &Table);

// A question of the statement's check: the table and row it is about and its text.
struct TAdvQuestion {
  int Table, Row;
  std::string Text;
};
// The questions of the year rules, in the order they are asked: a debt at the start for a
// later year or a positive one for the report year, a payment for a later year, a debt at the
// end beyond the next year or a positive one for the next year.
std::vector<TAdvQuestion> StatementQuestions(const std::array<TAdvTable, AdvTableCount> &Tables,
                                             const std::string &ReportYear);

} // namespace persrecords4_06a
