#pragma once
// The printed certificate of the 2006 form (NDFL2.rtf).
#include "forms/ndfl2/common/CertRtf.h"

namespace incomecert06a {

extern const ndfl2::TCertRtfWriter PrintWriter;

} // namespace incomecert06a
