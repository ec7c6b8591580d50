/*
 * Checks the digit and format checks for INN, KPP and SNILS numbers, and the texts that turn their
 * results into words. The checks share one code: 0 for a good number, -1 for a wrong length, -2
 * for a failed checksum or, in KPPCheck, leading zeros, and a positive value for the place of a
 * bad character, counted from 1. That code then goes, with the number itself, to a message
 * function, which quotes the character at that place. Most tests run a table of texts and print
 * the failing one.
 */
#include "framework/storage/LxCheck.h"

#include <gtest/gtest.h>

namespace {

struct TCheckCase {
  const char *Text;
  int32_t Code;
};

TEST(LxCheck, INNCheckDigit) {
  // The weights line up with the right end of the text, so nine digits use the last nine weights.
  EXPECT_EQ(INNCheckDigit("123456789"), 4); // weighted sum 279, 279 mod 11 = 4
  EXPECT_EQ(INNCheckDigit("770708389"), 3);
  EXPECT_EQ(INNCheckDigit(""), 0);
  // The negated position marks a letter here, whereas INN10Check and INN12Check name the first bad
  // letter as a positive place.
  EXPECT_EQ(INNCheckDigit("1A34B6789"), -5); // the later of the two letters
  EXPECT_EQ(INNCheckChar("123456789"), '4');
  EXPECT_EQ(INNCheckChar("1A34B6789"), 'B');
  // More digits than weights: those in front add nothing.
  EXPECT_EQ(INNCheckDigit("512345678901"), INNCheckDigit("12345678901"));
  // Eleven digits still all count: the leading 1 adds its weight 3 and lifts the sum from 255 to
  // 258, so the digit goes from 2 to 5.
  EXPECT_NE(INNCheckDigit("12345678901"), INNCheckDigit("2345678901"));
}

TEST(LxCheck, INN10) {
  const TCheckCase cases[] = {
      {"1234567894", 0}, {"7707083893", 0},   {"1234567895", -2},
      {"123456789", -1}, {"12345678940", -1}, {"12345A7894", 6},
      {"1A34B67894", 2}, {"123456789X", -2},  {"", -1},
  };
  for (const auto &c : cases)
    EXPECT_EQ(INN10Check(c.Text), c.Code) << c.Text;
}

TEST(LxCheck, INN12) {
  // Two check digits, the second computed over the first. In 500100732403 the first ten digits sum
  // to 164, 164 mod 11 = 10, which is written as 0; the eleven digits then sum to 113, and 113 mod
  // 11 = 3.
  const TCheckCase cases[] = {
      {"123456789047", 0},  {"500100732403", 0},  {"500100732409", -2}, {"123456789048", -2},
      {"1234567890A7", -2}, {"12345678904A", -2}, // a letter in the check digits
      {"12345678C047", 9},  {"12345678904", -1},  {"1234567894", -1},  {"1A345678904B", 2},
  };
  for (const auto &c : cases)
    EXPECT_EQ(INN12Check(c.Text), c.Code) << c.Text;
  // What a card editor shows for a letter in a check digit.
  EXPECT_EQ(INNCheckMessage("12345678904A", INN12Check("12345678904A")),
            "Неверная контрольная сумма");
}

// The variant that names a letter in a check digit by its place too.
TEST(LxCheck, INN12EveryChar) {
  // When several letters are present the first one wins: 12345678C04B gives 9, not 12.
  const TCheckCase cases[] = {
      {"123456789047", 0}, {"500100732409", -2}, {"1234567890A7", 11},  {"12345678904A", 12},
      {"12345678C04B", 9}, {"12345678904", -1},  {"1234567890471", -1},
  };
  for (const auto &c : cases)
    EXPECT_EQ(INN12CheckEveryChar(c.Text), c.Code) << c.Text;
}

TEST(LxCheck, SNILS) {
  // The sum takes weights 9 down to 1: 112-233-445 gives 95. Sums of 100 and 101 stand as 00,
  // larger ones are reduced mod 101 first: 150 gives 49, and 201 gives 100, hence 00. Here the
  // separators are fixed, two hyphens and a space.
  const TCheckCase cases[] = {
      {"112-233-445 95", 0},  {"112-233-445 96", -2}, {"112 233-445 95", 4},
      {"112-233-445-95", 12}, {"112-233-44595", -1},  {"1122-33-445 95", 4},
      {"112-233-445 095", 0}, {"402-102-488 00", 0}, // sum 100
      {"141-141-702 00", 0},  {"642-185-924 00", 0}, // sums 101 and 201
      {"290-134-338 49", 0},  {"290-134-338 50", -2}, {"112-2X3-445 95", 6},
      {"112-233-445 9x", 14}, {"11223344595   ", 4},
  };
  for (const auto &c : cases)
    EXPECT_EQ(SNILSCheck(c.Text), c.Code) << c.Text;
}

TEST(LxCheck, SNILSAnySeparator) {
  // Any non-digit separates; a digit in a separator's place, or a non-digit elsewhere, fails.
  const TCheckCase cases[] = {
      {"112-233-445 95", 0}, {"112 233 445 95", 0}, {"112/233.445-95", 0},  {"112-233-445 96", -2},
      {"11223344595   ", 4}, {"112-А33-445 95", 5}, {"112-233-445 9x", 14}, {"112-233-44", -1},
  };
  for (const auto &c : cases)
    EXPECT_EQ(SNILSCheckAnySeparator(c.Text), c.Code) << c.Text;
}

TEST(LxCheck, KPPWithAndWithoutTheLeadingZerosRule) {
  struct {
    const char *Text;
    // The two columns part only on a leading "00". Letters A to F pass in places 5 and 6, in
    // capitals only.
    int32_t Code, CharsCode;
  } cases[] = {
      {"7707AB001", 0, 0}, {"7707ab001", 5, 5},  {"001001001", -2, 0}, {"770701001", 0, 0},
      {"7707G0001", 5, 5}, {"77070100A", 9, 9},  {"A70701001", 1, 1},  {"77070100", -1, -1},
      {"7707FF001", 0, 0}, {"0077AB001", -2, 0}, {"", -1, -1},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(KPPCheck(c.Text), c.Code) << c.Text;
    EXPECT_EQ(KPPCheckChars(c.Text), c.CharsCode) << c.Text;
  }
}

TEST(LxCheck, TextsOfTheCodes) {
  EXPECT_EQ(INNCheckText(0), "Ошибок нет");
  EXPECT_EQ(INNCheckText(-1), "Неверная длина");
  EXPECT_EQ(INNCheckText(-2), "Неверная контрольная сумма");
  EXPECT_EQ(INNCheckText(7), "Неверный символ в позиции: 7");
  EXPECT_EQ(SNILSCheckText(-2), "Неверная контрольная сумма");
  // Only 0, -1 and -2 have texts of their own; another code, even a negative one, is printed as a
  // position.
  EXPECT_EQ(SNILSCheckText(-3), "Неверный символ в позиции: -3");
  EXPECT_EQ(KPPCheckText(-2), "Не может начинаться с \"00\"");
  EXPECT_EQ(KPPCheckText(-1), "Неверная длина");
  EXPECT_EQ(KPPCheckText(0), "Ошибок нет");
}

TEST(LxCheck, MessagesQuoteTheBadCharacter) {
  EXPECT_EQ(KPPCheckMessage("7707XB001", 5), "Неверный символ \"X\" в позиции: 5");
  EXPECT_EQ(KPPCheckMessage("001001001", -2), "Не может начинаться с \"00\"");
  // A Cyrillic letter counts as one position and is quoted whole.
  EXPECT_EQ(INNCheckMessage("12345Я7894", INN10Check("12345Я7894")),
            "Неверный символ \"Я\" в позиции: 6");
  EXPECT_EQ(INNCheckMessage("1234567895", -2), "Неверная контрольная сумма");
  EXPECT_EQ(SNILSCheckMessage("112 233-445 95", 4), "Неверный символ \" \" в позиции: 4");
  // The message follows the code it is given and does not check the text again.
  EXPECT_EQ(SNILSCheckMessage("", 0), "Ошибок нет");
  // A position beyond the text quotes nothing.
  EXPECT_EQ(INNCheckMessage("12", 5), "Неверный символ \"\" в позиции: 5");
}

// The plug-ins of the check without the leading-zeros rule speak with the INN check's texts.
TEST(LxCheck, KPPMessagesOfBothChecks) {
  struct {
    const char *Text;
    int32_t Code;
    const char *Message, *CharsMessage;
  } cases[] = {
      {"770701001", 0, "Ошибок нет", "Ошибок нет"},
      {"7707010", -1, "Неверная длина", "Неверная длина"},
      {"001001001", -2, "Не может начинаться с \"00\"", "Неверная контрольная сумма"},
      {"7707XB001", 5, "Неверный символ \"X\" в позиции: 5", "Неверный символ \"X\" в позиции: 5"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(KPPCheckMessage(c.Text, c.Code), c.Message) << c.Text;
    EXPECT_EQ(KPPCheckCharsMessage(c.Text, c.Code), c.CharsMessage) << c.Text;
  }
  // The check without the zeros rule gives 0 here, so the checksum text above appears only when -2
  // is passed in by hand.
  EXPECT_EQ(KPPCheckCharsMessage("001001001", KPPCheckChars("001001001")), "Ошибок нет");
}

} // namespace
