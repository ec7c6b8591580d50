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
    // The accruals are taken the edition's own way, which marks no cell.
    // A sum keeps the decimals of its terms: 100.5 and 200 give 300.5.
    pfr::TCalcRows r({.AccrualsFixed = nullptr, .SumsNormalized = false});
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
    r.Runs = pfr::CalcRowsCommon(r).Runs;
    pfr::CalcRunsOfReduced(r);
    r.Accruals = AccrualsFromSection2;
    return r;
  }();
  return rows;
}

void AccrualsFromSection2(TCalcForm &F) {
  pfr::CalcAccrualsOfRecords(F, Columns, "", {"3", "4", "5"});
  pfr::RowButtonRun(F, CalcRows(), "ButtonR1s114k2");
}

} // namespace pfrcalc12a
