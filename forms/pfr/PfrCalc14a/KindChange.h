#pragma once
// The kind change of PfrCalc14a: documents of the 2013 form (PfrCalc13a) become documents of
// the 2014 form; the steps back to 2012 and from 2014 to 2013 are refused.
#include "forms/common/KindConverter.h"

#include <string>

class TLxBInfo;

namespace pfr {
class TCalcHeadVar;
}

namespace pfrcalc14a {

inline constexpr char Kind12[] = "PfrCalc12a";
inline constexpr char Kind13[] = "PfrCalc13a";
inline constexpr char Kind14[] = "PfrCalc14a";

// Row 100 from the 2013 closing balance: a debt (below zero) into column 2a, else column 3;
// columns 4 to 7 as they were.
bool Row100From150(TLxBInfo &Record);

TKindTable KindTable();
TKindHooks KindChangeHooks(pfr::TCalcHeadVar &Head);

} // namespace pfrcalc14a
