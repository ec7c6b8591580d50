#include "forms/pfr/PfrCalc12a/Calc.h"

#include "framework/storage/LxStr.h"

namespace pfrcalc12a {

namespace {

using pfr::Section1Key;
using pfr::TCalcForm;

const std::vector<const char *> Columns = {"3", "4", "5"};

} // namespace

std::vector<pfr::TRowButton> RowButtonsOf(const std::string &Section) {
  if (Section == "1")
    return {{"ButtonR1s110k2", "110", "110"}, {"ButtonR1s114k2", "114", "114"},
            {"ButtonR1s130k2", "130", "130"}, {"ButtonR1s140k2", "140", "140"},
            {"ButtonR1s144k2", "144", "144"}, {"ButtonR1s150k2", "150", "150"}};
  return pfr::CalcRowButtonsOfReduced(Section);
}

const pfr::TCalcRows &CalcRows() {
  static const pfr::TCalcRows rows = [] {
    pfr::TCalcRows r;
    // The buttons do not chain: each takes the rows it adds as they stand.
    r.Sums = {
        {"ButtonR1s114k2", "114", {"111", "112", "113"}, nullptr, Columns, "ButtonR1s110k2"},
        {"ButtonR1s110k2", "110", {"11B", "114"}, nullptr, Columns, "ButtonR1s130k2"},
        {"ButtonR1s130k2", "130", {"100", "110", "120"}, nullptr, Columns, "Edit1_14B_3"},
        {"ButtonR1s144k2", "144", {"141", "142", "143"}, nullptr, Columns, "ButtonR1s140k2"},
        {"ButtonR1s140k2", "140", {"14B", "144"}, nullptr, Columns, "Edit1_145_3"},
        {"ButtonR1s150k2", "150", {"130"}, "140", Columns, nullptr},
    };
    r.Buttons = RowButtonsOf;
    r.Runs = pfr::CalcRowsCommon().Runs;
    pfr::CalcRunsOfReduced(r);
    r.Accruals = AccrualsFromSection2;
    // A sum keeps the decimals of its terms: 100.5 and 200 give 300.5.
    r.SumsNormalized = false;
    return r;
  }();
  return rows;
}

void AccrualsFromSection2(TCalcForm &F) {
  // The section 2 column that feeds each accrual row of section 1.
  const std::pair<const char *, const char *> accruals[] = {
      {"K3", "110"}, {"K3b", "11B"}, {"K4", "111"}, {"K5", "112"}, {"K6", "113"}};
  for (const auto &[column, row] : accruals)
    for (const char *c : Columns)
      F.CellSet(Section1Key(row, c), "");
  const TRowStore &t = F.List21->Store();
  for (int record = 0; record < t.Count(); ++record)
    for (const auto &[column, row] : accruals) {
      const std::string k = column;
      const std::string insurance = Section1Key(row, "3"), funded = Section1Key(row, "4"),
                        medical = Section1Key(row, "5");
      F.CellSet(insurance, NumStrSum3(F.Cell(insurance), t.Value(record, "R2S250" + k),
                                      t.Value(record, "R2S252" + k)));
      F.CellSet(funded, NumStrAdd(F.Cell(funded), t.Value(record, "R2S251" + k)));
      F.CellSet(medical, NumStrAdd(F.Cell(medical), t.Value(record, "R2S276" + k)));
    }
  pfr::RowButtonRun(F, CalcRows(), "ButtonR1s114k2");
}

} // namespace pfrcalc12a
