#pragma once
// The kind change of PfrCalc12a: documents of the 2010 form (PfrCalc10a) become documents of
// the 2012 form; the step back from 2012 to 2010 is refused.
#include "forms/common/KindConverter.h"

#include <string>

class TLxBInfo;

namespace pfr {
class TCalcHeadVar;
}

namespace pfrcalc12a {

inline constexpr char Kind10[] = "PfrCalc10a";
inline constexpr char Kind12[] = "PfrCalc12a";

// Row 100 opens with the 2010 closing balance, its column 5 the sum of the old columns 5 and 6.
bool OpeningFrom2010(TLxBInfo &Record);
// The 2010 list of disabled employees walked into the 3.1 keys position by position, its keys
// removed; R31ok "1" when a row moved.
bool Persons31From2010(TLxBInfo &Record);

TKindTable KindTable();
TKindHooks KindChangeHooks(pfr::TCalcHeadVar &Head);

} // namespace pfrcalc12a
