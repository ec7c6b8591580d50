#pragma once
// The F4REPORT 0.4 file of the 2012 form.
#include "forms/fss/common/F4Report.h"

namespace fsscalc12a {

const fss::TF4Edition &F4Edition();

} // namespace fsscalc12a
