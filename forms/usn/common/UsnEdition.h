#pragma once
// What one edition of the simplified tax declaration of 2014 or 2015 gives the family's engine:
// its texts, its form's rows and buttons, the bounds of its check and its file's body.
#include "forms/common/HostEdition.h"
#include "forms/common/XmlStyles.h"
#include "forms/fns/common/TaxEnvelope.h"
#include "forms/usn/common/UsnKeys.h"
#include "forms/usn/common/UsnLines.h"

#include <string>
#include <vector>

namespace usn {

struct TUsnEdition {
  std::string Module;  // "SimpleDecl15a"
  std::string Version; // "20170413"
  kit::THostRules Host;
  std::string Program; // "ТОЛМ: SimpleDecl15a (2017.04.13)"
  std::string Format;  // "5.05"
  TUsnForms Form;
  const std::vector<TUsnButton> *Buttons;
  // The first item of line 102's list.
  std::string Sign1;
  // The caption of the presence boxes of Sections 1 and 2.
  std::string Presence;
  // The sender tab has the representative's kind above the representative organisation's
  // name (else below it).
  bool AgentKindFirst;
  // The Section 3 list's headers and its card's help file.
  std::vector<std::string> Section3Headers;
  std::string HelpFile;
  std::string Section3Presence;
  bool Section3DateWarnings;
  // The card's captions carry the form's column numbers.
  bool Section3CardNumbers;
  // The check: the years the form serves (0: no upper bound) and their texts, the
  // reorganisation findings and the notice of a correcting declaration.
  int YearFrom, YearTo;
  std::string YearFromText, YearToText;
  bool ReorgChecks;
  bool CorrectionNotice;
  // A change of the taxpayer's kind chooses the place code that goes with it.
  bool PlaceByType;
  // The file's body inside "Документ"; whether the envelope trims the sender's texts (else
  // writes them as typed) and how it names the representative organisation.
  TXmlTable Body;
  bool EnvelopeTrimmed;
  fns::TTaxAgentOrg AgentOrg;
};

} // namespace usn
