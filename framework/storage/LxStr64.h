#pragma once
// Whole numbers held as decimal texts, read and written in 64 bits: the amounts that must not
// wrap where the 32-bit reading of LxStr would.
#include <cstdint>
#include <string>

// An optional '+' or '-', then the digits up to the first non-digit; 0 without digits. Held at
// the 64-bit bounds instead of wrapping.
int64_t Int64OfStr(const std::string &text);
std::string StrOfInt64(int64_t n);
