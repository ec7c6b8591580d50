#pragma once
// The 2006 declaration as the flat file 3.00003: its line table and window.
#include "forms/usn/common/UsnFlatFile.h"

namespace simpledecl06a {

extern const fns::TFlatTable FlatTable;
extern const usn::TOlderFlatEdition File;

} // namespace simpledecl06a
