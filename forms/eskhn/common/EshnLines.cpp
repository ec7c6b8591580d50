#include "forms/eskhn/common/EshnLines.h"

#include "forms/eskhn/common/EshnKeys.h"
#include "framework/storage/LxStr.h"

namespace eskhn {

namespace {

std::string T(const TEshnValues &V, const std::string &Key) {
  const auto it = V.find(Key);
  return it == V.end() ? std::string() : it->second;
}
bool Negative(const std::string &D) { return NumStrCompareSigned(D, "0") < 0; }
std::string ZeroAsZero(const std::string &D) { return NumStrIsZero(D) ? "0" : D; }

void Carry130(TEshnValues &V) {
  V["П2.1_130"] =
      ZeroAsZero(NumStrAdd(T(V, "П2.1_120"), NumStrSub(T(V, "П2.1_010"), T(V, "П2_040"))));
}

void Split004(TEshnValues &V) {
  const std::string d = NumStrSub(T(V, "П2_050"), T(V, "П1_002"));
  const bool reduce = d.starts_with("-");
  V["П1_004"] = reduce ? "0" : d;
  V["П1_005"] = reduce ? d.substr(1) : "0";
}

void Tax050(TEshnValues &V, bool HasRate) {
  Carry130(V);
  const std::string d = NumStrSub(T(V, "П2_030"), T(V, "П2_040"));
  const long double rate = HasRate ? FloatOfStr(T(V, EshnRateKey)) : 6;
  V["П2_050"] = Negative(d) ? "0" : StrOfFloat(0, rate * FloatOfStr(d) / 100);
  Split004(V);
}

void Loss120(TEshnValues &V) {
  const std::string d = NumStrSub(T(V, "П2_020"), T(V, "П2_010"));
  V["П2.1_120"] = NumStrCompareSigned(d, "0") <= 0 ? "0" : d;
  Carry130(V);
}

void Losses010(TEshnValues &V) {
  const std::vector<std::string> k = EshnLossKeys(20);
  const auto A = [&](int i) { return T(V, k[i]); };
  V["П2.1_010"] = ZeroAsZero(NumStrSum4(NumStrSum4(A(0), A(1), A(2), A(3)),
                                        NumStrSum4(A(4), A(5), A(6), A(7)), A(8), A(9)));
  Carry130(V);
}

void Base030(TEshnValues &V, bool HasRate) {
  const std::string d = NumStrSub(T(V, "П2_010"), T(V, "П2_020"));
  V["П2_030"] = Negative(d) ? "0" : d;
  Tax050(V, HasRate);
  Loss120(V);
}

void Loss040(TEshnValues &V) {
  const std::string base = T(V, "П2_030"), losses = T(V, "П2.1_010");
  V["П2_040"] = NumStrCompareSigned(base, losses) > 0 ? losses : base;
  Carry130(V);
}

} // namespace

void EshnRun(TEshnRule Rule, TEshnValues &V, bool HasRate) {
  switch (Rule) {
  case TEshnRule::Base030:
    return Base030(V, HasRate);
  case TEshnRule::Loss040:
    return Loss040(V);
  case TEshnRule::Tax050:
    return Tax050(V, HasRate);
  case TEshnRule::Split004:
    return Split004(V);
  case TEshnRule::Losses010:
    return Losses010(V);
  case TEshnRule::Loss120:
    return Loss120(V);
  case TEshnRule::Carry130:
    return Carry130(V);
  }
}

void EshnRunAll(TEshnValues &V, bool HasRate) {
  for (TEshnRule r : {TEshnRule::Base030, TEshnRule::Losses010, TEshnRule::Loss120,
                      TEshnRule::Tax050, TEshnRule::Split004})
    EshnRun(r, V, HasRate);
}

} // namespace eskhn
