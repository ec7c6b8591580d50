#include "framework/modules/LxExport.h"

#include "framework/storage/LxLog.h"

void LxGuardLog(const char *What) noexcept {
  try {
    LogWrite(0, std::string("Ошибка в точке входа: ") + (What ? What : "неизвестная ошибка"));
  } catch (...) {
    // The log itself failed: nothing is left to tell.
  }
}

std::vector<std::string> LxSplit(const std::string &Text, char Separator) {
  std::vector<std::string> items;
  size_t start = 0;
  while (start < Text.size()) {
    size_t end = Text.find(Separator, start);
    if (end == std::string::npos) {
      items.push_back(Text.substr(start));
      break;
    }
    items.push_back(Text.substr(start, end - start));
    start = end + 1;
  }
  return items;
}

std::vector<std::string> LxListOfText(const std::string &Text) {
  if (Text.empty())
    return {};
  return LxSplit(Text.substr(1), Text[0]);
}

std::string LxListText(const std::vector<std::string> &Items, char Separator) {
  std::string text;
  for (const auto &item : Items)
    text += Separator + item;
  return text.empty() ? std::string(1, Separator) : text;
}
