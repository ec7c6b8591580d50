#pragma once
// What the 2017 form keeps: the family's tables, with the reorganisation's keys among the
// report parameters.
#include "forms/ndfl2/common/CardTables.h"
#include "forms/ndfl2/common/Reestr.h"

namespace incomecert17a {

using ndfl2::AddressCaptions;
using ndfl2::PeopleDictionary;
using ndfl2::SectionTable;
extern const ndfl2::TI050Table ParamsTable;
// The register print's two forms.
extern const ndfl2::TReestrRow &Reestr;

} // namespace incomecert17a
