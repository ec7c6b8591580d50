#pragma once
// What one edition of the imputed income tax declaration gives the family's engine: its
// texts, its K1 table, its page build, its next periods and the bounds of its check.
#include "forms/common/NextPeriod.h"
#include "forms/envd/common/Page.h"
#include "framework/output/HeadVar.h"

#include <string>
#include <vector>

namespace envd {

struct TD060Edition {
  std::string Module = {};  // "ImputedDecl17a"
  std::string Program = {}; // "ТОЛМ: ImputedDecl17a (2018.10.05)"
  std::string Format = {};  // "5.07"
  std::string Knd = {};     // "1152016"
  THeadVarDecl::TK1Table K1 = {};
  TPageEdition Page = {};
  std::vector<TPeriodStep> NextPeriods = {};
  // The first year of the form and the texts of the check's year steps.
  int YearFrom = 2017;
  std::string YearFromText = {};
  // The 2018 form: Section 3 computes the tax before the cash-register expenses, takes them
  // on line 040 from Section 4, the register list with the parts used earlier and now, and
  // pays line 050; the OKVED code is kept but neither shown nor filed.
  bool Section4 = false;
  // Red notices above the tabs, blinking once after the window first shows.
  std::vector<std::string> Notices = {};
};

} // namespace envd
