#pragma once
// Calendar dates of the proleptic Gregorian calendar with their own arithmetic, the Russian
// names of days and months, and conversions of date texts that answer the caller's default
// for a date that is not valid. Texts: "DD.MM.YYYY" in fields and reports, "YYYYMMDD" in
// record files and between modules.
#include <array>
#include <cstdint>
#include <string>

class TLxDate {
public:
  // 1 January 2001, separator ".".
  TLxDate();
  virtual ~TLxDate() = default;

  int32_t Year = 1;
  int8_t Month = 1;
  int8_t Day = 1;
  int32_t DayNumber = 1; // 1 January of year 1 is 1
  int8_t WeekDay = 1;    // 0 Sunday .. 6 Saturday
  bool Leap = false;
  int16_t YearDays = 365;
  std::array<uint8_t, 12> MonthDays{};
  int32_t WeekLength = 7;
  // Bits of the failed settings: 1 year, 2 month, 4 day, 8 text length.
  uint8_t Errors = 0;
  std::string Separator = ".";

  // The single setters mark their bit in Errors and change nothing when they fail; a bit is
  // or-ed in, not added, so that failing twice never sets the next bit.
  bool YearSet(int32_t year);
  bool MonthSet(int32_t month);
  bool DaySet(int32_t day);
  // Errors cleared, then year, month and day, stopping at the first that fails.
  bool DateSet(int32_t year, int32_t month, int32_t day);
  bool TodaySet();
  bool DayNext();
  // From 1 January of year 1 this gives 31 December of year 1; callers stop there.
  bool DayPrior();

  std::string TextGet() const;    // DD, Separator, MM, Separator, YYYY
  std::string YMDTextGet() const; // YYYY, Separator, MM, Separator, DD
  std::string YMDGet() const;     // YYYYMMDD
  std::string DMYGet() const;     // DDMMYYYY
  std::string MonthStartYMDGet() const;
  std::string MonthEndYMDGet() const;

  // Exactly 10 characters DD?MM?YYYY; the third character becomes the Separator.
  bool TextSet(const std::string &text);
  // Exactly 8 characters YYYYMMDD.
  bool YMDSet(const std::string &text);
};

// The 31 names: 0..6 weekdays by WeekDay, 7..18 months in the nominative, 19..30 in the
// genitive.
class TLxDateName {
public:
  TLxDateName();
  virtual ~TLxDateName() = default;
  std::array<std::string, 31> Names;
  const std::string &WeekdayName(int weekDay) const { return Names[weekDay]; }
  const std::string &MonthName(int month) const { return Names[month + 6]; }
  const std::string &MonthNameGenitive(int month) const { return Names[month + 18]; }
};

// The module's one shared set of names.
const TLxDateName &LxDateNames();

std::string YMDToDateText(const std::string &ymd, const std::string &Default);
// The date of a valid YYYYMMDD as DD, separator, MM, separator, YYYY.
std::string YMDToDateTextSep(const std::string &ymd, const std::string &separator,
                             const std::string &Default);
std::string DateTextToYMD(const std::string &text, const std::string &Default);
// DD?MM?YYYY written as YYYY, separator, MM, separator, DD.
std::string DateTextWithSeparator(const std::string &text, const std::string &separator,
                                  const std::string &Default);
// DD, separator, the month's genitive name, separator, YYYY.
std::string DateTextMonthName(const std::string &text, const std::string &separator,
                              const std::string &Default);
std::string WeekdayNameOfDate(const std::string &text, const std::string &Default);
std::string YMDToday(const std::string &Default);
std::string DateTextToday(const std::string &Default);
std::string YMDTodayPlus(int32_t n, const std::string &Default);
std::string YMDPlusDays(const std::string &ymd, int32_t n, const std::string &Default);
// Default also when the steps would pass 1 January of year 1.
std::string YMDMinusDays(const std::string &ymd, int32_t n, const std::string &Default);
std::string YMDMonthEnd(const std::string &ymd, const std::string &Default);
std::string MonthStartYMD(int32_t year, int32_t month, const std::string &Default);
std::string MonthEndYMD(int32_t year, int32_t month, const std::string &Default);
int32_t MonthDaysOf(int32_t year, int32_t month);
std::string MonthNameOfNumber(int32_t month);
// Characters moved without any check; an empty text stays empty.
std::string YMDToDateTextRaw(const std::string &ymd);
std::string DateTextToYMDRaw(const std::string &text);
std::string YMDDelimit(const std::string &ymd, const std::string &separator);
