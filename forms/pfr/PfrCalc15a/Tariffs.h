#pragma once
// "Тарифы...": which tariff codes the section 2.1 blocks should have by the year's cards of
// the funds product, each card's code translated by the tariff book on 1 January.
#include "forms/pfr/common/FormRazdel2.h"

#include <functional>
#include <string>

namespace pfrcalc15a {

class TFormMain;

using pfr::LookupKept;

void Razdel2TariffsShow(TFormMain &Form);

} // namespace pfrcalc15a
