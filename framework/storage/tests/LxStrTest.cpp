/*
 * Pins down the string and number helpers by tables of inputs and expected results, mostly at
 * their edges: empty text, counts out of range, absent separators, overflow and halves. The number
 * tests build on one another: reading a text into a long double and writing it back at a given
 * number of decimals come first, then the arithmetic on decimal texts that joins the two. Sets of
 * rules pair one way of reading with one way of writing, and the later tests show where their
 * answers part. The tests share no data, but one of them changes the numeric locale of the whole
 * process and has to put it back.
 */
#include "framework/storage/LxStr.h"
#include "framework/storage/LxStr64.h"
#include "platform/os/OsProcess.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

TEST(LxStrInt, IntOfStrReadsSignAndLeadingDigits) {
  // Reading takes one optional sign and then digits, and stops at the first other character. A
  // leading blank already stops it, so " 5" gives 0, and so does the second sign of "--1"; "12.9"
  // gives 12.
  struct {
    const char *Text;
    int32_t Value;
  } cases[] = {
      {"", 0},
      {"+", 0},
      {"-", 0},
      {"ab12", 0},
      {"-12ab", -12},
      {"+7", 7},
      {" 5", 0},
      {"007", 7},
      {"12.9", 12},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"--1", 0},
      {"3-4", 3},
  };
  for (const auto &c : cases)
    EXPECT_EQ(IntOfStr(c.Text), c.Value) << c.Text;
}

// The 64-bit reading takes what the 32-bit one wraps, and holds at its bounds.
TEST(LxStrInt, Int64OfStrReadsWideAndHolds) {
  // One more than the largest 32-bit value, which IntOfStr turns into INT32_MIN.
  EXPECT_EQ(Int64OfStr("2147483648"), int64_t{2147483648});
  EXPECT_EQ(Int64OfStr("-4294967296 руб"), int64_t{-4294967296});
  EXPECT_EQ(Int64OfStr("x12"), 0);
  // Twenty digits exceed 64 bits; the result stays at the upper bound instead of wrapping.
  EXPECT_EQ(Int64OfStr("99999999999999999999"), INT64_MAX);
  EXPECT_EQ(StrOfInt64(Int64OfStr("-9223372036854775807")), "-9223372036854775807");
}

TEST(LxStrInt, IntOfStrWrapsOnOverflow) {
  // The value is taken modulo 2^32 and then read as signed: 2^31 becomes INT32_MIN, 2^32 becomes
  // 0, and -(2^32 - 1) becomes 1.
  EXPECT_EQ(IntOfStr("2147483648"), INT32_MIN);
  EXPECT_EQ(IntOfStr("4294967296"), 0);
  EXPECT_EQ(IntOfStr("4294967297"), 1);
  EXPECT_EQ(IntOfStr("-4294967295"), 1);
  // Many digits keep wrapping without trouble: 10^30 mod 2^32.
  EXPECT_EQ(IntOfStr("1" + std::string(30, '0')), static_cast<int32_t>(1073741824u));
  // 99999999999 less 23 times 2^32 is 1215752191, which fits in 32 bits and stays positive.
  EXPECT_EQ(IntOfStr("99999999999"), static_cast<int32_t>(99999999999ull % 4294967296ull));
}

TEST(LxStrInt, SmallHelpers) {
  EXPECT_EQ(StrOfInt(-42), "-42");
  EXPECT_EQ(StrOfInt(INT32_MIN), "-2147483648");
  EXPECT_EQ(StrOfChar('*', 3), "***");
  EXPECT_EQ(StrOfChar('*', 0), "");
  // A negative count acts as zero.
  EXPECT_EQ(StrOfChar('*', -2), "");
  EXPECT_EQ(IntIf(true, 1, 2), 1);
  EXPECT_EQ(IntIf(false, 1, 2), 2);
  EXPECT_EQ(IntMax(-3, 2), 2);
  EXPECT_EQ(IntMin(-3, 2), -3);
  EXPECT_EQ(StrIf(false, "a", "b"), "b");
}

TEST(LxStrCut, CountsAtTheirEdges) {
  const std::string t = "12345";
  // A count below zero acts as 0 and one beyond the length as the whole text. Left and DelLeft
  // with the same count make up the text again: for 2, "12" and "345"; likewise DelRight and
  // Right, "123" and "45".
  struct {
    int32_t N;
    const char *Left, *Right, *DelLeft, *DelRight;
  } cases[] = {
      {-1, "", "", "12345", "12345"}, {0, "", "", "12345", "12345"}, {2, "12", "45", "345", "123"},
      {5, "12345", "12345", "", ""},  {9, "12345", "12345", "", ""},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(StrLeft(t, c.N), c.Left) << c.N;
    EXPECT_EQ(StrRight(t, c.N), c.Right) << c.N;
    EXPECT_EQ(StrDelLeft(t, c.N), c.DelLeft) << c.N;
    EXPECT_EQ(StrDelRight(t, c.N), c.DelRight) << c.N;
  }
}

TEST(LxStrCut, PadsFillOrCut) {
  // A text longer than the width is cut on the side where the filling would go: padding on the
  // left keeps the last three characters, padding on the right the first three.
  EXPECT_EQ(StrPadLeft("12345", '0', 3), "345");
  EXPECT_EQ(StrPadRight("12345", '0', 3), "123");
  EXPECT_EQ(StrPadLeft("12", '0', 5), "00012");
  EXPECT_EQ(StrPadRight("12", ' ', 5), "12   ");
  EXPECT_EQ(StrPadLeft("123", '0', 3), "123");
  EXPECT_EQ(StrPadLeft("123", '0', 0), "");
  EXPECT_EQ(StrPadRight("123", '0', -1), "");
}

TEST(LxStrCut, TrimRepeatAndCharacterSets) {
  EXPECT_EQ(StrTrim("  a b  "), "a b");
  // Only blanks are trimmed. The tab at each end stays and also shields whatever lies inside it.
  EXPECT_EQ(StrTrim("\ta \t"), "\ta \t");
  EXPECT_EQ(StrTrim("   "), "");
  EXPECT_EQ(StrRepeat("ab", 3), "ababab");
  EXPECT_EQ(StrRepeat("ab", 0), "");
  EXPECT_EQ(StrRepeat("", 5), "");
  EXPECT_EQ(StrCharReplace("a,b,c", ',', '.'), "a.b.c");
  EXPECT_EQ(StrCharsRemove("1 234,50", " ,"), "123450");
  EXPECT_EQ(StrCharsKeep("т.8-912-ab", "0123456789"), "8912");
}

TEST(LxStrCut, PathSlashAddUsesThePlatformSeparator) {
  EXPECT_EQ(PathSlashAdd("/data"), "/data/");
  EXPECT_EQ(PathSlashAdd("/data/"), "/data/");
  // An empty path becomes the root, so a caller that means the current folder must not pass it
  // through here.
  EXPECT_EQ(PathSlashAdd(""), "/");
}

TEST(LxStrSearch, Positions) {
  // Positions count from 1, and 0 means not found.
  EXPECT_EQ(StrFind("abcabc", "bc"), 2);
  EXPECT_EQ(StrFind("abc", "x"), 0);
  // An empty text is found before the first character, and by the search from the end behind the
  // last one, at length + 1 = 4.
  EXPECT_EQ(StrFind("abc", ""), 1);
  EXPECT_EQ(StrFindLast("abcabc", "bc"), 5);
  EXPECT_EQ(StrFindLast("ab", "abc"), 0);
  EXPECT_EQ(StrFindLast("abc", ""), 4);
  EXPECT_EQ(StrCharPos("a|b|c", '|'), 2);
  EXPECT_EQ(StrCharPosLast("a|b|c", '|'), 4);
  EXPECT_EQ(StrCharPos("abc", '|'), 0);
  EXPECT_EQ(StrCharPosLast("abc", '|'), 0);
  EXPECT_EQ(StrCharAt("abc", 1, '?'), 'a');
  // Position 0 and positions past the end give the caller's fallback character instead of reading
  // outside the text.
  EXPECT_EQ(StrCharAt("abc", 0, '?'), '?');
  EXPECT_EQ(StrCharAt("abc", 4, '?'), '?');
  EXPECT_EQ(StrCharFromEnd("abc", 1, '?'), 'c');
  EXPECT_EQ(StrCharFromEnd("abc", 3, '?'), 'a');
  EXPECT_EQ(StrCharFromEnd("abc", 4, '?'), '?');
  EXPECT_TRUE(StrHasAnyChar("A-12", "-/"));
  EXPECT_FALSE(StrHasAnyChar("A12", "-/"));
  EXPECT_FALSE(StrHasAnyChar("", "-"));
  EXPECT_FALSE(StrHasAnyChar("-", ""));
}

TEST(LxStrSearch, BeforeAndAfterTheFirstAndTheLast) {
  // Before and After cut at the first separator, the other two at the last. They also differ when
  // there is none: the first pair leaves the whole text in Before, the second leaves it in
  // AfterOrAll.
  struct {
    const char *Text, *Sub, *Before, *After, *BeforeOrEmpty, *AfterOrAll;
  } cases[] = {
      {"a=b=c", "=", "a", "b=c", "a=b", "c"}, // twice: first pair first, second pair last
      {"abc", "=", "abc", "", "", "abc"},     // absent
      {"abc", "", "", "abc", "abc", ""},      // empty separator
      {"a::b", "::", "a", "b", "a", "b"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(StrBefore(c.Text, c.Sub), c.Before) << c.Text << " " << c.Sub;
    EXPECT_EQ(StrAfter(c.Text, c.Sub), c.After) << c.Text << " " << c.Sub;
    EXPECT_EQ(StrBeforeOrEmpty(c.Text, c.Sub), c.BeforeOrEmpty) << c.Text << " " << c.Sub;
    EXPECT_EQ(StrAfterOrAll(c.Text, c.Sub), c.AfterOrAll) << c.Text << " " << c.Sub;
  }
}

TEST(LxStrSearch, BeforeAndAfterACharacter) {
  // Here both pairs treat an absent character alike: the whole text counts as before it and
  // nothing as after it, unlike StrAfterOrAll, which returns the whole text.
  struct {
    const char *Text, *Before, *After, *BeforeLast, *AfterLast;
  } cases[] = {
      {"a.b.c", "a", "b.c", "a.b", "c"},
      {"abc", "abc", "", "abc", ""},
      {".", "", "", "", ""},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(StrBeforeChar(c.Text, '.'), c.Before) << c.Text;
    EXPECT_EQ(StrAfterChar(c.Text, '.'), c.After) << c.Text;
    EXPECT_EQ(StrBeforeLastChar(c.Text, '.'), c.BeforeLast) << c.Text;
    EXPECT_EQ(StrAfterLastChar(c.Text, '.'), c.AfterLast) << c.Text;
  }
}

TEST(LxStrSearch, LastItemOfASeparatorLedList) {
  // The first character of the list names its separator, so the same call serves lists led by a
  // backslash and by a bar. A list that ends in its separator has an empty last item.
  EXPECT_EQ(StrLastItem("\\1\\15\\27"), "27");
  EXPECT_EQ(StrLastItem("\\ \\"), "");
  EXPECT_EQ(StrLastItem("|a|b"), "b");
  EXPECT_EQ(StrLastItem(""), "");
}

TEST(LxStrSearch, SplitWalksEveryPieceAndStops) {
  std::string head, rest = "a|b||c";
  std::vector<std::string> pieces;
  // The call returns false for the last piece but still puts it in head and empties rest. A loop
  // like this one therefore has to handle head once more after it ends, or "c" would be lost.
  while (StrSplitChar(head, rest, '|'))
    pieces.push_back(head);
  EXPECT_EQ(pieces, (std::vector<std::string>{"a", "b", ""}));
  EXPECT_EQ(head, "c");
  EXPECT_EQ(rest, "");

  // Only the first separator is used up; the second stays in rest for the next call.
  rest = "k=>v=>w";
  EXPECT_TRUE(StrSplit(head, rest, "=>"));
  EXPECT_EQ(head, "k");
  EXPECT_EQ(rest, "v=>w");
  // An empty separator is never found, so a loop over it cannot run forever.
  rest = "abc";
  EXPECT_FALSE(StrSplit(head, rest, ""));
  EXPECT_EQ(head, "abc");
  EXPECT_EQ(rest, "");
}

TEST(LxStrSearch, DocNumberSplitAtTheLastRunOfDigits) {
  // The last run of digits is the number, so "А1-Б22" gives 22 and the 1 stays in front. Leading
  // zeros are kept, as in "0099". Without digits the whole text stays in front.
  const struct {
    const char *Text, *Before, *Number, *Suffix;
  } cases[] = {
      {"ПКО-0099/а", "ПКО-", "0099", "/а"}, {"12", "", "12", ""}, {"А1-Б22", "А1-Б", "22", ""},
      {"7 от 3.", "7 от ", "3", "."},       {"АБ", "АБ", "", ""}, {"", "", "", ""},
  };
  for (const auto &c : cases) {
    // The filler shows that both results are overwritten even when no digits are found. The suffix
    // comes before the number in the call.
    std::string text = c.Text, suffix = "x", number = "x";
    DocNumberSplit(text, suffix, number);
    EXPECT_EQ(text, c.Before) << c.Text;
    EXPECT_EQ(number, c.Number) << c.Text;
    EXPECT_EQ(suffix, c.Suffix) << c.Text;
  }
}

TEST(LxStrSearch, SplitAtTheLastCharacterOfASet) {
  std::string head, sep, rest = "12/34-56";
  // The last character that belongs to the set decides, whichever it is: the dash here, although
  // the slash stands first in the text.
  EXPECT_TRUE(StrSplitLastOfSet(head, sep, rest, "-/"));
  EXPECT_EQ(head, "12/34");
  EXPECT_EQ(sep, "-");
  EXPECT_EQ(rest, "56");
  rest = "123";
  // Without a match sep and rest are cleared, so the dash from the call above does not survive.
  EXPECT_FALSE(StrSplitLastOfSet(head, sep, rest, "-/"));
  EXPECT_EQ(head, "123");
  EXPECT_EQ(sep, "");
  EXPECT_EQ(rest, "");
}

TEST(LxStrCase, Cp1251RulesWithYo) {
  // In cp1251 the letters from А to Я lie 32 codes below their small forms, but Ё and ё lie
  // outside both runs and 16 apart, so a plain shift by 32 would miss them.
  EXPECT_EQ(StrToUpper("абв ёж xyz"), "АБВ ЁЖ XYZ");
  EXPECT_EQ(StrToLower("АБВ ЁЖ XYZ"), "абв ёж xyz");
  EXPECT_EQ(CharToUpper(StrCharAt("ё", 1, ' ')), StrCharAt("Ё", 1, ' '));
  EXPECT_EQ(CharToUpper(StrCharAt("я", 1, ' ')), StrCharAt("Я", 1, ' '));
  EXPECT_EQ(StrFirstUpper("иванов иван"), "Иванов иван");
  EXPECT_EQ(StrFirstUpper(""), "");
}

// Numbers.

TEST(LxStrFloat, FloatOfStrReadsTheStandardForm) {
  // Leading blanks are skipped here, unlike in IntOfStr. Reading stops at the first character that
  // does not fit, so "12,50" gives 12 and an exponent without digits is ignored. A value too large
  // for the type gives 0, not infinity.
  struct {
    const char *Text;
    long double Value;
  } cases[] = {
      {"12.50", 12.5L}, {"  -3.25", -3.25L}, {"+7", 7.0L},     {"1e3", 1000.0L},  {"2.5E-1", 0.25L},
      {".5", 0.5L},     {"5.", 5.0L},        {"", 0.0L},       {"X", 0.0L},       {"-", 0.0L},
      {"12,50", 12.0L}, {"1e", 1.0L},        {"3.5abc", 3.5L}, {"1e99999", 0.0L},
      // Up to 18 digits read by one division, more by the general reader: both round alike.
      {"0.1", 0.1L}, {"-2.675", -2.675L}, {"123456789012345678", 123456789012345678.0L},
      {"-0.000000000000000001", -1e-18L}, {"1234567890.123456789", 1234567890.123456789L},
  };
  for (const auto &c : cases)
    EXPECT_EQ(FloatOfStr(c.Text), c.Value) << c.Text;
}

TEST(LxStrFloat, StrOfFloatRoundsHalvesAwayFromZero) {
  // The minus is dropped when all written digits are zero: -0.004 gives "0.00", while -0.005
  // rounds to "-0.01". Rounding may carry into a new digit, as 99.995 does, and a negative number
  // of decimals acts as 0.
  struct {
    int32_t Decimals;
    long double X;
    const char *Text;
  } cases[] = {
      {2, FloatOfStr("2.675"), "2.68"}, // just below the half in binary, a half in 18 digits
      {2, FloatOfStr("1.005"), "1.01"},
      {2, FloatOfStr("-2.675"), "-2.68"},
      {2, 0.125L, "0.13"}, // an exact half goes up, not to the even digit
      {0, 61.5L, "62"},
      {0, -2.5L, "-3"},
      {0, 3.0L, "3"},
      {2, -0.004L, "0.00"},
      {2, -0.001L, "0.00"},
      {2, -0.005L, "-0.01"},
      {2, 0.0L, "0.00"},
      {2, -0.0L, "0.00"},
      {3, 1.5L, "1.500"},
      {2, 99.995L, "100.00"},
      {0, 0.4L, "0"},
      {0, 0.5L, "1"},
      {1, 0.04L, "0.0"},
      {2, 1e20L, "100000000000000000000.00"}, // no exponent form
      {4, 1.5e-7L, "0.0000"},
      {-1, 7.6L, "8"},
      // Amounts away from a half, written from their whole number of decimals.
      {2, FloatOfStr("-9755391958.65"), "-9755391958.65"},
      {2, FloatOfStr("99999999999999.99"), "99999999999999.99"},
      {2, FloatOfStr("9999999999999999.99"), "9999999999999999.99"},
      {9, FloatOfStr("0.000000001"), "0.000000001"},
      {3, FloatOfStr("-0.0004"), "0.000"},
      {1, FloatOfStr("-0.06"), "-0.1"},
      {0, FloatOfStr("1234.4"), "1234"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(StrOfFloat(c.Decimals, c.X), c.Text) << c.Decimals << " " << (double)c.X;
  EXPECT_EQ(StrOfMoney(12.345L), "12.35");
}

// Makes a locale with a decimal comma the process's numeric locale, as Qt does from a
// Russian user's environment; builds a tiny one with localedef when none is installed.
class TCommaLocale {
public:
  TCommaLocale() {
    // setlocale returns null for a locale that is not installed and then changes nothing, so the
    // loop ends at the first name that works.
    for (const char *name : {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8"})
      if (std::setlocale(LC_NUMERIC, name))
        return;
    FileBytesWrite(Folder / "comma.def", "LC_CTYPE\ncopy \"POSIX\"\nEND LC_CTYPE\n"
                                         "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\n"
                                         "grouping 3;3\nEND LC_NUMERIC\n");
    OsProcessRun(
        {"localedef", "-c", "-i", Folder / "comma.def", "-f", "UTF-8", Folder / "xx_XX.UTF-8"});
    // The C library looks for locales in LOCPATH, so it must be set before the call that selects
    // the new one by its folder name.
    setenv("LOCPATH", Folder.Path().c_str(), 1);
    std::setlocale(LC_NUMERIC, "xx_XX.UTF-8");
  }
  // The numeric locale belongs to the process, so without this the later tests would run with a
  // comma. Folder is a member and is removed only after this body, once the locale is no longer
  // selected.
  ~TCommaLocale() {
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
  }
  // The C library itself now writes a comma.
  bool Active() const {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    return std::string(text) == "1,5";
  }

private:
  TTempFolder Folder;
};

TEST(LxStrFloat, NothingDependsOnTheProcessLocale) {
  TCommaLocale comma;
  if (!comma.Active())
    GTEST_SKIP() << "no locale with a decimal comma could be made";
  // Under this locale strtold would stop at the point and take the comma, giving 12 and 12.5, the
  // reverse of what is expected here.
  EXPECT_EQ(FloatOfStr("12.50"), 12.5L);
  EXPECT_EQ(FloatOfStr("12,50"), 12.0L);
  EXPECT_EQ(StrOfFloat(2, 12.5L), "12.50");
  EXPECT_EQ(StrOfFloatHalfUp(2, 12.5L), "12.50");
  EXPECT_EQ(NumStrAdd("1.10", "2"), "3.10");
}

TEST(LxStrFloat, MoneyOfStrCutsToTwoDecimals) {
  // Digits past the second decimal are cut off, not rounded, and towards zero for negative values
  // too: -0.999 gives -0.99, not -1.00.
  EXPECT_EQ(MoneyOfStr("12.349"), FloatOfStr("12.34"));
  EXPECT_EQ(MoneyOfStr("-0.999"), FloatOfStr("-0.99"));
  EXPECT_EQ(MoneyOfStr("125"), 125.0L);
  EXPECT_EQ(MoneyOfStr("12.3"), FloatOfStr("12.3"));
  EXPECT_EQ(MoneyOfStr(""), 0.0L);
}

TEST(LxStrFloat, DigitsReadingSkipsEverythingElse) {
  // Digits, the first point and a minus at the very start count; other characters are skipped
  // without ending the number. So "12,5" reads as 125, "1.2.3" as 1.23, and the minus in "a-1" is
  // lost.
  struct {
    const char *Text, *Same;
  } cases[] = {
      {"1 234.50", "1234.5"}, {"12,5", "125"}, {"-1.5", "-1.5"},
      {"+1.5", "1.5"},        {"X", "0"},      {"", "0"},
      {"1.2.3", "1.23"},      {"a-1", "1"},    {"-", "0"},
      {"1.5x7", "1.57"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(FloatOfStrDigits(c.Text), FloatOfStr(c.Same)) << c.Text;
}

TEST(LxStrFloat, HalfUpWritings) {
  // The two writings part only where a negative value rounds to zero: -0.001 is "0.00" in one and
  // "-0.00" in the other.
  struct {
    int32_t Decimals;
    long double X;
    const char *HalfUp, *Signed;
  } cases[] = {
      {2, FloatOfStr("2.675"), "2.68", "2.68"},
      {2, 0.005L, "0.01", "0.01"},
      {2, 99.995L, "100.00", "100.00"},
      {2, -0.001L, "0.00", "-0.00"},
      {0, -0.2L, "0", "-0"},
      {2, -1.234L, "-1.23", "-1.23"},
      {0, 61.5L, "62", "62"},
      {2, 1234.5L, "1234.50", "1234.50"},
      {0, 3.0L, "3", "3"},
      {20, 0.5L, "0.50000000000000000000", "0.50000000000000000000"},
      {2, 1e20L, "100000000000000000000.00", "100000000000000000000.00"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(StrOfFloatHalfUp(c.Decimals, c.X), c.HalfUp) << (double)c.X;
    EXPECT_EQ(StrOfFloatHalfUpSigned(c.Decimals, c.X), c.Signed) << (double)c.X;
  }
}

TEST(LxStrFloat, RoundingHalvesToEven) {
  // A half goes to the even neighbour: 4.5 to 4, 5.5 to 6, -2.5 to -2. Values outside 32 bits stop
  // at the nearer bound, and NAN gives 0.
  struct {
    long double X;
    int32_t Rounded;
  } cases[] = {
      {4.5L, 4},          {5.5L, 6},           {1.5L, 2},       {12.5L, 12}, {37.5L, 38},
      {16.5L, 16},        {19.5L, 20},         {5000.5L, 5000}, {-2.5L, -2}, {-3.5L, -4},
      {-0.5L, 0},         {2.4999L, 2},        {2.5001L, 3},    {-2.6L, -3}, {0.0L, 0},
      {1e12L, INT32_MAX}, {-1e12L, INT32_MIN}, {NAN, 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(IntRoundHalfEven(c.X), c.Rounded) << (double)c.X;
  // Percentages of whole roubles: 25 at 6% is 1.5, 75 at 6% is 4.5, 110 at 15% is 16.5.
  const struct {
    // 2000000000 times 50 does not fit in 32 bits although the result does, so the product needs a
    // wider type.
    int32_t Amount, Percent, Rounded;
  } percents[] = {{25, 6, 2},    {75, 6, 4},      {110, 15, 16},
                  {130, 15, 20}, {1001, 15, 150}, {10001, 50, 5000},
                  {35, 30, 10},  {-75, 6, -4},    {2000000000, 50, 1000000000}};
  for (const auto &c : percents)
    EXPECT_EQ(IntPercentHalfEven(c.Amount, c.Percent), c.Rounded) << c.Amount << " " << c.Percent;
}

TEST(LxStrNum, ArithmeticKeepsTheLargestDecimals) {
  // Trailing zeros count as decimals. A result is written with the largest count among its
  // operands, so "1.10" plus "2" is "3.10".
  EXPECT_EQ(NumStrDecimals("1.250"), 3);
  EXPECT_EQ(NumStrDecimals("12"), 0);
  EXPECT_EQ(NumStrDecimals("12."), 0);
  EXPECT_EQ(NumStrAdd("1.5", "2.25"), "3.75");
  EXPECT_EQ(NumStrAdd("1.10", "2"), "3.10");
  // An empty text counts as zero without decimals, so only the other operand can add any.
  EXPECT_EQ(NumStrAdd("", ""), "0");
  EXPECT_EQ(NumStrAdd("", "0.00"), "0.00");
  EXPECT_EQ(NumStrSub("1", "1.50"), "-0.50");
  EXPECT_EQ(NumStrSub("0.10", "0.1"), "0.00");
  EXPECT_EQ(NumStrSum3("0.1", "0.2", "0.3"), "0.6");
  EXPECT_EQ(NumStrSum4("1", "2.5", "3.25", "-0.75"), "6.00");
  EXPECT_EQ(NumStrDiff3("10", "2.5", "0.25"), "7.25");
  EXPECT_EQ(NumStrDiff4("10", "1", "2", "3.0"), "4.0");
  // Many tenths add up exactly, as texts of decimals should.
  std::string total = "0";
  // Every sum goes back to a text of two decimals, so the binary error of 0.01 is rounded away at
  // each step and cannot build up over the thousand.
  for (int i = 0; i < 1000; ++i)
    total = NumStrAdd(total, "0.01");
  EXPECT_EQ(total, "10.00");
}

// The pairs that round to the nearest sum short plain texts without floats; each must write
// what its floating steps write, for texts at the edge of the exact length too and for those
// it leaves to them.
TEST(LxStrNum, ExactSumsWriteWhatTheFloatingStepsWrite) {
  using TRead = long double (*)(const std::string &);
  using TWrite = std::string (*)(int32_t, long double);
  // Each pair's functions behind other addresses: the floating steps always.
  const struct {
    const TLxNumRules &Rules;
    TRead Read;
    TWrite Write;
  } pairs[] = {
      {NumRulesStandard, [](const std::string &t) { return FloatOfStr(t); },
       [](int32_t d, long double x) { return StrOfFloat(d, x); }},
      {NumRulesHalfUp, [](const std::string &t) { return FloatOfStr(t); },
       [](int32_t d, long double x) { return StrOfFloatHalfUp(d, x); }},
      {NumRulesDigits, [](const std::string &t) { return FloatOfStrDigits(t); },
       [](int32_t d, long double x) { return StrOfFloatHalfUp(d, x); }},
  };
  EXPECT_FALSE(NumRulesDigitsSigned.Exact());
  std::vector<std::string> texts = {"",
                                    "0",
                                    "-0",
                                    "-0.00",
                                    "12.",
                                    "0.1",
                                    "0.30",
                                    "-1.05",
                                    "007.50",
                                    "0.995",
                                    "999999999999999",
                                    "99999999999999.9",
                                    "-9999999999999.99",
                                    "1234567890123456",
                                    "0.000000000000001",
                                    " 12.50",
                                    "+2",
                                    "1e3",
                                    "-",
                                    ".5",
                                    "12,5"};
  // A fixed seed repeats the same sequence from run to run, so a failure can be reproduced.
  std::srand(64);
  for (int i = 0; i < 4000; ++i) {
    // Whole digits run from 1 to 14 and decimals from 0 to 15 less the whole digits, so a text has
    // at most 15 digits in all.
    const int whole = 1 + std::rand() % 14, decimals = std::rand() % (16 - whole);
    std::string t = std::rand() % 3 == 0 ? "-" : "";
    for (int k = 0; k < whole + decimals; ++k) {
      // Reached only when there are decimals, so a text without them gets no point.
      if (k == whole)
        t += '.';
      t += char('0' + std::rand() % 10);
    }
    texts.push_back(t);
  }
  for (const auto &p : pairs) {
    const TLxNumRules floating{p.Read, p.Write};
    // Both checks guard the comparison: if the two sides took the same path, equal answers would
    // prove nothing.
    ASSERT_TRUE(p.Rules.Exact());
    ASSERT_FALSE(floating.Exact());
    for (size_t i = 0; i < texts.size(); ++i) {
      // Seven shares no factor with the 4021 texts, so each text also serves once as the second
      // operand. The first pair is "" with "-0.00".
      const std::string &a = texts[i], &b = texts[(i * 7 + 3) % texts.size()];
      EXPECT_EQ(p.Rules.NumStrAdd(a, b), floating.NumStrAdd(a, b)) << a << " + " << b;
      EXPECT_EQ(p.Rules.NumStrSub(a, b), floating.NumStrSub(a, b)) << a << " - " << b;
      // A difference of zero, where a stray minus would show.
      EXPECT_EQ(p.Rules.NumStrSub(a, a), floating.NumStrSub(a, a)) << a << " - " << a;
      // Fewer decimals than the operands have force a rounding of the sum, halves included.
      for (int32_t d : {0, 2, 4})
        EXPECT_EQ(p.Rules.NumStrSumAt(d, a, b), floating.NumStrSumAt(d, a, b))
            << a << " + " << b << " at " << d;
    }
  }
}

TEST(LxStrNum, CompareUnsignedAndSigned) {
  // The unsigned comparison lets a lone minus decide, but between two negative texts it compares
  // the digits alone: "-5" comes out above "-3". The signed one reverses that. In both, "-0" is
  // below "0", and trailing zeros or an empty text make no difference against an equal value.
  struct {
    const char *A, *B;
    int32_t Unsigned, Signed;
  } cases[] = {
      {"10.5", "9.75", 1, 1},  {"1.50", "1.5", 0, 0},  {"", "0", 0, 0},
      {"100", "100.00", 0, 0}, {"-0", "0", -1, -1},    {"-5", "3", -1, -1},
      {"-5", "-3", 1, -1},     {"-3", "-5", -1, 1},    {"+2", "2", -1, 0},
      {"0.01", "0.1", -1, -1}, {"9.99", "10", -1, -1}, {"-1", "", -1, -1},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(NumStrCompare(c.A, c.B), c.Unsigned) << c.A << " " << c.B;
    EXPECT_EQ(NumStrCompareSigned(c.A, c.B), c.Signed) << c.A << " " << c.B;
  }
  std::string t = "-12.5";
  int32_t sign = 0;
  NumStrSignSplit(t, sign);
  EXPECT_EQ(t, "12.5");
  EXPECT_EQ(sign, -1);
  t = "7";
  // The sign is set for a text without a minus too, so the -1 from the call above is replaced by
  // 1.
  NumStrSignSplit(t, sign);
  EXPECT_EQ(t, "7");
  EXPECT_EQ(sign, 1);
}

TEST(LxStrNum, ZeroTests) {
  // The plain test looks at the characters, so "-0" and "X" are not zero. The rounded one reads
  // the value, and there both are. It rounds at the text's own decimals, which is why "0.001" is
  // not zero.
  struct {
    const char *Text;
    bool IsZero, IsZeroRounded;
  } cases[] = {
      {"", true, true},        {"0", true, true},   {"0.00", true, true},   {"000.0", true, true},
      {"+0", true, true},      {"-0", false, true}, {"-0.00", false, true}, {"0.01", false, false},
      {"0.001", false, false}, {"X", false, true},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(NumStrIsZero(c.Text), c.IsZero) << c.Text;
    EXPECT_EQ(NumStrNonZero(c.Text), !c.IsZero) << c.Text;
    EXPECT_EQ(NumStrIsZeroRounded(c.Text), c.IsZeroRounded) << c.Text;
    EXPECT_EQ(NumStrNonZeroRounded(c.Text), !c.IsZeroRounded) << c.Text;
  }
}

TEST(LxStrNum, OlderBuildsComputeWithTheirOwnReadingAndWriting) {
  // The digits reading joins "1 234" and reads a comma as nothing; the signed writing keeps
  // the sign of a negative value that rounds to zero.
  EXPECT_EQ(NumRulesDigitsSigned.NumStrAdd("1 234.50", "0.5"), "1235.00");
  // With the comma skipped 125 is left, and since the text has no point the sum gets no decimals.
  EXPECT_EQ(NumRulesDigitsSigned.NumStrAdd("12,5", ""), "125");
  EXPECT_EQ(NumRulesDigitsSigned.NumStrSub("0.001", "0.002"), "-0.001");
  EXPECT_EQ(NumRulesDigitsSigned.StrOfMoney(-0.001L), "-0.00");
  EXPECT_EQ(NumRulesDigits.StrOfMoney(-0.001L), "0.00");
  // The blank is skipped and the third decimal cut off: 1234.567 becomes 1234.56, not 1234.57.
  EXPECT_EQ(NumRulesDigitsSigned.MoneyOfStr("1 234.567"), FloatOfStr("1234.56"));
  EXPECT_EQ(NumRulesDigits.NumStrSum3("X", "1.5", "2"), "3.5");
  EXPECT_EQ(NumRulesDigits.NumStrSum4("1", "2", "3", "4.00"), "10.00");
  // "X" reads as 0, so this is 10 - 0 - 2.5, written with the single decimal of "2.5".
  EXPECT_EQ(NumRulesDigits.NumStrDiff3("10", "X", "2.5"), "7.5");
  EXPECT_EQ(NumRulesHalfUp.NumStrDiff4("10", "1", "2", "3"), "4");
  // Zero at the text's own decimals: "X" and a lone minus read as 0.
  EXPECT_TRUE(NumRulesDigitsSigned.NumStrIsZeroRounded("X"));
  EXPECT_TRUE(NumRulesDigitsSigned.NumStrIsZeroRounded("-"));
  EXPECT_TRUE(NumRulesDigitsSigned.NumStrIsZeroRounded("-0.00"));
  EXPECT_TRUE(NumRulesDigitsSigned.NumStrNonZeroRounded("0.5X"));
  // The standard rules give the same answers as the free functions.
  EXPECT_EQ(NumRulesStandard.NumStrAdd("1.10", "2"), NumStrAdd("1.10", "2"));
}

TEST(LxStrNum, HalfUpSignedReadsPlainlyAndKeepsTheSignOfANegativeZero) {
  // The 2005 certificates: "1 234" reads as 1 (the plain reading stops at the blank), and a
  // negative value written as zero keeps its minus.
  EXPECT_EQ(NumRulesHalfUpSigned.MoneyOfStr("1 234.50"), 1.0L);
  EXPECT_EQ(NumRulesHalfUpSigned.StrOfMoney(-0.001L), "-0.00");
  // The second operand has three decimals and so does the result; nothing is rounded here, and the
  // minus belongs to a value that is not zero.
  EXPECT_EQ(NumRulesHalfUpSigned.NumStrSub("100.00", "100.005"), "-0.005");
  EXPECT_EQ(NumRulesHalfUpSigned.StrOfMoney(160.495L), "160.50");
  EXPECT_EQ(NumRulesHalfUpSigned.NumStrAdd("1.25", "2"), "3.25");
}

} // namespace
