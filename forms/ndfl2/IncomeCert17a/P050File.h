#pragma once
// The 2-NDFL electronic file of format 5.05 (KND 1151078): the envelope with the tax agent
// and its signatory, one "Документ" a certificate.
#include "forms/ndfl2/common/CertFile.h"

namespace kit {
class THost;
}
namespace ndfl2 {
class TI050Use;
}

namespace incomecert17a {

inline constexpr char P050FileProgram[] = "ТОЛМ: IncomeCert17A (2018.04.04)";

class TFormP050File : public ndfl2::TFormCertFile {
public:
  TFormP050File(kit::THost &Host, ndfl2::TI050Use &Params, ndfl2::TFormP050 &List);

protected:
  void EnvelopeWrite() override;
  ndfl2::TCertCheck CertificateCheck(TLxBase &Card) override;
  void CertificateWrite(TLxBase &Card) override;

private:
  // The agent's reorganisation as the envelope and each certificate write it.
  void ReorgWrite(int Level);
  std::string Text(const char *Key) const;

  kit::THost &Host;
  ndfl2::TI050Use &Params;
};

} // namespace incomecert17a
