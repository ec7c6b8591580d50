// The report values as the calculation window stores them, and the pack counter.
#include "forms/pfr/common/PfrReport.h"
#include "framework/storage/LxDate.h"

#include <gtest/gtest.h>

namespace {

using namespace pfr;

// Drives the module's single report holder through its setters and its pack counter. The holder
// outlives the test, so it is cleared at the start and again at the end.
TEST(PfrReportTest, StoredFormsAndTheNextPackNumber) {
  TPfrReport &report = PfrReport();
  EXPECT_EQ(&report, &PfrReport()); // one holder for the module
  report.Clear();
  const std::pair<const char *, const char *> years[] = {
      {"2015", "2015"}, {"15", "0015"}, {" 02015 ", "2015"}, {"", "0000"}};
  for (const auto &[year, stored] : years) {
    report.ReportYearSet(year);
    EXPECT_EQ(report.ReportYear, stored) << year;
  }
  report.ReportPeriodSet(" 3");
  EXPECT_EQ(report.ReportPeriod, "03");
  report.ReportDateSet("20150331");
  EXPECT_EQ(report.ReportDate, "20150331");
  // There is no 31 February, so today's date is stored instead.
  report.ReportDateSet("20150231");
  EXPECT_EQ(report.ReportDate, YMDToday(""));

  report.PackNumberMax = "7";
  EXPECT_EQ(report.PackNumberNext(), 8);
  EXPECT_EQ(report.PackNumberNext(), 9);
  EXPECT_EQ(report.PackNumberMax, "9");
  // Clearing also resets the counter: the next number is 1, not 10.
  report.Clear();
  EXPECT_EQ(report.PackNumberNext(), 1);
  report.Clear();
  EXPECT_TRUE(report.ReportYear.empty());
}

} // namespace
