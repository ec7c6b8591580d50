/*
 * Normalizes the report values as they are set, so that the registers and writers sharing the one
 * holder read them in a fixed shape.
 */
#include "forms/pfr/common/PfrReport.h"

#include "forms/pfr/common/PfrCodes.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

namespace pfr {

void TPfrReport::ReportYearSet(const std::string &Year) {
  ReportYear = StrRight(StrPadLeft(StrTrim(Year), '0', 4), 4);
}

void TPfrReport::ReportPeriodSet(const std::string &Period) {
  ReportPeriod = CodeTwoDigits(Period);
}

void TPfrReport::ReportDateSet(const std::string &YMD) {
  // A date is valid when it reads back as a date text.
  ReportDate = YMDToDateText(YMD, "").empty() ? YMDToday("") : YMD;
}

// Each call uses up a number: with "7" stored it stores "8" and returns 8.
int32_t TPfrReport::PackNumberNext() {
  const int32_t next = IntOfStr(PackNumberMax) + 1;
  PackNumberMax = StrOfInt(next);
  return next;
}

void TPfrReport::Clear() { *this = TPfrReport(); }

TPfrReport &PfrReport() {
  static TPfrReport report;
  return report;
}

} // namespace pfr
