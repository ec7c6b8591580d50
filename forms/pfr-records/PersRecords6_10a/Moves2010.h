#pragma once
// The register's moves of the 2010 form's records: the cards fit for SZV-6-2 out of an SZV-6-1
// pack, the unpaid debts out of an SZV-6-1 or 6-2 pack into an SZV-6-1 debt pack.
#include "forms/pfr-records/common/packs/PackMoves.h"

#include <vector>

namespace persrecords6_10a {

const std::vector<pfrpacks::TPackMoveRow> &PackMoveRows2010();

} // namespace persrecords6_10a
