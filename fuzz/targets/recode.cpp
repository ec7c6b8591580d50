// The code page conversions of texts from outside: DOS page 866 and Windows page 1251 both
// ways (every byte has one image, and the two directions undo each other), the UTF-8 of file
// names and exchange files, and the pair the windows use. A malformed UTF-8 sequence becomes
// the fallback character, never a character it does not spell.
#include "framework/storage/LxRecode.h"
#include "fuzz/FuzzKit.h"
#include "platform/os/Cp1251.h"
#include "platform/ui/UiText.h"

namespace {

using namespace fuzzkit;

bool ValidUtf8(const std::string &Text) {
  for (size_t i = 0; i < Text.size();) {
    const unsigned char c = uint8_t(Text[i]);
    size_t len = c < 0x80 ? 1 : c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : 0;
    if (len == 0 || i + len > Text.size())
      return false;
    char32_t cp = len == 1 ? c : c & (len == 2 ? 0x1F : 0x0F);
    for (size_t k = 1; k < len; ++k) {
      if ((uint8_t(Text[i + k]) & 0xC0) != 0x80)
        return false;
      cp = cp << 6 | (uint8_t(Text[i + k]) & 0x3F);
    }
    if ((len == 3 && cp < 0x800) || (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += len;
  }
  return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  const std::string text = Bytes(Data, Size);

  const std::string win = StrRecode(text, 1251, 866), dos = StrRecode(text, 866, 1251);
  FUZZ_CHECK(StrRecode(win, 866, 1251) == text && StrRecode(dos, 1251, 866) == text,
             "a text recoded one way and back changed");
  for (size_t i = 0; i < text.size(); ++i)
    if (uint8_t(text[i]) < 0x80)
      FUZZ_CHECK(win[i] == text[i] && dos[i] == text[i], "a character below 128 was recoded");
  FUZZ_CHECK(StrRecode(text, 1251, 1251) == text && StrRecode(text, 866, 437) == text,
             "a pair of pages other than 866 and 1251 changed the text");

  const std::string utf8 = Utf8OfCp1251(text);
  FUZZ_CHECK(ValidUtf8(utf8) && Utf8FitsCp1251(utf8) && Cp1251OfUtf8(utf8) == text,
             "the UTF-8 of a cp1251 text does not come back");
  FUZZ_CHECK(QtToCp(CpToQt(text)) == text, "the window text of a cp1251 text does not come back");

  // The input as UTF-8 from outside: what fits the page comes back as it was.
  const std::string back = Cp1251OfUtf8(text, '?');
  FUZZ_CHECK(back.size() <= text.size(), "the cp1251 of a UTF-8 text is longer than it");
  if (Utf8FitsCp1251(text))
    FUZZ_CHECK(Utf8OfCp1251(back) == text, "a UTF-8 text that fits the page changed on the way");
  FUZZ_CHECK(Cp1251UpperStr(text).size() == Size && Cp1251LowerStr(text).size() == Size,
             "case changed a text's length");
  return 0;
}
