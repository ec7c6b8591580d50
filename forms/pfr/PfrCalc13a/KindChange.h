#pragma once
// The kind change of PfrCalc13a: documents of the 2012 form (PfrCalc12a) become documents of
// the 2013 form; the steps from 2012 to 2010 and from 2013 back to 2012 are refused.
#include "forms/common/KindConverter.h"

#include <string>

class TLxBInfo;

namespace pfr {
class TCalcHeadVar;
}

namespace pfrcalc13a {

inline constexpr char Kind10[] = "PfrCalc10a";
inline constexpr char Kind12[] = "PfrCalc12a";
inline constexpr char Kind13[] = "PfrCalc13a";

// The 3.1 persons of 2012: each certificate date becomes a list led by ";", the five sums
// start at "0.00".
bool Persons31From2012(TLxBInfo &Record);

TKindTable KindTable();
TKindHooks KindChangeHooks(pfr::TCalcHeadVar &Head);

} // namespace pfrcalc13a
