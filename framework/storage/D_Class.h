#pragma once
// The suite's date-time stamp: three 16-bit words, 6 bytes in files (high byte first).
#include <cstdint>
#include <string>

class TD_Class {
public:
  TD_Class() = default;
  virtual ~TD_Class() = default;

  void Clear();
  void YearSet(int year);
  void MonthSet(int month);
  void DaySet(int day);
  void HourSet(int hour);
  void MinuteSet(int minute);
  void SecondSet(int second);
  void MSecSet(int msec);
  int YearGet() const;
  int MonthGet() const;
  int DayGet() const;
  int HourGet() const;
  int MinuteGet() const;
  int SecondGet() const;
  int MSecGet() const;

  // All parts from the current local date and time.
  void NowSet();
  // The current time, or a millisecond past the stamp held when that is not earlier: every
  // change of a file moves its stamp on, even within one millisecond or on a clock set back.
  void NowSetAfter();
  // One millisecond on, carried into the parts above.
  void MSecStep();
  // All parts from days since 30 December 1899, the time as the fraction.
  void DateTimeSet(double value);
  TD_Class &Assign(const TD_Class &other);
  // The first unequal word's difference, this minus other; negative: this one is earlier.
  int32_t Compare(const TD_Class &other) const;
  std::string BytesGet() const;
  void BytesSet(const std::string &bytes);
  // DateSep and TimeSep and MSecSep are left out when NUL.
  std::string TextGet(char DateSep, const std::string &DateTimeSep, char TimeSep,
                      char MSecSep) const;

  uint16_t YearMonth = 0;
  uint16_t DayHourMinute = 0;
  uint16_t SecondMSec = 0;
};
