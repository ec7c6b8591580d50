/*
 * Tells the shared next-period code which moves exist and which fields are carried over, then runs
 * it on the window. NextPeriodEdition builds these tables once, and NextPeriodRun passes them on
 * with the form's row lists.
 */
#include "forms/pfr/PfrCalc14a/NextPeriod.h"

#include "forms/common/NextPeriod.h"
#include "forms/pfr/PfrCalc14a/FormMain.h"
#include "forms/pfr/PfrCalc14a/Tables.h"
#include "forms/pfr/common/CalcNextPeriod.h"
#include "forms/pfr/common/CalcTables.h"

namespace pfrcalc14a {

namespace {

using W = TCarryWhen;
using A = TCarryAct;

// Columns 3 and 4 are left out: in rows 110 and 11B the kind change writes "Х" there, not an
// amount.
const std::vector<std::string> Accrual = {"2a", "5", "6", "7"};
const std::vector<std::string> All = {"2a", "3", "4", "5", "6", "7"};
const std::vector<std::string> Rows22 = {"220", "221", "223", "224", "225"};
const std::vector<std::string> Rows23 = {"230", "231", "233", "234", "235"};
const std::vector<std::string> Rows32 = {"331", "332", "333", "334", "335", "336"};

} // namespace

const TNextPeriodEdition &NextPeriodEdition() {
  static const TNextPeriodEdition e = [] {
    TNextPeriodEdition e{.Wording = TPeriodWording::Items,
                         .NoPeriodText = "Не указан текущий отчетный период!",
                         .MessageCaption = "Сообщение",
                         .MessageButton = "Вернуться",
                         .Rules = NumRulesStandard};
    // Not within 2015: its form is the next edition's.
    for (const auto &[from, to] : {std::pair{"03", "06"}, {"06", "09"}, {"09", "12"}}) {
      // Reads as period, first year, last year, next period, years added, with 0 for an open
      // bound: 06 of 2014 leads to 09 of 2014, while 06 of 2015 matches neither step.
      e.Steps.push_back({from, 0, 2014, to, 0});
      e.Steps.push_back({from, 2016, 0, to, 0});
    }
    // The one step across a year; 12 of any other year has none.
    e.Steps.push_back({"12", 2014, 2014, "03", 1});
    // The star stands for each entry of the rule's last list: within a year 1_110_5 goes to
    // 1_11B_5, and R22s220k3 to R22s220k3b. In a new year the closing row 150 becomes the opening
    // row 100, and the previous-period fields start at "0.00".
    e.Carry = {
        {W::InYear, "1_11B_*", A::Copy, {"1_110_*"}, "", Accrual},
        {W::InYear, "1_14B_*", A::Copy, {"1_140_*"}, "", All},
        {W::InYear, "R22s*k3b", A::Copy, {"R22s*k3"}, "", Rows22},
        {W::InYear, "R23s*k3b", A::Copy, {"R23s*k3"}, "", Rows23},
        {W::InYear, "R33s*k3b", A::Copy, {"R33s*k3"}, "", Rows32},
        {W::NewYear, "1_100_*", A::Copy, {"1_150_*"}, "", All},
        {W::NewYear, "1_11B_*", A::Set, {}, "0.00", Accrual},
        {W::NewYear, "1_14B_*", A::Set, {}, "0.00", All},
        {W::NewYear, "R22s*k3b", A::Set, {}, "0.00", Rows22},
        {W::NewYear, "R23s*k3b", A::Set, {}, "0.00", Rows23},
        {W::NewYear, "R33s*k3b", A::Set, {}, "0.00", Rows32},
    };
    return e;
  }();
  return e;
}

bool NextPeriodRun(TFormMain &F) {
  return pfr::CalcNextPeriodRun(NextPeriodEdition(), F, Rows21(), pfr::CalcRows24());
}

} // namespace pfrcalc14a
