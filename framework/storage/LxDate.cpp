/*
 * Keeps the fields of a TLxDate in step and converts date texts through it. DateSet sets year,
 * month and day in that order, because the year fills the month lengths the day is tested against,
 * and the day then derives DayNumber and WeekDay. The text conversions parse into a fresh TParsed
 * and format it when Ok is true, or return the caller's default. Shifts by n days go through the
 * day number and back by DayNumberSet. The Raw functions and YMDDelimit bypass TLxDate and just
 * move characters.
 */
#include "framework/storage/LxDate.h"

#include "framework/storage/LxStr.h"

#include <algorithm>
#include <ctime>

namespace {

// The order is tied to the offsets in TLxDateName: month 1 reads index 7, "Январь", in the
// nominative and index 19, "Января", in the genitive.
const char *const kNames[31] = {
    "Воскресенье", "Понедельник", "Вторник", "Среда",  "Четверг", "Пятница", "Суббота",
    "Январь",      "Февраль",     "Март",    "Апрель", "Май",     "Июнь",    "Июль",
    "Август",      "Сентябрь",    "Октябрь", "Ноябрь", "Декабрь", "Января",  "Февраля",
    "Марта",       "Апреля",      "Мая",     "Июня",   "Июля",    "Августа", "Сентября",
    "Октября",     "Ноября",      "Декабря"};

const int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// 400 years hold 97 leap days (400 * 365 + 97 = 146097), so the fourth century of a cycle has one
// day more than the 36524 of the other three.
const int kDaysOf400Years = 146097, kDaysOf100Years = 36524, kDaysOf4Years = 1461;

bool IsLeap(int64_t year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

// Zero-filled to the width; a longer number is not cut.
std::string Digits(int64_t value, size_t width) {
  std::string text = std::to_string(value);
  return text.size() < width ? std::string(width - text.size(), '0') + text : text;
}

// Characters pos.. of a text, 1-based, as many as there are.
std::string Part(const std::string &text, size_t pos, size_t len) {
  return pos - 1 < text.size() ? text.substr(pos - 1, len) : std::string();
}

// Sets the date of a day number (1 is 1 January of year 1); false below 1.
bool DayNumberSet(TLxDate &date, int64_t number) {
  if (number < 1)
    return false;
  int64_t rest = number - 1;
  int64_t year = rest / kDaysOf400Years * 400;
  rest %= kDaysOf400Years;
  // The caps of 3 catch the last day of a cycle. Day number 146097 leaves rest 146096, which would
  // make 4 centuries; capped, it goes on with 36524, then 24 groups of four years and rest 1460,
  // capped again at 3 years with rest 365, and ends as 31 December 400, not in year 401.
  int64_t centuries = std::min<int64_t>(rest / kDaysOf100Years, 3);
  rest -= centuries * kDaysOf100Years;
  year += centuries * 100 + rest / kDaysOf4Years * 4;
  rest %= kDaysOf4Years;
  int64_t years = std::min<int64_t>(rest / 365, 3);
  rest -= years * 365;
  year += years + 1;
  if (year > INT32_MAX)
    return false;
  int month = 1;
  // Rest is now a zero-based day of the year, below the year's length, so the loop ends by month
  // 12. Rest 59 in a leap year loses 31 and leaves 28, below 29: 29 February.
  for (;; ++month) {
    int length = month == 2 && IsLeap(year) ? 29 : kMonthLengths[month - 1];
    if (rest < length)
      break;
    rest -= length;
  }
  return date.DateSet(static_cast<int32_t>(year), month, static_cast<int32_t>(rest) + 1);
}

// A fresh date set from YYYYMMDD, DD.MM.YYYY or the clock; the caller tests the result.
struct TParsed {
  TLxDate Date;
  bool Ok;
};
TParsed OfYMD(const std::string &ymd) {
  TParsed p;
  p.Ok = p.Date.YMDSet(ymd);
  return p;
}
TParsed OfText(const std::string &text) {
  TParsed p;
  p.Ok = p.Date.TextSet(text);
  return p;
}
TParsed OfToday() {
  TParsed p;
  p.Ok = p.Date.TodaySet();
  return p;
}

} // namespace

TLxDate::TLxDate() { DateSet(2001, 1, 1); }

// Leaves Day, DayNumber and WeekDay as they were; the last two match the new year once DaySet has
// run.
bool TLxDate::YearSet(int32_t year) {
  if (year < 1) {
    Errors |= 1;
    return false;
  }
  Year = year;
  Leap = IsLeap(year);
  YearDays = Leap ? 366 : 365;
  for (int m = 0; m < 12; ++m)
    MonthDays[m] = static_cast<uint8_t>(kMonthLengths[m] + (m == 1 && Leap ? 1 : 0));
  WeekLength = 7;
  return true;
}

bool TLxDate::MonthSet(int32_t month) {
  if (month < 1 || month > 12) {
    Errors |= 2;
    return false;
  }
  Month = static_cast<int8_t>(month);
  return true;
}

bool TLxDate::DaySet(int32_t day) {
  if (day < 1 || day > MonthDays[Month - 1]) {
    Errors |= 4;
    return false;
  }
  Day = static_cast<int8_t>(day);
  int64_t y = static_cast<int64_t>(Year) - 1;
  // Days of the y full years before this one, leap days included, plus the day. For 1 January
  // 2001, y is 2000: 730000 + 500 - 20 + 5 + 1 = 730486.
  int64_t number = 365 * y + y / 4 - y / 100 + y / 400 + Day;
  for (int m = 1; m < Month; ++m)
    number += MonthDays[m - 1];
  DayNumber = static_cast<int32_t>(number);
  // Day number 1 is a Monday in this calendar, so the remainder is the weekday with Sunday as 0:
  // 730486 % 7 is 1, Monday.
  WeekDay = static_cast<int8_t>(number % 7);
  return true;
}

bool TLxDate::DateSet(int32_t year, int32_t month, int32_t day) {
  Errors = 0;
  // The chain stops at the first failure and what was set before it stays: 31.02.2024 leaves Year
  // 2024 and Month 2 beside the old Day, DayNumber and WeekDay. Use the fields after a true
  // result.
  return YearSet(year) && MonthSet(month) && DaySet(day);
}

bool TLxDate::TodaySet() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) {
    Errors |= 1;
    return false;
  }
  return DateSet(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

bool TLxDate::DayNext() {
  int32_t year = Year, month = Month, day = Day + 1;
  if (day > MonthDays[Month - 1]) {
    day = 1;
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  return DateSet(year, month, day);
}

bool TLxDate::DayPrior() {
  int32_t month = Month, day = Day - 1;
  if (day < 1) {
    if (--month < 1) {
      month = 12;
      YearSet(Year - 1); // the new year's month lengths; year 1 stays year 1
    }
    // MonthDays must belong to the year stepped into by now: from 1 March 2024 the month becomes 2
    // and the day 29.
    day = MonthDays[month - 1];
  }
  return DateSet(Year, month, day);
}

std::string TLxDate::TextGet() const {
  return Digits(Day, 2) + Separator + Digits(Month, 2) + Separator + Digits(Year, 4);
}

std::string TLxDate::YMDTextGet() const {
  return Digits(Year, 4) + Separator + Digits(Month, 2) + Separator + Digits(Day, 2);
}

std::string TLxDate::YMDGet() const { return Digits(Year, 4) + Digits(Month, 2) + Digits(Day, 2); }

std::string TLxDate::DMYGet() const { return Digits(Day, 2) + Digits(Month, 2) + Digits(Year, 4); }

std::string TLxDate::MonthStartYMDGet() const { return Digits(Year, 4) + Digits(Month, 2) + "01"; }

std::string TLxDate::MonthEndYMDGet() const {
  return Digits(Year, 4) + Digits(Month, 2) + Digits(MonthDays[Month - 1], 2);
}

bool TLxDate::TextSet(const std::string &text) {
  if (text.size() != 10) {
    Errors = 8;
    return false;
  }
  // Taken before the date is tested, so a ten-character text with a wrong date still changes the
  // separator. The character between month and year is not looked at.
  Separator = text.substr(2, 1);
  return DateSet(IntOfStr(text.substr(6, 4)), IntOfStr(text.substr(3, 2)),
                 IntOfStr(text.substr(0, 2)));
}

bool TLxDate::YMDSet(const std::string &text) {
  if (text.size() != 8) {
    Errors = 8;
    return false;
  }
  return DateSet(IntOfStr(text.substr(0, 4)), IntOfStr(text.substr(4, 2)),
                 IntOfStr(text.substr(6, 2)));
}

TLxDateName::TLxDateName() {
  for (size_t i = 0; i < Names.size(); ++i)
    Names[i] = kNames[i];
}

const TLxDateName &LxDateNames() {
  static const TLxDateName names;
  return names;
}

std::string YMDToDateText(const std::string &ymd, const std::string &Default) {
  return YMDToDateTextSep(ymd, ".", Default);
}

std::string YMDToDateTextSep(const std::string &ymd, const std::string &separator,
                             const std::string &Default) {
  TParsed p = OfYMD(ymd);
  p.Date.Separator = separator;
  return p.Ok ? p.Date.TextGet() : Default;
}

std::string DateTextToYMD(const std::string &text, const std::string &Default) {
  return DateTextWithSeparator(text, "", Default);
}

std::string DateTextWithSeparator(const std::string &text, const std::string &separator,
                                  const std::string &Default) {
  TParsed p = OfText(text);
  // Set after parsing, since TextSet has put the text's own separator there: 05.03.2024 with "-"
  // gives 2024-03-05.
  p.Date.Separator = separator;
  return p.Ok ? p.Date.YMDTextGet() : Default;
}

std::string DateTextMonthName(const std::string &text, const std::string &separator,
                              const std::string &Default) {
  TParsed p = OfText(text);
  if (!p.Ok)
    return Default;
  return Digits(p.Date.Day, 2) + separator + LxDateNames().MonthNameGenitive(p.Date.Month) +
         separator + Digits(p.Date.Year, 4);
}

std::string WeekdayNameOfDate(const std::string &text, const std::string &Default) {
  TParsed p = OfText(text);
  return p.Ok ? LxDateNames().WeekdayName(p.Date.WeekDay) : Default;
}

std::string YMDToday(const std::string &Default) {
  TParsed p = OfToday();
  return p.Ok ? p.Date.YMDGet() : Default;
}

std::string DateTextToday(const std::string &Default) {
  TParsed p = OfToday();
  return p.Ok ? p.Date.TextGet() : Default;
}

// The shifts go by day numbers, which gives what stepping day by day gives, at once.
std::string YMDTodayPlus(int32_t n, const std::string &Default) {
  TParsed p = OfToday();
  // With n of zero or less the shift is skipped and today's date is the answer. The sum is formed
  // in 64 bits because DayNumber plus n can pass the 32-bit range.
  if (!p.Ok || (n > 0 && !DayNumberSet(p.Date, int64_t{p.Date.DayNumber} + n)))
    return Default;
  return p.Date.YMDGet();
}

std::string YMDPlusDays(const std::string &ymd, int32_t n, const std::string &Default) {
  TParsed p = OfYMD(ymd);
  // 20240228 plus 2 gives 20240301, the leap day counted.
  if (!p.Ok || (n > 0 && !DayNumberSet(p.Date, int64_t{p.Date.DayNumber} + n)))
    return Default;
  return p.Date.YMDGet();
}

std::string YMDMinusDays(const std::string &ymd, int32_t n, const std::string &Default) {
  TParsed p = OfYMD(ymd);
  // A shift past the start gives a day number below 1, which DayNumberSet refuses. A negative n
  // does not move forward: the date comes back unchanged.
  if (!p.Ok || (n > 0 && !DayNumberSet(p.Date, int64_t{p.Date.DayNumber} - n)))
    return Default;
  return p.Date.YMDGet();
}

std::string YMDMonthEnd(const std::string &ymd, const std::string &Default) {
  TParsed p = OfYMD(ymd);
  return p.Ok ? p.Date.MonthEndYMDGet() : Default;
}

std::string MonthStartYMD(int32_t year, int32_t month, const std::string &Default) {
  TLxDate date;
  return date.DateSet(year, month, 1) ? date.MonthStartYMDGet() : Default;
}

std::string MonthEndYMD(int32_t year, int32_t month, const std::string &Default) {
  TLxDate date;
  return date.DateSet(year, month, 1) ? date.MonthEndYMDGet() : Default;
}

int32_t MonthDaysOf(int32_t year, int32_t month) {
  TLxDate date;
  // DateSet also guards the index: a month outside 1..12 fails there and the answer is 0.
  return date.DateSet(year, month, 1) ? date.MonthDays[month - 1] : 0;
}

std::string MonthNameOfNumber(int32_t month) {
  return month >= 1 && month <= 12 ? LxDateNames().MonthName(month) : std::string();
}

std::string YMDToDateTextRaw(const std::string &ymd) {
  if (ymd.empty())
    return ymd;
  // A short text loses parts but keeps the dots: 202403 gives .03.2024.
  return Part(ymd, 7, 2) + "." + Part(ymd, 5, 2) + "." + Part(ymd, 1, 4);
}

std::string DateTextToYMDRaw(const std::string &text) {
  if (text.empty())
    return text;
  return Part(text, 7, 4) + Part(text, 4, 2) + Part(text, 1, 2);
}

std::string YMDDelimit(const std::string &ymd, const std::string &separator) {
  if (ymd.empty())
    return ymd;
  return Part(ymd, 1, 4) + separator + Part(ymd, 5, 2) + separator + Part(ymd, 7, 2);
}
