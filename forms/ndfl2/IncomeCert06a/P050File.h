#pragma once
// The 2-NDFL electronic file of format 4.00001: root НДФЛ2 with the file's identifier, program
// and format on lines of their own, then one Справка a certificate in the list's order, each
// checked first in a hidden editor; a saved file may have its register of the certificates
// written.
#include "forms/common/XmlStyles.h"
#include "forms/ndfl2/common/CertWriter.h"
#include "forms/ndfl2/common/Reestr.h"

namespace kit {
class THost;
}
namespace ndfl2 {
class TI050Use;
}

namespace incomecert06a {

inline constexpr char P050FileProgram[] = "ТОЛМ: IncomeCert06A (2011.11.15)";

// The elements of one Справка, over the values CertificateData gives.
const TXmlTable &CertificateTable();
// The values of a certificate card for CertificateTable: Number is its НомСпр, FileDate the
// file's date (DD.MM.YYYY), DeductionKind the book's kind letter of a deduction code.
TXmlData CertificateData(TLxBase &Card, const ndfl2::TI050Use &Params, const std::string &Number,
                         const std::string &FileDate,
                         const std::function<std::string(const std::string &)> &DeductionKind);

class TFormP050File : public ndfl2::TFormCertFileOf {
public:
  TFormP050File(kit::THost &Host, ndfl2::TI050Use &Params, ndfl2::TFormP050 &List);

  // The inherited save, then the register offered when it succeeded.
  bool FileSave(const std::vector<std::string> &Strings, bool ShowDone) override;

  // The register's columns, a certificate an entry in writing order.
  ndfl2::TReestrLists Lists;

protected:
  void HeadWrite() override;
  void EnvelopeWrite() override {}
  void CertificateWrite(TLxBase &Card) override;
  // The saving boxes break a name after "_" only, in lines of at most 40 characters.
  std::string FileNameShown(const std::string &Name) const override;
  // The box of a changed name shows the prescribed name alone.
  std::string RestoredNameShown(const std::string &FullName,
                                const std::string &Prescribed) const override;
};

} // namespace incomecert06a
