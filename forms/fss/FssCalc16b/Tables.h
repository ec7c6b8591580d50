#pragma once
// The 2016.07 Form-4: the family's 2016 tables with the edition's own: the signer list, the
// period the form serves and the offer of the next period on opening, the check's year and
// page count, the successor table with its carries and the kind changes.
#include "forms/common/KindConverter.h"
#include "forms/common/NextPeriod.h"
#include "forms/fss/common/Fss2016.h"
#include "forms/fss/common/FssRowCalc.h"
#include "forms/fss/common/FssRun.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace fsscalc16b {

const fss::TCellTable &Cells();
const std::vector<std::string> &Signers();
const fss::TRowCalcTable &RowCalcs();
// Table 1's debt split: rows 9, 10, 11, 19 and 20 from the balance of rows 18 and 8 and the
// quarter's months of accruals (row 2), expenses (row 15) and payments (row 16).
std::vector<std::pair<std::string, std::string>>
Table1Debt(const std::function<std::string(const std::string &Key)> &Get);
// Table 7 rows 9, 19, 20, 10 and 11 from the balance of rows 18 and 8.
const fss::TRowDebt &Debt();

const std::vector<fss::TRatioSection> &Ratios();
// The periods the form serves: from the third quarter of 2016 to the year's end.
const std::vector<fss::TGateRow> &Gate();
// The text offering the next period to a 2016 report opened with the half-year's code.
std::string PeriodOfferText(const std::string &Period, const std::string &Year);
// The form's pages: the ticks of section I, table 6.1's rows, tables 8/9 and 10.
int PageCount(const fss::TFssReport &R);
const TNextPeriodEdition &NextPeriod();
const TKindTable &KindChanges();
// The F4REPORT 0.9 element table.
const fss::TF4Edition &F4Edition();

} // namespace fsscalc16b
