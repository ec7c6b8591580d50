#pragma once
// The window of one period of service: its 13 values, the two dates typed as DD.MM.YYYY, and
// the check of the dates and amounts before it accepts. The simplified window shows only the
// dates and the two conditions and gives the other values back as they came.
#include "framework/ui/LxForm.h"

#include <array>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace serviceperiods {

// In the order the callers exchange them: start and finish (YYYYMMDD), territorial and
// special working conditions, the basis of the insurance record with its two amounts and
// its extra information, the basis of the long service with its two amounts, its rate share
// and position code.
inline constexpr int PeriodValueCount = 13;
using TPeriodValues = std::array<std::string, PeriodValueCount>;

class TFormPeriod : public TLxFormMain {
public:
  // Period: the reporting period the caller works in, YYYYMMDD (may be empty).
  TFormPeriod(bool Simple, const std::string &Period);

  void ValuesSet(const TPeriodValues &Values);
  // The values as the edits hold them, the dates as YYYYMMDD; a hidden value as it came.
  TPeriodValues ValuesGet() const;

  QLabel *LabelPeriod;
  std::array<QLineEdit *, PeriodValueCount> Edits;
  QPushButton *BitBtnOK, *BitBtnCancel;

private:
  // The faults of the values, one line each; empty when the period may be accepted.
  std::string Faults() const;
  void Accept();
  TPeriodValues FCame;
};

// The window over Values; on true (the user accepted a sound period) Values are the edited
// ones, on false they stay as they came.
bool PeriodEdit(bool Simple, const std::string &Period, TPeriodValues &Values);
// The same over the plain buffers of the Execute entries, 1024 bytes each: written back only
// on true.
bool PeriodExecute(bool Simple, const std::string &Period,
                   const std::array<char *, PeriodValueCount> &Bufs);

} // namespace serviceperiods
