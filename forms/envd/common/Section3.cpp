/*
 * Computes the payable tax and the cash-register deduction on numbers kept as text.
 * TaxBeforeDeduction() is the shared base: KktCompute() caps the deduction by it, and
 * Line040Compute() then subtracts the resulting KktNow, so it has to run second.
 */
#include "forms/envd/common/Section3.h"

#include "framework/storage/LxStr.h"

namespace envd {

namespace {

bool Below0(const std::string &X) { return NumStrCompareSigned(X, "0") < 0; }
bool NotAbove0(const std::string &X) { return NumStrCompareSigned(X, "0") <= 0; }

} // namespace

std::string Half010(const TSection3 &S) { return StrOfFloat(0, FloatOfStr(S.L010) / 2); }

// Signed comparisons: an unsigned one misorders two negative differences.
std::string TaxBeforeDeduction(const TSection3 &S) {
  if (S.Feature == "1") {
    std::string t = NumStrDiff3(S.L010, S.L020Used(), S.Less030 ? S.L030Used() : "0");
    const std::string half = Half010(S);
    if (NumStrCompareSigned(t, half) <= 0)
      t = half;
    return t;
  }
  if (S.Feature == "2") {
    const std::string t = NumStrSub(S.L010, S.L030Used());
    return NotAbove0(t) ? std::string("0") : t;
  }
  return "";
}

bool Line040Compute(const TSection3 &S, std::string &L040) {
  // Any other feature leaves L040 untouched.
  if (S.Feature != "1" && S.Feature != "2")
    return false;
  std::string t = TaxBeforeDeduction(S);
  if (S.Feature == "2" && S.Line040ZeroBelow) {
    t = NumStrSub(S.L010, S.L030Used());
    if (Below0(t))
      t = "0";
  }
  if (S.Person) {
    t = NumStrSub(t, S.KktNow);
    if (Below0(t))
      t = "0";
  }
  L040 = t;
  return true;
}

void KktCompute(TSection3 &S, const std::string &ListTotal) {
  S.KktTotal = NumStrAdd("0", ListTotal);
  S.KktBefore = NumStrAdd("0", S.KktBefore);
  std::string available = NumStrSub(S.KktTotal, S.KktBefore);
  if (Below0(available))
    available = "0";
  // The smaller of tax and unused expense is taken: 36000 in total with 10000 used before leaves
  // 26000, and a tax of 15000 limits KktNow to 15000.
  std::string limit = TaxBeforeDeduction(S);
  if (NumStrCompareSigned(limit, available) > 0)
    limit = available;
  S.KktNow = NumStrAdd("0", limit);
}

void FeatureRule(TSection3 &S) {
  S.L020On = S.Feature == "1";
  S.L030On = (S.Feature == "1" && S.Person) || S.Feature == "2";
}

void FeatureRule2018(TSection3 &S) {
  S.L020On = S.Feature == "1";
  S.L030On = S.L040On = (S.Feature == "1" || S.Feature == "2") && S.Person;
}

std::string TaxBefore2018(const TSection3 &S) {
  TSection3 t = S;
  if (t.Feature == "2")
    t.L030On = true;
  return TaxBeforeDeduction(t);
}

std::string Line050Compute(const TSection3 &S) {
  std::string r = S.Before;
  if (S.Person) {
    r = NumStrSub(r, S.L040);
    if (Below0(r))
      r = "0";
  }
  return r;
}

} // namespace envd
