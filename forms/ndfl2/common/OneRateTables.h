#pragma once
// What the one-rate editions (the 2005, 2006 and 2010 forms) keep: one table of the report
// parameters and one of the certificate card's dictionary, each entry marked with the editions
// that hold it; and the row of the parameters window that they share with the 2013 form.
#include "forms/ndfl2/common/FormI050Job.h"
#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/P050Use.h"

#include <vector>

namespace ndfl2 {

// The editions an entry belongs to; an entry may name several.
enum TOneRateForm : unsigned { Form2005 = 1, Form2006 = 2, Form2010 = 4 };

// The report parameters of Form, in the order they are written, with their dictionary, read by
// the edition's Rules; no fallbacks (an edition sets its own).
TI050Table OneRateParamsTable(TOneRateForm Form, const TI050Rules &Rules);
// The certificate card's dictionary of Form.
TP050Dictionary OneRatePeopleDictionary(TOneRateForm Form);
// The sender's three names and the chief accountant's on the payer's page (the 2005 and 2006
// forms), from Line, with their hints when Hints; their keys ПОД to ПБО; the six name edits,
// which turn what is typed into upper case.
std::vector<TLxFieldRow> SenderBookRows(int Line, bool Hints);
extern const std::span<const TI050ControlKey> SenderBookKeys;
extern const std::span<const char *const> SenderBookUpper;

} // namespace ndfl2
