#pragma once
// The printed 2006 declaration: three pages of "USN.rtf".
#include "forms/usn/common/UsnPrintOlder.h"

namespace simpledecl06a {

extern const usn::TOlderPrintEdition Print;

} // namespace simpledecl06a
