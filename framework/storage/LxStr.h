#pragma once
// Small never-failing helpers on cp1251 texts and on numbers held as decimal texts.
// Positions are 1-based; out-of-range counts and missing separators have defined answers.
#include <cstdint>
#include <string>
#include <string_view>

// Conditional values and integers.
int32_t IntIf(bool flag, int32_t a, int32_t b);
int32_t IntMax(int32_t a, int32_t b);
int32_t IntMin(int32_t a, int32_t b);
std::string StrIf(bool flag, const std::string &a, const std::string &b);
// Optional '+' or '-', then the digits up to the first non-digit; 0 without digits. Wraps
// modulo 2^32 on overflow.
int32_t IntOfStr(const std::string &text);
std::string StrOfInt(int32_t n);
// The integer a text begins with, as IntOfStr reads it, written in full: digits past the
// 32-bit range are kept, not wrapped ("007" gives "7", "-0" and a text without digits "0").
std::string IntTextOfStr(const std::string &text);
std::string StrOfChar(char ch, int32_t n);

// Cutting and filling.
std::string StrTrim(const std::string &text); // only the blank, tabs stay
// The same cut of a piece of a longer text, without a copy.
std::string_view StrTrimView(std::string_view text);
std::string StrLeft(const std::string &text, int32_t n);
std::string StrRight(const std::string &text, int32_t n);
std::string StrDelLeft(const std::string &text, int32_t n);
std::string StrDelRight(const std::string &text, int32_t n);
// Filled to n characters; a longer text is cut to its first (right pad) or last (left pad) n.
std::string StrPadRight(const std::string &text, char ch, int32_t n);
std::string StrPadLeft(const std::string &text, char ch, int32_t n);
std::string StrRepeat(const std::string &text, int32_t n);
std::string StrCharReplace(const std::string &text, char a, char b);
std::string StrCharsRemove(const std::string &text, const std::string &set);
std::string StrCharsKeep(const std::string &text, const std::string &set);
// The folder with the platform separator at its end; an empty text gives the separator.
std::string PathSlashAdd(const std::string &folder);

// Search and split.
int32_t StrFind(const std::string &text, const std::string &sub);     // 1 for an empty sub
int32_t StrFindLast(const std::string &text, const std::string &sub); // length + 1 for empty
int32_t StrCharPos(const std::string &text, char ch);
int32_t StrCharPosLast(const std::string &text, char ch);
char StrCharAt(const std::string &text, int32_t pos, char Default);
char StrCharFromEnd(const std::string &text, int32_t n, char Default); // 1 = last
bool StrHasAnyChar(const std::string &text, const std::string &chars);
// At the first sub: before (whole text when absent), after (empty when absent).
std::string StrBefore(const std::string &text, const std::string &sub);
std::string StrAfter(const std::string &text, const std::string &sub);
// At the last sub: before (empty when absent), after (whole text when absent).
std::string StrBeforeOrEmpty(const std::string &text, const std::string &sub);
std::string StrAfterOrAll(const std::string &text, const std::string &sub);
// Before: whole text when ch is absent; after: empty when ch is absent.
std::string StrBeforeChar(const std::string &text, char ch);
std::string StrAfterChar(const std::string &text, char ch);
std::string StrBeforeLastChar(const std::string &text, char ch);
std::string StrAfterLastChar(const std::string &text, char ch);
// The last element of a list led by its separator, such as a card reference.
std::string StrLastItem(const std::string &text);
// At the first sub in Rest: Head := before, Rest := after, true; else Head := Rest, Rest
// := empty, false. An empty sub is never found, so a loop over the pieces always ends.
bool StrSplit(std::string &Head, std::string &Rest, const std::string &sub);
bool StrSplitChar(std::string &Head, std::string &Rest, char ch);
// At the last character of the set in Rest: Head := before, Separator := that character,
// Rest := after, true; else Head := Rest, Separator and Rest empty, false.
bool StrSplitLastOfSet(std::string &Head, std::string &Separator, std::string &Rest,
                       const std::string &set);
// A document number around its last run of decimal digits: Number := the run, Suffix := what
// follows it, Text := what precedes it. Without digits Text stays whole, the others empty.
void DocNumberSplit(std::string &Text, std::string &Suffix, std::string &Number);

// Case by the cp1251 rules, Cyrillic and Ё/ё included.
char CharToUpper(char ch);
std::string StrToUpper(const std::string &text);
std::string StrToLower(const std::string &text);
std::string StrFirstUpper(const std::string &text);

// Floating numbers, never depending on the process locale.
// Leading blanks, sign, digits, point, digits, optional exponent; the longest such beginning
// counts, 0 when there is none or the value is out of range.
long double FloatOfStr(const std::string &text);
// Fixed point, no exponent: the value taken to 18 significant digits, then rounded to the
// decimals with halves away from zero; a minus sign only when a digit 1..9 remains.
std::string StrOfFloat(int32_t decimals, long double x);
std::string StrOfMoney(long double x);
// Cut (not rounded) to 2 digits after the first point, then FloatOfStr.
long double MoneyOfStr(const std::string &text);

// The readings and writings of plug-ins built with the older helpers.
// Split at the first point; the digits of each side alone (a comma is no separator), a first
// '-' makes the value negative.
long double FloatOfStrDigits(const std::string &text);
// Integer part of |x|, then the fraction scaled to the decimals plus 0.50000000001 and cut;
// a minus sign only when a digit 1..9 remains.
std::string StrOfFloatHalfUp(int32_t decimals, long double x);
// The same with a minus sign whenever x < 0, so -0.001 gives "-0.00".
std::string StrOfFloatHalfUpSigned(int32_t decimals, long double x);
// The rounding of the declarations that round to whole roubles as the processor does: the
// nearest integer, an exact half going to the even neighbour (2.5 gives 2, 3.5 gives 4);
// saturated at the 32-bit bounds, 0 for a value that is not a number.
int32_t IntRoundHalfEven(long double x);
// amount x percent / 100 so rounded; the product taken in 64 bits, so it cannot wrap.
int32_t IntPercentHalfEven(int32_t amount, int32_t percent);

// How one plug-in family reads and writes decimal texts; the decimal-text arithmetic runs
// over one of these. The free functions use the standard pair; a plug-in built with another
// pair calls the members of its rules under the same names.
struct TLxNumRules {
  long double (*FloatOfStr)(const std::string &);
  std::string (*StrOfFloat)(int32_t, long double);

  long double MoneyOfStr(const std::string &text) const;
  std::string StrOfMoney(long double x) const;
  // Results carry the largest number of decimals of the operands; three and four operands
  // are taken pair by pair, each step written with that many decimals.
  std::string NumStrAdd(const std::string &a, const std::string &b) const;
  std::string NumStrSub(const std::string &a, const std::string &b) const;
  std::string NumStrSum3(const std::string &a, const std::string &b, const std::string &c) const;
  std::string NumStrSum4(const std::string &a, const std::string &b, const std::string &c,
                         const std::string &d) const;
  std::string NumStrDiff3(const std::string &a, const std::string &b, const std::string &c) const;
  std::string NumStrDiff4(const std::string &a, const std::string &b, const std::string &c,
                          const std::string &d) const;
  // The value written with the text's own decimals equals (differs from) 0 written so.
  bool NumStrIsZeroRounded(const std::string &text) const;
  bool NumStrNonZeroRounded(const std::string &text) const;
  // a + b written with Decimals (not fewer than either operand's for an exact sum).
  std::string NumStrSumAt(int32_t Decimals, const std::string &a, const std::string &b) const;
  // A pair that rounds to the nearest from plain readings (the standard and the half-up
  // ones): its sums of short plain texts are taken exactly, without floats.
  bool Exact() const;
};
inline constexpr TLxNumRules NumRulesStandard{FloatOfStr, StrOfFloat};
inline constexpr TLxNumRules NumRulesHalfUp{FloatOfStr, StrOfFloatHalfUp};
inline constexpr TLxNumRules NumRulesDigits{FloatOfStrDigits, StrOfFloatHalfUp};
inline constexpr TLxNumRules NumRulesDigitsSigned{FloatOfStrDigits, StrOfFloatHalfUpSigned};
// Plain readings, halves up and a minus sign whenever the value is negative ("-0.00").
inline constexpr TLxNumRules NumRulesHalfUpSigned{FloatOfStr, StrOfFloatHalfUpSigned};

// Decimal texts: optional sign, digits, optional point and digits.
int32_t NumStrDecimals(const std::string &text);
std::string NumStrAdd(const std::string &a, const std::string &b);
std::string NumStrSub(const std::string &a, const std::string &b);
std::string NumStrSum3(const std::string &a, const std::string &b, const std::string &c);
std::string NumStrSum4(const std::string &a, const std::string &b, const std::string &c,
                       const std::string &d);
std::string NumStrDiff3(const std::string &a, const std::string &b, const std::string &c);
std::string NumStrDiff4(const std::string &a, const std::string &b, const std::string &c,
                        const std::string &d);
// Removes a leading '+' (Sign 1) or '-' (Sign -1); Sign 1 without one.
void NumStrSignSplit(std::string &text, int32_t &Sign);
// Unsigned texts: integer parts filled on the left, fractions on the right with '0', then
// compared byte by byte: -1, 0 or 1. A leading '-' compares below any digit.
int32_t NumStrCompare(const std::string &a, const std::string &b);
// Signs first (different signs answer the sign of a, so "-0" is below "0"), then the
// magnitudes, negated for two negative texts.
int32_t NumStrCompareSigned(const std::string &a, const std::string &b);
bool NumStrIsZero(const std::string &text);
bool NumStrNonZero(const std::string &text);
bool NumStrIsZeroRounded(const std::string &text);
bool NumStrNonZeroRounded(const std::string &text);
