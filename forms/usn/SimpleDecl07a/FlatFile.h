#pragma once
// The 2007 declaration as the flat file 3.00004: its line table and window.
#include "forms/usn/common/UsnFlatFile.h"

namespace simpledecl07a {

extern const fns::TFlatTable FlatTable;
extern const usn::TOlderFlatEdition File;

} // namespace simpledecl07a
