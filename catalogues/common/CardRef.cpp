/*
 * Takes card references apart and builds them, using the first character of the text as the
 * separator.
 */
#include "catalogues/common/CardRef.h"

#include "framework/storage/LxStr.h"

std::string CardRefCode(const std::string &Ref) { return StrLastItem(Ref); }

std::string CardRefPath(const std::string &Ref) {
  // For "\1\5\27" the path is "\1\5". With a single separator, as in "\27", the search stops at
  // position 0 and the path is empty.
  return Ref.empty() ? std::string() : Ref.substr(0, Ref.rfind(Ref[0]));
}

std::string CardRefGroup(const std::string &Ref) { return StrLastItem(CardRefPath(Ref)); }

std::vector<std::string> CardRefPathElements(const std::string &Path) {
  std::vector<std::string> elements;
  if (Path.empty())
    return elements;
  std::string rest = Path.substr(1), element;
  while (!rest.empty()) {
    StrSplitChar(element, rest, Path[0]);
    if (!element.empty())
      elements.push_back(element);
  }
  return elements;
}

std::string CardRefMake(const std::string &Path, const std::string &Code) {
  const std::string path = Path.empty() ? "\\" : Path;
  return path + path[0] + Code;
}
