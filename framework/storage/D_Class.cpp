/*
 * Packs a date and time into three 16-bit words and converts it to and from parts, bytes and text.
 * In each word the larger unit takes the higher bits, and the words run from year to millisecond,
 * so Compare can order stamps word by word without unpacking them. NowSet, MSecStep and
 * DateTimeSet work out plain parts and store them through SetAll, which clears the stamp first.
 */
#include "framework/storage/D_Class.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

void TD_Class::Clear() { YearMonth = DayHourMinute = SecondMSec = 0; }

// Each setter keeps the other parts' bits; the lower parts are added, so an overflow carries
// into the part above, as the stored format has always done.
void TD_Class::YearSet(int year) { YearMonth = uint16_t((year << 4) | (YearMonth & 0x000F)); }
// The month has 4 bits: MonthSet(16) on a stamp of 2013 reads back as year 2014, month 0.
void TD_Class::MonthSet(int month) { YearMonth = uint16_t((YearMonth & 0xFFF0) + month); }
// The day is the top part of its word, so a value above 31 has nothing to carry into and is cut:
// 33 reads back as 1.
void TD_Class::DaySet(int day) {
  DayHourMinute = uint16_t((day << 11) | (DayHourMinute & 0x07FF));
}
void TD_Class::HourSet(int hour) {
  DayHourMinute = uint16_t(((DayHourMinute & 0xF800) + hour * 64) | (DayHourMinute & 0x003F));
}
void TD_Class::MinuteSet(int minute) {
  DayHourMinute = uint16_t((DayHourMinute & 0xFFC0) + minute);
}
void TD_Class::SecondSet(int second) {
  SecondMSec = uint16_t((second << 10) | (SecondMSec & 0x03FF));
}
void TD_Class::MSecSet(int msec) { SecondMSec = uint16_t((SecondMSec & 0xFC00) + msec); }

int TD_Class::YearGet() const { return YearMonth >> 4; }
int TD_Class::MonthGet() const { return YearMonth & 0x0F; }
int TD_Class::DayGet() const { return DayHourMinute >> 11; }
int TD_Class::HourGet() const { return (DayHourMinute >> 6) & 0x1F; }
int TD_Class::MinuteGet() const { return DayHourMinute & 0x3F; }
int TD_Class::SecondGet() const { return SecondMSec >> 10; }
int TD_Class::MSecGet() const { return SecondMSec & 0x3FF; }

static void SetAll(TD_Class &d, int y, int mo, int day, int h, int mi, int s, int ms) {
  d.Clear();
  d.YearSet(y);
  d.MonthSet(mo);
  d.DaySet(day);
  d.HourSet(h);
  d.MinuteSet(mi);
  d.SecondSet(s);
  d.MSecSet(ms);
}

void TD_Class::NowSet() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  // Taken from the same clock reading as the seconds, so the two cannot fall on different sides of
  // a second's change.
  int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm tm{};
  ::localtime_r(&t, &tm);
  SetAll(*this, tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
         ms);
}

void TD_Class::NowSetAfter() {
  // The held stamp is copied because NowSet overwrites all three words.
  const TD_Class held = *this;
  NowSet();
  if (Compare(held) <= 0) {
    Assign(held);
    MSecStep();
  }
}

void TD_Class::MSecStep() {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int y = YearGet(), mo = MonthGet(), d = DayGet(), h = HourGet(), mi = MinuteGet(),
      s = SecondGet(), ms = MSecGet() + 1;
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // A month outside 1 to 12, such as the 0 of a cleared stamp, gets 31 days and does not index the
  // table.
  const int monthDays = mo >= 1 && mo <= 12 ? days[mo - 1] + (mo == 2 && leap ? 1 : 0) : 31;
  // Each carry runs only if the one before it overflowed. 31.12.2012 23:59:59.999 resets every
  // part in turn and ends as 01.01.2013 00:00:00.000, while 28.02.2012 23:59:59.999 stops at day
  // 29, as monthDays is 29 in a leap year.
  if (ms >= 1000 && (ms = 0, ++s) >= 60 && (s = 0, ++mi) >= 60 && (mi = 0, ++h) >= 24 &&
      (h = 0, ++d) > monthDays && (d = 1, ++mo) > 12) {
    mo = 1;
    ++y;
  }
  SetAll(*this, y, mo, d, h, mi, s, ms);
}

void TD_Class::DateTimeSet(double value) {
  // Civil date from the day number (days since 1899-12-30), the time from the fraction. Before
  // that day the value is the day counted back with the time still forward from its midnight:
  // -1.25 is 29 December 1899 at 06:00. A time that rounds up to midnight is the next day's
  // start on either side of day 0.
  double days = std::trunc(value);
  long long msOfDay = std::llround(std::fabs(value - days) * 86400000.0);
  if (msOfDay >= 86400000) {
    msOfDay -= 86400000;
    days += 1;
  }
  // Years are counted from 1 March, which puts the leap day at the end of the year. For value 0, z
  // is 693899, era 4, doe 109511, yoe 299, doy 304 and mp 9, giving 30 December 1899.
  long long z = static_cast<long long>(days) - 25569 + 719468; // to days since 0000-03-01
  // The shift by 146096 makes the division round down for a negative z too, so doe is never
  // negative.
  long long era = (z >= 0 ? z : z - 146096) / 146097;
  long long doe = z - era * 146097;
  long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long long mp = (5 * doy + 2) / 153;
  int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February close the year begun in March, so they belong to the next calendar year.
  int y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
  SetAll(*this, y, m, d, static_cast<int>(msOfDay / 3600000),
         static_cast<int>(msOfDay / 60000 % 60), static_cast<int>(msOfDay / 1000 % 60),
         static_cast<int>(msOfDay % 1000));
}

TD_Class &TD_Class::Assign(const TD_Class &other) {
  YearMonth = other.YearMonth;
  DayHourMinute = other.DayHourMinute;
  SecondMSec = other.SecondMSec;
  return *this;
}

int32_t TD_Class::Compare(const TD_Class &other) const {
  if (YearMonth != other.YearMonth)
    return int32_t(YearMonth) - int32_t(other.YearMonth);
  if (DayHourMinute != other.DayHourMinute)
    return int32_t(DayHourMinute) - int32_t(other.DayHourMinute);
  return int32_t(SecondMSec) - int32_t(other.SecondMSec);
}

std::string TD_Class::BytesGet() const {
  std::string b(6, '\0');
  const uint16_t w[3] = {YearMonth, DayHourMinute, SecondMSec};
  for (int i = 0; i < 3; ++i) {
    b[2 * i] = static_cast<char>(w[i] >> 8);
    b[2 * i + 1] = static_cast<char>(w[i] & 0xFF);
  }
  return b;
}

// Missing bytes are taken as 0, so an empty string gives a cleared stamp; bytes past the sixth are
// ignored.
void TD_Class::BytesSet(const std::string &bytes) {
  unsigned char b[6] = {0, 0, 0, 0, 0, 0};
  for (size_t i = 0; i < 6 && i < bytes.size(); ++i)
    b[i] = static_cast<unsigned char>(bytes[i]);
  YearMonth = uint16_t(b[0] << 8 | b[1]);
  DayHourMinute = uint16_t(b[2] << 8 | b[3]);
  SecondMSec = uint16_t(b[4] << 8 | b[5]);
}

std::string TD_Class::TextGet(char DateSep, const std::string &DateTimeSep, char TimeSep,
                              char MSecSep) const {
  char buf[8];
  auto num = [&buf](int v, int width) {
    std::snprintf(buf, sizeof buf, "%0*d", width, v);
    return std::string(buf);
  };
  std::string s = num(YearGet(), 4);
  if (DateSep)
    s += DateSep;
  s += num(MonthGet(), 2);
  if (DateSep)
    s += DateSep;
  s += num(DayGet(), 2) + DateTimeSep + num(HourGet(), 2);
  if (TimeSep)
    s += TimeSep;
  s += num(MinuteGet(), 2);
  if (TimeSep)
    s += TimeSep;
  s += num(SecondGet(), 2);
  // Without a separator the milliseconds themselves are left out, unlike the other parts, which
  // lose only the separator.
  if (MSecSep)
    s += MSecSep + num(MSecGet(), 3);
  return s;
}
