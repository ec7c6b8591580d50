#pragma once
// The printed certificate of the 2005 form (NDFL2.rtf): the agent, the person with his sex and
// address, the incomes two lines a row, the deductions of the year four a row, the totals and
// taxes, the tax transfers two a row, the chief accountant and today's date.
#include "forms/ndfl2/common/CertRtf.h"

namespace incomecert05a {

extern const ndfl2::TCertRtfWriter PrintWriter;

} // namespace incomecert05a
