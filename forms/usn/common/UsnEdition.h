#pragma once
// What one edition of the simplified tax declaration of 2014 or 2015 gives the family's engine:
// its texts, its form's rows and buttons, the bounds of its check and its file's body.
#include "forms/common/XmlStyles.h"
#include "forms/usn/common/UsnKeys.h"
#include "forms/usn/common/UsnLines.h"

#include <string>
#include <vector>

namespace usn {

struct TUsnEdition {
  std::string Module = {};  // "SimpleDecl15a"
  std::string Version = {}; // "20170413"
  std::string Program = {}; // "ТОЛМ: SimpleDecl15a (2017.04.13)"
  std::string Format = {};  // "5.05"
  TUsnForms Form = uf2015;
  const std::vector<TUsnButton> *Buttons = nullptr;
  // The first item of line 102's list.
  std::string Sign1 = {};
  // The caption of the presence boxes of Sections 1 and 2.
  std::string Presence = {};
  // The Section 3 list's headers and its card's help file.
  std::vector<std::string> Section3Headers = {};
  std::string HelpFile = {};
  std::string Section3Presence = "При&сутствует в декларации";
  bool Section3DateWarnings = false;
  // The check: the years the form serves (0: no upper bound) and their texts, the
  // reorganisation findings and the notice of a correcting declaration.
  int YearFrom = 2015, YearTo = 0;
  std::string YearFromText = {}, YearToText = {};
  bool ReorgChecks = true;
  bool CorrectionNotice = true;
  // A change of the taxpayer's kind chooses the place code that goes with it.
  bool PlaceByType = false;
  // The file's body inside "Документ" and whether the envelope trims the signer's texts.
  TXmlTable Body = {};
  bool EnvelopeTrimmed = true;
};

} // namespace usn
