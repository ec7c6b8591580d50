#include "forms/pfr/PfrCalc14a/Calc.h"

#include "framework/storage/LxStr.h"

namespace pfrcalc14a {

namespace {

using pfr::TCalcForm;

// Row 323 of section 3.1: the share of 322 in 321 in columns 3 to 6, the counts as integers.
void Share323Run(TCalcForm &F) {
  for (const char *c : {"k3", "k4", "k5", "k6"}) {
    pfr::CellInteger(F, std::string("R32s321") + c);
    pfr::CellInteger(F, std::string("R32s322") + c);
    F.CellSet(std::string("R32s323") + c, pfr::IncomeShare(F.Cell(std::string("R32s321") + c),
                                                           F.Cell(std::string("R32s322") + c)));
  }
}

// Rows 333 and 336 of section 3.2: a share of the row below its base, five columns; the base
// rows as integers (333) or with two decimals (336).
void Share33Run(TCalcForm &F, const char *Base, const char *Part, const char *Into, bool Counts) {
  for (const char *c : {"k3", "k3b", "k4", "k5", "k6"}) {
    const std::string base = std::string("R33s") + Base + c, part = std::string("R33s") + Part + c;
    for (const std::string &key : {base, part})
      (Counts ? pfr::CellInteger : pfr::CellNormalize)(F, key);
    F.CellSet(std::string("R33s") + Into + c, pfr::IncomeShare(F.Cell(base), F.Cell(part)));
  }
}

} // namespace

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
  static const pfr::TCalcRows rows = [] {
    pfr::TCalcRows r = pfr::CalcRowsCommon();
    r.Buttons = RowButtonsOf;
    r.Runs["ButtonR32s323k2"] = Share323Run;
    r.Runs["ButtonR33s333k2"] = [](TCalcForm &F) { Share33Run(F, "331", "332", "333", true); };
    r.Runs["ButtonR33s336k2"] = [](TCalcForm &F) { Share33Run(F, "334", "335", "336", false); };
    return r;
  }();
  return rows;
}

} // namespace pfrcalc14a
