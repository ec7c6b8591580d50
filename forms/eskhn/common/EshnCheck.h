#pragma once
// What the checks of all three editions share: the Section 2.1 loss lists. An edition names
// its controls, its comparison and zero test, and where each finding puts the focus.
#include "forms/common/CheckRunner.h"
#include "framework/storage/LxStr.h"

#include <functional>
#include <string>

namespace eskhn {

struct TEshnSection21 {
  std::string Tab;
  std::function<std::string(const std::string &Key)> Control; // a line's or year's control
  int32_t (*Compare)(const std::string &, const std::string &);
  bool (*NonZero)(const std::string &);
  std::string EmptyFocus, InFocus, OutFocus;
  // The edition's decimal texts: the sums and the difference told are its line rules' own.
  const TLxNumRules *Numbers = &NumRulesStandard;
};

// An empty section (lines 010, 120, 130 zero) holds nothing; else line 010 is the sum of the
// ten years carried in and line 130 of the ten carried out, and every year line has its year
// and its amount or neither.
void EshnSection21Check(TCheckRun &Run, const TEshnSection21 &How);

} // namespace eskhn
