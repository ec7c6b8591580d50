#pragma once
// The F4REPORT 0.3 file of the 2011 form.
#include "forms/fss/common/F4Report.h"

namespace fsscalc11a {

const fss::TF4Edition &F4Edition();

} // namespace fsscalc11a
