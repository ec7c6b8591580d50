#pragma once
// The control-ratio check of the 2012 Form-4: the title tidied, a report of the second quarter
// of 2013 or later sent to the new form, then the title page's ratios and those of tables 1, 2,
// 3, 3.1, 5, 6, 7, 8 and 9 (the optional tables' whatever their marks say: the file sends them
// too), written as the older forms' pseudographic report with "ИСТИНА" and "ОШИБКА".
#include "forms/fss/common/FssCheck.h"

#include <vector>

namespace fss {
class TFssReport;
}

namespace fsscalc12a {

// The title page's checks and those of the tables, in the order they run.
const std::vector<fss::TRatioSection> &Ratios();
// Whether the form is the one for the year and period; otherwise its box has been shown.
bool PeriodGate(const std::string &Year, const std::string &Period);
// The check of the window: true when nothing failed, or when the user went on past the errors.
bool CheckRun(fss::TFssReport &R, bool Show);

} // namespace fsscalc12a
