/*
 * Computes the lines of the simplified tax sections when their buttons are pressed. Each button
 * pairs a rule with the controls that take the focus next, and the rules share one map of field
 * texts as both input and output. No rule starts another: a rule reads whatever the map holds, so
 * the lines it depends on must have been computed before. Within an object the path runs from
 * quarter figures to running totals, tax and reductions, and ends in Section 1.1 or 1.2. Amounts
 * stay decimal texts, and floating point is used only for sums, rates and halves that are then
 * rounded.
 */
#include "forms/usn/common/UsnLines.h"

#include "forms/usn/common/UsnKeys.h"
#include "framework/storage/LxStr.h"

namespace usn {

namespace {

std::string Round(long double X) { return StrOfFloat(0, X); }
// Reads by find and not by V[Key], so that asking for an absent field does not add an empty one to
// the map.
long double F(const TUsnValues &V, const std::string &Key) {
  const auto it = V.find(Key);
  return it == V.end() ? 0 : FloatOfStr(it->second);
}
std::string T(const TUsnValues &V, const std::string &Key) {
  const auto it = V.find(Key);
  return it == V.end() ? std::string() : it->second;
}
bool Negative(const std::string &D) { return NumStrCompare(D, "0") < 0; }
std::string Unsigned(const std::string &D) { return D.starts_with("-") ? D.substr(1) : D; }
// Repeats one key for the four periods, so that the single 2014 rate can go through UsnTimesRate,
// which wants a rate for each result.
std::vector<std::string> Four(const std::string &Key) { return {Key, Key, Key, Key}; }

const auto K4 = UsnKeys4;

// Section 1.1, button "020": the advances and the tax of the year from Section 2.1.1 and,
// when TradeFee is present, the trade fee of Section 2.1.2. The 2015 form leaves a negative
// first advance empty; the 2014 one writes it.
std::string Section11(TUsnValues &V, bool TradeFee, bool Negative020) {
  const auto L = [&](int Line) { return T(V, "R21s" + StrOfInt(Line) + "k3"); };
  // The fee counts only while Section 2.1.2 is marked present; figures left in its lines after the
  // mark is gone do not reduce the tax.
  const bool fee = TradeFee && T(V, "R212ok") == "1";
  const auto Fee = [&](int Line) { return fee ? T(V, "R212s" + StrOfInt(Line) + "k3") : ""; };
  const std::string v020 = NumStrDiff3(L(130), L(140), Fee(160));
  V["R11s020k3"] = Negative020 || !Negative(v020) ? v020 : "";
  UsnSplit(V, NumStrDiff4(L(131), L(141), Fee(161), V["R11s020k3"]), "R11s040k3", "R11s050k3");
  std::string paid = NumStrSub(NumStrAdd(V["R11s020k3"], V["R11s040k3"]), V["R11s050k3"]);
  UsnSplit(V, NumStrDiff4(L(132), L(142), Fee(162), paid), "R11s070k3", "R11s080k3");
  paid = NumStrDiff3(NumStrSum3(V["R11s020k3"], V["R11s040k3"], V["R11s070k3"]), V["R11s050k3"],
                     V["R11s080k3"]);
  UsnSplit(V, NumStrDiff4(L(133), L(143), Fee(163), paid), "R11s100k3", "R11s110k3");
  return {};
}

// Section 2.2, button "240": the base or the loss of each period; the 2015 form explains a
// year whose loss of earlier periods changes the outcome.
std::string Base22(TUsnValues &V, bool Notices) {
  // Bases and losses are emptied first because the year below may fill one of its two lines or
  // neither, and an old figure would otherwise remain.
  for (const std::string &k : K4("R22s", 240, "k3"))
    V[k].clear();
  for (const std::string &k : K4("R22s", 250, "k3"))
    V[k].clear();
  for (int i = 0; i < 3; ++i)
    UsnSplit(
        V,
        NumStrSub(T(V, "R22s" + StrOfInt(210 + i) + "k3"), T(V, "R22s" + StrOfInt(220 + i) + "k3")),
        "R22s" + StrOfInt(240 + i) + "k3", "R22s" + StrOfInt(250 + i) + "k3");
  const std::string l213 = T(V, "R22s213k3"), l223 = T(V, "R22s223k3"), l230 = T(V, "R22s230k3");
  // With income 100, expenses 80 and an earlier loss of 10 the base is 10 and the rule ends here.
  // With an earlier loss of 30 it would be -10, and the lines below decide what that means.
  const std::string v = NumStrDiff3(l213, l223, l230);
  if (!Negative(v)) {
    V["R22s243k3"] = v;
    return {};
  }
  const std::string w = NumStrSub(l223, l213);
  if (Negative(w))
    return Notices ? "\r\"Сумма убытка в предыдущих периодах,\rуменьшающая налоговую базу за "
                     "период\"\r(стр.230)=" +
                         l230 + "\rпревышает разницу (стр.213-стр.223)" + "\r" + l213 + "-" + l223 +
                         "=" + Unsigned(w) + "\rпоэтому стр.243 не заполняется" +
                         "\r(налоговой базы за период нет)," +
                         "\rно и стр.253 не заполняется (убытка тоже нет).\r" +
                         "\rВозможно нужно откорректировать стр.230.\r"
                   : "";
  V["R22s253k3"] = w;
  if (Notices && NumStrNonZero(l230))
    return "\rЗа налоговый период получен убыток\r(стр.253)=" + w + "\r" +
           "\rВозможно не нужно указывать стр.230" + "\r(сумма убытка в предыдущих периодах" +
           "\rв расчете не учитывается).\r";
  return {};
}

// Section 1.2, button "020": the advances from Section 2.2 and the tax of the year, or the
// minimum tax when the tax is below it.
std::string Section12(TUsnValues &V) {
  V["R12s020k3"] = T(V, "R22s270k3");
  UsnSplit(V, NumStrSub(T(V, "R22s271k3"), V["R12s020k3"]), "R12s040k3", "R12s050k3");
  const std::string s = NumStrSub(NumStrAdd(V["R12s020k3"], V["R12s040k3"]), V["R12s050k3"]);
  UsnSplit(V, NumStrSub(T(V, "R22s272k3"), s), "R12s070k3", "R12s080k3");
  // The split below writes two of these three lines, so the third must be emptied here or it would
  // keep the result of the other branch.
  for (const char *k : {"R12s100k3", "R12s110k3", "R12s120k3"})
    V[k].clear();
  const std::string paid = NumStrSub(NumStrSum3(V["R12s020k3"], V["R12s040k3"], V["R12s070k3"]),
                                     NumStrAdd(V["R12s050k3"], V["R12s080k3"]));
  const std::string l273 = T(V, "R22s273k3"), l280 = T(V, "R22s280k3");
  if (NumStrCompare(l273, l280) < 0)
    UsnSplit(V, NumStrSub(l280, paid), "R12s120k3", "R12s110k3");
  else
    UsnSplit(V, NumStrSub(l273, paid), "R12s100k3", "R12s110k3");
  return {};
}

// Section 2.1.2, button "160": the trade fee that reduces the tax, at most what was paid and
// at most the tax of Section 2.1.1 less its contributions.
std::string Fee160(TUsnValues &V) {
  for (int i = 0; i < 4; ++i) {
    const auto k = [i](const char *S, int Line) {
      return std::string(S) + StrOfInt(Line + i) + "k3";
    };
    // Starts from the tax of Section 2.1.2 left after contributions, then lowers it twice. With 60
    // left, a fee of 50 paid and 40 left in Section 2.1.1, x goes from 60 to 50 to 40.
    std::string x = NumStrSub(T(V, k("R212s", 130)), T(V, k("R212s", 140)));
    if (NumStrCompare(x, T(V, k("R212s", 150))) > 0)
      x = T(V, k("R212s", 150));
    const std::string cap = NumStrSub(T(V, k("R21s", 130)), T(V, k("R21s", 140)));
    if (NumStrCompare(x, cap) > 0)
      x = cap;
    V[k("R212s", 160)] = x;
  }
  return {};
}

// The makers here capture their arguments by copy, because the rules live in static tables long
// after the arguments are gone.
TUsnRule Cumulate(const std::string &Prefix, int First, const std::string &To, int ToFirst) {
  return [=](TUsnValues &V) {
    UsnCumulate(V, K4(Prefix, First, "k1"), K4(To, ToFirst, "k3"));
    return std::string();
  };
}

TUsnRule Times(std::vector<std::string> Base, std::vector<std::string> Rate,
               std::vector<std::string> To) {
  return [=](TUsnValues &V) {
    UsnTimesRate(V, Base, Rate, To);
    return std::string();
  };
}

TUsnRule Cap(const std::string &Section) {
  return [=](TUsnValues &V) {
    UsnContribCap(V, K4(Section + "s", 130, "k3"), K4(Section + "t", 0, "k3"),
                  K4(Section + "s", 140, "k3"));
    return std::string();
  };
}

TUsnRule Min280() {
  return [](TUsnValues &V) {
    // One per cent of the year's income, before expenses: 12345 gives 123.
    V["R22s280k3"] = Round(F(V, "R22s213k3") / 100);
    return std::string();
  };
}

const char Nav21to212[] = "ButtonR21to212";
const char Nav21to11[] = "ButtonR21to11";
const char Nav212to11[] = "ButtonR212to11";
const char Nav22to12[] = "ButtonR22to12";

} // namespace

void UsnCumulate(TUsnValues &V, const std::vector<std::string> &From,
                 const std::vector<std::string> &To) {
  // The sum keeps its kopecks and only each total is rounded. Quarters of 10.40 and 10.40 give 10
  // and 21, where adding rounded quarters would give 20.
  long double sum = 0;
  for (size_t i = 0; i < From.size() && i < To.size(); ++i) {
    sum += F(V, From[i]);
    V[To[i]] = Round(sum);
  }
}

void UsnTimesRate(TUsnValues &V, const std::vector<std::string> &Base,
                  const std::vector<std::string> &Rate, const std::vector<std::string> &To) {
  // Base and Rate are indexed without a check, so both must be at least as long as To. A base of
  // 1000 at rate 6 gives 60.
  for (size_t i = 0; i < To.size(); ++i)
    V[To[i]] = Round(F(V, Base[i]) * F(V, Rate[i]) / 100);
}

void UsnContribCap(TUsnValues &V, const std::vector<std::string> &Tax,
                   const std::vector<std::string> &Paid, const std::vector<std::string> &To) {
  const std::string sign = T(V, "R21s102k3");
  // With no sign chosen the limit is unknown, so the lines keep what they held and are not
  // emptied.
  if (sign != "1" && sign != "2")
    return;
  for (size_t i = 0; i < To.size(); ++i) {
    const std::string tax = T(V, Tax[i]);
    // Sign "1": the tax less its rounded half, so an odd tax gives the smaller half.
    const std::string cap = sign == "1" ? NumStrSub(tax, Round(FloatOfStr(tax) / 2)) : tax;
    const std::string paid = T(V, Paid[i]);
    // For a tax of 100 and 70 paid, sign "1" gives 50 and sign "2" gives 70.
    V[To[i]] = NumStrCompare(paid, cap) < 0 ? paid : cap;
  }
}

void UsnSplit(TUsnValues &V, const std::string &D, const std::string &Pay,
              const std::string &Reduce) {
  // Both lines are emptied first, so a changed sign leaves no old amount on the other side. D must
  // therefore not refer to either of these two fields. Zero counts as an amount to pay.
  V[Pay].clear();
  V[Reduce].clear();
  if (Negative(D))
    V[Reduce] = Unsigned(D);
  else
    V[Pay] = D;
}

const std::vector<TUsnButton> &UsnButtons2015() {
  // clang-format off
  static const std::vector<TUsnButton> buttons = {
      {"ButtonR21s110", "110", Cumulate("R21s", 110, "R21s", 110), {"EditR21s120k3"}},
      {"ButtonR21s130", "130", Times(K4("R21s", 110, "k3"), K4("R21s", 120, "k3"), K4("R21s", 130, "k3")), {"EditR21t0k1"}},
      {"ButtonR21t", ">>", Cumulate("R21t", 0, "R21t", 0), {"ButtonR21s140"}},
      {"ButtonR21s140", "140", Cap("R21"), {Nav21to212}},
      {"ButtonR212s110", "110", Cumulate("R212s", 110, "R212s", 110), {"ButtonR212s130"}},
      {"ButtonR212s130", "130", Times(K4("R212s", 110, "k3"), K4("R21s", 120, "k3"), K4("R212s", 130, "k3")), {"EditR212t0k1"}},
      {"ButtonR212t", ">>", Cumulate("R212t", 0, "R212t", 0), {"ButtonR212s140"}},
      {"ButtonR212s140", "140", Cap("R212"), {"EditR212s150k1"}},
      {"ButtonR212s150", "150", Cumulate("R212s", 150, "R212s", 150), {"ButtonR212s160"}},
      {"ButtonR212s160", "160", Fee160, {Nav212to11}},
      {"ButtonR11s020", "020", [](TUsnValues &V) { return Section11(V, true, false); }, {"EditR11s110k3"}},
      {"ButtonR22s210", "210", Cumulate("R22s", 210, "R22s", 210), {"EditR22s220k1"}},
      {"ButtonR22s220", "220", Cumulate("R22s", 220, "R22s", 220), {"EditR22s230k3"}},
      {"ButtonR22s240", "240", [](TUsnValues &V) { return Base22(V, true); }, {"EditR22s260k3"}},
      {"ButtonR22s270", "270", Times(K4("R22s", 240, "k3"), K4("R22s", 260, "k3"), K4("R22s", 270, "k3")), {"ButtonR22s280"}},
      {"ButtonR22s280", "280", Min280(), {Nav22to12}},
      {"ButtonR12s020", "020", Section12, {"EditR12s120k3"}},
  };
  // clang-format on
  return buttons;
}

const std::vector<TUsnButton> &UsnButtons2014() {
  // clang-format off
  static const std::vector<TUsnButton> buttons = {
      {"ButtonR21s110", "110", Cumulate("R21s", 110, "R21s", 110), {"ButtonR21s130"}},
      {"ButtonR21s130", "130", Times(K4("R21s", 110, "k3"), Four("R21s120k3"), K4("R21s", 130, "k3")), {"EditR21t0k1"}},
      {"ButtonR21t", ">>", Cumulate("R21t", 0, "R21t", 0), {"ButtonR21s140"}},
      {"ButtonR21s140", "140", Cap("R21"), {Nav21to11}},
      {"ButtonR11s020", "020", [](TUsnValues &V) { return Section11(V, false, true); }, {"EditR11s110k3"}},
      {"ButtonR22s210", "210", Cumulate("R22s", 210, "R22s", 210), {"EditR22s220k1"}},
      {"ButtonR22s220", "220", Cumulate("R22s", 220, "R22s", 220), {"EditR22s230k3"}},
      {"ButtonR22s240", "240", [](TUsnValues &V) { return Base22(V, false); }, {"EditR22s260k3"}},
      {"ButtonR22s270", "270", Times(K4("R22s", 240, "k3"), K4("R22s", 260, "k3"), K4("R22s", 270, "k3")), {"ButtonR22s280"}},
      {"ButtonR22s280", "280", Min280(), {Nav22to12}},
      {"ButtonR12s020", "020", Section12, {"EditR12s120k3"}},
  };
  // clang-format on
  return buttons;
}

} // namespace usn
