#pragma once
// The first document of the printed SZV-4 pack: its inventory on form ADV-6-1, the SZV-4 row,
// the pack's requisites and its totals filled, the rows of the fund's other documents empty.
#include "forms/common/RtfPage.h"
#include "forms/pfr-records/PersRecords4_06a/PackPrint.h"

namespace persrecords4_06a {

// Persons: the lines of the person list.
void Adv61Write(TRtfPage &Page, const TPackPrintInput &Input, int32_t Persons);

} // namespace persrecords4_06a
