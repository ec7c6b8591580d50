// Sorting and quick-search rules of the column list, without windows.
#include "framework/ui/LxColLiSort.h"

#include "framework/storage/LxCollate.h"
#include "framework/storage/LxStr.h"

#include <algorithm>

namespace {

bool AllDigits(const std::string &s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// 1-based piece of a text, shorter or empty past its end.
std::string Part(const std::string &s, size_t from, size_t len) {
  // An offset of 0 wraps to a huge size_t, fails the test and gives an empty text too; substr
  // clips len at the end of s.
  return from - 1 < s.size() ? s.substr(from - 1, len) : std::string();
}

bool Begins(const std::string &text, const std::string &prefix, bool CaseSensitive) {
  if (CaseSensitive)
    return text.compare(0, prefix.size(), prefix) == 0 && text.size() >= prefix.size();
  return LxStartsNoCase(text, prefix);
}

// A key without a point gives an empty FracPart. The blank of a negative key stays at the front of
// IntPart, where NumKeyAlign looks for it.
void NumKeySplit(const std::string &key, std::string &IntPart, std::string &FracPart) {
  size_t dot = key.find('.');
  IntPart = key.substr(0, dot);
  FracPart = dot == std::string::npos ? std::string() : key.substr(dot + 1);
}

bool IsNumberType(int t) { return t == vtInteger || t == vtDecimal || t == vtAmount; }

} // namespace

// "-12,50" becomes " 87.49": the blank, 9-1, 9-2, the point, 9-5, 9-0. Complementing gives the
// larger magnitude the smaller digits, so -12 (" 87") sorts before -11 (" 88").
std::string SortKeyOfNumber(const std::string &Text) {
  if (AllDigits(Text))
    return Text;
  std::string out;
  bool negative = false, point = false;
  for (char c : Text) {
    if (c == ',' || c == '.') {
      if (!point)
        out += '.';
      point = true;
    } else if (c == '-') {
      // A "-" counts only before the first kept character, so "12-3" gives "123".
      if (out.empty()) {
        out += ' ';
        negative = true;
      }
    } else if (c >= '0' && c <= '9') {
      out += negative ? static_cast<char>('9' - (c - '0')) : c;
    }
  }
  return out;
}

// IntWidth counts the blank of a negative key: at width 4 " 87" becomes " 987" and "12" becomes
// "0012".
std::string NumKeyAlign(std::string IntPart, std::string FracPart, int IntWidth, int FracWidth) {
  if (IntWidth <= 0)
    return {};
  std::string key;
  char fill = '0';
  if (!IntPart.empty() && IntPart[0] == ' ') {
    key = " ";
    IntPart.erase(0, 1);
    --IntWidth;
    fill = '9'; // complemented digits: the fill of a negative number stands for its zeros
  }
  // So an empty integer part of a negative number ("-.5") fills with nines as well: zeros
  // would stand for 9 and sort -0.5 before -1.5.
  int len = static_cast<int>(IntPart.size());
  if (len < IntWidth)
    key += std::string(IntWidth - len, fill) + IntPart;
  else
    key += IntPart.substr(len - IntWidth);
  if (FracWidth > 0) {
    FracPart.resize(FracWidth, fill);
    key += '.' + FracPart;
  }
  return key;
}

// Undoes the complement, then strips the integer fill: " 987.49" gives "012.50" and then "-12.50".
// Fraction zeros stay, and an integer part of zeros alone leaves one "0".
std::string NumKeyText(const std::string &Key) {
  bool negative = !Key.empty() && Key[0] == ' ';
  std::string digits = negative ? Key.substr(1) : Key;
  if (negative)
    for (char &c : digits)
      if (c >= '0' && c <= '9')
        c = static_cast<char>('9' - (c - '0'));
  std::string ip, fp;
  NumKeySplit(digits, ip, fp);
  size_t lead = ip.find_first_not_of('0');
  ip = lead == std::string::npos ? "0" : ip.substr(lead);
  return (negative ? "-" : "") + ip + (digits.find('.') == std::string::npos ? "" : "." + fp);
}

int LxDigitsOf(int n) {
  int d = 1;
  for (; n >= 10; n /= 10)
    ++d;
  return d;
}

std::string TLxSortValues::Raw(const std::string &Value) const {
  switch (ValueType) {
  case vtDate:
    // "05.03.2024" is put together from "2024", ".03." and "05", so that text order is date order.
    return Part(Value, 7, 4) + Part(Value, 3, 4) + Part(Value, 1, 2);
  case vtInteger:
    return SortKeyOfNumber(StrOfInt(IntOfStr(Value)));
  case vtDecimal:
    return SortKeyOfNumber(Value);
  case vtAmount:
    return SortKeyOfNumber(StrOfMoney(MoneyOfStr(Value)));
  default:
    return Value;
  }
}

std::string TLxSortValues::Normal(const std::string &Value) const { return Align(Raw(Value)); }

// At width 2 the code "9" becomes " 9" beside "10". Settle calls this on entries that are already
// aligned, so a second pass must change nothing but the width.
std::string TLxSortValues::Align(const std::string &raw) const {
  if (ValueType == vtCode)
    return raw.size() < static_cast<size_t>(FWidth) ? std::string(FWidth - raw.size(), ' ') + raw
                                                    : raw;
  if (!IsNumberType(ValueType))
    return raw;
  std::string ip, fp;
  NumKeySplit(raw, ip, fp);
  return NumKeyAlign(ip, fp, FWidth, FFrac);
}

// The widths grow at once, while settled entries keep their old alignment until Settle. The blank
// of a negative key counts as an integer place, so "-12" asks for width 3.
void TLxSortValues::Add(const std::string &Value) {
  std::string raw = Raw(Value);
  if (ValueType == vtCode) {
    FWidth = std::max(FWidth, static_cast<int>(raw.size()));
  } else if (IsNumberType(ValueType)) {
    std::string ip, fp;
    NumKeySplit(raw, ip, fp);
    // A key needs one integer place even when no value has integer digits (".5").
    FWidth = std::max({FWidth, 1, static_cast<int>(ip.size())});
    FFrac = std::max(FFrac, static_cast<int>(fp.size()));
  }
  FPending.push_back(std::move(raw));
}

void TLxSortValues::Clear() {
  FEntries.clear();
  FPending.clear();
  FWidth = FFrac = FSettledWidth = FSettledFrac = 0;
}

void TLxSortValues::Settle() {
  bool realign = FWidth != FSettledWidth || FFrac != FSettledFrac;
  if (FPending.empty() && !realign)
    return;
  // Aligning an aligned entry again only widens it, which keeps the order of the entries.
  if (realign)
    for (std::string &e : FEntries)
      e = Align(e);
  std::vector<std::string> added;
  added.reserve(FPending.size());
  for (const std::string &raw : FPending)
    added.push_back(Align(raw));
  FPending.clear();
  // inplace_merge needs both halves in one order, so the new keys are sorted by the comparison the
  // settled entries already follow.
  std::sort(added.begin(), added.end(), TLxCollateLess());
  size_t old = FEntries.size();
  FEntries.insert(FEntries.end(), std::make_move_iterator(added.begin()),
                  std::make_move_iterator(added.end()));
  std::inplace_merge(FEntries.begin(), FEntries.begin() + old, FEntries.end(), TLxCollateLess());
  // Duplicates can appear only through aligning: the decimals "1.5" and a later "1.50" both become
  // "1.50" and stay as one entry.
  FEntries.erase(std::unique(FEntries.begin(), FEntries.end()), FEntries.end());
  FSettledWidth = FWidth;
  FSettledFrac = FFrac;
}

int TLxSortValues::Count() {
  Settle();
  return static_cast<int>(FEntries.size());
}

const std::vector<std::string> &TLxSortValues::Entries() {
  Settle();
  return FEntries;
}

// An absent value yields the place it would take, up to Count() when it belongs after the last
// entry, so a hit must be confirmed by comparing the entry there. NormalValue must be made after
// the last Add that widened the set.
int TLxSortValues::Position(const std::string &NormalValue, bool CaseSensitive) {
  Settle();
  auto it = CaseSensitive
                ? std::lower_bound(FEntries.begin(), FEntries.end(), NormalValue, TLxCollateLess())
                : std::lower_bound(FEntries.begin(), FEntries.end(), NormalValue,
                                   [](const std::string &a, const std::string &b) {
                                     return LxCollateNoCase(a, b) < 0;
                                   });
  return static_cast<int>(it - FEntries.begin());
}

// A fixed mode reports no change when the column already has its order; the turning modes always
// leave the present order. Cycle goes None, Ascending, Descending, None, while Flip starts at
// Ascending and never returns to None.
TLxSortOrder LxSortOrderNext(TLxSortMode SortMode, TLxSortOrder SortOrder, bool &Changed) {
  using enum TLxSortOrder;
  Changed = true;
  switch (SortMode) {
  case TLxSortMode::Ascending:
    Changed = SortOrder != Ascending;
    return Ascending;
  case TLxSortMode::Descending:
    Changed = SortOrder != Descending;
    return Descending;
  case TLxSortMode::AscendingOrOff:
    return SortOrder == None ? Ascending : None;
  case TLxSortMode::DescendingOrOff:
    return SortOrder == None ? Descending : None;
  case TLxSortMode::Cycle:
    return SortOrder == Descending ? None : SortOrder == Ascending ? Descending : Ascending;
  case TLxSortMode::Flip:
    return SortOrder == Ascending ? Descending : Ascending;
  default: // not sortable, or a mode it does not know
    Changed = SortOrder != None;
    return None;
  }
}

bool LxSearchMatches(int ValueType, const std::string &Entry, const std::string &Typed,
                     bool CaseSensitive) {
  switch (ValueType) {
  case vtCode:
    return Begins(StrTrim(Entry), Typed, CaseSensitive);
  case vtDate:
    // Entries stand as "2024.03.05" and typed text as "05.03.2024", so they are compared piece by
    // piece. A partly typed "05.0" asks for day "05" and a month piece starting with ".0"; the
    // empty year matches any.
    return Part(Entry, 9, 2).starts_with(Part(Typed, 1, 2)) &&
           Part(Entry, 5, 4).starts_with(Part(Typed, 3, 4)) &&
           Part(Entry, 1, 4).starts_with(Part(Typed, 7, 4));
  case vtInteger:
  case vtDecimal:
  case vtAmount:
    return NumKeyText(Entry).starts_with(Typed);
  default:
    return Begins(Entry, Typed, CaseSensitive);
  }
}
