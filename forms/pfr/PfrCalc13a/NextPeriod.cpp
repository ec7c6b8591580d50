/*
 * Moves the window to the next period by handing the shared in-year routine this form's messages,
 * its section 1 columns and the 2.1 rows to carry over.
 */
#include "forms/pfr/PfrCalc13a/NextPeriod.h"

#include "forms/common/NextPeriod.h"
#include "forms/pfr/PfrCalc13a/FormMain.h"
#include "forms/pfr/PfrCalc13a/Tables.h"
#include "forms/pfr/common/CalcNextPeriod.h"

#include <algorithm>

namespace pfrcalc13a {

const TNextPeriodEdition &NextPeriodEdition() {
  static const TNextPeriodEdition e =
      pfr::CalcNextPeriodInYear({.Wording = TPeriodWording::Items,
                                 .NoPeriodText = "Не указан текущий отчетный период!",
                                 .MessageCaption = "Сообщение",
                                 .MessageButton = "Вернуться",
                                 .Rules = NumRulesStandard},
                                {"3", "4", "5", "6", "7"});
  return e;
}

bool NextPeriodRun(TFormMain &F) {
  // Row 261 counts the persons above the limit of the whole period: it keeps its own.
  std::vector<std::string> rows = Rows21();
  // Works on a local copy of the row list. Rows21() has to contain "261": find would otherwise
  // return end(), which erase must not be given.
  rows.erase(std::find(rows.begin(), rows.end(), "261"));
  return pfr::CalcNextPeriodInYearRun(NextPeriodEdition(), F, rows);
}

} // namespace pfrcalc13a
