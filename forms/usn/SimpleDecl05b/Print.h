#pragma once
// The printed 2005 declaration: five pages of "USN.rtf".
#include "forms/usn/common/UsnPrintOlder.h"

namespace simpledecl05b {

extern const usn::TOlderPrintEdition Print;

} // namespace simpledecl05b
