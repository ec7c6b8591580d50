/*
 * Converts text between cp1251 and UTF-8 by way of single code points, and changes letter case
 * byte by byte. On the way out a byte becomes a code point through kHigh and is then spelt as
 * UTF-8; on the way in one sequence at a time is decoded and looked up in the same table, so the
 * two directions agree. Case goes through two 256-entry tables built on first use. No call depends
 * on an earlier one.
 */
#include "platform/os/Cp1251.h"

#include <array>

namespace {

// Indexed by the byte minus 0x80, so byte 0xC0 is entry 64. From there to the end the values run
// without a gap, U+0410 to U+044F, and Cp1251FromUnicode counts on that.
const char16_t kHigh[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, //
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, //
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, //
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, //
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, //
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, //
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, //
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, //
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, //
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, //
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, //
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, //
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, //
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, //
};

struct TCaseTables {
  std::array<unsigned char, 256> Upper{}, Lower{};
  TCaseTables() {
    // Bytes that belong to no pair, such as digits and punctuation, keep mapping to themselves.
    for (int i = 0; i < 256; ++i)
      Upper[i] = Lower[i] = static_cast<unsigned char>(i);
    // Sets only the crossing entries: for 0xA8 and 0xB8, Upper[0xB8] becomes 0xA8 and Lower[0xA8]
    // becomes 0xB8, while Upper[0xA8] stays as it is.
    auto pair = [this](int up, int low) {
      Upper[low] = static_cast<unsigned char>(up);
      Lower[up] = static_cast<unsigned char>(low);
    };
    for (int c = 'A'; c <= 'Z'; ++c)
      pair(c, c + 32);
    for (int c = 0xC0; c <= 0xDF; ++c)
      pair(c, c + 32);
    // The page's other letter pairs: Ђ ђ, Ѓ ѓ, Љ љ, Њ њ, Ќ ќ, Ћ ћ, Џ џ, Ў ў, Ј ј, Ґ ґ,
    // Ё ё, Є є, Ї ї, І і, Ѕ ѕ.
    const int pairs[][2] = {{0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D},
                            {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4},
                            {0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE}};
    for (auto &p : pairs)
      pair(p[0], p[1]);
  }
};

const TCaseTables &CaseTables() {
  static const TCaseTables t;
  return t;
}

// Three bytes are the longest form written, which is enough because the page's code points all lie
// below 0x10000. U+0416 takes the middle branch and gives D0 96.
void AppendUtf8(std::string &out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at i; answers U+FFFD for a malformed one and advances past it.
char32_t NextUtf8(const std::string &s, size_t &i) {
  auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  // A stray continuation byte has length 0, and a sequence cut off by the end of the text is
  // caught before its missing bytes are read.
  if (len == 0 || i + len > s.size()) {
    // Only one byte is skipped, so decoding resumes at the very next one: C0 AF yields two U+FFFD.
    ++i;
    return 0xFFFD;
  }
  // The shift leaves just the lead byte's payload bits: for D0 96 the mask is 0x1F, giving 0x10,
  // and the loop makes it 0x416.
  char32_t cp = len == 1 ? c : c & (0x7F >> len);
  for (int k = 1; k < len; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  // A character spelt longer than it needs (C0 AF would be "/"), a surrogate and what lies
  // past the last code point are malformed too: none of them may stand for a character.
  static const char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < Least[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
    ++i;
    return 0xFFFD;
  }
  i += len;
  return cp;
}

} // namespace

char32_t Cp1251ToUnicode(unsigned char ch) { return ch < 0x80 ? ch : kHigh[ch - 0x80]; }

int Cp1251FromUnicode(char32_t cp) {
  if (cp < 0x80)
    return static_cast<int>(cp);
  if (cp >= 0x0410 && cp <= 0x044F)
    return static_cast<int>(cp - 0x0410 + 0xC0);
  // The upper 64 entries were settled by the arithmetic above, so only the irregular half is
  // searched.
  for (int i = 0; i < 64; ++i)
    if (kHigh[i] == cp)
      return 0x80 + i;
  // U+FFFD ends here too, which is how malformed input turns into Fallback or fails
  // Utf8FitsCp1251.
  return -1;
}

std::string Utf8OfCp1251(const std::string &text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (unsigned char ch : text)
    AppendUtf8(out, Cp1251ToUnicode(ch));
  return out;
}

std::string Cp1251OfUtf8(const std::string &text, char Fallback) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    int b = Cp1251FromUnicode(NextUtf8(text, i));
    out += b < 0 ? Fallback : static_cast<char>(b);
  }
  return out;
}

bool Utf8FitsCp1251(const std::string &text) {
  for (size_t i = 0; i < text.size();)
    if (Cp1251FromUnicode(NextUtf8(text, i)) < 0)
      return false;
  return true;
}

char Cp1251Upper(char ch) {
  // Where char is signed, a Cyrillic byte is negative; without the inner cast it would index
  // outside the table.
  return static_cast<char>(CaseTables().Upper[static_cast<unsigned char>(ch)]);
}

char Cp1251Lower(char ch) {
  return static_cast<char>(CaseTables().Lower[static_cast<unsigned char>(ch)]);
}

std::string Cp1251UpperStr(const std::string &text) {
  std::string out = text;
  for (char &c : out)
    c = Cp1251Upper(c);
  return out;
}

std::string Cp1251LowerStr(const std::string &text) {
  std::string out = text;
  for (char &c : out)
    c = Cp1251Lower(c);
  return out;
}
