#pragma once
// The report parameters window of the 2017 form: the family's window with the 2017 row, the
// legal successor's signs and the reorganisation on the agent's page.
#include "forms/ndfl2/common/FormI050Job.h"

namespace incomecert17a {

extern const ndfl2::TI050JobEdition ParamsWindow;

// The prescribed name of the electronic file without ".xml", by the 2017 rules.
std::string BuildReportFileName(const ndfl2::TI050Use &Params, const std::string &DocDate);

class TFormI050Job : public ndfl2::TFormI050Job {
public:
  TFormI050Job(kit::THost &Host, ndfl2::TI050Use &Params, const std::string &Caption)
      : ndfl2::TFormI050Job(Host, ParamsWindow, Params, Caption) {}
};

} // namespace incomecert17a
