#pragma once
// The 2-NDFL electronic file of format 5.02 (KND 1151078): the envelope with the OKATO and
// the sign of the certificates, one "Документ" a certificate with that sign and a "СведДох"
// for each of its rate sections; under sign 2 the agent withheld and transferred nothing. No
// register is offered after the save: the list window prints it.
#include "forms/ndfl2/common/CertWriter.h"

namespace kit {
class THost;
}
namespace ndfl2 {
class TI050Use;
}

namespace incomecert11a {

inline constexpr char P050FileProgram[] = "ТОЛМ: IncomeCert11A (2014.01.14)";

class TFormP050File : public ndfl2::TFormCertFileOf {
public:
  TFormP050File(kit::THost &Host, ndfl2::TI050Use &Params, ndfl2::TFormP050 &List);

protected:
  void EnvelopeWrite() override;
  void CertificateWrite(TLxBase &Card) override;
};

} // namespace incomecert11a
