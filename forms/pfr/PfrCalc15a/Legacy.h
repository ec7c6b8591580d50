#pragma once
// PfrCalc15a's edition of the legacy packs: the family's, naming this program in its files.
#include "forms/pfr/PfrCalc15a/HeadVar.h"
#include "forms/pfr/common/legacy/CalcLegacy.h"

namespace pfrcalc15a {

class TLegacy15a : public pfr::TCalcLegacy {
public:
  explicit TLegacy15a(THeadVar &Head) : TCalcLegacy(Head, "ТОЛМ: PFRCALC15A", "2017.02.15") {}
};

} // namespace pfrcalc15a
