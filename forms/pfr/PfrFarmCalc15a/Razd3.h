#pragma once
// Section 3 of the 2015 form: recalculations of earlier years' fixed contributions, their list
// columns, the dialog TFormRazd3 with its check and its calculator.
#include "forms/pfr/common/farm/FarmContrib.h"
#include "forms/pfr/common/farm/FarmList.h"
#include "forms/pfr/common/farm/FarmRaschet.h"

#include <span>
#include <vector>

class TLxBInfo;

namespace pfrfarm {
class TFarmMain;
}

namespace pfrfarmcalc15a {

const std::vector<pfrfarm::TFarmColumn> &Razd3Columns();
std::span<const pfrfarm::TFarmYear> RecalcYears();

class TFormRazd3 : public pfrfarm::TFormSmallRaschet {
public:
  TFormRazd3();
};
const pfrfarm::TFarmRaschetEdition &Razd3Dialog();
bool Razd3Check(pfrfarm::TFormSmallRaschet &D);
void Razd3Calc(pfrfarm::TFormSmallRaschet &D);

bool Razd3Edit(pfrfarm::TFarmMain &F, TLxBInfo &Row);

} // namespace pfrfarmcalc15a
