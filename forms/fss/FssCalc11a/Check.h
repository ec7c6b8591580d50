#pragma once
// The control-ratio check of the 2011 Form-4: the title tidied, a report of 2012 or later sent to
// the new form, then the form's 130 ratios walked in their order, written as the older forms'
// pseudographic report with "ИСТИНА" and "ОШИБКА" under this form's column header.
#include "forms/fss/common/FssCheck.h"

#include <string>
#include <vector>

namespace fss {
class TFssReport;
}

namespace fsscalc11a {

// The column header of this form's report (no point after "котор").
extern const char *const CheckHead;
const fss::TCheckLook &CheckLook();
// The title page's checks and those of tables 1, 2, 3, 3.1, 5, 6, 7, 8 and 9 in their order.
const std::vector<fss::TRatioSection> &Ratios();
// Whether the year is still this form's; otherwise its box has been shown.
bool YearGate(const std::string &Year);
// The check of the window: true when nothing failed, or when the user went on past the errors.
bool CheckRun(fss::TFssReport &R, bool Show);

} // namespace fsscalc11a
