#pragma once
// The 2017 (first half-year) Form-4: the family's 2017 tables without the budget code and rows
// 1.1 and 14.1 of table 2, and what this form does otherwise: the hidden code parts, the row
// buttons of table 2, the year of the check, the successor table, the import's previous-period
// copies, the XML file of format 0.92, the print's order and the kind changes.
#include "forms/common/KindConverter.h"
#include "forms/common/NextPeriod.h"
#include "forms/fss/common/F4Report.h"
#include "forms/fss/common/Fss2017.h"
#include "forms/fss/common/FssNextPeriod.h"
#include "forms/fss/common/FssPages2017.h"
#include "forms/fss/common/FssRun.h"

#include <string>
#include <vector>

namespace fsscalc17a {

inline constexpr fss::f2017::TForm Form = {
    .Budget = false, .Rows11 = false, .Table1 = true, .TablesFromOne = true};

const fss::TCellTable &Cells();
// The family's title keys with the hidden insurer code parts and number of women.
const std::vector<fss::TTitleKey> &TitleKeys();
const std::vector<std::string> &Signers();
const std::vector<fss::TCardField> &CardFields();
std::vector<fss::TCellPage> Pages(const fss::TPageLayout &Layout);
const fss::TRowCalcTable &RowCalcs();
// Table 2 rows 9, 19, 10 and 11 from the balance of rows 18 and 8.
const fss::TRowDebt &Debt();

const std::vector<fss::TRatioSection> &Ratios();
// The periods the form serves: from the first quarter of 2017 to the first half-year.
const std::vector<fss::TGateRow> &Gate();
const TNextPeriodEdition &NextPeriod();
const fss::TFssNewerForm &NewerForm();
// The import: what the previous-period tick clears and copies at the end.
const std::vector<std::string> &ImportPreviousCleared();
const std::vector<std::pair<std::string, std::string>> &ImportPreviousCopies();

const fss::TF4Edition &F4Edition();
const fss::TFss2017Pages &PrintPages();
const TKindTable &KindChanges();

} // namespace fsscalc17a
