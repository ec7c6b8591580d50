#pragma once
// The SZV-STAZH window: the family's report window with the manager on the title page, the
// ODV-1 page of counts and amounts, and the persons page with the SZV-STAZH form type and
// each person's periods of service, edited through the periods module.
#include "forms/pfr-records/ServiceRecords17a/SzvsReport.h"
#include "forms/pfr-records/common/szv/SzvExports.h"

namespace kit {
class THost;
struct THostModule;
} // namespace kit

namespace servicerecords17a {

// The manager's record keys, in the order of TManagerField.
extern const char *const ManagerKeys[mgCount];

// The periods module as Execute binds it: made with its candidates, loaded by the person
// editor around each use.
inline constexpr const char *PeriodsModule = "ServicePeriods08a.dll";
kit::THostModule PeriodsModuleBound();

// The host's window hook, over the bound periods wrapper.
bool SzvsWindowRun(kit::THost &Host, TLxBUse &Record, TDocValues &Values,
                   const pfrrecords::TSzvEdition &Edition);

} // namespace servicerecords17a
