#pragma once
// The title check of the simplified and agricultural tax declarations: the sender steps of
// every tax declaration, then the document date as a real date, the reporting year within the
// edition's bounds, the correction number and the place code by the taxpayer's kind; the 2013
// forms' years. A family gives its bounds, its place codes with their texts and its own steps.
#include "forms/fns/common/TaxTitleCheck.h"

#include <string>
#include <vector>

namespace fns {

class TTaxSender;

struct TTaxDeclTitle {
  TTaxSenderSteps Sender;
  // A year below From or above To (0: none) is refused with its text; with a WarnText, the
  // year Warn is asked about.
  int YearFrom, YearTo, YearWarn;
  std::string YearFromText, YearToText, YearWarnText;
  // A correction number other than 0 is told as a notice.
  bool CorrectionNotice;
  // The place codes of a reorganised organisation and of any other organisation, with the
  // warnings when another is chosen (a person's is "120").
  std::vector<std::string> ReorgPlaces, OrgPlaces;
  std::string ReorgPlaceText, OrgPlaceText;
  // The family's steps after the place.
  std::vector<TTaxTitleStep> After;
};
std::vector<TTaxTitleStep> TaxDeclTitleSteps(const TTaxSender &Sender, const TTaxDeclTitle &Title);

// A reorganisation with a successor is chosen (codes 1, 2, 3, 5, 6).
bool TaxDeclReorganised(TCheckRun &Run);
// The reporting year as a number.
int TaxDeclYear(TCheckRun &Run);

// The 2013 forms' years: none after 2014, and 2014 asked about, both naming the order that
// brought the newer form ("Приказ ФНС России от ...").
std::vector<TTaxTitleStep> TaxDecl13YearSteps(const std::string &Order);
// The list's chosen position is I.
TCheckTest TaxIfIndex(const char *Combo, int I);

} // namespace fns
