#pragma once
// Checks of the Russian registration numbers: taxpayer number (INN) of 10 or 12 digits,
// insurance number (SNILS) "NNN-NNN-NNN CC" and registration reason code (KPP) of 9
// characters. Result codes: 0 right, -1 wrong length, -2 wrong check digits (KPP: begins
// with "00"), n > 0 the 1-based position of a character that is not allowed.
#include <cstdint>
#include <string>

// Weighted sum mod 11 mod 10 with the weights aligned to the last digit; minus the position
// of the last non-digit when there is one; 0 for an empty text.
int32_t INNCheckDigit(const std::string &digits);
// The check digit as a character, or the last non-digit itself.
char INNCheckChar(const std::string &digits);
int32_t INN10Check(const std::string &text);
int32_t INN12Check(const std::string &text);
// The check of the plug-ins that name any character that is not a digit by its position, the
// check digits' too.
int32_t INN12CheckEveryChar(const std::string &text);
int32_t INN10CheckEveryChar(const std::string &text);
int32_t SNILSCheck(const std::string &text);
// The check of the plug-ins that take any non-digit at positions 4, 8 and 12.
int32_t SNILSCheckAnySeparator(const std::string &text);
int32_t KPPCheck(const std::string &text);
// The check of the plug-ins built without the rule against a leading "00".
int32_t KPPCheckChars(const std::string &text);

std::string INNCheckText(int32_t code);
std::string SNILSCheckText(int32_t code);
std::string KPPCheckText(int32_t code);
// The text of the code; for a position the offending character quoted.
std::string INNCheckMessage(const std::string &text, int32_t code);
std::string SNILSCheckMessage(const std::string &text, int32_t code);
std::string KPPCheckMessage(const std::string &text, int32_t code);
// The message of the plug-ins that check a KPP with KPPCheckChars: the texts of the INN check.
std::string KPPCheckCharsMessage(const std::string &text, int32_t code);
