#pragma once
// The 2012 Form-4: the import over the base limit of 2012 and the kind changes this module
// serves between the 2011 and 2012 kinds, none of which converts anything.
#include "forms/common/KindConverter.h"
#include "forms/fss/common/Fss2014.h"

namespace fsscalc12a {

const TKindTable &KindChanges();
const fss::f2014::TImportEdition &Import();

} // namespace fsscalc12a
