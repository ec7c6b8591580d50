#pragma once
// Section 3 of the declaration: line 040, the tax payable for the quarter, from the tax of
// all pages (line 010) less the insurance contributions (lines 020 and 030) and, for an
// entrepreneur, the cash-register deduction; and the part of the deduction used now. The
// values are the tab's texts; a disabled field counts as "0".
#include <string>

namespace envd {

struct TSection3 {
  std::string Feature = {}; // line 005: "1", "2" or empty
  bool Person = false;      // taxpayer type "2"
  std::string L010 = {}, L020 = {}, L030 = {}, L040 = {};
  bool L020On = false, L030On = false;
  // The 2018 form: line 040 the cash-register expenses (open with line 030), line 050 the
  // tax payable, Before the tax before those expenses.
  bool L040On = false;
  std::string L050 = {}, Before = {};
  std::string KktTotal = {}, KktBefore = {}, KktNow = {};
  // Feature 1 takes line 030 off line 010 too (the 2017 rule); else only line 020.
  bool Less030 = true;
  // Line 040 of feature 2 falls to "0" only below 0, so a zero with decimals stays as
  // computed (the 2017 rule); else at 0 or below, as the tax before the deduction does.
  bool Line040ZeroBelow = false;
  // Lines 020 and 030 as the formulas take them.
  std::string L020Used() const { return L020On ? L020 : "0"; }
  std::string L030Used() const { return L030On ? L030 : "0"; }
};

// Half of line 010 in whole roubles.
std::string Half010(const TSection3 &S);
// The tax before the deduction: feature 1 010 - (020 + 030), or 010 - 020 without Less030,
// but at least half of 010;
// feature 2 010 - 030, "0" when not above 0; no feature: empty.
std::string TaxBeforeDeduction(const TSection3 &S);
// Line 040 by the "040" button; false (and no change) without a feature.
bool Line040Compute(const TSection3 &S, std::string &L040);
// The deduction used now by the "ККТ" button: the tax before the deduction capped at what
// is left of the total. Normalises the total (from the register list's total) and the
// amount used before.
void KktCompute(TSection3 &S, const std::string &ListTotal);
// The line 005 rule: which of lines 020 and 030 are open for the feature and the type.
void FeatureRule(TSection3 &S);

// The 2018 form. Line 030 and line 040 are an entrepreneur's, for either feature.
void FeatureRule2018(TSection3 &S);
// The tax before the cash-register expenses; feature 2 takes line 030 as typed.
std::string TaxBefore2018(const TSection3 &S);
// Line 050 by the "050" button: the tax before the expenses, less line 040 for an
// entrepreneur, "0" when below 0.
std::string Line050Compute(const TSection3 &S);

} // namespace envd
