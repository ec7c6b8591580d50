#pragma once
// The yearly step of the farm calculations: the calculation of one year becomes the next
// year's. An edition gives the last year that may be carried over, the text that refuses a
// later one, the carry table over section 1 and its own step for the lists.
#include "forms/common/NextPeriod.h"

#include <functional>
#include <string>

namespace pfrfarm {

class TFarmMain;

struct TFarmNextYear {
  // The last year carried over from and the refusal of a later one, each edition's own.
  int LastYear;
  std::string GateText;
  std::string YearField = "EditYear";
  std::string CorrectionField = "EditNumKorrect";
  TCarryTable Carry = {};
  // Rows of section 1 normalised after the carry: each edition's own, none where its Part
  // carries the texts as they stand.
  std::vector<std::string> Normalized;
  // The edition's own steps, with the new year, after the carry.
  std::function<void(TFarmMain &, int NewYear)> After = {};
};

// Asks (Да/Нет), then moves the window to the next year; false when refused or declined.
bool FarmNextYearRun(TFarmMain &F, const TFarmNextYear &Edition);

} // namespace pfrfarm
