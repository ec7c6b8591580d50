#pragma once
// The calculation's list sections are the family's.
#include "forms/pfr/common/SectionList.h"

namespace pfrcalc15a {

using pfr::RowOfRecord;
using pfr::RowToRecord;
using pfr::TListColumn;
using pfr::TRowEditor;
using pfr::TSectionList;

} // namespace pfrcalc15a
