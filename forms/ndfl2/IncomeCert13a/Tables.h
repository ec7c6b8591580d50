#pragma once
// What the 2013 form keeps and shows: its report parameters, the rows of its parameters
// window, of its certificate editor and of its list.
#include "forms/ndfl2/common/FormI050Job.h"
#include "forms/ndfl2/common/FormP050Job.h"
#include "forms/ndfl2/common/FormStavka.h"
#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/Imp16.h"
#include "forms/ndfl2/common/P050Imp.h"
#include "forms/ndfl2/common/P050View.h"
#include "forms/ndfl2/common/Reestr.h"
#include "forms/ndfl2/common/SenderRows.h"

namespace incomecert13a {

extern const ndfl2::TI050Table ParamsTable;
// The certificate file's dictionary of the 2013 form.
extern const ndfl2::TP050Dictionary PeopleDictionary;
extern const ndfl2::TI050JobEdition ParamsWindow;
extern const ndfl2::TSectionTable SectionTable;
extern const ndfl2::TLineRules LineRules;
extern const ndfl2::TStavkaRow SectionRow;
extern const ndfl2::TP050JobEdition CertEditor;
extern const ndfl2::TCertRtfWriter PrintWriter;
extern const ndfl2::TP050Columns ListColumns;
extern const ndfl2::TReestrRow Reestr;
// The import through the older payroll totals module's NDFL2 set, its rates (the 2011 form's
// too), and its command.
extern const ndfl2::TImpEdition Import13;
extern const ndfl2::TImpRate Rates13[6];
extern const ndfl2::TImportRun ImportCommand;
extern const ndfl2::TTaxCardEdition TaxCard13;

// The sender of the parameters window is the family's.
using ndfl2::SenderName;

} // namespace incomecert13a
