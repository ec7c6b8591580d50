#pragma once
// The 2015 Form-4: the 2016 form's section I and tables 7 to 10 under the same keys with the
// funeral benefit the 2016 form dropped (table 2 row 14's federal column, table 5 row 6), table
// 6 by column (the base, the disabled and the exempt sums of the year, the previous period, the
// quarter and its months in rows; the rates in row 1), its row buttons, check, import and XML
// elements, and the kind changes this module serves.
#include "forms/common/KindConverter.h"
#include "forms/common/NextPeriod.h"
#include "forms/fss/common/F4Report.h"
#include "forms/fss/common/Fss2016.h"
#include "forms/fss/common/FssCells.h"
#include "forms/fss/common/FssRowCalc.h"
#include "forms/fss/common/FssRun.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace fsscalc15a {

// Every cell of the window in record order.
const fss::TCellTable &Cells();

const fss::TRowCalcTable &RowCalcs();
// Table 1's debts by their buttons: "9" the fund's debt (row 18 - row 8, not below zero) split
// into rows 10 and 11, "19" the payer's (row 8 - row 18, not below zero); rows 19 and 20, and
// 9 to 11, are left to the other button.
std::vector<std::pair<std::string, std::string>>
Table1Debt(const std::function<std::string(const std::string &Key)> &Get, bool Payer);
// The quarters of one year and what the next one carries: the 2016 form's carries with table
// 6's row 1 into its previous-period columns.
const TNextPeriodEdition &NextPeriod();
const TKindTable &KindChanges();
// The import: table 6 by column, the tariff scale of 2015, no row button pressed.
const fss::f2016::TImportEdition &Import();
// The check: the 2015 form's ratios and the year it serves.
const std::vector<fss::TRatioSection> &Ratios();
const std::vector<fss::TGateRow> &Gate();
// The F4REPORT 0.7 element table.
const fss::TF4Edition &F4Edition();

} // namespace fsscalc15a
