#pragma once
// The 2013 Form-4 over the 2014 form's tables: table 3 without its row 8, no table 4.5, the
// OKATO field of the title, the older number rules (digits read one by one, halves up, "-0.00"
// kept), the 2013 check, print and 0.5 file, and the changes between the 2011 and 2012 kinds
// that this module serves.
#include "forms/common/KindConverter.h"
#include "forms/fss/common/F4Report.h"
#include "forms/fss/common/Fss2014.h"
#include "forms/fss/common/Fss2014Check.h"
#include "forms/fss/common/FssCells.h"
#include "forms/fss/common/FssPages2014.h"

namespace fsscalc13a {

// Every cell of the window in record order.
const fss::TCellTable &Cells();
// The row buttons of the 2014 form but those of table 3's row 8.
const fss::TRowCalcTable &RowCalcs();
const TKindTable &KindChanges();
// The import over the base limit of 2013, the accrual kinds under "AccrualsDed.LXB".
const fss::f2014::TImportEdition &Import();
// Only 2013 from its half-year on; the rates without code 171's variant, table 3 to row 7.
const fss::f2014::TCheckEdition &CheckEdition();
const std::vector<fss::TRatioSection> &Ratios();
// The OKATO row, table 3 to row 7, no table 4.5, table 10 of the attestation without a footnote.
const fss::f2014::TPrintFlags &PrintFlags();
// The 0.5 column: OKATO after OGRN, no S8 group and no patents.
const fss::TF4Edition &F4Edition();

} // namespace fsscalc13a
