#pragma once
// LibreOffice in headless mode reads every document the kit writes: as plain text, and as its
// own flat XML for what text cannot show (page sizes, orientation, the page count of its
// layout). Each test process has its own profile, so tests running side by side do not share
// one. A missing LibreOffice fails the test: prints are only checked by a reader nobody here
// wrote.
#include <string>

class TOffice {
public:
  // The document's text (cp1251).
  static std::string Text(const std::string &Document);
  static std::string Flat(const std::string &Document);
};
