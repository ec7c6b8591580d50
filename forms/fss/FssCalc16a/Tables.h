#pragma once
// The 2016 Form-4: the family's 2016 window without table 6.1, with the edition's own periods
// (the first half of 2016), the refusal of the next period into the 2016.07 form and the kind
// changes this module serves.
#include "forms/common/KindConverter.h"
#include "forms/common/NextPeriod.h"
#include "forms/fss/common/Fss2016Edition.h"
#include "forms/fss/common/FssNextPeriod.h"
#include "forms/fss/common/FssRun.h"

#include <string>
#include <vector>

namespace fsscalc16a {

// The family's row buttons as a form without the previous-period tick has them: table 3 row 4
// and table 6 row 3 always compute their previous periods.
const fss::TRowCalcTable &RowCalcs();
// The 2016.07 form's ratios without table 6.1, with the lines and texts this form words
// otherwise.
const std::vector<fss::TRatioSection> &Ratios();
// The import: the quarter's months by name, table 3 rows 1 to 5 emptied, the rates card's
// second record or its only one, no tariff row of table 3.
const fss::f2016::TImportEdition &Import();
// The periods the form serves: the first and second quarters of 2016.
const std::vector<fss::TGateRow> &Gate();
// The next period that the 2016.07 form serves, refused.
const fss::TFssNewerForm &NewerForm();
const TKindTable &KindChanges();
// The F4REPORT 0.8 element table.
const fss::TF4Edition &F4Edition();

} // namespace fsscalc16a
