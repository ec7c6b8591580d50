/*
 * Converts whole numbers between decimal text and 64 bits, gathering a non-negative magnitude
 * first so that the final negation cannot overflow.
 */
#include "framework/storage/LxStr64.h"

#include <cstdint>

int64_t Int64OfStr(const std::string &text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    negative = text[i++] == '-';
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const int digit = text[i] - '0';
    // Tested before multiplying, as signed overflow is undefined; once at INT64_MAX, further
    // digits leave it there.
    value = value > (INT64_MAX - digit) / 10 ? INT64_MAX : value * 10 + digit;
  }
  return negative ? -value : value;
}

std::string StrOfInt64(int64_t n) { return std::to_string(n); }
