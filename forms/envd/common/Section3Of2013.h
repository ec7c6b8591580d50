#pragma once
// Section 3 of the 2012 and 2013 forms: the total tax base (line 010) and tax (line 020) of the
// pages, reduced by the insurance contributions and sick-pay benefits (lines 030 and 040, line
// 050) by at most half of the tax, or by all of it for an entrepreneur from 2013, and the tax
// payable (line 060). The values are the tab's texts, read and written with the older number
// rules of those forms' build.
#include <string>

namespace envd {

struct TSection3Of2013 {
  std::string L010 = {}, L020 = {}, L030 = {}, L040 = {}, L050 = {}, L060 = {};
};

// Half of line 020 in whole roubles.
std::string Half020(const TSection3Of2013 &S);
// Line 050 by the "050" button: 030 + 040, but not above 020 less its rounded half.
std::string Line050Of2013(const TSection3Of2013 &S);
// Line 050 by the "100%" button: 030 + 040, but not above 020.
std::string Line050Full(const TSection3Of2013 &S);
// Whether the "100%" reduction applies: an entrepreneur (type "2") from 2013.
bool FullReductionAllowed(const std::string &Type, const std::string &Year);
// Line 060 by the "060" button: 020 - 050, "0" when below 0.
std::string Line060Of2013(const TSection3Of2013 &S);
// "Расчет всего раздела": 010 and 020 from the pages' totals of lines 100 and 110, then 050
// and 060.
void Section3Compute2013(TSection3Of2013 &S, const std::string &Total100,
                         const std::string &Total110);

} // namespace envd
