#pragma once
// The imputed income tax declaration of the 2008 form: its row of the kit's host on Orgs07a,
// its form description, sender and Section 2 sheet, and its kind conversions.
#include "forms/common/HostEdition.h"
#include "forms/common/KindConverter.h"
#include "forms/envd/common/D060Sheet0708.h"
#include "forms/envd/common/FormD060Of2008.h"
#include "forms/fns/common/SenderList0708.h"

namespace kit {
class THost;
}

namespace imputeddecl08a {

extern const envd::TD060Sheet0708Edition Sheet2;
extern const fns::TDesc0708Edition Description;
// The kind of the sender's KPP row for an organisation.
extern const int SenderKppKind;
extern const envd::TD060Of2008Edition Declaration;
TKindTable KindChanges();
// HostOf gives the host that runs the window: the module's own one, or a test's.
kit::THostEdition Edition(kit::THost &(*HostOf)());

} // namespace imputeddecl08a
