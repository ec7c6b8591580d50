/*
 * Describes as data how the calculation window moves on by one reporting period, and leaves the
 * run to the shared command. Edition pairs the period steps with the carry rules, and
 * NextPeriodRun passes it on with the form and the row lists Rows21 and Rows24.
 */
#include "forms/pfr/PfrCalc15a/NextPeriod.h"

#include "forms/common/NextPeriod.h"
#include "forms/pfr/PfrCalc15a/FormMain.h"
#include "forms/pfr/PfrCalc15a/Tables.h"
#include "forms/pfr/common/CalcNextPeriod.h"

namespace pfrcalc15a {

namespace {

using W = TCarryWhen;
using A = TCarryAct;

// Unlike All, this list has no 3 and 4, so the rules for 1_11B_ leave those two columns alone.
const std::vector<std::string> Accrual = {"2a", "5", "6", "7"};
const std::vector<std::string> All = {"2a", "3", "4", "5", "6", "7"};
const std::vector<std::string> Rows22 = {"220", "221", "223", "224", "225"};
const std::vector<std::string> Rows23 = {"230", "231", "233", "234", "235"};

// The window's fields: the previous-period rows of section 1 and of sections 2.2 and 2.3.
const TNextPeriodEdition &Edition() {
  static const TNextPeriodEdition e = [] {
    TNextPeriodEdition e{.Wording = TPeriodWording::Items,
                         .NoPeriodText = "Не указан текущий отчетный период!",
                         .MessageCaption = "Сообщение",
                         .MessageButton = "Вернуться",
                         .Rules = NumRulesStandard};
    e.Steps = {{"03", 0, 0, "06", 0},
               {"06", 0, 0, "09", 0},
               {"09", 0, 0, "12", 0},
               {"12", 2014, 2015, "03", 1}};
    // A rule's star stands for each listed suffix in turn: within a year R22s220k3b takes
    // R22s220k3, and at a new year 1_100_2a takes 1_150_2a while 1_11B_2a becomes 0.00.
    e.Carry = {
        {W::InYear, "1_11B_*", A::Copy, {"1_110_*"}, "", Accrual},
        {W::InYear, "1_14B_*", A::Copy, {"1_140_*"}, "", All},
        {W::InYear, "R22s*k3b", A::Copy, {"R22s*k3"}, "", Rows22},
        {W::InYear, "R23s*k3b", A::Copy, {"R23s*k3"}, "", Rows23},
        {W::NewYear, "1_100_*", A::Copy, {"1_150_*"}, "", All},
        {W::NewYear, "1_11B_*", A::Set, {}, "0.00", Accrual},
        {W::NewYear, "1_14B_*", A::Set, {}, "0.00", All},
        {W::NewYear, "R22s*k3b", A::Set, {}, "0.00", Rows22},
        {W::NewYear, "R23s*k3b", A::Set, {}, "0.00", Rows23},
    };
    return e;
  }();
  return e;
}

} // namespace

bool NextPeriodRun(TFormMain &F) {
  return pfr::CalcNextPeriodRun(Edition(), F, Rows21(), Rows24());
}

} // namespace pfrcalc15a
