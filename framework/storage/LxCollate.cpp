#include "framework/storage/LxCollate.h"

#include "platform/os/Cp1251.h"

#include <array>
#include <cstdint>

namespace {

constexpr unsigned char kUpperYo = 0xA8; // Ё
constexpr unsigned char kUpperYe = 0xC5; // Е

struct TWeights {
  // Primary weight (case folded) and whether the byte is a lower-case letter.
  std::array<uint16_t, 256> Primary{};
  std::array<uint8_t, 256> Lower{};
  TWeights() {
    for (int b = 0; b < 256; ++b) {
      auto up = static_cast<unsigned char>(Cp1251Upper(static_cast<char>(b)));
      Primary[b] = up == kUpperYo ? kUpperYe * 2 + 1 : up * 2;
      Lower[b] = up != b ? 1 : 0;
    }
  }
};

// Built once at load; the case tables it reads are built on first use.
const TWeights kWeights;

const TWeights &Weights() { return kWeights; }

int Sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

} // namespace

int LxCollate(std::string_view a, std::string_view b) {
  const TWeights &w = Weights();
  size_t n = a.size() < b.size() ? a.size() : b.size();
  int byCase = 0;
  for (size_t i = 0; i < n; ++i) {
    auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    if (ca == cb)
      continue;
    if (w.Primary[ca] != w.Primary[cb])
      return Sign(w.Primary[ca] - w.Primary[cb]);
    if (byCase == 0)
      byCase = w.Lower[ca] ? -1 : 1;
  }
  if (a.size() != b.size())
    return a.size() < b.size() ? -1 : 1;
  return byCase;
}

int LxCollateNoCase(std::string_view a, std::string_view b) {
  const TWeights &w = Weights();
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    auto pa = w.Primary[static_cast<unsigned char>(a[i])];
    auto pb = w.Primary[static_cast<unsigned char>(b[i])];
    if (pa != pb)
      return Sign(pa - pb);
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

bool LxStartsNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         LxCollateNoCase(text.substr(0, prefix.size()), prefix) == 0;
}
