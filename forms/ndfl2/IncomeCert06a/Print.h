#pragma once
// The printed certificate of the 2006 form (NDFL2.rtf): the approval note, the title with the
// year, number, today's date and tax office, the agent (1.1 to 1.4) and the person (2.1 to 2.9),
// the incomes of the rate two entries a row, the deductions of the year four a row with the
// notice, the totals and taxes 5.1 to 5.10, the sender's signature and the seal.
#include "forms/ndfl2/common/CertRtf.h"

namespace incomecert06a {

extern const ndfl2::TCertRtfWriter PrintWriter;

} // namespace incomecert06a
