/*
 * Checks the calendar class TLxDate and the free functions that convert and shift dates held as
 * text. TLxDate keeps year, month and day together with values derived from them, such as the day
 * number, weekday and month lengths, and collects refusals as bits in Errors: 1 for the year, 2
 * for the month, 4 for the day, 8 for a text of the wrong length. The free functions report
 * failure differently, by returning a default that the caller passes in. The tests pass "X" for it
 * because no valid date reads so. Day stepping in the class also serves as the yardstick for the
 * shift functions.
 */
#include "framework/storage/LxDate.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

TEST(LxDate, CreatedAsTheFirstDayOf2001) {
  TLxDate d;
  EXPECT_EQ(d.YMDGet(), "20010101");
  EXPECT_EQ(d.DayNumber, 730486);
  EXPECT_EQ(d.WeekDay, 1); // Monday
  EXPECT_EQ(d.Separator, ".");
  EXPECT_EQ(d.Errors, 0);
  EXPECT_EQ(d.YearDays, 365);
  EXPECT_EQ(d.WeekLength, 7);
}

// Day 1 is 1 January of year 1, a Monday, and weekdays run from 0 for Sunday, so the weekday
// equals the day number mod 7: 730486 mod 7 = 1. The row for 1 March 1900 would be one day higher
// if 1900 were taken as a leap year.
TEST(LxDate, DaySetComputesDayNumberAndWeekday) {
  struct {
    int Y, M, D;
    int32_t Number;
    int WeekDay;
  } cases[] = {
      {1, 1, 1, 1, 1},         {2001, 1, 1, 730486, 1},  {2007, 11, 12, 732992, 1},
      {2000, 3, 1, 730180, 3}, {2016, 2, 29, 736023, 1}, {1900, 3, 1, 693655, 4},
  };
  for (const auto &c : cases) {
    TLxDate d;
    ASSERT_TRUE(d.DateSet(c.Y, c.M, c.D));
    EXPECT_EQ(d.DayNumber, c.Number) << c.Y << "-" << c.M << "-" << c.D;
    EXPECT_EQ(d.WeekDay, c.WeekDay) << c.Y << "-" << c.M << "-" << c.D;
  }
}

TEST(LxDate, TextSetAndItsErrors) {
  struct {
    const char *Text;
    bool Ok;
    int Errors;
  } cases[] = {
      {"29.02.2100", false, 4}, {"29.02.2000", true, 0},  {"31.04.2007", false, 4},
      {"1.2.2005", false, 8},   {"01.13.2005", false, 2}, {"01.01.0000", false, 1},
      {"00.01.2005", false, 4}, {"", false, 8},           {"31.12.9999", true, 0},
  };
  for (const auto &c : cases) {
    // A fresh object for each row keeps the bits of one refusal out of the next.
    TLxDate d;
    EXPECT_EQ(d.TextSet(c.Text), c.Ok) << c.Text;
    EXPECT_EQ(d.Errors, c.Errors) << c.Text;
  }
}

TEST(LxDate, TextSetTakesTheSeparatorFromTheThirdCharacter) {
  TLxDate d;
  ASSERT_TRUE(d.TextSet("01/02/2005"));
  EXPECT_EQ(d.Separator, "/");
  EXPECT_EQ(d.TextGet(), "01/02/2005");
  // The separator taken from the text is also used when the date is written year first.
  EXPECT_EQ(d.YMDTextGet(), "2005/02/01");
  ASSERT_TRUE(d.TextSet("05.06x2007")); // the sixth character is not looked at
  EXPECT_EQ(d.TextGet(), "05.06.2007");
  EXPECT_EQ(d.DMYGet(), "05062007");
  EXPECT_EQ(d.YMDGet(), "20070605");
  EXPECT_EQ(d.MonthStartYMDGet(), "20070601");
  EXPECT_EQ(d.MonthEndYMDGet(), "20070630");
}

TEST(LxDate, YMDSetAndAFailedSetterChangesNothing) {
  TLxDate d;
  ASSERT_TRUE(d.YMDSet("20080229"));
  EXPECT_TRUE(d.Leap);
  EXPECT_EQ(d.YearDays, 366);
  EXPECT_EQ(d.MonthDays[1], 29);
  EXPECT_FALSE(d.YMDSet("2008022"));
  EXPECT_EQ(d.Errors, 8);
  // Each text setter starts Errors afresh: the 8 from the short text is gone and only the day's 4
  // remains.
  EXPECT_FALSE(d.YMDSet("20070229"));
  EXPECT_EQ(d.Errors, 4);

  // A successful DateSet clears the 4 left above. The single-field setters below add their bits
  // instead, so month and year together give 2 + 1 = 3; a leftover 4 would make it 7.
  d.DateSet(2007, 5, 31);
  EXPECT_FALSE(d.MonthSet(13));
  EXPECT_FALSE(d.YearSet(0));
  EXPECT_EQ(d.Errors, 3);
  EXPECT_EQ(d.YMDGet(), "20070531");
  // A setter that fails again keeps its own bit: a year error never reads as a month error.
  d.DateSet(2007, 5, 31);
  EXPECT_FALSE(d.YearSet(0));
  EXPECT_FALSE(d.YearSet(-5));
  EXPECT_EQ(d.Errors, 1);
  EXPECT_FALSE(d.DaySet(32));
  EXPECT_FALSE(d.DaySet(0));
  EXPECT_EQ(d.Errors, 5);
}

TEST(LxDate, StepsOverMonthsYearsAndTheFirstDay) {
  TLxDate d;
  d.DateSet(2007, 12, 31);
  EXPECT_TRUE(d.DayNext());
  EXPECT_EQ(d.YMDGet(), "20080101");
  EXPECT_TRUE(d.DayPrior());
  EXPECT_EQ(d.YMDGet(), "20071231");
  d.DateSet(2008, 3, 1);
  d.DayPrior();
  EXPECT_EQ(d.YMDGet(), "20080229");
  d.DateSet(2001, 1, 1);
  d.DayPrior();
  EXPECT_EQ(d.YMDGet(), "20001231");
  EXPECT_TRUE(d.Leap); // the month lengths are the new year's
  // At the first day of year 1 the month and day wrap to 31 December while the year stays 1, and
  // no error bit is set. YMDMinusDays returns the default at this same edge.
  d.DateSet(1, 1, 1);
  EXPECT_TRUE(d.DayPrior());
  EXPECT_EQ(d.YMDGet(), "00011231");
  EXPECT_EQ(d.Errors, 0);
}

TEST(LxDate, NamesOfDaysAndMonths) {
  // One array holds three runs: weekdays at 0 to 6, month names at 7 to 18, genitive month names
  // at 19 to 30. Month 3 is therefore Names[9], and its genitive is Names[21]. The weekday number
  // indexes the first run directly, which is why Sunday must come first.
  const TLxDateName &n = LxDateNames();
  EXPECT_EQ(n.Names[0], "Воскресенье");
  EXPECT_EQ(n.Names[6], "Суббота");
  EXPECT_EQ(n.Names[7], "Январь");
  EXPECT_EQ(n.Names[18], "Декабрь");
  EXPECT_EQ(n.Names[19], "Января");
  EXPECT_EQ(n.Names[30], "Декабря");
  EXPECT_EQ(n.MonthName(3), "Март");
  EXPECT_EQ(n.MonthNameGenitive(5), "Мая");
  EXPECT_EQ(MonthNameOfNumber(1), "Январь");
  EXPECT_EQ(MonthNameOfNumber(12), "Декабрь");
  EXPECT_EQ(MonthNameOfNumber(0), "");
  EXPECT_EQ(MonthNameOfNumber(13), "");
  EXPECT_EQ(WeekdayNameOfDate("12.11.2007", "X"), "Понедельник");
  EXPECT_EQ(WeekdayNameOfDate("11.11.2007", "X"), "Воскресенье");
  EXPECT_EQ(WeekdayNameOfDate("31.11.2007", "X"), "X");
}

TEST(LxDateText, ConversionsAnswerTheDefaultForInvalidDates) {
  EXPECT_EQ(YMDToDateText("20071112", "X"), "12.11.2007");
  EXPECT_EQ(YMDToDateText("20070431", "X"), "X");
  EXPECT_EQ(YMDToDateText("2007111", "X"), "X");
  EXPECT_EQ(DateTextToYMD("12.11.2007", "X"), "20071112");
  EXPECT_EQ(DateTextToYMD("31.04.2007", "X"), "X");
  EXPECT_EQ(DateTextToYMD("", ""), "");
  // This function writes the year first and accepts another separator on input; YMDToDateTextSep
  // below keeps the day first.
  EXPECT_EQ(DateTextWithSeparator("12.11.2007", "-", "X"), "2007-11-12");
  EXPECT_EQ(DateTextWithSeparator("12/11/2007", "", "X"), "20071112");
  EXPECT_EQ(DateTextWithSeparator("29.02.2100", "-", "X"), "X");
  EXPECT_EQ(YMDToDateTextSep("20071112", "/", "X"), "12/11/2007");
  EXPECT_EQ(YMDToDateTextSep("20071112", ".", ""), "12.11.2007");
  EXPECT_EQ(YMDToDateTextSep("20071131", "/", "X"), "X");
  EXPECT_EQ(DateTextMonthName("05.01.2006", " ", "X"), "05 Января 2006");
  EXPECT_EQ(DateTextMonthName("05.13.2006", " ", "X"), "X");
}

TEST(LxDateText, ShiftsByDays) {
  struct {
    const char *YMD;
    // A count below zero shifts nothing in either direction, so -5 returns the date itself. The
    // row with 366 shows the leap year: forward it covers exactly the year 2000, backward it runs
    // through the 365 days of 1999 and one more. In the last row the year grows to seven digits,
    // 5477815, and is written whole.
    int32_t N;
    const char *Plus, *Minus;
  } cases[] = {
      {"20071231", 1, "20080101", "20071230"},
      {"20080301", 1, "20080302", "20080229"},
      {"20080301", 0, "20080301", "20080301"},
      {"20080301", -5, "20080301", "20080301"},
      {"20000101", 366, "20010101", "19981231"},
      {"00010101", 1, "00010102", "X"},
      {"00010101", 0, "00010101", "00010101"},
      {"00010102", 1, "00010103", "00010101"},
      {"00010102", 2, "00010104", "X"},
      {"20070230", 1, "X", "X"},
      {"20010101", 2000000000, "54778150107", "X"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(YMDPlusDays(c.YMD, c.N, "X"), c.Plus) << c.YMD << " + " << c.N;
    EXPECT_EQ(YMDMinusDays(c.YMD, c.N, "X"), c.Minus) << c.YMD << " - " << c.N;
  }
}

TEST(LxDateText, ShiftsAgreeWithSteppingDayByDay) {
  // The starting days make the walks cross February of 1900 and of 2100, which have 28 days, as
  // well as the leap years 1904 and 2096.
  TLxDate forward, backward;
  forward.DateSet(1899, 12, 20);
  backward.DateSet(2101, 3, 10);
  for (int32_t n = 1; n <= 3000; ++n) {
    forward.DayNext();
    backward.DayPrior();
    // Each shift is computed from the fixed start, so it is compared with n single steps. ASSERT
    // stops at the first difference, since later ones would only repeat it.
    ASSERT_EQ(YMDPlusDays("18991220", n, "X"), forward.YMDGet()) << n;
    ASSERT_EQ(YMDMinusDays("21010310", n, "X"), backward.YMDGet()) << n;
  }
}

TEST(LxDateText, MonthEnds) {
  EXPECT_EQ(MonthDaysOf(2007, 2), 28);
  EXPECT_EQ(MonthDaysOf(2008, 2), 29);
  EXPECT_EQ(MonthDaysOf(2100, 2), 28);
  // A month or year out of range has 0 days, which no real month can have.
  EXPECT_EQ(MonthDaysOf(2007, 13), 0);
  EXPECT_EQ(MonthDaysOf(0, 1), 0);
  EXPECT_EQ(MonthEndYMD(2000, 2, "X"), "20000229");
  EXPECT_EQ(MonthEndYMD(2007, 0, "X"), "X");
  EXPECT_EQ(MonthStartYMD(2006, 10, "X"), "20061001");
  EXPECT_EQ(MonthStartYMD(0, 10, "X"), "X");
  EXPECT_EQ(YMDMonthEnd("20070415", "X"), "20070430");
  // The day must be valid too, although the result does not depend on it.
  EXPECT_EQ(YMDMonthEnd("20070432", "X"), "X");
}

TEST(LxDateText, RawMovesWithoutChecks) {
  // The raw forms only cut and join by position, so a short text leaves empty parts between the
  // dots, while an empty one stays empty instead of becoming "..".
  EXPECT_EQ(YMDToDateTextRaw("20071399"), "99.13.2007");
  EXPECT_EQ(YMDToDateTextRaw(""), "");
  EXPECT_EQ(YMDToDateTextRaw("2007"), "..2007");
  EXPECT_EQ(DateTextToYMDRaw("99.13.2007"), "20071399");
  EXPECT_EQ(DateTextToYMDRaw(""), "");
  EXPECT_EQ(YMDDelimit("20071112", "-"), "2007-11-12");
  EXPECT_EQ(YMDDelimit("", "-"), "");
}

TEST(LxDateText, TodayFromTheLocalClock) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char ymd[16];
  std::strftime(ymd, sizeof ymd, "%Y%m%d", &local);
  std::string today = YMDToday("X");
  if (today != ymd) // the clock passed midnight between the two readings
    GTEST_SKIP();
  // The two sides get different defaults, so a failure on both cannot pass as agreement.
  EXPECT_EQ(DateTextToday("X"), YMDToDateText(today, "Y"));
  EXPECT_EQ(YMDTodayPlus(0, "X"), today);
  EXPECT_EQ(YMDTodayPlus(-3, "X"), today);
  EXPECT_EQ(YMDTodayPlus(1, "X"), YMDPlusDays(today, 1, "Y"));
}

} // namespace
