#pragma once
// The 2-NDFL electronic file of format 5.03 (KND 1151078): the envelope with the tax agent,
// one "Документ" a certificate without signatory or correction number, the address in Russia
// always, one deduction per income line, the property notice at the section's keys.
#include "forms/ndfl2/common/CertWriter.h"

namespace kit {
class THost;
}
namespace ndfl2 {
class TI050Use;
}

namespace incomecert13a {

inline constexpr char P050FileProgram[] = "ТОЛМ: IncomeCert13A (2015.12.16)";

class TFormP050File : public ndfl2::TFormCertFileOf {
public:
  TFormP050File(kit::THost &Host, ndfl2::TI050Use &Params, ndfl2::TFormP050 &List);

protected:
  void CertificateWrite(TLxBase &Card) override;
};

} // namespace incomecert13a
