#pragma once
// What the 2015 form keeps and shows: its report parameters, the rows of its parameters
// window and of its certificate editor with the check's rules.
#include "forms/ndfl2/common/CardTables.h"
#include "forms/ndfl2/common/CertRtf.h"
#include "forms/ndfl2/common/FormI050Job.h"
#include "forms/ndfl2/common/FormP050Job.h"
#include "forms/ndfl2/common/Imp16.h"
#include "forms/ndfl2/common/Reestr.h"

namespace incomecert15a {

extern const ndfl2::TI050Table ParamsTable;
// The register print's two forms.
extern const ndfl2::TReestrRow &Reestr;
extern const ndfl2::TI050JobEdition ParamsWindow;
extern const ndfl2::TP050JobEdition CertEditor;
extern const ndfl2::TCertRtfLayout PrintLayout;
// The payroll imports: through PayTotals16a from 2016 on, through PayTotals08a before.
extern const ndfl2::TImpEdition Import16, Import15;
extern const ndfl2::TImportRun ImportCommand;

// The person rules of the address: the address directory's own check of the address in
// Russia (when the module has one), the country and the address of a residence abroad.
void AddressRule(ndfl2::TFormP050Job &Editor, ndfl2::TCertFindings &Findings);
void ResidenceRule(ndfl2::TFormP050Job &Editor, ndfl2::TCertFindings &Findings);

} // namespace incomecert15a
