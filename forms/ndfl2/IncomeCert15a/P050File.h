#pragma once
// The 2-NDFL electronic file of format 5.04 (KND 1151078): the envelope with the tax agent,
// one "Документ" a certificate with its signatory, the recipient's addresses and the sections.
#include "forms/ndfl2/common/CertWriter.h"

namespace kit {
class THost;
}
namespace ndfl2 {
class TI050Use;
}

namespace incomecert15a {

inline constexpr char P050FileProgram[] = "ТОЛМ: IncomeCert15A (2018.02.07)";

class TFormP050File : public ndfl2::TFormCertFileOf {
public:
  TFormP050File(kit::THost &Host, ndfl2::TI050Use &Params, ndfl2::TFormP050 &List);

protected:
  void CertificateWrite(TLxBase &Card) override;

private:
  // "АдрМЖРФ" and "АдрИНО" of the recipient, as the card has them.
  void AddressesWrite(TLxBase &Card, int Level);
};

} // namespace incomecert15a
