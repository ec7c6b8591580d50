#pragma once
// The 2015 Form-4: the 2016 form's section I and tables 7 to 10 under the same keys, table 6
// by column (the base, the disabled and the exempt sums of the year, the previous period, the
// quarter and its months in rows; the rates in row 1), and the kind changes this module serves.
#include "forms/common/KindConverter.h"
#include "forms/common/NextPeriod.h"
#include "forms/fss/common/F4Report.h"
#include "forms/fss/common/FssCells.h"
#include "forms/fss/common/FssRowCalc.h"

namespace fsscalc15a {

// Table 6's cells in record order.
const fss::TCellTable &Table6Cells();
// Every cell of the window in record order.
const fss::TCellTable &Cells();

const fss::TRowCalcTable &RowCalcs();
// The quarters of one year and what the next one carries: the 2016 form's carries with table
// 6's row 1 into its previous-period columns.
const TNextPeriodEdition &NextPeriod();
const TKindTable &KindChanges();
// The F4REPORT 0.7 element table.
const fss::TF4Edition &F4Edition();

} // namespace fsscalc15a
