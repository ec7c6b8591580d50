/*
 * Recalculates the computed lines in a map of decimal texts, changing it in place. EshnRun picks
 * the arithmetic of the form and runs one rule of TLines; a rule stores its line and also runs the
 * rules of lines tied to it, so one button can move several. What differs between forms sits in
 * the TArith constants, while the rules' code is shared.
 */
#include "forms/eskhn/common/EshnLines.h"

#include "framework/storage/LxStr.h"

namespace eskhn {

namespace {

// How a form computes: its number rules, comparison, zero test and advance line.
struct TArith {
  const TLxNumRules &N;
  int32_t (*Compare)(const std::string &, const std::string &);
  bool (*IsZero)(const std::string &);
  const char *Advance;
  bool TaxCarries; // line 050 recalculates line 130 first
  bool HasRate;
};

const TArith Arith1415 = {
    NumRulesStandard, NumStrCompareSigned, NumStrIsZero, "П1_002", true, false};
const TArith Arith2015 = {
    NumRulesStandard, NumStrCompareSigned, NumStrIsZero, "П1_002", true, true};
const TArith Arith2013 = {
    NumRulesDigitsSigned,
    NumStrCompare,
    [](const std::string &T) { return NumRulesDigitsSigned.NumStrIsZeroRounded(T); },
    "П1_003",
    false,
    false};

const TArith &ArithOf(TEshnForms Form) {
  return Form == ef2013 ? Arith2013 : Form == ef2015 ? Arith2015 : Arith1415;
}

// Reads through find, so asking for an absent line does not add an empty key to the map.
std::string T(const TEshnValues &V, const std::string &Key) {
  const auto it = V.find(Key);
  return it == V.end() ? std::string() : it->second;
}

class TLines {
public:
  TLines(TEshnValues &V, const TArith &A) : V(V), A(A) {}

  bool Negative(const std::string &D) const { return A.Compare(D, "0") < 0; }
  std::string ZeroAsZero(const std::string &D) const { return A.IsZero(D) ? "0" : D; }

  void Carry130() {
    V["П2.1_130"] = ZeroAsZero(
        A.N.NumStrAdd(A.N.NumStrSub(T(V, "П2.1_010"), T(V, "П2_040")), T(V, "П2.1_120")));
  }

  // The sign of tax minus advance decides which line gets the amount, and the other gets "0". Tax
  // 300 with advance 500 gives "-200", so 004 is "0" and 005 is "200" with the minus cut off.
  void Split004() {
    const std::string d = A.N.NumStrSub(T(V, "П2_050"), T(V, A.Advance));
    const bool reduce = d.starts_with("-");
    V["П1_004"] = reduce ? "0" : d;
    V["П1_005"] = reduce ? d.substr(1) : "0";
  }

  void Tax050() {
    if (A.TaxCarries)
      Carry130();
    // With 030 at 1000, 040 at 200 and a rate of 6, the tax is 800 * 6 / 100 = 48, written with no
    // decimals.
    const std::string d = A.N.NumStrSub(T(V, "П2_030"), T(V, "П2_040"));
    const long double rate = A.HasRate ? A.N.FloatOfStr(T(V, EshnRateKey)) : 6;
    V["П2_050"] = Negative(d) ? "0" : A.N.StrOfFloat(0, rate * A.N.FloatOfStr(d) / 100);
    Split004();
  }

  void Loss120() {
    const std::string d = A.N.NumStrSub(T(V, "П2_020"), T(V, "П2_010"));
    V["П2.1_120"] = A.Compare(d, "0") <= 0 ? "0" : d;
    Carry130();
  }

  void Losses010() {
    const std::vector<std::string> k = EshnLossKeys(20);
    const auto a = [&](int i) { return T(V, k[i]); };
    V["П2.1_010"] = ZeroAsZero(A.N.NumStrSum4(A.N.NumStrSum4(a(0), a(1), a(2), a(3)),
                                              A.N.NumStrSum4(a(4), a(5), a(6), a(7)), a(8), a(9)));
    Carry130();
  }

  // Stores 030 before Tax050 reads it. Loss120 comes last and refreshes 130, which Tax050 may have
  // reckoned from the old 120.
  void Base030() {
    const std::string d = A.N.NumStrSub(T(V, "П2_010"), T(V, "П2_020"));
    V["П2_030"] = Negative(d) ? "0" : d;
    Tax050();
    Loss120();
  }

  // Takes the smaller of the base and the losses carried in: base 1000 and losses 300 give 300,
  // base 200 gives 200.
  void Loss040() {
    const std::string base = T(V, "П2_030"), losses = T(V, "П2.1_010");
    V["П2_040"] = A.Compare(base, losses) > 0 ? losses : base;
    Carry130();
  }

private:
  TEshnValues &V;
  const TArith &A;
};

} // namespace

void EshnRun(TEshnRule Rule, TEshnValues &V, TEshnForms Form) {
  TLines l(V, ArithOf(Form));
  switch (Rule) {
  case TEshnRule::Base030:
    return l.Base030();
  case TEshnRule::Loss040:
    return l.Loss040();
  case TEshnRule::Tax050:
    return l.Tax050();
  case TEshnRule::Split004:
    return l.Split004();
  case TEshnRule::Losses010:
    return l.Losses010();
  case TEshnRule::Loss120:
    return l.Loss120();
  case TEshnRule::Carry130:
    return l.Carry130();
  }
}

void EshnRunAll(TEshnValues &V, TEshnForms Form) {
  // Base030 goes first because the tax reads its line. Loss040 is left out, so a 040 typed by hand
  // survives and the tax uses it as it stands.
  for (TEshnRule r : {TEshnRule::Base030, TEshnRule::Losses010, TEshnRule::Loss120,
                      TEshnRule::Tax050, TEshnRule::Split004})
    EshnRun(r, V, Form);
}

} // namespace eskhn
