#pragma once
// The 2011 Form-4 over the 2011/2012 form's tables: no presence switches, the signatory list of
// two, table 1's part buttons shown disabled, the unsigned number rules (digits read one by one,
// halves up, "-" only before a digit other than 0), the import over the base limit of 2011 and
// the kind changes shared with the 2012 module.
#include "forms/common/KindConverter.h"
#include "forms/fss/common/Fss2014.h"
#include "forms/fss/common/FssReport.h"

namespace fsscalc11a {

// Every cell of both sections in record order: the 2012 form's but its previous-period cells,
// table 3's rows 6 and 7 and tables 4.2 to 4.4; table 4 with its nine rows and table 4.1 with
// its five; the cells of table 5 and table 2's row 3 count that the 2012 form added are "X".
const fss::TCellTable &Cells();
// The 2012 form's row buttons on these cells, and the shares of tables 4 and 4.1.
const fss::TRowCalcTable &RowCalcs();
// The window of the form, without its check and import.
fss::TFssEdition WindowEdition(const fss::TFssSwitches &Switches);
const TKindTable &KindChanges();
// The import over the base limit of 2011.
const fss::f2014::TImportEdition &Import();

} // namespace fsscalc11a
