#pragma once
// The 2010 form's row of the packs plug-ins: its version, its tables and the switches where its
// packs differ from the 2013 records'.
#include "forms/pfr-records/common/packs/PacksHost.h"

namespace persrecords6_10a {

const pfrpacks::TPacksPlugin &Plugin2010();

} // namespace persrecords6_10a
