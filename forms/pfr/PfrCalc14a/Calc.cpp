/*
 * Supplies the rows' buttons and the action behind each share button, laid over the family's
 * common table. The button name is the only tie between the two functions, so a renamed button
 * must change in both.
 */
#include "forms/pfr/PfrCalc14a/Calc.h"

#include "framework/storage/LxStr.h"

namespace pfrcalc14a {

using pfr::Share323Run;
using pfr::Share33Run;
using pfr::TCalcForm;

std::vector<pfr::TRowButton> RowButtonsOf(const std::string &Section) {
  if (Section == "R32")
    return {{"ButtonR32s323k2", "323", "323"}};
  if (Section == "R33")
    return {{"ButtonR33s334k3b", "<", "334"},
            {"ButtonR33s335k3b", "<", "335"},
            {"ButtonR33s333k2", "333", "333"},
            {"ButtonR33s336k2", "336", "336"}};
  return pfr::CalcRowButtonsCommon(Section);
}

const pfr::TCalcRows &CalcRows() {
  // Built on the first call and kept for the program's life, so callers may hold the reference.
  static const pfr::TCalcRows rows = [] {
    // The 2014 form marks the cells of 2010 to 2013 with a Latin X once it took the accruals.
    pfr::TCalcRows r = pfr::CalcRowsCommon({.AccrualsFixed = "X", .SumsNormalized = true});
    r.Buttons = RowButtonsOf;
    // These entries replace whatever the common table holds under the same names.
    r.Runs["ButtonR32s323k2"] = Share323Run;
    r.Runs["ButtonR33s333k2"] = [](TCalcForm &F) { Share33Run(F, "331", "332", "333", true); };
    r.Runs["ButtonR33s336k2"] = [](TCalcForm &F) { Share33Run(F, "334", "335", "336", false); };
    return r;
  }();
  return rows;
}

} // namespace pfrcalc14a
