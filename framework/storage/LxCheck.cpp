#include "framework/storage/LxCheck.h"

#include "framework/storage/LxStr.h"

namespace {

// The taxpayer number's weights; the last one goes with the last digit.
const int kINNWeights[] = {3, 7, 2, 4, 10, 3, 5, 9, 4, 6, 8};
const int kINNWeightCount = sizeof kINNWeights / sizeof kINNWeights[0];
const int kSNILSWeights[] = {9, 8, 7, 6, 5, 4, 3, 2, 1};

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Position of the first non-digit among the first n characters; 0 when all are digits.
int32_t FirstNonDigit(const std::string &text, size_t n) {
  for (size_t i = 0; i < n && i < text.size(); ++i)
    if (!IsDigit(text[i]))
      return static_cast<int32_t>(i) + 1;
  return 0;
}

std::string CheckText(int32_t code, const std::string &doubleZero) {
  switch (code) {
  case 0:
    return "Ошибок нет";
  case -1:
    return "Неверная длина";
  case -2:
    return doubleZero;
  default:
    return "Неверный символ в позиции: " + StrOfInt(code);
  }
}

std::string CheckMessage(const std::string &text, int32_t code, const std::string &codeText) {
  if (code < 1)
    return codeText;
  // A position beyond the text (a caller's mistake) quotes nothing rather than a stray byte.
  std::string ch = code <= static_cast<int32_t>(text.size()) ? text.substr(code - 1, 1) : "";
  return "Неверный символ \"" + ch + "\" в позиции: " + StrOfInt(code);
}

const char *const kWrongSum = "Неверная контрольная сумма";

} // namespace

int32_t INNCheckDigit(const std::string &digits) {
  int32_t sum = 0, bad = 0;
  size_t n = digits.size();
  for (size_t k = 0; k < n; ++k) { // k counts from the end
    char ch = digits[n - 1 - k];
    if (!IsDigit(ch)) {
      if (bad == 0)
        bad = static_cast<int32_t>(n - k);
      continue;
    }
    // Digits before the eleven weights add nothing.
    if (k < static_cast<size_t>(kINNWeightCount))
      sum += (ch - '0') * kINNWeights[kINNWeightCount - 1 - k];
  }
  return bad ? -bad : sum % 11 % 10;
}

char INNCheckChar(const std::string &digits) {
  int32_t d = INNCheckDigit(digits);
  return d < 0 ? digits[-d - 1] : static_cast<char>('0' + d);
}

int32_t INN10Check(const std::string &text) {
  if (text.size() != 10)
    return -1;
  if (int32_t bad = FirstNonDigit(text, 9))
    return bad;
  return text[9] == INNCheckChar(text.substr(0, 9)) ? 0 : -2;
}

int32_t INN12Check(const std::string &text) {
  if (text.size() != 12)
    return -1;
  // A letter in a check digit is not a position: it fails the comparison as a wrong sum.
  if (int32_t bad = FirstNonDigit(text, 10))
    return bad;
  bool ok =
      text[10] == INNCheckChar(text.substr(0, 10)) && text[11] == INNCheckChar(text.substr(0, 11));
  return ok ? 0 : -2;
}

namespace {

// Every place a non-digit stands in is named, the check digits' too; then the check itself.
int32_t INNCheckEveryChar(const std::string &text, size_t length,
                          int32_t (*check)(const std::string &)) {
  if (text.size() != length)
    return -1;
  if (int32_t bad = FirstNonDigit(text, length))
    return bad;
  return check(text);
}

} // namespace

int32_t INN12CheckEveryChar(const std::string &text) {
  return INNCheckEveryChar(text, 12, INN12Check);
}

int32_t INN10CheckEveryChar(const std::string &text) {
  return INNCheckEveryChar(text, 10, INN10Check);
}

int32_t SNILSCheck(const std::string &text) {
  if (text.size() < 14)
    return -1;
  int32_t sum = 0;
  size_t digit = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    size_t pos = i + 1;
    char ch = text[i];
    bool ok = ch == ' '   ? pos == 12
              : ch == '-' ? pos == 4 || pos == 8
                          : IsDigit(ch) && pos != 4 && pos != 8 && pos != 12;
    if (!ok)
      return static_cast<int32_t>(pos);
    if (pos <= 11 && IsDigit(ch))
      sum += (ch - '0') * kSNILSWeights[digit++];
  }
  return sum % 101 % 100 == IntOfStr(text.substr(12)) ? 0 : -2;
}

int32_t SNILSCheckAnySeparator(const std::string &text) {
  if (text.size() < 14)
    return -1;
  int32_t sum = 0;
  size_t digit = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t pos = i + 1;
    const bool separator = pos == 4 || pos == 8 || pos == 12;
    if (IsDigit(text[i]) == separator)
      return static_cast<int32_t>(pos);
    if (pos <= 11 && !separator)
      sum += (text[i] - '0') * kSNILSWeights[digit++];
  }
  return sum % 101 % 100 == IntOfStr(text.substr(12)) ? 0 : -2;
}

int32_t KPPCheckChars(const std::string &text) {
  if (text.size() != 9)
    return -1;
  for (size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    bool letterPlace = i == 4 || i == 5;
    if (!IsDigit(ch) && !(letterPlace && ch >= 'A' && ch <= 'F'))
      return static_cast<int32_t>(i) + 1;
  }
  return 0;
}

int32_t KPPCheck(const std::string &text) {
  int32_t code = KPPCheckChars(text);
  if (code == 0 && text.compare(0, 2, "00") == 0)
    return -2;
  return code;
}

std::string INNCheckText(int32_t code) { return CheckText(code, kWrongSum); }
std::string SNILSCheckText(int32_t code) { return CheckText(code, kWrongSum); }
std::string KPPCheckText(int32_t code) { return CheckText(code, "Не может начинаться с \"00\""); }

std::string INNCheckMessage(const std::string &text, int32_t code) {
  return CheckMessage(text, code, INNCheckText(code));
}

std::string SNILSCheckMessage(const std::string &text, int32_t code) {
  return CheckMessage(text, code, SNILSCheckText(code));
}

std::string KPPCheckMessage(const std::string &text, int32_t code) {
  return CheckMessage(text, code, KPPCheckText(code));
}

std::string KPPCheckCharsMessage(const std::string &text, int32_t code) {
  return INNCheckMessage(text, code);
}
