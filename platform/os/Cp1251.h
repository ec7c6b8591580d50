#pragma once
// The Windows-1251 code page: the one text encoding inside the suite.
#include <cstdint>
#include <string>

// Unicode code point of a cp1251 byte (0x98, undefined in the page, maps to U+0098).
char32_t Cp1251ToUnicode(unsigned char ch);
// cp1251 byte of a code point, or -1 when the page has none.
int Cp1251FromUnicode(char32_t cp);

// Text conversions for what leaves the suite as UTF-8 (file names, UTF-8 files).
std::string Utf8OfCp1251(const std::string &text);
// Characters the page lacks become Fallback; malformed UTF-8 bytes too.
std::string Cp1251OfUtf8(const std::string &text, char Fallback = '?');
// True when every character of the UTF-8 text exists in cp1251.
bool Utf8FitsCp1251(const std::string &text);

// Case by the cp1251 rules (Cyrillic, Ё/ё and the other letters of the page).
char Cp1251Upper(char ch);
char Cp1251Lower(char ch);
std::string Cp1251UpperStr(const std::string &text);
std::string Cp1251LowerStr(const std::string &text);
