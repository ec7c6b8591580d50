/*
 * Works on byte strings and on numbers kept as decimal text. The search functions count positions
 * from 1 and answer 0 for a missing text, while the cutting functions use offsets from 0 inside.
 * Sums and differences of number texts go through the reader and writer held by a TLxNumRules; for
 * known pairs and short texts, NumStrSumAt and NumStrSub take an integer path in place of the
 * floating one. The free functions of the same names use NumRulesStandard. NumStrCompare and what
 * is built on it compare characters and convert nothing.
 */
#include "framework/storage/LxStr.h"

#include "platform/os/Cp1251.h"
#include "platform/os/OsPath.h"

#include <charconv>
#include <cmath>

namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Offset 0 becomes position 1, which leaves 0 free to mean not found.
int32_t PosOf(size_t at) { return at == std::string::npos ? 0 : static_cast<int32_t>(at) + 1; }

// Text before / after a found place.
std::string Before(const std::string &text, size_t at) { return text.substr(0, at); }
// at + len may equal the size, which gives an empty text; past the size substr would throw, so len
// must be the length of what was found at that place.
std::string After(const std::string &text, size_t at, size_t len) { return text.substr(at + len); }

} // namespace

int32_t IntIf(bool flag, int32_t a, int32_t b) { return flag ? a : b; }
int32_t IntMax(int32_t a, int32_t b) { return a > b ? a : b; }
int32_t IntMin(int32_t a, int32_t b) { return a < b ? a : b; }
std::string StrIf(bool flag, const std::string &a, const std::string &b) { return flag ? a : b; }

// Reads an optional sign and the digits right after it, and stops at the first other character:
// "12a" gives 12, while " 5" and the empty text give 0. A number too large wraps modulo 2^32, so
// "4294967297" gives 1.
int32_t IntOfStr(const std::string &text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    negative = text[i++] == '-';
  // Unsigned arithmetic wraps without undefined behaviour; the conversion back is modular.
  uint32_t value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i)
    value = value * 10u + static_cast<uint32_t>(text[i] - '0');
  if (negative)
    value = 0u - value;
  return static_cast<int32_t>(value);
}

std::string StrOfInt(int32_t n) { return std::to_string(n); }

// Takes the same sign and digits as IntOfStr but keeps them as text, so that no length overflows:
// "-007x" gives "-7".
std::string IntTextOfStr(const std::string &text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    negative = text[i++] == '-';
  while (i < text.size() && text[i] == '0')
    ++i;
  size_t end = i;
  while (end < text.size() && IsDigit(text[end]))
    ++end;
  // Nothing but zeros, or no digit at all; the sign is dropped too, so "-0" gives "0".
  if (end == i)
    return "0";
  return (negative ? "-" : "") + text.substr(i, end - i);
}

// The check on n matters: a negative count would turn into a huge size_t.
std::string StrOfChar(char ch, int32_t n) { return n <= 0 ? std::string() : std::string(n, ch); }

// Cuts spaces only, not tabs or line ends. The view points into the caller's characters, so they
// must outlive it.
std::string_view StrTrimView(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos)
    return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string StrTrim(const std::string &text) { return std::string(StrTrimView(text)); }

std::string StrLeft(const std::string &text, int32_t n) {
  return n <= 0 ? std::string() : text.substr(0, n);
}

std::string StrRight(const std::string &text, int32_t n) {
  if (n <= 0)
    return std::string();
  // The size is compared first because size() - n would wrap round for an n above it.
  return static_cast<size_t>(n) >= text.size() ? text : text.substr(text.size() - n);
}

std::string StrDelLeft(const std::string &text, int32_t n) {
  if (n <= 0)
    return text;
  return static_cast<size_t>(n) >= text.size() ? std::string() : text.substr(n);
}

std::string StrDelRight(const std::string &text, int32_t n) {
  if (n <= 0)
    return text;
  return static_cast<size_t>(n) >= text.size() ? std::string() : text.substr(0, text.size() - n);
}

// Gives exactly n characters, so a longer text is cut: this one keeps its left end, StrPadLeft its
// right end. "12345" at width 3 becomes "123" here and "345" there.
std::string StrPadRight(const std::string &text, char ch, int32_t n) {
  if (n <= 0)
    return std::string();
  if (text.size() >= static_cast<size_t>(n))
    return text.substr(0, n);
  return text + std::string(n - text.size(), ch);
}

std::string StrPadLeft(const std::string &text, char ch, int32_t n) {
  if (n <= 0)
    return std::string();
  if (text.size() >= static_cast<size_t>(n))
    return text.substr(text.size() - n);
  return std::string(n - text.size(), ch) + text;
}

std::string StrRepeat(const std::string &text, int32_t n) {
  std::string result;
  if (n < 1 || text.empty())
    return result;
  result.reserve(text.size() * n);
  for (int32_t i = 0; i < n; ++i)
    result += text;
  return result;
}

std::string StrCharReplace(const std::string &text, char a, char b) {
  std::string result = text;
  for (char &ch : result)
    if (ch == a)
      ch = b;
  return result;
}

std::string StrCharsRemove(const std::string &text, const std::string &set) {
  std::string result;
  for (char ch : text)
    if (set.find(ch) == std::string::npos)
      result += ch;
  return result;
}

std::string StrCharsKeep(const std::string &text, const std::string &set) {
  std::string result;
  for (char ch : text)
    if (set.find(ch) != std::string::npos)
      result += ch;
  return result;
}

// An empty folder becomes the separator alone.
std::string PathSlashAdd(const std::string &folder) {
  if (!folder.empty() && folder.back() == OsPathSep)
    return folder;
  return folder + OsPathSep;
}

// An empty sub is found at position 1, and by StrFindLast one past the last character.
int32_t StrFind(const std::string &text, const std::string &sub) { return PosOf(text.find(sub)); }

int32_t StrFindLast(const std::string &text, const std::string &sub) {
  return PosOf(text.rfind(sub));
}

int32_t StrCharPos(const std::string &text, char ch) { return PosOf(text.find(ch)); }

int32_t StrCharPosLast(const std::string &text, char ch) { return PosOf(text.rfind(ch)); }

char StrCharAt(const std::string &text, int32_t pos, char Default) {
  if (pos < 1 || static_cast<size_t>(pos) > text.size())
    return Default;
  return text[pos - 1];
}

// n counts from the end, 1 being the last character; outside the text the answer is Default.
char StrCharFromEnd(const std::string &text, int32_t n, char Default) {
  if (n < 1 || static_cast<size_t>(n) > text.size())
    return Default;
  return text[text.size() - n];
}

bool StrHasAnyChar(const std::string &text, const std::string &chars) {
  return !chars.empty() && text.find_first_of(chars) != std::string::npos;
}

// Cuts at the first place of sub. Without one this answers the whole text and StrAfter an empty
// one.
std::string StrBefore(const std::string &text, const std::string &sub) {
  size_t at = text.find(sub);
  return at == std::string::npos ? text : Before(text, at);
}

std::string StrAfter(const std::string &text, const std::string &sub) {
  size_t at = text.find(sub);
  return at == std::string::npos ? std::string() : After(text, at, sub.size());
}

// Cuts at the last place of sub, and the answers for a missing sub are swapped against StrBefore
// and StrAfter: empty here, the whole text in StrAfterOrAll. "a/b/c" with "/" gives "a/b" here and
// "c" there.
std::string StrBeforeOrEmpty(const std::string &text, const std::string &sub) {
  size_t at = text.rfind(sub);
  return at == std::string::npos ? std::string() : Before(text, at);
}

std::string StrAfterOrAll(const std::string &text, const std::string &sub) {
  size_t at = text.rfind(sub);
  return at == std::string::npos ? text : After(text, at, sub.size());
}

std::string StrBeforeChar(const std::string &text, char ch) {
  return StrBefore(text, std::string(1, ch));
}

std::string StrAfterChar(const std::string &text, char ch) {
  return StrAfter(text, std::string(1, ch));
}

std::string StrBeforeLastChar(const std::string &text, char ch) {
  size_t at = text.rfind(ch);
  return at == std::string::npos ? text : Before(text, at);
}

std::string StrAfterLastChar(const std::string &text, char ch) {
  size_t at = text.rfind(ch);
  return at == std::string::npos ? std::string() : After(text, at, 1);
}

// The first character of the text names its separator: ";a;b" gives "b".
std::string StrLastItem(const std::string &text) {
  return text.empty() ? std::string() : StrAfterLastChar(text, text[0]);
}

// Splits round the last run of digits: "AB-012/x" leaves "AB-" in Text, with Number "012" and
// Suffix "/x". Number stays text, so its leading zeros survive.
void DocNumberSplit(std::string &Text, std::string &Suffix, std::string &Number) {
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  size_t end = Text.size();
  while (end > 0 && !digit(Text[end - 1]))
    --end;
  size_t begin = end;
  while (begin > 0 && digit(Text[begin - 1]))
    --begin;
  // No digit anywhere: Text keeps everything.
  if (end == 0) {
    Suffix.clear();
    Number.clear();
    return;
  }
  // Both pieces are copied before Text is shortened, since they are read from it.
  Suffix = Text.substr(end);
  Number = Text.substr(begin, end - begin);
  Text.resize(begin);
}

// Takes one piece off the front of Rest, so that repeated calls walk a list: "a;b" gives "a" and
// true, then "b" and false. False means that no separator was left, yet Head still holds the last
// piece, which the caller must not lose.
bool StrSplit(std::string &Head, std::string &Rest, const std::string &sub) {
  // An empty sub would be found at offset 0 again and again without shortening Rest, so it counts
  // as not found.
  size_t at = sub.empty() ? std::string::npos : Rest.find(sub);
  if (at == std::string::npos) {
    Head = Rest;
    Rest.clear();
    return false;
  }
  std::string head = Before(Rest, at);
  Rest = After(Rest, at, sub.size());
  Head = head;
  return true;
}

bool StrSplitChar(std::string &Head, std::string &Rest, char ch) {
  return StrSplit(Head, Rest, std::string(1, ch));
}

// Cuts at the last character that belongs to set: "a+b-c" with "+-" gives Head "a+b", Separator
// "-" and Rest "c". When there is none, Head takes the whole text and the other two are emptied.
bool StrSplitLastOfSet(std::string &Head, std::string &Separator, std::string &Rest,
                       const std::string &set) {
  size_t at = set.empty() ? std::string::npos : Rest.find_last_of(set);
  if (at == std::string::npos) {
    Head = Rest;
    Separator.clear();
    Rest.clear();
    return false;
  }
  std::string head = Before(Rest, at), separator(1, Rest[at]);
  Rest = After(Rest, at, 1);
  Head = head;
  Separator = separator;
  return true;
}

char CharToUpper(char ch) { return Cp1251Upper(ch); }
std::string StrToUpper(const std::string &text) { return Cp1251UpperStr(text); }
std::string StrToLower(const std::string &text) { return Cp1251LowerStr(text); }

std::string StrFirstUpper(const std::string &text) {
  std::string result = text;
  if (!result.empty())
    result[0] = Cp1251Upper(result[0]);
  return result;
}

// Floating numbers.

namespace {

// The index is the exponent, so users must keep it within 0 to 18.
const long double kPow10[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L, 1e9L,
                              1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L};
const int kMaxScaled = 18; // decimals that the scaled fraction can hold exactly

// Adds one unit to the last digit of a run of decimal digits; true when it grew a digit.
bool DigitsIncrement(std::string &digits) {
  // The carry runs from the right: "199" becomes "200" and answers false; "99" becomes "100" and
  // answers true, upon which the caller must move its decimal point. An empty run becomes "1".
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
  return true;
}

// Integer part, point and fraction; the minus sign when asked for.
std::string FixedText(bool minus, const std::string &whole, const std::string &fraction) {
  std::string text = minus ? "-" : "";
  text += whole.empty() ? "0" : whole;
  if (!fraction.empty())
    text += "." + fraction;
  return text;
}

// A whole number of units of the last of Decimals decimals, written out; the minus only for a
// number other than 0.
std::string UnitsText(bool minus, uint64_t units, int32_t decimals) {
  std::string digits = std::to_string(units);
  // Zeros in front leave at least one digit before the point: 5 units of 2 decimals become "005",
  // then "0.05".
  if (digits.size() <= size_t(decimals))
    digits.insert(0, size_t(decimals) + 1 - digits.size(), '0');
  const size_t point = digits.size() - size_t(decimals);
  return FixedText(minus && units != 0, digits.substr(0, point), digits.substr(point));
}

bool HasNonZeroDigit(const std::string &a, const std::string &b) {
  return a.find_first_of("123456789") != std::string::npos ||
         b.find_first_of("123456789") != std::string::npos;
}

// Whole number of a non-negative value, any size, in decimal digits.
std::string WholeDigits(long double whole) {
  // Amounts fit a 64-bit whole number, written without the long double's slow path.
  if (whole < 1e19L) {
    // Below 1e19 the value fits uint64_t, so the cast is defined and 19 digits are enough.
    char digits[24];
    const auto res = std::to_chars(digits, digits + sizeof digits, uint64_t(whole));
    return std::string(digits, res.ptr);
  }
  // Sized for the largest long double, which has about 4933 whole digits in the 80-bit format.
  char buffer[6000];
  auto res = std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0);
  return res.ec == std::errc() ? std::string(buffer, res.ptr) : std::string("0");
}

// Rounds the fraction as a whole number of last decimals and carries into the whole part. A value
// that is not finite is written as 0. signAlways keeps the minus of a negative number that rounds
// to zero: -0.001 with 2 decimals gives "-0.00", otherwise "0.00".
std::string HalfUpText(int32_t decimals, long double x, bool signAlways) {
  if (!std::isfinite(x))
    x = 0;
  if (decimals < 0)
    decimals = 0;
  long double ax = std::fabs(x);
  long double whole = std::trunc(ax);
  int scaled = decimals < kMaxScaled ? decimals : kMaxScaled;
  long double unit = kPow10[scaled];
  // The addend lies a little above one half, so that a half stored slightly too low still goes up:
  // 1.005 with 2 decimals gives a fraction of about 0.5 units, which becomes 1, hence "1.01".
  long double rounded = std::trunc((ax - whole) * unit + 0.50000000001L);
  // The fraction rounded up to a whole unit: 1.999 with 2 decimals gives 100 of 100, so the
  // fraction becomes 0 and the whole part 2. With no decimals unit is 1, and rounding up goes this
  // way.
  if (rounded >= unit) {
    rounded -= unit;
    whole += 1;
  }
  std::string fraction;
  if (decimals > 0) {
    fraction = WholeDigits(rounded);
    // After the carry rounded is below 10^scaled, so it has at most scaled digits and the count of
    // zeros cannot wrap.
    fraction = std::string(scaled - fraction.size(), '0') + fraction;
    fraction += std::string(decimals - scaled, '0');
  }
  std::string digits = WholeDigits(whole);
  bool minus = x < 0 && (signAlways || HasNonZeroDigit(digits, fraction));
  return FixedText(minus, digits, fraction);
}

} // namespace

// Reads the longest number at the start of the text after spaces and ignores what follows: "12abc"
// gives 12, ".5" gives 0.5. Without a digit the result is 0.
long double FloatOfStr(const std::string &text) {
  size_t i = 0, n = text.size();
  while (i < n && text[i] == ' ')
    ++i;
  size_t start = i;
  if (i < n && (text[i] == '+' || text[i] == '-'))
    ++i;
  // The digits as one whole number while they fit, and how many of them follow the point.
  uint64_t units = 0;
  size_t digits = 0, scale = 0;
  const auto digit = [&](char ch) {
    // Digits past the 18th are counted but not added: units cannot overflow, and the count sends
    // such a text to from_chars below.
    if (++digits <= 18)
      units = units * 10 + uint64_t(ch - '0');
  };
  for (; i < n && IsDigit(text[i]); ++i)
    digit(text[i]);
  if (i < n && text[i] == '.')
    for (++i; i < n && IsDigit(text[i]); ++i, ++scale)
      digit(text[i]);
  if (digits == 0)
    return 0;
  size_t end = i;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-'))
      ++j;
    // An exponent counts only with digits behind it; "2em" ends before the e and reads as 2.
    if (j < n && IsDigit(text[j])) {
      while (j < n && IsDigit(text[j]))
        ++j;
      end = j;
    }
  }
  // A plain decimal of at most 18 digits: its digits and the power of ten are exact in a
  // long double, so one division rounds as from_chars does.
  if (end == i && digits <= 18) {
    const long double value = static_cast<long double>(units) / kPow10[scale];
    return text[start] == '-' ? -value : value;
  }
  // from_chars takes no '+' and never looks at the locale.
  const char *first = text.data() + start, *last = text.data() + end;
  if (*first == '+')
    ++first;
  long double value = 0;
  auto res = std::from_chars(first, last, value, std::chars_format::general);
  // A number outside the range of long double also gives 0.
  return res.ec == std::errc() ? value : 0;
}

// Rounds halves away from zero on the decimal digits of the value. Most of the work is skipped
// when the value is clearly nearer to one last decimal than to the next; only values near a half,
// large ones and those with more than 9 decimals reach the digits.
std::string StrOfFloat(int32_t decimals, long double x) {
  if (!std::isfinite(x))
    x = 0;
  if (decimals < 0)
    decimals = 0;
  bool negative = std::signbit(x);
  // An amount far from a half of its last decimal rounds to the nearest whole number of
  // those decimals whatever the rounding rule: written from that number without the long
  // double's text conversion.
  if (decimals <= 9) {
    const long double scaled = std::fabs(x) * kPow10[decimals];
    const long double nearest = std::nearbyint(scaled);
    // 12.34 with 2 decimals scales to 1234 and is written from that number. 2.345 scales to about
    // 234.5, too near the half for this, and goes on. The upper bound also keeps the cast to
    // uint64_t in range.
    if (scaled < 1e15L && std::fabs(scaled - nearest) < 0.4L)
      return UnitsText(negative, uint64_t(nearest), decimals);
  }
  // 18 significant digits d1..d18 with the value 0.d1d2...d18 * 10^point.
  char buffer[64];
  auto res = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x),
                           std::chars_format::scientific, 17);
  std::string mantissa(buffer, res.ptr);
  size_t e = mantissa.find('e');
  // The scientific form has one digit before its point while the form used here has none, hence
  // the added 1: 2.345 has exponent 0 and point 1.
  int point = std::stoi(mantissa.substr(e + 1)) + 1;
  std::string digits = mantissa.substr(0, 1) + mantissa.substr(2, e - 2);
  // Keep the digits down to the wanted decimal, rounding the next one half away from zero.
  long keep = static_cast<long>(point) + decimals;
  // The first significant digit lies beyond the digit that decides the rounding, so the result is
  // zero.
  if (keep < 0) {
    digits.clear();
  } else if (keep < static_cast<long>(digits.size())) {
    // 2.345 with 2 decimals keeps 3 digits; the next one is 5, so "234" becomes "235" and the text
    // "2.35". With keep 0 the first digit itself decides: 0.005 leaves an empty run that grows to
    // "1", and the moved point makes it "0.01".
    bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up && DigitsIncrement(digits)) // an empty run grows to "1" too
      ++point;
  }
  // Lay the digits out around the point.
  std::string whole, fraction;
  for (long i = 0; i < point; ++i)
    whole += i < static_cast<long>(digits.size()) ? digits[i] : '0';
  // Places left of the first digit (i below 0) and right of the last one kept are zeros.
  for (long i = point; i < point + decimals; ++i)
    fraction += i >= 0 && i < static_cast<long>(digits.size()) ? digits[i] : '0';
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
  return FixedText(negative && HasNonZeroDigit(whole, fraction), whole, fraction);
}

std::string StrOfMoney(long double x) { return NumRulesStandard.StrOfMoney(x); }

long double MoneyOfStr(const std::string &text) { return NumRulesStandard.MoneyOfStr(text); }

// Picks the digits out of the text and skips other characters, so "1 234.50" gives 1234.5. An
// exponent is not understood: "1e3" gives 13. The minus counts only as the very first character.
long double FloatOfStrDigits(const std::string &text) {
  size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  long double value = 0;
  for (char ch : whole)
    if (IsDigit(ch))
      value = value * 10 + (ch - '0');
  if (point != std::string::npos) {
    long double unit = 1;
    for (size_t i = point + 1; i < text.size(); ++i)
      if (IsDigit(text[i])) {
        unit /= 10;
        value += (text[i] - '0') * unit;
      }
  }
  return !text.empty() && text[0] == '-' ? -value : value;
}

std::string StrOfFloatHalfUp(int32_t decimals, long double x) {
  return HalfUpText(decimals, x, false);
}

std::string StrOfFloatHalfUpSigned(int32_t decimals, long double x) {
  return HalfUpText(decimals, x, true);
}

// An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. floor makes this hold
// below zero too: -2.5 has floor -3 and rest 0.5, and as -3 is odd the result is -2.
int32_t IntRoundHalfEven(long double x) {
  if (std::isnan(x))
    return 0;
  long double whole = std::floor(x);
  const long double rest = x - whole;
  if (rest > 0.5L || (rest == 0.5L && std::fmod(whole, 2.0L) != 0))
    whole += 1;
  // The limits are tested before the cast, which is undefined for a value that does not fit;
  // infinities end here as well.
  if (whole >= static_cast<long double>(INT32_MAX))
    return INT32_MAX;
  if (whole <= static_cast<long double>(INT32_MIN))
    return INT32_MIN;
  return static_cast<int32_t>(whole);
}

int32_t IntPercentHalfEven(int32_t amount, int32_t percent) {
  // The product is formed in 64 bits, as two int32_t values can exceed 32. 1 percent of 250 is 2.5
  // and gives 2.
  return IntRoundHalfEven(static_cast<long double>(int64_t{amount} * percent) / 100);
}

// Decimal texts.

long double TLxNumRules::MoneyOfStr(const std::string &text) const {
  // Cuts after the second decimal and does not round: "1.239" reads as 1.23. FloatOfStr here is
  // the reader held by the rules, not necessarily the global function.
  size_t point = text.find('.');
  return FloatOfStr(point == std::string::npos ? text : text.substr(0, point + 3));
}

std::string TLxNumRules::StrOfMoney(long double x) const { return StrOfFloat(2, x); }

namespace {

// A decimal text read exactly: an optional minus, whole digits, an optional point and its
// digits, nothing else; the empty text is 0. Units is the value times 10^Decimals.
struct TExactDecimal {
  // "-12.34" gives Units -1234, Whole 2 and Decimals 2. The two counts are of digits, leading
  // zeros included.
  int64_t Units = 0;
  int32_t Whole = 0, Decimals = 0;
};

// Digits beyond these might not survive the floating sum: only shorter texts are taken exactly.
constexpr int32_t ExactDigitsMax = 15;

// Expects a fresh d, since digits are added to what it holds. False sends the caller to the
// floating path.
bool ExactDecimalRead(const std::string &text, TExactDecimal &d) {
  const size_t n = text.size();
  const bool minus = n > 0 && text[0] == '-';
  size_t i = minus;
  const auto digits = [&](int32_t &Count) {
    for (; i < n && IsDigit(text[i]); ++i, ++Count) {
      if (d.Whole + d.Decimals == ExactDigitsMax)
        return false;
      d.Units = d.Units * 10 + (text[i] - '0');
    }
    return true;
  };
  if (!digits(d.Whole))
    return false;
  // Without whole digits only the empty text is taken; ".5" and "-" are refused.
  if (d.Whole == 0)
    return n == 0;
  // The comma expression steps over the point before it reads the decimals; "5." is accepted with
  // none.
  if (i < n && text[i] == '.' && (++i, !digits(d.Decimals)))
    return false;
  if (i != n)
    return false;
  if (minus)
    d.Units = -d.Units;
  return true;
}

// a + Sign * b written with Decimals, as the floating sum of a pair whose reader takes plain
// texts as they are and whose writer rounds to the nearest: short texts with no more
// decimals are exact there (each error stays far below half the last decimal), so the
// integer sum gives the same text without the floating steps. False for other texts.
bool ExactSum(int32_t Decimals, const std::string &a, const std::string &b, int Sign,
              std::string &Text) {
  TExactDecimal x, y;
  // A text with more decimals than the result would need rounding, which this path does not do.
  // The limit on digits keeps each scaled value below 10^15, so the products and the sum fit
  // int64_t.
  if (!ExactDecimalRead(a, x) || !ExactDecimalRead(b, y) || x.Decimals > Decimals ||
      y.Decimals > Decimals || IntMax(x.Whole, y.Whole) + Decimals > ExactDigitsMax)
    return false;
  const auto scale = [](int32_t Count) {
    int64_t unit = 1;
    while (Count-- > 0)
      unit *= 10;
    return unit;
  };
  // Brings both to the same unit: "1.5" and "2.25" with 2 decimals give 150 + 225 = 375, written
  // "3.75".
  const int64_t sum =
      x.Units * scale(Decimals - x.Decimals) + Sign * y.Units * scale(Decimals - y.Decimals);
  Text = UnitsText(sum < 0, sum < 0 ? uint64_t(-sum) : uint64_t(sum), Decimals);
  return true;
}

} // namespace

// The integer path may replace the floating one only for these readers and writers. A pair with
// any other function, StrOfFloatHalfUpSigned included, goes through its own functions.
bool TLxNumRules::Exact() const {
  using TRead = long double (*)(const std::string &);
  using TWrite = std::string (*)(int32_t, long double);
  return (FloatOfStr == static_cast<TRead>(::FloatOfStr) ||
          FloatOfStr == static_cast<TRead>(::FloatOfStrDigits)) &&
         (StrOfFloat == static_cast<TWrite>(::StrOfFloat) ||
          StrOfFloat == static_cast<TWrite>(::StrOfFloatHalfUp));
}

std::string TLxNumRules::NumStrSumAt(int32_t Decimals, const std::string &a,
                                     const std::string &b) const {
  std::string text;
  if (Exact() && ExactSum(Decimals, a, b, 1, text))
    return text;
  return StrOfFloat(Decimals, FloatOfStr(a) + FloatOfStr(b));
}

// The result has as many decimals as the longer operand: "1" and "2.50" give "3.50".
std::string TLxNumRules::NumStrAdd(const std::string &a, const std::string &b) const {
  return NumStrSumAt(IntMax(NumStrDecimals(a), NumStrDecimals(b)), a, b);
}

std::string TLxNumRules::NumStrSub(const std::string &a, const std::string &b) const {
  const int32_t decimals = IntMax(NumStrDecimals(a), NumStrDecimals(b));
  std::string text;
  if (Exact() && ExactSum(decimals, a, b, -1, text))
    return text;
  return StrOfFloat(decimals, FloatOfStr(a) - FloatOfStr(b));
}

// The first sum is written and read back before c is added, so rounding happens at each step;
// adding all three at once could give another text.
std::string TLxNumRules::NumStrSum3(const std::string &a, const std::string &b,
                                    const std::string &c) const {
  int32_t d = IntMax(IntMax(NumStrDecimals(a), NumStrDecimals(b)), NumStrDecimals(c));
  return StrOfFloat(d, FloatOfStr(StrOfFloat(d, FloatOfStr(a) + FloatOfStr(b))) + FloatOfStr(c));
}

// Rounds the two pairs separately, then their sum.
std::string TLxNumRules::NumStrSum4(const std::string &a, const std::string &b,
                                    const std::string &c, const std::string &d) const {
  int32_t n = IntMax(IntMax(NumStrDecimals(a), NumStrDecimals(b)),
                     IntMax(NumStrDecimals(c), NumStrDecimals(d)));
  std::string ab = StrOfFloat(n, FloatOfStr(a) + FloatOfStr(b)),
              cd = StrOfFloat(n, FloatOfStr(c) + FloatOfStr(d));
  return StrOfFloat(n, FloatOfStr(ab) + FloatOfStr(cd));
}

std::string TLxNumRules::NumStrDiff3(const std::string &a, const std::string &b,
                                     const std::string &c) const {
  int32_t d = IntMax(IntMax(NumStrDecimals(a), NumStrDecimals(b)), NumStrDecimals(c));
  return StrOfFloat(d, FloatOfStr(StrOfFloat(d, FloatOfStr(a) - FloatOfStr(b))) - FloatOfStr(c));
}

// Computed as (a - b) - (c + d), with both brackets rounded first.
std::string TLxNumRules::NumStrDiff4(const std::string &a, const std::string &b,
                                     const std::string &c, const std::string &d) const {
  int32_t n = IntMax(IntMax(NumStrDecimals(a), NumStrDecimals(b)),
                     IntMax(NumStrDecimals(c), NumStrDecimals(d)));
  std::string ab = StrOfFloat(n, FloatOfStr(a) - FloatOfStr(b)),
              cd = StrOfFloat(n, FloatOfStr(c) + FloatOfStr(d));
  return StrOfFloat(n, FloatOfStr(ab) - FloatOfStr(cd));
}

// Zero is judged after rounding to the decimals of the text itself, by comparing with how the
// writer puts 0. With the global FloatOfStr and StrOfFloat, "1e-5" counts no decimals, is written
// "0" and so is zero.
bool TLxNumRules::NumStrIsZeroRounded(const std::string &text) const {
  int32_t d = NumStrDecimals(text);
  return StrOfFloat(d, FloatOfStr(text)) == StrOfFloat(d, 0);
}

bool TLxNumRules::NumStrNonZeroRounded(const std::string &text) const {
  return !NumStrIsZeroRounded(text);
}

// Counts all characters after the first point, digits or not: "1.50" gives 2, "2." gives 0.
int32_t NumStrDecimals(const std::string &text) {
  size_t point = text.find('.');
  return point == std::string::npos ? 0 : static_cast<int32_t>(text.size() - point - 1);
}

std::string NumStrAdd(const std::string &a, const std::string &b) {
  return NumRulesStandard.NumStrAdd(a, b);
}

std::string NumStrSub(const std::string &a, const std::string &b) {
  return NumRulesStandard.NumStrSub(a, b);
}

std::string NumStrSum3(const std::string &a, const std::string &b, const std::string &c) {
  return NumRulesStandard.NumStrSum3(a, b, c);
}

std::string NumStrSum4(const std::string &a, const std::string &b, const std::string &c,
                       const std::string &d) {
  return NumRulesStandard.NumStrSum4(a, b, c, d);
}

std::string NumStrDiff3(const std::string &a, const std::string &b, const std::string &c) {
  return NumRulesStandard.NumStrDiff3(a, b, c);
}

std::string NumStrDiff4(const std::string &a, const std::string &b, const std::string &c,
                        const std::string &d) {
  return NumRulesStandard.NumStrDiff4(a, b, c, d);
}

// Removes one sign at most; a text without a sign counts as positive.
void NumStrSignSplit(std::string &text, int32_t &Sign) {
  Sign = 1;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    Sign = text[0] == '-' ? -1 : 1;
    text.erase(0, 1);
  }
}

// Expects texts without a sign, since a sign would be compared as a character. Zeros pad whole
// parts on the left and fractions on the right until the places line up: "9.5" and "10.25" become
// "0950" and "1025", so the answer is -1. Length is no limit, as nothing is converted.
int32_t NumStrCompare(const std::string &a, const std::string &b) {
  size_t pa = a.find('.'), pb = b.find('.');
  std::string wa = a.substr(0, pa), wb = b.substr(0, pb);
  std::string fa = pa == std::string::npos ? "" : a.substr(pa + 1);
  std::string fb = pb == std::string::npos ? "" : b.substr(pb + 1);
  size_t w = std::max(wa.size(), wb.size()), f = std::max(fa.size(), fb.size());
  std::string ja = std::string(w - wa.size(), '0') + wa + fa + std::string(f - fa.size(), '0');
  std::string jb = std::string(w - wb.size(), '0') + wb + fb + std::string(f - fb.size(), '0');
  int c = ja.compare(jb); // char_traits<char> compares as unsigned bytes
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

int32_t NumStrCompareSigned(const std::string &a, const std::string &b) {
  std::string ma = a, mb = b;
  int32_t sa, sb;
  NumStrSignSplit(ma, sa);
  NumStrSignSplit(mb, sb);
  // Different signs decide before any digit is looked at.
  if (sa != sb)
    return sa;
  // Among negative numbers the larger digits mean the smaller value, so the sign turns the answer
  // round: "-3" against "-2" gives 1 * -1 = -1.
  return NumStrCompare(ma, mb) * sa;
}

// "000.0" and the empty text pad to the same zeros as "0" and are zero. Letters are not: "abc" is
// non-zero here, although FloatOfStr reads it as 0.
bool NumStrIsZero(const std::string &text) { return NumStrCompareSigned(text, "0") == 0; }
bool NumStrNonZero(const std::string &text) { return !NumStrIsZero(text); }

bool NumStrIsZeroRounded(const std::string &text) {
  return NumRulesStandard.NumStrIsZeroRounded(text);
}

bool NumStrNonZeroRounded(const std::string &text) {
  return NumRulesStandard.NumStrNonZeroRounded(text);
}
