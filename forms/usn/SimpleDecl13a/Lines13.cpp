#include "forms/usn/SimpleDecl13a/Lines13.h"

#include "framework/storage/LxStr.h"

namespace simpledecl13a {

namespace {

using usn::TUsnValues;
constexpr const TLxNumRules &N = NumRulesDigitsSigned;

// Indexing adds a missing line as an empty text, so even reading a line can enlarge the map.
std::string &At(TUsnValues &V, const char *Key) { return V[Key]; }
bool Negative(const std::string &D) { return NumStrCompare(D, "0") < 0; }
bool Above(const std::string &A, const std::string &B) { return NumStrCompare(A, B) > 0; }
std::string Whole(long double X) { return N.StrOfFloat(0, X); }
long double F(TUsnValues &V, const char *Key) { return N.FloatOfStr(V[Key]); }

// Adds the quarter's own amount to the previous running total: "100" in 030 and "50.5" in 040_
// give "150.5". The first quarter has no previous line and starts from "0".
std::string Advance(TUsnValues &V, const char *Line, const char *Before, const char *Quarter) {
  At(V, Line) = N.NumStrAdd(Before ? V[Before] : "0", V[Quarter]);
  return {};
}

// Section 2: the base or the loss, the minimum tax of object 2 and the tax.
std::string Section2(TUsnValues &V) {
  const std::string object = V["П1_001"];
  if (object == "1") {
    V["П2_240"] = V["П2_210"];
    V["П2_250"].clear();
    V["П2_270"].clear();
  } else if (object == "2") {
    std::string d = N.NumStrSub(V["П2_210"], V["П2_220"]);
    if (Negative(d)) {
      V["П2_240"].clear();
      V["П2_250"] = N.NumStrSub(V["П2_220"], V["П2_210"]);
    } else {
      d = N.NumStrSub(d, V["П2_230"]);
      V["П2_240"] = Above(d, "0") ? d : "";
      V["П2_250"].clear();
    }
    // One percent of income, whatever the expenses: 1000000 gives 10000 even in a year of loss.
    const std::string min = Whole(F(V, "П2_210") * 1 / 100);
    V["П2_270"] = Negative(min) ? "" : min;
  }
  const std::string tax = Whole(F(V, "П2_240") * F(V, "П2_201") / 100);
  V["П2_260"] = Negative(tax) ? "" : tax;
  return {};
}

// Line 280 at most half the tax, the smaller half of an odd one.
std::string Half280(TUsnValues &V) {
  std::string h = Whole(F(V, "П2_260") / 2);
  const std::string r = N.NumStrSub(V["П2_260"], h);
  if (Above(h, r))
    h = r;
  const std::string paid = V["П2_280а"];
  V["П2_280"] = paid.empty() ? "" : Above(paid, h) ? h : paid;
  return {};
}

std::string Full280(TUsnValues &V) {
  // Takes the smaller of the tax and the amount paid; whether the full reduction is permitted is
  // not tested here but by FullReductionAllowed.
  V["П2_280"] = Above(V["П2_260"], V["П2_280а"]) ? V["П2_280а"] : V["П2_260"];
  return {};
}

// Section 1: the tax to pay or to reduce and the minimum tax.
std::string Section1(TUsnValues &V) {
  const std::string object = V["П1_001"];
  if (object == "1") {
    const std::string t = N.NumStrDiff3(V["П2_260"], V["П2_280"], V["П1_050"]);
    V["П1_060"] = Negative(t) ? "" : t;
    V["П1_070"] = Negative(t) ? N.NumStrSub("0", t) : "";
    V["П1_090"].clear();
  } else if (object == "2") {
    const std::string a = N.NumStrSub(V["П2_260"], V["П1_050"]);
    const std::string b = N.NumStrSub(V["П2_260"], V["П2_270"]);
    if (Negative(a) || Negative(b)) {
      V["П1_060"].clear();
      V["П1_070"] = Negative(b) ? V["П1_050"] : N.NumStrSub(V["П1_050"], V["П2_260"]);
    } else {
      V["П1_060"] = a;
      V["П1_070"].clear();
    }
    V["П1_090"] = Above(V["П2_270"], V["П2_260"]) ? V["П2_270"] : "";
  }
  return {};
}

} // namespace

// The table is built once, on the first call, so references to its entries stay valid until the
// program ends.
const std::vector<usn::TUsnButton> &Buttons2013() {
  static const std::vector<usn::TUsnButton> buttons = {
      {"Button030",
       "0&30",
       [](TUsnValues &V) { return Advance(V, "П1_030", nullptr, "П1_030_"); },
       {"Button040"}},
      {"Button040",
       "040",
       [](TUsnValues &V) { return Advance(V, "П1_040", "П1_030", "П1_040_"); },
       {"Button050"}},
      {"Button050",
       "050",
       [](TUsnValues &V) { return Advance(V, "П1_050", "П1_040", "П1_050_"); },
       {"Button060"}},
      {"Button240", "2&40", Section2, {"Edit280a", "Button1GoPart1"}},
      {"Button280a50", "50%", Half280, {"Button1GoPart1"}},
      {"Button280a100", "100%", Full280, {"Button1GoPart1"}},
      {"Button060", "0&60", Section1, {}},
  };
  return buttons;
}

bool FullReductionAllowed(const std::string &TypeCode, const std::string &Object,
                          const std::string &Year) {
  // All three conditions must hold, and Object is the bare code, not the list's text.
  return TypeCode == "2" && Object == "1" && IntOfStr(Year) >= 2012;
}

} // namespace simpledecl13a
