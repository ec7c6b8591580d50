/*
 * Converts one character at a time, a byte to a UTF-16 unit and back.
 */
#include "platform/ui/UiText.h"

#include "platform/os/Cp1251.h"

QString CpToQt(const std::string &text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  // Unsigned, or bytes from 0x80 up would be negative where char is signed.
  for (unsigned char ch : text)
    out.append(QChar(static_cast<char16_t>(Cp1251ToUnicode(ch))));
  return out;
}

std::string QtToCp(const QString &text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (QChar ch : text) {
    int b = Cp1251FromUnicode(ch.unicode());
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}
