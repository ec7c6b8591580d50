#pragma once
// The certificate editor of the 2017 form: the family's editor with the 2017 row, the legal
// successor's signs and the documents' rules against the citizenship.
#include "forms/ndfl2/common/FormP050Job.h"

namespace incomecert17a {

using ndfl2::BirthDateShown;
using ndfl2::BirthDateStored;
using ndfl2::PassportNumberValid;

extern const ndfl2::TP050JobEdition CertEditor;

// The correction number as the 2017 field keeps it: two digits at least.
inline std::string CorrectionNormalize(const std::string &Text) {
  return ndfl2::CorrectionNormalize(Text, CertEditor.CorrectionCut);
}

class TFormP050Job : public ndfl2::TFormP050Job {
public:
  TFormP050Job(kit::THost &Host, ndfl2::TI050Use &Params, ndfl2::TP050Use &Use)
      : ndfl2::TFormP050Job(Host, CertEditor, Params, Use) {}
};

} // namespace incomecert17a
