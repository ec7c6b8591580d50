#pragma once
// How the RSV-2 of 2012 to 2014 differs from its neighbours: its title rows with the address,
// section 1 in three columns with row 145, the member list in three sums, section 3 by year,
// the years' constants, its check and its refused yearly step.
#include "forms/pfr/common/farm/FarmContrib.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "forms/pfr/common/farm/FarmNextYear.h"
#include "forms/pfr/common/farm/FarmRaschet.h"
#include "forms/pfr/common/farm/FarmSzv6.h"

#include <span>

namespace pfrfarmcalc12a {

// The list pages: the members, the additional accruals.
enum : size_t { ListMembers = 0, ListRazdel3 = 1 };

extern const char *const CalcCaption;
const pfrfarm::TFarmEdition &Edition12a();
// The personal-record page's pack files: their envelope and section 1's rows.
const pfrfarm::TFarmSzv6 &Szv6Of12a();

// The years a member's contributions are calculated for.
inline constexpr int FirstYear = 2012, LastYear = 2015;
// A member's contributions for Start to End ("YYYYMMDD") of Year: the insurance and funded
// pension parts and the medical part, with the calculator's report lines from the minimum
// wage on; empty totals for a year outside the table.
pfrfarm::TFarmContrib MemberContrib(int Year, const std::string &YearBorn, const std::string &Start,
                                    const std::string &End);

const pfrfarm::TFarmRaschetEdition &MemberDialog();
bool MemberCheck(pfrfarm::TFormSmallRaschet &D);
void MemberCalc(pfrfarm::TFormSmallRaschet &D);

bool CheckReport(pfrfarm::TFarmMain &F);
const pfrfarm::TFarmNextYear &NextYear12a();

} // namespace pfrfarmcalc12a
