#pragma once
// The 2005 declaration as the flat file 3.00002: its line table and window.
#include "forms/usn/common/UsnFlatFile.h"

namespace simpledecl05b {

extern const fns::TFlatTable FlatTable;
extern const usn::TOlderFlatEdition File;

} // namespace simpledecl05b
