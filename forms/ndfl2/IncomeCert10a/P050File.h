#pragma once
// The 2-NDFL electronic file of format 5.01 (KND 1151078): the envelope with the OKATO and
// without the sign, one "Документ" a certificate of one rate with its sign from the card, the
// address in Russia always, one deduction per income line, the property notice, and the tax
// transferred only from 2011. A saved file may have its register of the certificates written.
#include "forms/ndfl2/common/CertWriter.h"
#include "forms/ndfl2/common/Reestr.h"

namespace kit {
class THost;
}
namespace ndfl2 {
class TI050Use;
}

namespace incomecert10a {

inline constexpr char P050FileProgram[] = "ТОЛМ: IncomeCert10A (2012.02.24)";

// The register of a saved file: the sender, signature lines with a blank after their words but
// the date of handing over, and the fixed captions in hexadecimal escapes.
inline constexpr ndfl2::TReestrListsRow Register10 = {
    .AgentLabel = "Налоговый агент: ",
    .Sender = true,
    .CountLabel = "Количество представленных документов (Справок о доходах): ",
    .Agent = "Подпись налогового агента ",
    .Taken = "Дата принятия в налоговый орган ",
    .Official = "Подпись работника налогового органа ",
    .CaptionsHex = true};

class TFormP050File : public ndfl2::TFormCertFileOf {
public:
  TFormP050File(kit::THost &Host, ndfl2::TI050Use &Params, ndfl2::TFormP050 &List);

  // The inherited save, then the register offered when it succeeded.
  bool FileSave(const std::vector<std::string> &Strings, bool ShowDone) override;

  // The register's columns, a certificate an entry in writing order.
  ndfl2::TReestrLists Lists;

protected:
  void EnvelopeWrite() override;
  void CertificateWrite(TLxBase &Card) override;
};

} // namespace incomecert10a
