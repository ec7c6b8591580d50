#include "forms/pfr/PfrCalc15a/Calc.h"

#include "forms/pfr/PfrCalc15a/FormMain.h"
#include "forms/pfr/PfrCalc15a/Tables.h"
#include "framework/storage/LxStr.h"

#include <algorithm>

namespace pfrcalc15a {

namespace {

using pfr::CellRub;

const std::vector<const char *> AllColumns = {"2a", "3", "4", "5", "6", "7"};
const std::vector<const char *> AccrualColumns = {"2a", "5", "6", "7"};

void Share343Run(pfr::TCalcForm &F) {
  for (const char *key : {"R34s341k3", "R34s341k4", "R34s342k3", "R34s342k4"})
    CellRub(F, key);
  for (const char *c : {"k3", "k4"})
    F.CellSet(std::string("R34s343") + c,
              IncomeShare(F.Cell(std::string("R34s341") + c), F.Cell(std::string("R34s342") + c)));
  for (const char *key : {"R34s344k3", "R34s344k4"})
    pfr::CellInteger(F, key);
}

void Share363Run(pfr::TCalcForm &F) {
  CellRub(F, "R36s361k3");
  CellRub(F, "R36s362k3");
  const std::string total = F.Cell("R36s361k3");
  F.CellSet("R36s363k3", NumStrNonZero(total) ? StrOfFloat(5, FloatOfStr(F.Cell("R36s362k3")) /
                                                                  FloatOfStr(total) * 100)
                                              : "");
}

void Share375Run(pfr::TCalcForm &F) {
  for (const char *row : {"371", "372", "373", "374"})
    for (const char *c : {"c3", "c4"})
      CellRub(F, std::string("R37s") + row + c);
  for (const std::string c : {"c3", "c4"}) {
    const std::string sum =
        NumStrSum3(F.Cell("R37s372" + c), F.Cell("R37s373" + c), F.Cell("R37s374" + c));
    F.CellSet("R37s375" + c, IncomeShare(F.Cell("R37s371" + c), sum));
  }
}

} // namespace

const pfr::TCalcRows &CalcRows() {
  static const pfr::TCalcRows rows = {
      .Sums =
          {
              {"ButtonR1s114k2",
               "114",
               {"111", "112", "113"},
               nullptr,
               AccrualColumns,
               "ButtonR1s110k2"},
              {"ButtonR1s110k2", "110", {"11B", "114"}, nullptr, AccrualColumns, "ButtonR1s120k2"},
              {"ButtonR1s130k2", "130", {"100", "110", "120"}, nullptr, AllColumns, "Edit1_14B_2a"},
              {"ButtonR1s144k2",
               "144",
               {"141", "142", "143"},
               nullptr,
               AllColumns,
               "ButtonR1s140k2"},
              {"ButtonR1s140k2", "140", {"14B", "144"}, nullptr, AllColumns, "ButtonR1s150k2"},
              {"ButtonR1s150k2", "150", {"130"}, "140", AllColumns, nullptr},
          },
      .Bases =
          {
              {"ButtonR22s223k2", "R22", "220", "221", "223", "ButtonR22s224k2"},
              {"ButtonR23s233k2", "R23", "230", "231", "233", "ButtonR23s234k2"},
          },
      .Rates =
          {
              {"ButtonR22s224k2", "R22", "223", "224", "EditR22s225k3b", {4, 6, 9}},
              {"ButtonR23s234k2", "R23", "233", "234", "EditR23s235k3b", {2, 4, 6}},
          },
      // Row 120 column by column from the section 4 totals; the "ч.2.1" amounts of a row go
      // to column 6 or 7 by its code.
      .Row120Of4 = {{"2a", "R4_ПФ"},
                    {"3", "R4_ПФс"},
                    {"4", "R4_ПФн"},
                    {"5", "R4_ПФч1"},
                    {"6", "R4_ПФч2"},
                    {"7", "R4_ОМС"}},
      .Buttons = RowButtonsOf,
      .Runs = {{"ButtonR34s343k2", Share343Run},
               {"ButtonR36s363k2", Share363Run},
               {"ButtonR37s375c2", Share375Run}},
  };
  return rows;
}

const std::vector<TSumRule> &SumRules() { return CalcRows().Sums; }

std::string SumRuleValue(const TFormMain &F, const TSumRule &R, const std::string &C) {
  return pfr::SumRuleValue(F, R, C);
}

int Section1ColumnNumber(const std::string &Column) {
  const std::vector<std::string> &columns = Section1Columns();
  return int(std::find(columns.begin(), columns.end(), Column) - columns.begin()) + 3;
}

std::array<std::string, 5> Razdel24Totals(const TFormMain &F, int Code) {
  return pfr::Razdel24Totals(F, Code);
}

std::vector<TRowButton> RowButtonsOf(const std::string &Section) {
  if (Section == "1")
    return {{"ButtonR1s110k2", "110", "110"}, {"ButtonR1s114k2", "114", "114"},
            {"ButtonR1s120k2", "120", "120"}, {"ButtonR1s121k2", "121", "121"},
            {"ButtonR1s130k2", "130", "130"}, {"ButtonR1s140k2", "140", "140"},
            {"ButtonR1s144k2", "144", "144"}, {"ButtonR1s150k2", "150", "150"}};
  if (Section == "R22")
    return {{"ButtonR22s220k3b", "<", "220"},  {"ButtonR22s221k3b", "<", "221"},
            {"ButtonR22s223k3b", "<", "223"},  {"ButtonR22s224k3b", "<", "224"},
            {"ButtonR22s223k2", "223", "223"}, {"ButtonR22s224k2", "224", "224"}};
  if (Section == "R23")
    return {{"ButtonR23s230k3b", "<", "230"},  {"ButtonR23s231k3b", "<", "231"},
            {"ButtonR23s233k3b", "<", "233"},  {"ButtonR23s234k3b", "<", "234"},
            {"ButtonR23s233k2", "233", "233"}, {"ButtonR23s234k2", "234", "234"}};
  if (Section == "R34")
    return {{"ButtonR34s343k2", "343", "343"}};
  if (Section == "R36")
    return {{"ButtonR36s363k2", "363", "363"}};
  if (Section == "R37")
    return {{"ButtonR37s375c2", "375", "375"}};
  return {};
}

bool RowButtonRun(TFormMain &F, const std::string &Name) {
  return pfr::RowButtonRun(F, CalcRows(), Name);
}

void Razdel1FromRazdel2(TFormMain &F) { pfr::Razdel1FromRazdel2(F, CalcRows()); }

void ButtonR1_R2Click(TFormMain &F) { pfr::ButtonR1_R2Click(F, CalcRows()); }

} // namespace pfrcalc15a
