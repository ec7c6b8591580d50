#pragma once
// Small builders of the older forms' ratio tables: label cells, values read by key, sums, and
// the comparison row with its condition.
#include "forms/fss/common/FssCheck.h"
#include "framework/storage/LxStr.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace fss::ratio {

using TValue = std::function<std::string(const TRatioValues &)>;
using TWhen = std::function<bool(const TRatioValues &)>;

// Label lines of one cell joined: each "\r" starts the cell's next line.
inline std::string Lines(std::initializer_list<const char *> L) {
  std::string s;
  for (const char *l : L)
    s += (s.empty() ? "" : "\r") + std::string(l);
  return s;
}

inline TValue Key(const std::string &K) {
  return [K](const TRatioValues &V) { return V.Get(K); };
}
inline TValue Fixed(const std::string &T) {
  return [T](const TRatioValues &) { return T; };
}
inline TValue Sum(std::vector<std::string> Keys) {
  return [Keys](const TRatioValues &V) {
    std::string s = V.Get(Keys[0]);
    for (size_t i = 1; i < Keys.size(); ++i)
      s = NumStrAdd(s, V.Get(Keys[i]));
    return s;
  };
}

inline int Cipher(const TRatioValues &V) { return IntOfStr(V.Get("Шифр1")); }
inline bool FirstQuarter(const TRatioValues &V) { return IntOfStr(V.Get("ПЕР")) == 3; }
inline TWhen Zero(const std::string &K) {
  return [K](const TRatioValues &V) { return NumStrIsZero(V.Get(K)); };
}

// A comparison: the left value against the right one by Rel; without When's consent no check
// (and no left value when Blank).
inline TRatio Compare(const char *No, const std::string &Left, const char *Rel,
                      const std::string &Right, TValue L, TValue R, TWhen When = {},
                      bool Blank = false) {
  return {.No = No,
          .Indicator = Left,
          .Rel = Rel,
          .Label = Right,
          .Rule = [L, R, When, Blank](const TRatioValues &V, TRatioCheck &C) {
            if (When && !When(V))
              RatioNoCheck(C, Blank ? std::string() : L(V));
            else
              RatioCompare(C, L(V), R(V), NumStrCompare);
          }};
}

// A field's length in digits: "ЗАПОЛНЕН", the wrong length or "НЕ ЗАПОЛНЕН".
inline void Length(TRatioCheck &C, const std::string &Shown, const std::string &Counted,
                   size_t Count, bool Empty) {
  const std::string n = StrOfInt(int(Count));
  C.Values = {{Shown, "=",
               Empty                     ? "НЕ ЗАПОЛНЕН"
               : Counted.size() == Count ? "ЗАПОЛНЕН (" + n + " цифр)"
                                         : "НЕ " + n + " ЦИФР"}};
  C.Passed = !Empty && Counted.size() == Count;
}

} // namespace fss::ratio
