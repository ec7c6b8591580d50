#pragma once
// The SZV-6-3 records' row of the packs plug-ins: its version, its tables and the switches
// where its packs differ from the 2013 records'.
#include "forms/pfr-records/common/packs/PacksHost.h"

namespace persrecords63_11a {

const pfrpacks::TPacksPlugin &Plugin63();

} // namespace persrecords63_11a
