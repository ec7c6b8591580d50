#pragma once
// The section 3.1 row of the 2013 form: a disabled person's names, up to five certificates of
// the medical and social expert commission (issue and end date) and the payments in five
// columns. The certificates are kept as two parallel lists, each led by its separator.
#include "forms/pfr/common/PfrRowDialog.h"

#include <string>
#include <vector>

namespace pfrcalc13a {

// The items of a certificate list: a leading digit makes the text one date, else its first
// character separates the items.
std::vector<std::string> CertificateItems(const std::string &List);
// What the list shows of a certificate list: one date as DD.MM.YYYY, several as
// "Справок=" and their number.
std::string CertificatesShown(const std::string &List);

class TFormSmallCertificates : public pfr::TFormPfrRow {
public:
  TFormSmallCertificates();

  void CertificatesToFields(const std::string &Issues, const std::string &Ends);
  void CertificatesFromFields(std::string &Issues, std::string &Ends, char Separator);
  // Each pair has both dates or neither; false, the focus on the wrong one, otherwise.
  bool CertificatesCheck();
  // The lists hold at least one pair and every pair (up to the fifth) two valid dates.
  static bool CertificateDatesValid(const std::string &Issues, const std::string &Ends);

  bool ValuesCheck() override { return CertificatesCheck(); }

protected:
  void Prepare() override;
  void ExtraLoad(TLxBInfo &Row) override;
  void ExtraSave(TLxBInfo &Row) override;
};

} // namespace pfrcalc13a
