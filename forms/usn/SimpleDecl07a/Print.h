#pragma once
// The printed 2007 declaration: three pages of "USN.rtf".
#include "forms/usn/common/UsnPrintOlder.h"

namespace simpledecl07a {

extern const usn::TOlderPrintEdition Print;

} // namespace simpledecl07a
