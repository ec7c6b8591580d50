#pragma once
// The 2014 Form-4: the 2014 form's tables (table 6 by column, as the 2015 form keeps it) and the
// kind changes this module serves, none of which converts anything.
#include "forms/common/KindConverter.h"
#include "forms/fss/common/Fss2014.h"
#include "forms/fss/common/FssCells.h"

namespace fsscalc14a {

// Every cell of the window in record order.
const fss::TCellTable &Cells();
const TKindTable &KindChanges();
// The import over the base limit of 2014.
const fss::f2014::TImportEdition &Import();

} // namespace fsscalc14a
