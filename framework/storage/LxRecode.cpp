#include "framework/storage/LxRecode.h"

namespace {

// Ё, ё and № are moved to their real places in the other page: by the blocks alone a DOS
// table's Ё, ё and № came out as °, ± and ј, a wrong name in every card read from it. The
// three characters that the blocks would have put there take the places these left, so the
// mapping stays one to one.
struct TFix {
  unsigned char From866, To1251;
};
const TFix kFixes[] = {
    {0xF0, 0xA8}, // Ё
    {0xF1, 0xB8}, // ё
    {0xFC, 0xB9}, // №
    {0xF8, 0xB0}, // °
    {0xD8, 0xB1},
    {0xF9, 0xBC},
};

unsigned char To1251(unsigned char c) {
  for (const TFix &f : kFixes)
    if (f.From866 == c)
      return f.To1251;
  if (c < 0x80)
    return c;
  if (c <= 0xAF)
    return c + 0x40;
  if (c <= 0xDF)
    return c - 0x30;
  if (c <= 0xEF)
    return c + 0x10;
  return c - 0x40;
}

unsigned char To866(unsigned char c) {
  for (const TFix &f : kFixes)
    if (f.To1251 == c)
      return f.From866;
  if (c < 0x80)
    return c;
  if (c <= 0xAF)
    return c + 0x30;
  if (c <= 0xBF)
    return c + 0x40;
  if (c <= 0xEF)
    return c - 0x40;
  return c - 0x10;
}

} // namespace

char CharRecode(char ch, int TargetPage, int SourcePage) {
  auto c = static_cast<unsigned char>(ch);
  if (TargetPage == 1251 && SourcePage == 866)
    return static_cast<char>(To1251(c));
  if (TargetPage == 866 && SourcePage == 1251)
    return static_cast<char>(To866(c));
  return ch;
}

std::string StrRecode(const std::string &text, int TargetPage, int SourcePage) {
  std::string out = text;
  for (char &c : out)
    c = CharRecode(c, TargetPage, SourcePage);
  return out;
}
