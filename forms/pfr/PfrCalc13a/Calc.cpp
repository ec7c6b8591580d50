/*
 * Fills the computed rows of section 1 and of sections 2.2 and 2.3 of the calculation form. One
 * table, built on first use, ties button names to sums, rates and handlers; a handler reads cells
 * by key as text, writes its result row and moves the focus to the button of a later step. The
 * accruals routine is stored in that table and also runs one of its rows, so the two depend on
 * each other.
 */
#include "forms/pfr/PfrCalc13a/Calc.h"

#include "framework/storage/LxStr.h"

#include <tuple>

namespace pfrcalc13a {

namespace {

using pfr::Section1Key;
using pfr::TCalcForm;

const std::vector<const char *> Columns = {"3", "4", "5", "6", "7"};
// Cell suffixes of sections 2.2 and 2.3: section, "s", row and suffix make a key such as
// "R22s283k3b".
const std::vector<std::string> Columns2 = {"k3", "k3b", "k4", "k5", "k6"};

// Rows 120 and 121 from the section 4 list's totals, column by column.
void Row120Run(TCalcForm &F) {
  const std::pair<const char *, const char *> of4[] = {
      {"3", "R4_ПФс"}, {"4", "R4_ПФн"}, {"5", "R4_ПФч1"}, {"6", "R4_ПФч2"}, {"7", "R4_ОМС"}};
  for (const auto &[column, key] : of4) {
    F.CellSet(Section1Key("120", column), F.List4->Total(key, F.Edition.Numbers));
    pfr::CellNormalize(F, Section1Key("120", column));
  }
  pfr::FocusTo(F, "ButtonR1s121k2");
}

// Only column 3 has a total for this row; the other columns stay as they are.
void Row121Run(TCalcForm &F) {
  F.CellSet(Section1Key("121", "3"), F.List4->Total("R4_ПФс568000", F.Edition.Numbers));
  pfr::CellNormalize(F, Section1Key("121", "3"));
  pfr::FocusTo(F, "ButtonR1s130k2");
}

// Row 145: the smaller of the opening debt and the payments, when there is a debt.
void Row145Run(TCalcForm &F) {
  for (const char *c : Columns) {
    const std::string debt = F.Cell(Section1Key("100", c)), paid = F.Cell(Section1Key("140", c));
    std::string v;
    // A debt of 50 against 80 paid gives 50, and 100 against 60 gives 60. With no debt above zero
    // the cell is overwritten with empty text.
    if (NumStrCompare(debt, "0") > 0)
      v = NumStrCompare(debt, paid) < 0 ? debt : paid;
    F.CellSet(Section1Key("145", c), v);
    pfr::CellNormalize(F, Section1Key("145", c));
  }
  pfr::FocusTo(F, "ButtonR1s150k2");
}

// Rows 283 and 293: the base, payments less the two exempt rows.
void BaseRun(TCalcForm &F, const std::string &Section, const char *Rows[4], const char *Focus) {
  // The order of Rows matters: the first three are the operands, the fourth takes the result, so
  // R22 gets 283 = 280 - 281 - 282 in each column.
  const std::string s = Section + "s";
  for (const std::string &c : Columns2)
    F.CellSet(s + Rows[3] + c,
              F.Edition.Numbers.NumStrDiff3(F.Cell(s + Rows[0] + c), F.Cell(s + Rows[1] + c),
                                            F.Cell(s + Rows[2] + c)));
  pfr::FocusTo(F, Focus);
}

} // namespace

std::vector<pfr::TRowButton> RowButtonsOf(const std::string &Section) {
  if (Section == "1")
    return {{"ButtonR1s110k2", "110", "110"}, {"ButtonR1s114k2", "114", "114"},
            {"ButtonR1s120k2", "120", "120"}, {"ButtonR1s121k2", "121", "121"},
            {"ButtonR1s130k2", "130", "130"}, {"ButtonR1s140k2", "140", "140"},
            {"ButtonR1s144k2", "144", "144"}, {"ButtonR1s145k2", "145", "145"},
            {"ButtonR1s150k2", "150", "150"}};
  if (Section == "R22")
    return {{"ButtonR22s280k3b", "<", "280"}, {"ButtonR22s281k3b", "<", "281"},
            {"ButtonR22s282k3b", "<", "282"}, {"ButtonR22s283k3b", "<", "283"},
            {"ButtonR22s284k3b", "<", "284"}, {"ButtonR22s283k2", "283", "283"},
            {"ButtonR22s284k2", "284", "284"}};
  if (Section == "R23")
    return {{"ButtonR23s290k3b", "<", "290"}, {"ButtonR23s291k3b", "<", "291"},
            {"ButtonR23s292k3b", "<", "292"}, {"ButtonR23s293k3b", "<", "293"},
            {"ButtonR23s294k3b", "<", "294"}, {"ButtonR23s293k2", "293", "293"},
            {"ButtonR23s294k2", "294", "294"}};
  // Sections not listed above get their buttons from the shared helper.
  return pfr::CalcRowButtonsOfReduced(Section);
}

const pfr::TCalcRows &CalcRows() {
  static const pfr::TCalcRows rows = [] {
    // The accruals are taken the edition's own way, which marks no cell.
    pfr::TCalcRows r({.AccrualsFixed = nullptr, .SumsNormalized = true});
    // Subtotals come before the rows that use them: the focus goes from 114 to 110 and from 144 to
    // 140, because 110 takes in 114 and 140 takes in 144.
    r.Sums = {
        {"ButtonR1s114k2", "114", {"111", "112", "113"}, nullptr, Columns, "ButtonR1s110k2"},
        {"ButtonR1s110k2", "110", {"11B", "114"}, nullptr, Columns, "ButtonR1s120k2"},
        {"ButtonR1s130k2", "130", {"100", "110", "120"}, nullptr, Columns, "Edit1_14B_3"},
        {"ButtonR1s144k2", "144", {"141", "142", "143"}, nullptr, Columns, "ButtonR1s140k2"},
        {"ButtonR1s140k2", "140", {"14B", "144"}, nullptr, Columns, "ButtonR1s145k2"},
        {"ButtonR1s150k2", "150", {"130"}, "140", Columns, nullptr},
    };
    r.Rates = {
        {"ButtonR22s284k2", "R22", "283", "284", "EditR22s285k3b", {4, 6, 9}},
        {"ButtonR23s294k2", "R23", "293", "294", "EditR23s295k3b", {2, 4, 6}},
    };
    r.Buttons = RowButtonsOf;
    // This assignment replaces the whole handler map, so it must follow the sums and rates it is
    // given and precede the edition's own handlers, which it would otherwise wipe out.
    r.Runs = pfr::CalcRowsCommon(r).Runs;
    r.Runs["ButtonR1s120k2"] = Row120Run;
    r.Runs["ButtonR1s121k2"] = Row121Run;
    r.Runs["ButtonR1s145k2"] = Row145Run;
    r.Runs["ButtonR22s283k2"] = [](TCalcForm &F) {
      const char *rows[4] = {"280", "281", "282", "283"};
      BaseRun(F, "R22", rows, "ButtonR22s284k2");
    };
    r.Runs["ButtonR23s293k2"] = [](TCalcForm &F) {
      const char *rows[4] = {"290", "291", "292", "293"};
      BaseRun(F, "R23", rows, "ButtonR23s294k2");
    };
    pfr::CalcRunsOfReduced(r);
    r.Accruals = AccrualsFromSections2;
    return r;
  }();
  return rows;
}

void AccrualsFromSections2(TCalcForm &F) {
  pfr::CalcAccrualsOfRecords(F, Columns, "0.00", {"3", "4", "7"});
  // Columns 5 and 6 from sections 2.2 and 2.3.
  const std::pair<const char *, const char *> accruals[] = {
      {"K3", "110"}, {"K3b", "11B"}, {"K4", "111"}, {"K5", "112"}, {"K6", "113"}};
  // The section cells use a small "k", so "K3b" becomes "k3b": row 11B takes R22s284k3b into
  // column 5 and R23s294k3b into column 6.
  for (const auto &[column, row] : accruals) {
    std::string suffix = column;
    suffix[0] = 'k';
    F.CellSet(Section1Key(row, "5"), F.Cell("R22s284" + suffix));
    F.CellSet(Section1Key(row, "6"), F.Cell("R23s294" + suffix));
  }
  // Row 114 sums 111 to 113, so it runs only after the loop has filled them.
  pfr::RowButtonRun(F, CalcRows(), "ButtonR1s114k2");
  // Normalising comes last so that it also covers the fresh row 114.
  for (const char *row : {"110", "11B", "111", "112", "113", "114"})
    for (const char *c : Columns)
      pfr::CellNormalize(F, Section1Key(row, c));
}

} // namespace pfrcalc13a
