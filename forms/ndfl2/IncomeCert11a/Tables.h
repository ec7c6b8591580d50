#pragma once
// What the 2011 form keeps and shows otherwise than the 2013 one: its report parameters with
// the OKATO, its parameters window of the years 2011 to 2013, its certificate's print and
// check, its registers, the notice of the 2011 child deductions before its imports and the
// question of their sums. Everything else is the 2013 form's row.
#include "forms/ndfl2/common/FormI050Job.h"
#include "forms/ndfl2/common/FormP050Job.h"
#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/Imp16.h"
#include "forms/ndfl2/common/P050Imp.h"
#include "forms/ndfl2/common/Reestr.h"

#include <vector>

namespace incomecert11a {

// Built at first use from the 2013 rows.
const ndfl2::TI050Table &ParamsTable();
const ndfl2::TI050JobEdition &ParamsWindow();
const ndfl2::TCertRtfWriter &PrintWriter();
const ndfl2::TP050JobEdition &CertEditor();
const ndfl2::TImportRun &ImportCommand();
// The imports' picker, the personnel program named "ОРДЕЛ" in the log.
extern const ndfl2::TPickerRow PickerRow;
// The tax-card import: the 2013 form's, a second child's month not due "0" for 111 too.
extern const ndfl2::TTaxCardEdition TaxCard11;

extern const ndfl2::TReestrRow Reestr;

// The 75 lines of "Прочитайте ВНИМАТЕЛЬНО!", and the box that shows them before an import.
const std::vector<std::string> &DeductionNoticeLines();
void DeductionNoticeShow();

} // namespace incomecert11a
