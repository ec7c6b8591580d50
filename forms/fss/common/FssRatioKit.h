#pragma once
// Builders of the older forms' ratio tables (the 2012 to 2014 checks): label cells, values read
// by key, sums by the edition's number rules, the comparison row with its condition, the
// section headings, the pseudographic label rows and the readers of the row lists.
#include "forms/fss/common/F4Report.h"
#include "forms/fss/common/FssCheck.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

#include <algorithm>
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
      s = V.Num().NumStrAdd(s, V.Get(Keys[i]));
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

// The subordination code's length by its digits (fault mended: read as a number, a code of the
// regions 01 to 09 lost its leading 0 and was refused as four digits); the value row shows the
// field as typed, a blank the card gave it included.
inline void SubordinationLength(TRatioCheck &C, const TRatioValues &V) {
  const std::string stored = V.Get("Kod_Podch");
  const std::string typed = V.Get(F4TypedKey("Kod_Podch"));
  const std::string t = StrTrim(stored);
  Length(C, typed.empty() ? stored : typed,
         t.find_first_not_of("0123456789") == std::string::npos ? t : std::string(), 5, t.empty());
}

inline const std::string Section1 =
    Lines({"Раздел I. Расчет по начисленным, уплаченным страховым взносам",
           "на обязательное социальное страхование на случай временной",
           "нетрудоспособности и в связи с материнством", "и произведенными расходами"});

inline std::string Rate(const TLxNumRules &Num, const char *Percent, const std::string &Base) {
  return Num.StrOfFloat(2, Num.FloatOfStr(Percent) * Num.FloatOfStr(Base) / 100);
}

inline const std::string Section2 =
    Lines({"Раздел II. Расчет по начисленным, уплаченным страховым взносам",
           "на обязательное социальное страхование от несчастных случаев",
           "на производстве и профессиональных заболеваний и расходов",
           "на выплату социального обеспечения"});

inline constexpr char Bar = '\xA6';

inline std::string PadR(const std::string &T, size_t W) {
  return T.size() >= W ? T : T + std::string(W - T.size(), ' ');
}
inline std::string PadL(const std::string &T, size_t W) {
  return T.size() >= W ? T : std::string(W - T.size(), ' ') + T;
}

// Description lines of a check as they stand: the number and Rels (one a line, blank when
// none) beside the lines of both cells.
inline std::vector<std::string> Described(const std::string &No,
                                          const std::vector<std::string> &Rels,
                                          const std::string &Left, const std::string &Right) {
  const std::vector<std::string> l = TFssCheck::Wrap(Left, 28), r = TFssCheck::Wrap(Right, 30);
  std::vector<std::string> out;
  for (size_t i = 0; i < std::max(l.size(), r.size()); ++i)
    out.push_back(PadR(i == 0 ? No : "", 2) + Bar + std::string(7, ' ') + Bar +
                  PadR(i < l.size() ? l[i] : "", 28) + Bar +
                  PadR(i < Rels.size() ? Rels[i] : "", 2) + Bar +
                  PadR(i < r.size() ? r[i] : "", 30) + Bar);
  return out;
}

// A list's total of a column: the sum of its rows' texts.
inline std::string ListTotal(const TRatioValues &V, const std::string &List, size_t Col) {
  const auto it = V.Lists.find(List);
  std::string sum;
  if (it != V.Lists.end())
    for (const std::vector<std::string> &row : it->second)
      sum = sum.empty() ? (Col < row.size() ? row[Col] : "")
                        : V.Num().NumStrAdd(sum, Col < row.size() ? row[Col] : "");
  return sum;
}

// Per line of a list: the later date of column Later not before the earlier of Earlier (an
// empty later date holds), both shown as DD.MM.YYYY.
inline TRatioCheck DatesCheck(const std::string &No, const std::string &Left,
                              const std::string &Right, const std::string &Later,
                              const std::string &Earlier) {
  TRatioCheck c{.No = No, .Indicator = Left, .Rel = ">=", .Label = Right};
  c.Values = {{YMDToDateTextRaw(Later), ">=", YMDToDateTextRaw(Earlier)}};
  c.Passed = Later.empty() || Later >= Earlier;
  return c;
}

inline const std::vector<std::vector<std::string>> &ListRows(const TRatioValues &V,
                                                             const std::string &Name) {
  static const std::vector<std::vector<std::string>> none;
  const auto it = V.Lists.find(Name);
  return it == V.Lists.end() ? none : it->second;
}

// A list's row count as its bottom line shows it under the first column: empty for a list read
// without rows, "0" once its last row was deleted; without a window, the rows counted.
inline std::string ListCountShown(const TRatioValues &V, const std::string &Name) {
  if (const auto it = V.Totals.find(Name); it != V.Totals.end())
    return it->second.empty() ? std::string() : it->second.front();
  const size_t n = ListRows(V, Name).size();
  return n ? StrOfInt(int(n)) : std::string();
}

inline std::string At(const std::vector<std::string> &Row, size_t Col) {
  return Col < Row.size() ? StrTrim(Row[Col]) : std::string();
}

// A group of ciphers of table 1's ratio 4 (the month's contributions of row 2 at the group's
// rate): its ciphers, the right cell's lines, the amount of table 3's month column Col (none:
// the contributions are 0), and whether it asks for the register's date of table 4.2 not
// after the month's end (1) or after it (2).
struct TRateVariant {
  std::vector<int> Ciphers;
  std::vector<const char *> Right;
  std::function<std::string(const TRatioValues &, const std::string &Col)> Amount;
  int Date = 0;
};
// The title's registration number of ten digits as typed, a leading 0 among them (read as one
// number, a valid number of the regions 01 to 09 would count nine digits and be refused); with
// Grouped the hyphens and blanks that group them are no digits of the number.
TRatio RegistrationNumber(bool Grouped);
// The subordination code of five digits.
TRatio SubordinationCode();
// The cipher among Codes, the right cell's lines Label.
TRatio CipherAmong(const std::string &Label, std::vector<int> Codes);
// Ratios 1 to 8 of the title's headcounts: women, disabled persons and those in harmful work
// within the staff, and women or disabled persons above 0 where tables 2, 3 and 6 count them.
std::vector<TRatio> HeadcountRatios();

// The three month ratios of each variant in turn, within a rouble of the amount; the right cell
// names the month's own column ("гр.5" for the second month).
std::vector<TRatio> RateRatios(const std::vector<TRateVariant> &Variants);

} // namespace fss::ratio
