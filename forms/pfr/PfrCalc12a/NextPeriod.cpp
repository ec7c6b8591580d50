/*
 * Supplies the 2012 wording, number rules and section 1 columns 3 to 5 to the family's step to the
 * next period, and runs it over the section 2 rows.
 */
#include "forms/pfr/PfrCalc12a/NextPeriod.h"

#include "forms/common/NextPeriod.h"

#include "forms/pfr/PfrCalc12a/FormMain.h"
#include "forms/pfr/PfrCalc12a/Tables.h"
#include "forms/pfr/common/CalcNextPeriod.h"

namespace pfrcalc12a {

const TNextPeriodEdition &NextPeriodEdition() {
  static const TNextPeriodEdition e =
      pfr::CalcNextPeriodInYear({.Wording = TPeriodWording::Items,
                                 .NoPeriodText = "Не указан текущий отчетный период!",
                                 .MessageCaption = "Сообщение",
                                 .MessageButton = "Вернуться",
                                 .Rules = NumRulesStandard},
                                {"3", "4", "5"});
  return e;
}

// True when the period moved, as from 03 to 06; in the year's last period, 12, it is false and the
// period stays.
bool NextPeriodRun(TFormMain &F) {
  // All 24 rows of a record carry, the person count of row 260 among them.
  return pfr::CalcNextPeriodInYearRun(NextPeriodEdition(), F, Rows2());
}

} // namespace pfrcalc12a
