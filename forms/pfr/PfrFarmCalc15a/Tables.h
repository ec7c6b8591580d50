#pragma once
// How the RSV-2 of 2015 and 2016 differs from its neighbours: its title rows, section 1 grid and
// buttons, member list and dialog, the years' constants, its check and its yearly step.
#include "forms/pfr/common/farm/FarmContrib.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "forms/pfr/common/farm/FarmNextYear.h"
#include "forms/pfr/common/farm/FarmRaschet.h"

#include <span>

namespace pfrfarmcalc15a {

// The list pages: the members, the recalculations.
enum : size_t { ListMembers = 0, ListRazd3 = 1 };

extern const char *const CalcCaption;
// The calculation window's table, its hooks over this edition's check, yearly step and dialogs.
const pfrfarm::TFarmEdition &Edition15a();

// A member's contributions by the report year, and the years a recalculation may be for.
std::span<const pfrfarm::TFarmYear> MemberYears();
std::span<const pfrfarm::TFarmYear> RecalcYears();

const pfrfarm::TFarmRaschetEdition &MemberDialog();
bool MemberCheck(pfrfarm::TFormSmallRaschet &D);
void MemberCalc(pfrfarm::TFormSmallRaschet &D);

bool CheckReport(pfrfarm::TFarmMain &F);
const pfrfarm::TFarmNextYear &NextYear15a();

} // namespace pfrfarmcalc15a
