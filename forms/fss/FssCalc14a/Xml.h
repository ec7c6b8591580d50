#pragma once
// The F4REPORT 0.6 file of the 2014 form: the family's 2014 element table in its 0.6 column.
#include "forms/fss/common/F4Report.h"

namespace fsscalc14a {

const fss::TF4Edition &F4Edition();

} // namespace fsscalc14a
