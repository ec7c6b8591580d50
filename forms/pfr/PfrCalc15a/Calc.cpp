/*
 * Binds one set of rule tables to the shared calculation functions of the pfr namespace, so that
 * callers here need not pass the tables themselves. CalcRows() builds the set on its first call
 * and hands out the same constant object afterwards; the sum rules, the running of a row button
 * and the filling of section 1 read it from there.
 */
#include "forms/pfr/PfrCalc15a/Calc.h"

#include "forms/pfr/PfrCalc15a/FormMain.h"
#include "forms/pfr/PfrCalc15a/Tables.h"
#include "framework/storage/LxStr.h"

#include <algorithm>

namespace pfrcalc15a {

const pfr::TCalcRows &CalcRows() {
  static const pfr::TCalcRows rows = [] {
    // The accruals taken from the sections 2 mark the cells of 2010 to 2013 with a Latin X.
    return pfr::CalcRowsCommon({.AccrualsFixed = "X", .SumsNormalized = true});
  }();
  return rows;
}

const std::vector<TSumRule> &SumRules() { return CalcRows().Sums; }

std::string SumRuleValue(const TFormMain &F, const TSumRule &R, const std::string &C) {
  return pfr::SumRuleValue(F, R, C);
}

int Section1ColumnNumber(const std::string &Column) {
  const std::vector<std::string> &columns = Section1Columns();
  // The position in Section1Columns() plus 3, so the first suffix gives 3 and the sixth gives 8. A
  // suffix that is not in the list gives the list's size plus 3.
  return int(std::find(columns.begin(), columns.end(), Column) - columns.begin()) + 3;
}

std::array<std::string, 5> Razdel24Totals(const TFormMain &F, int Code) {
  return pfr::Razdel24Totals(F, Code);
}

std::vector<TRowButton> RowButtonsOf(const std::string &Section) {
  return pfr::CalcRowButtonsCommon(Section);
}

bool RowButtonRun(TFormMain &F, const std::string &Name) {
  return pfr::RowButtonRun(F, CalcRows(), Name);
}

void Razdel1FromRazdel2(TFormMain &F) { pfr::Razdel1FromRazdel2(F, CalcRows()); }

void ButtonR1_R2Click(TFormMain &F) { pfr::ButtonR1_R2Click(F, CalcRows()); }

} // namespace pfrcalc15a
