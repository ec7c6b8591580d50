#pragma once
// How the RSV-2 of 2010 differs from its neighbours: its title rows with the territorial fund's
// number and no address line of its own, section 1 in four columns, the head's periods of
// section 2.1 and the members of section 2.2 in four sums, section 3 of the 2009 debt, the
// years' tariffs, its check and its yearly step.
#include "forms/pfr/common/farm/FarmContrib.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "forms/pfr/common/farm/FarmNextYear.h"
#include "forms/pfr/common/farm/FarmRaschet.h"
#include "forms/pfr/common/farm/FarmSzv6.h"

#include <string>

namespace pfrfarmcalc10a {

// The list pages: the head's periods, the members.
enum : size_t { ListPeriods = 0, ListMembers = 1 };

extern const char *const CalcCaption;
const pfrfarm::TFarmEdition &Edition10a();
// The personal-record page's pack files: their envelope and the head's periods.
const pfrfarm::TFarmSzv6 &Szv6Of10a();

// The minimum wage and the four rates in per cent (insurance, funded, federal and territorial
// medical fund) of Year for a payer born in YearBorn; all empty for a year not calculated.
struct TTariffs {
  std::string Mrot, Insurance, Funded, Federal, Territorial;
};
TTariffs TariffsOfYear(int Year, const std::string &YearBorn);

// A member's four sums for Start to End ("YYYYMMDD"), with the report lines; empty totals for
// a year the form does not calculate.
pfrfarm::TFarmContrib MemberContrib(int Year, const std::string &YearBorn, const std::string &Start,
                                    const std::string &End);
const pfrfarm::TFarmRaschetEdition &MemberDialog();
bool MemberCheck(pfrfarm::TFormSmallRaschet &D);
void MemberCalc(pfrfarm::TFormSmallRaschet &D);

// Button 110: the members' totals, or the head's own contributions over his periods.
void Row110Compute(pfrfarm::TFarmMain &F);

bool CheckReport(pfrfarm::TFarmMain &F);
const pfrfarm::TFarmNextYear &NextYear10a();

} // namespace pfrfarmcalc10a
