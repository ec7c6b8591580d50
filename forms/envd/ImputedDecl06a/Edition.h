#pragma once
// The imputed income tax declaration of the 2006 form: its row of the kit's host on Orgs07a and
// what its editor differs in from the 2007 and 2008 ones it shares the family's units with.
#include "forms/common/HostEdition.h"
#include "forms/envd/common/D060FlatFile.h"
#include "forms/envd/common/D060Sheet0708.h"
#include "forms/envd/common/FormD060Of2008.h"
#include "forms/fns/common/SenderList0708.h"

namespace kit {
class THost;
}

namespace imputeddecl06a {

// The Section 2 sheet: the 2007 activities, K1 the user's ("1" when none is stored), no K2
// calculator.
extern const envd::TD060Sheet0708Edition Sheet2;
// The flat file 3.00004 saves "&На дискету" and writes the values as held.
extern const fns::TFlatFileEdition File;
// Format 3.00004 from 17.01.2006, its end date a constant.
extern const fns::TDesc0708Edition Description;
// The 2006 sender (25 rows, no representative), filled from the card's INN, names, KPP, OGRN,
// kind and document number.
extern const envd::TD060SenderEdition Sender;
extern const envd::TD060Of2008Edition Declaration;
// HostOf gives the host that runs the window: the module's own one, or a test's.
kit::THostEdition Edition(kit::THost &(*HostOf)());

} // namespace imputeddecl06a
