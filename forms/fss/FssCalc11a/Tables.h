#pragma once
// The 2011 Form-4 over the 2011/2012 form's tables: no presence switches, the signatory list of
// two, table 1's part buttons shown disabled, the unsigned number rules (digits read one by one,
// halves up, "-" only before a digit other than 0), the import over the base limit of 2011 and
// the kind changes shared with the 2012 module.
#include "forms/common/KindConverter.h"
#include "forms/fss/common/Fss2014.h"
#include "forms/fss/common/FssReport.h"

namespace fsscalc11a {

// The window of the form, without its check and import.
fss::TFssEdition WindowEdition();
const TKindTable &KindChanges();
// The import over the base limit of 2011.
const fss::f2014::TImportEdition &Import();

} // namespace fsscalc11a
